// Opening the statistics window with its balance chart on a full log
// (32,765 records over two years), until the event loop has nothing left
// to do: counting, the tables, and drawing the chart's every point.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <cstdio>
#include <memory>

#include "app/null_platform.h"
#include "base/numbers.h"
#include "full_log.h"
#include "log/log_grid.h"
#include "qt_bench_support.h"
#include "ui/frm_stats.h"

namespace {

using pennant::bench::runUntilIdle;

void BM_OpenStatsWindow(benchmark::State& state) {
    std::vector<pennant::LogRecord> records = pennant::bench::fullLog();
    pennant::DateOrder order = pennant::systemDateOrder();
    bool dayFirst = order == pennant::DateOrder::DayFirst;
    // Two years of dates, so the chart has a tick for every month.
    for (std::size_t k = 0; k < records.size(); ++k) {
        int day = 1 + static_cast<int>(k % 28), month = 1 + static_cast<int>(k / 1366) % 12;
        int year = 2025 + static_cast<int>(k / 16383);
        char date[40];
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", dayFirst ? day : month, dayFirst ? month : day, year);
        records[k].setBetDate(date);
    }
    std::string bytes;
    for (const pennant::LogRecord& r : records) bytes += r.toBytes();
    std::vector<double> balances;
    for (const pennant::LogGridRow& row : pennant::buildLogGrid(records, 100.0).rows)
        balances.push_back(pennant::readLeading(row.cells[static_cast<std::size_t>(pennant::LogColumn::Balance)]));
    pennant::NullPlatform platform;

    for (auto _ : state) {
        auto window = std::make_unique<pennant::FrmStats>(platform, bytes, balances, order);
        window->show();
        runUntilIdle();
        benchmark::DoNotOptimize(window->stats().all.bets);
        state.PauseTiming();
        window.reset();
        runUntilIdle();
        state.ResumeTiming();
    }
    state.counters["records"] = static_cast<double>(records.size());
}
BENCHMARK(BM_OpenStatsWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return pennant::bench::runWindowBenchmarks(argc, argv);
}
