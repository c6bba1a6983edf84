// Filling the log viewer from a full log (32,765 records); target < 30 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "full_log.h"
#include "log/log_file.h"
#include "log/log_grid.h"

namespace {

using namespace pennant;
using bench::fullLog;

// Times the grid build alone: the records are made once before the loop, so each iteration
// measures only buildLogGrid with an opening balance of 100.
void BM_BuildGridFromMemory(benchmark::State& state) {
    auto records = fullLog();
    for (auto _ : state) {
        LogGrid grid = buildLogGrid(records, Dyn(100.0));
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_BuildGridFromMemory)->Unit(benchmark::kMillisecond);

// Writes the full log as a real file for the disk benchmarks, in a fresh temporary directory;
// mkdtemp fills in the XXXXXX in place, which is why the string's own buffer is passed, and a
// failure aborts the run. The destructor removes the whole directory, the file with it.
struct LogOnDisk {
    std::filesystem::path path;
    LogOnDisk() {
        std::string dir = (std::filesystem::temp_directory_path() / "pennant-bench-XXXXXX").string();
        if (!mkdtemp(dir.data())) std::abort();
        path = std::filesystem::path(dir) / "DEFAULT.BSL";
        std::ofstream out(path, std::ios::binary);
        for (const auto& r : fullLog()) out << r.toBytes();
    }
    ~LogOnDisk() { std::filesystem::remove_all(path.parent_path()); }
};

// The file is written once per benchmark, outside the timed loop.
void BM_ReadAllRecords(benchmark::State& state) {
    LogOnDisk log;
    for (auto _ : state) {
        auto records = readAllRecords(log.path);
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_ReadAllRecords)->Unit(benchmark::kMillisecond);

// Both steps in each iteration: reading the file from disk and building the grid, the whole path
// from log file to rows.
void BM_ReadAndBuildGrid(benchmark::State& state) {
    LogOnDisk log;
    for (auto _ : state) {
        LogGrid grid = buildLogGrid(readAllRecords(log.path), Dyn(100.0));
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_ReadAndBuildGrid)->Unit(benchmark::kMillisecond);

}  // namespace
