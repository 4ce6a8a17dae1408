// How long one check of a set takes against a long history: the Check Numbers screen and
// --check recompute their figures from the whole history for every paint and every set.
// The goal is a few milliseconds at 1,000,000 draws.
#include <benchmark/benchmark.h>

#include "bench_histories.h"
#include "screens/check_figures.h"

namespace quintalis {
namespace {

void BM_CheckSet(benchmark::State& state) {
  const DrawHistory history(bench::HistoryNumber(static_cast<int>(state.range(0))));
  const std::vector<Number> set = {3, 8, 15, 22, 31};
  for (auto _ : state) {
    CheckFigures figures = CheckSet(history, set, kListedHits);
    benchmark::DoNotOptimize(figures.windows[0].matched[0]);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(history.DrawArchive().size()));
  state.SetLabel(bench::HistoryLabel(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_CheckSet)
    ->DenseRange(0, static_cast<int>(bench::kHistorySizes.size()) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quintalis

BENCHMARK_MAIN();
