// How long the figures of the statistics screens take against a long history: Draw
// Statistics and Fairness Test recompute them from the chosen window for every paint, so the
// whole history of 1,000,000 draws is the longest case. The goal is a few tens of
// milliseconds there.
#include <benchmark/benchmark.h>

#include "bench_histories.h"
#include "screens/draw_statistics_figures.h"
#include "screens/fairness_figures.h"

namespace quintalis {
namespace {

// The measure of a paint, over all draws: repeats compares each draw with the one before.
void BM_MeasureFigures(benchmark::State& state) {
  const DrawHistory history(bench::HistoryNumber(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    MeasureFigures figures = ComputeMeasureFigures(history, stats::Measure::Repeats, 0);
    benchmark::DoNotOptimize(figures.observed[0]);
  }
  state.SetLabel(bench::HistoryLabel(static_cast<int>(state.range(0))));
}

// The three tests of a paint over all draws, with their verdicts and detectable effects.
void BM_FairnessFigures(benchmark::State& state) {
  const DrawHistory history(bench::HistoryNumber(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    FairnessFigures figures = ComputeFairnessFigures(history, 0);
    benchmark::DoNotOptimize(figures.tests[0].pValue);
  }
  state.SetLabel(bench::HistoryLabel(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_MeasureFigures)
    ->DenseRange(0, static_cast<int>(bench::kHistorySizes.size()) - 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FairnessFigures)
    ->DenseRange(0, static_cast<int>(bench::kHistorySizes.size()) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quintalis

BENCHMARK_MAIN();
