// How long one check of a set takes against a long history: the Check Numbers screen and
// --check recompute their figures from the whole history for every paint and every set.
// The goal is a few milliseconds at 1,000,000 draws.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "screens/check_figures.h"

namespace quintalis {
namespace {

// `count` draws of five distinct numbers, the same for every run.
DrawHistory RandomHistory(int count) {
  std::mt19937 generator(20261222);
  std::uniform_int_distribution<int> number(kLowestNumber, kHighestNumber);
  std::vector<Draw> draws;
  draws.reserve(count);
  while (static_cast<int>(draws.size()) < count) {
    Draw draw;
    for (int j = 0; j < kNumbersPerDraw;) {
      const int n = number(generator);
      if (!draw.Contains(n)) draw.numbers[j++] = static_cast<Number>(n);
    }
    std::sort(draw.numbers.begin(), draw.numbers.end());
    draws.push_back(draw);
  }
  return DrawHistory(std::move(draws));
}

void BM_CheckSet(benchmark::State& state) {
  const DrawHistory history = RandomHistory(static_cast<int>(state.range(0)));
  const std::vector<Number> set = {3, 8, 15, 22, 31};
  for (auto _ : state) {
    CheckFigures figures = CheckSet(history, set, 6);
    benchmark::DoNotOptimize(figures.windows[0].matched[0]);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_CheckSet)->Arg(455)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quintalis

BENCHMARK_MAIN();
