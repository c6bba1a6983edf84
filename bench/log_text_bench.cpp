// pennant-calc --log on a full log (32,765 records): the table, CSV and JSON
// made from the file's bytes, every piece handed on; targets in README.md.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "full_log.h"
#include "log/log_text.h"

namespace {

using namespace pennant;

void writeAll(benchmark::State& state, LogTextForm form) {
    const std::string bytes = bench::fullLogBytes();
    for (auto _ : state) {
        std::size_t size = 0;
        writeLogText(bytes, Dyn(100.0), form, [&](std::string_view piece) {
            benchmark::DoNotOptimize(piece.data());
            size += piece.size();
        });
        benchmark::DoNotOptimize(size);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

void BM_LogTableFromBytes(benchmark::State& state) {
    writeAll(state, LogTextForm::Table);
}
void BM_LogCsvFromBytes(benchmark::State& state) {
    writeAll(state, LogTextForm::Csv);
}
void BM_LogJsonFromBytes(benchmark::State& state) {
    writeAll(state, LogTextForm::Json);
}

BENCHMARK(BM_LogTableFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogCsvFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogJsonFromBytes)->Unit(benchmark::kMillisecond);

}  // namespace
