// The figures of a log as a printed page: the same table the command-line
// program writes, under a heading naming the log and the dates counted.
#pragma once

#include <string_view>

#include "log/log_stats.h"
#include "print/print_document.h"

namespace pennant {

// `logName` names the log; `dates` says which bets were counted ("All
// bets", "From 1/12/2026 to 31/12/2026").
PrintDocument statsReport(const LogStats& stats, std::string_view logName, std::string_view dates);

}  // namespace pennant
