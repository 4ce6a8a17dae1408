// The figures of Fairness Test: the three tests over a window of draws with their verdicts,
// each number's count beside the count expected and the 95% band of a fair game's counts,
// and every test at every window as one table (--fairness, File > Export Figures).
// Pure: reads the history, draws nothing, keeps nothing.
#pragma once

#include <array>
#include <string>

#include "history/draw_history.h"
#include "shell/figure_table.h"
#include "stats/fairness_tests.h"

namespace quintalis {

struct FairnessFigures {
  int window = 0;
  int draws = 0;
  std::array<stats::TestOutcome, stats::kFairnessTests> tests{};
  std::array<std::string, stats::kFairnessTests> verdicts{};
  PerNumber<int> counts{};
  double expected = 0.0;  // each number's count in a fair game: draws / 7
  // A fair game puts each number's count in bandLow..bandHigh 95% of the time (the 2.5% and
  // 97.5% points of its binomial).
  int bandLow = 0;
  int bandHigh = 0;
};

// The tests over window `window` (0 = all draws, 1..5 = the latest 208..13).
FairnessFigures ComputeFairnessFigures(const DrawHistory& history, int window);

// "42.5785"; a count for numbers; empty when the test could not run.
std::string StatisticText(const stats::TestOutcome& outcome);
// "0.1484"; empty when the test could not run.
std::string PValueCell(const stats::TestOutcome& outcome);

// test,window,draws,statistic,p_value,verdict: a row per test and window.
FigureTable FairnessTable(const DrawHistory& history);

}  // namespace quintalis
