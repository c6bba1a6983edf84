// Printing the bet log: a heading with the log's name and opening balance,
// one entry per logged bet with its profit or loss and the running
// balance, and the closing balance.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/dyn.h"
#include "log/log_record.h"
#include "print/print_document.h"

namespace pennant {

// The report of these records; nullopt when there are none. Throws
// CalcFailure when an amount in a record is beyond any number.
std::optional<PrintDocument> logReport(const std::vector<LogRecord>& records, const std::string& logName,
                                       const Dyn& openingBalance);

// A name stored as its placeholder "Selection k" in its own slot k becomes
// "Sel k", as the report prints it.
void shortenPlaceholders(LogRecord& record);

}  // namespace pennant
