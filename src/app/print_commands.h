// The print commands: the calculation on the main window and the current
// log, each sent to the printer or explained when nothing was printed.
#pragma once

#include <optional>
#include <vector>

#include "app/frm_main.h"
#include "base/file_ops.h"
#include "log/log_record.h"
#include "print/calc_report.h"

namespace pennant {

// What the window shows, for the printed calculation.
CalcSheet calcSheet(const FrmMain& m);
// The summary of the bet in the window; nullopt while no bet type is chosen.
inline std::optional<PrintDocument> calcReport(const FrmMain& m) { return calcReport(calcSheet(m)); }

// File > Print: prints the summary, or says why nothing was printed.
void mnuPrint_Click(FrmMain& m);

// The viewer's "&Print Log" on the current log, whose records are given:
// prints the report, or says why nothing was printed. Leaves the record
// bookkeeping as a pass over the log does (LogRec = the last record).
void printLog(Project& project, Platform& platform, const std::vector<LogRecord>& records);

// The log viewer's "&Print Log": reads the current log (creating it empty
// when missing, as opening a log does) and prints it as above. A log that
// cannot be read is reported and nothing is printed.
void printCurrentLog(Project& project, Platform& platform, FileOps& ops = systemFileOps());

}  // namespace pennant
