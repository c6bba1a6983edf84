// pennant-calc --log --stats on a full log (32,765 records): the figures
// made from the file's bytes; targets in README.md.
#include <benchmark/benchmark.h>

#include <string>

#include "full_log.h"
#include "log/log_stats.h"
#include "log/log_stats_text.h"

namespace {

using namespace pennant;

// The full log with its bets spread over 30 years of dates, a few of them
// no date at all, and some bet types outside the list: every month and type
// becomes a group of its own.
std::string spreadLogBytes() {
    std::vector<LogRecord> records = bench::fullLog();
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (k % 101 == 0) {
            records[k].setBetDate("someday");
        } else {
            records[k].setBetDate(std::to_string(1 + k % 28) + "/" + std::to_string(1 + k / 28 % 12) + "/" +
                                  std::to_string(1997 + k / 1100));
        }
        if (k % 7 == 0) records[k].setBetType("Accum " + std::to_string(k % 5));
    }
    std::string bytes;
    for (const LogRecord& r : records) bytes += r.toBytes();
    return bytes;
}

void BM_LogStatsFromBytes(benchmark::State& state) {
    const std::string bytes = spreadLogBytes();
    for (auto _ : state) {
        LogStats stats = logStats(bytes, DateOrder::DayFirst);
        benchmark::DoNotOptimize(stats.all.bets);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

void BM_LogStatsOverADateRange(benchmark::State& state) {
    const std::string bytes = spreadLogBytes();
    DateRange range{readLogDate("1/1/2005", DateOrder::DayFirst), readLogDate("31/12/2014", DateOrder::DayFirst)};
    for (auto _ : state) {
        LogStats stats = logStats(bytes, DateOrder::DayFirst, range);
        benchmark::DoNotOptimize(stats.all.bets);
    }
}

void BM_LogStatsJsonFromBytes(benchmark::State& state) {
    const std::string bytes = spreadLogBytes();
    for (auto _ : state) {
        std::string json = logStatsJson(logStats(bytes, DateOrder::DayFirst));
        benchmark::DoNotOptimize(json.data());
    }
}

BENCHMARK(BM_LogStatsFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogStatsOverADateRange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogStatsJsonFromBytes)->Unit(benchmark::kMillisecond);

}  // namespace
