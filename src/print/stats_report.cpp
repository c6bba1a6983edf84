/*
 * Builds a printable statistics page: a heading naming the log, the dates line and a blank gap,
 * then the text of logStatsTable split at each newline into one document line per table line.
 */
#include "print/stats_report.h"

#include <string>

#include "log/log_stats_text.h"

namespace pennant {

PrintDocument statsReport(const LogStats& stats, std::string_view logName, std::string_view dates) {
    PrintDocument doc;
    doc.line("Log Statistics  " + std::string(logName));
    doc.line(std::string(dates));
    doc.blankLine();
    std::string table = logStatsTable(stats);
    std::string_view rest = table;
    // A last line with no newline still prints; a trailing newline leaves rest empty and ends the
    // loop without an extra blank, e.g. "a\nb\n" gives just two lines.
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // An empty line would print nothing at all; a blank keeps the gap.
        if (line.empty())
            doc.blankLine();
        else
            doc.line(std::string(line));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return doc;
}

}  // namespace pennant
