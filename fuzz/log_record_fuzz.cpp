// Any bytes as a log: reading, counting and filling the viewer's rows never
// crash, a record read back writes the same 223 bytes, and the command
// line's text forms show the viewer's rows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "log/log_file.h"
#include "log/log_grid.h"
#include "log/log_record.h"
#include "log/log_text.h"
#include "print/log_report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<pennant::LogRecord> records;
    for (std::size_t at = 0; at < bytes.size(); at += pennant::kLogRecordLength) {
        pennant::LogRecord record = pennant::LogRecord::fromBytes(bytes.substr(at, pennant::kLogRecordLength));
        std::string again = record.toBytes();
        if (again.size() != pennant::kLogRecordLength) __builtin_trap();
        if (pennant::LogRecord::fromBytes(again) != record) __builtin_trap();
        records.push_back(record);
    }
    pennant::Dyn opening(bytes.substr(0, 12));
    pennant::buildLogGrid(records, opening);

    // The command line's text forms read the file's bytes themselves; their
    // rows are the viewer's.
    pennant::LogGrid grid = pennant::buildLogGrid(pennant::recordsOf(bytes), opening);
    std::string expected;
    auto csvLine = [&](const auto& cells) {
        for (int c = 0; c < pennant::kLogColumns; ++c) {
            expected += c > 0 ? ",\"" : "\"";
            for (char ch : std::string_view(cells[c])) expected += ch == '"' ? std::string("\"\"") : std::string(1, ch);
            expected += '"';
        }
        expected += "\r\n";
    };
    csvLine(pennant::kLogHeadings);
    for (const pennant::LogGridRow& row : grid.rows) csvLine(row.cells);
    if (pennant::logText(bytes, opening, pennant::LogTextForm::Csv) != expected) __builtin_trap();
    pennant::logText(bytes, opening, pennant::LogTextForm::Table);
    pennant::logText(bytes, opening, pennant::LogTextForm::Json);
    try {
        pennant::logReport(records, "FUZZ.BSL", pennant::Dyn(0.0));
    } catch (const pennant::CalcFailure&) {
    }
    return 0;
}
