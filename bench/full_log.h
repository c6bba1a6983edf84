// A full log (32,765 records) for the log benchmarks: a mix of bet types,
// odds and outcomes, like a real log.
#pragma once

#include <string>
#include <vector>

#include "log/log_file.h"
#include "log/log_record.h"

namespace pennant::bench {

inline std::vector<LogRecord> fullLog() {
    const char* types[] = {"Single", "Double", "Yankee", "Lucky 63"};
    const char* heights[] = {"200", "400", "800", "1200"};
    const char* results[] = {"WON", "LOST", "PLACED", "NON RAN"};
    std::vector<LogRecord> records(kMaxLogRecords);
    for (std::size_t k = 0; k < records.size(); ++k) {
        LogRecord& r = records[k];
        r.setRowHeight(heights[k % 4]);
        r.setBetDate("11/12/2026");
        r.setBetType(types[k % 4]);
        r.setBetTerms(k % 3 ? "WIN" : "Place 1/4");
        r.setStakePerBet("0.50");
        r.setTotalStake(std::to_string(k % 97) + ".45");
        for (std::size_t i = 0; i < 6; ++i) {
            r.setSelName(i, "Runner " + std::to_string((k + i) % 1000));
            r.setSelResult(i, results[(k + i) % 4]);
            r.setSelOdds(i, std::to_string(1 + (k + i) % 20) + "/" + std::to_string(1 + i));
        }
        r.setPayout(k % 5 ? "0" : std::to_string(k % 1000) + ".25");
        r.setTaxPaid("1");
        r.setLogOpeningBalance("100");
    }
    return records;
}

// The same log as the file's bytes.
inline std::string fullLogBytes() {
    std::string bytes;
    for (const LogRecord& r : fullLog()) bytes += r.toBytes();
    return bytes;
}

}  // namespace pennant::bench
