// Opening the log viewer: reading the log, building the grid, sizing every
// row and showing the first screen, until the event loop has nothing left to
// do. An empty log is the baseline; 4,000 records and a full log (32,765,
// the most a log holds) show how the cost grows with the records.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "app/frm_main.h"
#include "app/null_platform.h"
#include "log/log_file.h"
#include "qt_bench_support.h"
#include "ui/frm_log.h"

namespace {

namespace fs = std::filesystem;

using pennant::bench::runUntilIdle;

// A log of bets of every size, won and lost.
void writeLog(const fs::path& path, std::int64_t records) {
    std::mt19937 random(95);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const char* types[] = {"Single", "Double", "Treble", "Yankee", "Canadian", "Lucky 63"};
    const int selections[] = {1, 2, 3, 4, 5, 6};
    for (std::int64_t n = 0; n < records; ++n) {
        // Most bets are singles, as in a punter's real log.
        int kind = random() % 4 == 0 ? static_cast<int>(random() % 6) : 0;
        pennant::LogRecord r;
        r.setRowHeight(std::to_string(200 * selections[kind]));
        r.setBetDate("11/12/2026");
        r.setBetType(types[kind]);
        r.setBetTerms("WIN");
        r.setStakePerBet("1.00");
        r.setTotalStake(std::to_string(1 + random() % 60) + ".00");
        for (std::size_t i = 0; i < 6; ++i) {
            r.setSelName(i, "Horse " + std::to_string(random() % 1000));
            r.setSelResult(i, random() % 3 == 0 ? "WON" : "LOST");
            r.setSelOdds(i, std::to_string(1 + random() % 20) + "/1");
        }
        r.setPayout(random() % 3 == 0 ? std::to_string(random() % 200) + ".50" : "0");
        r.setTaxPaid("1");
        r.setLogOpeningBalance("100");
        out << r.toBytes();
    }
}

void BM_OpenLogViewer(benchmark::State& state) {
    fs::path dir = fs::temp_directory_path() / "pennant-log-viewer-bench";
    fs::create_directories(dir);
    writeLog(dir / "DEFAULT.BSL", state.range(0));

    pennant::Project project;
    project.programDir = dir;
    project.OpeningBalance = 100.0;
    pennant::NullPlatform platform;
    pennant::FrmMain model(project, platform);

    for (auto _ : state) {
        auto viewer = std::make_unique<pennant::FrmLog>(model, [] {});
        viewer->show();
        runUntilIdle();
        benchmark::DoNotOptimize(viewer->chosenRow());
        state.PauseTiming();
        viewer.reset();
        runUntilIdle();
        state.ResumeTiming();
    }
    if (project.LogRecordCount != state.range(0)) state.SkipWithError("the viewer did not read every record");
    state.counters["records"] = static_cast<double>(project.LogRecordCount);
    fs::remove_all(dir);
}
BENCHMARK(BM_OpenLogViewer)
    ->ArgName("records")
    ->Arg(0)
    ->Arg(4000)
    ->Arg(pennant::kMaxLogRecords)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return pennant::bench::runWindowBenchmarks(argc, argv);
}
