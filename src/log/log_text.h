// The log as text, the way the viewer shows it: a plain table, JSON and
// CSV, for the command-line program. Made straight from the log file's
// bytes, a row at a time, so that a full log is quick to show and is never
// held in memory twice over.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/dyn.h"

namespace pennant {

enum class LogTextForm {
    // The nine columns with their headings, aligned as in the viewer (a
    // RESULTS cell takes one line per selection), then a blank line and
    // "Opening Balance ..." and "Closing Balance ...". Lines end with LF.
    Table,
    // {"rows": [[nine cell texts], ...], "opening": "...", "closing": "..."}
    Json,
    // RFC 4180: a heading line, then one line per record; every field
    // quoted, lines ended by CR LF.
    Csv,
};

// The text of the log whose file holds `fileBytes`, handed to `write` in
// pieces of some tens of kilobytes. Rows stop, as the viewer's do, before a
// record whose amounts are beyond the range of a number.
void writeLogText(std::string_view fileBytes, const Dyn& openingBalance, LogTextForm form,
                  const std::function<void(std::string_view)>& write);

// The whole text at once.
std::string logText(std::string_view fileBytes, const Dyn& openingBalance, LogTextForm form);

}  // namespace pennant
