// The engine's hot paths: a full recalculation and the odds conversion.
#include <benchmark/benchmark.h>

#include "app/frm_main.h"
#include "engine/odds.h"
#include "app/platform.h"
#include "app/null_platform.h"

namespace {

using namespace pennant;

// `stake` then `Main` for a Lucky 63 with six winners: the largest pricing.
// A Lucky 63 with six odds typed in; `terms` chosen before them.
void enterLucky63(FrmMain& m, int terms) {
    m.loadDefaults();
    m.setCombo7("Lucky 63");
    m.clickOption(terms);
    const char* odds[] = {"5/2", "11/4", "100/30", "EVENS", "13/8", "8/15"};
    for (int i = 0; i < kRows; ++i) m.typeOdds(i, odds[i]);
}

void BM_RecalculateLucky63(benchmark::State& state) {
    Project project;
    NullPlatform platform;
    FrmMain m(project, platform);
    enterLucky63(m, 19);
    for (auto& r : m.row) r.result = Result::Win;
    for (auto _ : state) {
        m.stake();
        m.Main();
        benchmark::DoNotOptimize(m.Label[45]);
    }
}
BENCHMARK(BM_RecalculateLucky63);

// The same each way at 1/4, every row with a Rule 4 deduction and half of
// them placed: two parts priced and summed.
void BM_RecalculateEachWayLucky63WithRule4(benchmark::State& state) {
    Project project;
    NullPlatform platform;
    FrmMain m(project, platform);
    enterLucky63(m, 22);
    for (int i = 0; i < kRows; ++i) {
        m.row[i].result = i % 2 ? Result::Placed : Result::Win;
        m.row[i].deduction = 5 * (i + 1);
    }
    for (auto _ : state) {
        m.stake();
        m.Main();
        benchmark::DoNotOptimize(m.Label[45]);
    }
}
BENCHMARK(BM_RecalculateEachWayLucky63WithRule4);

// The 46 preset odds of the odds list, each converted once.
void BM_ConvertPresetOdds(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 46; ++i) sum += oddsValue(kOddsList[i], 1 + i % 6);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ConvertPresetOdds);

}  // namespace
