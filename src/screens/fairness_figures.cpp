/*
 * Runs the fairness tests over one window of draws and turns the outcomes into text and table
 * cells. ComputeFairnessFigures gathers the outcomes, verdicts, counts and band for a single
 * window, and FairnessTable calls it for each window in turn. Nothing is kept between calls, so
 * each call works the figures out again from the history.
 */
#include "screens/fairness_figures.h"

#include "draw/number_text.h"
#include "stats/distributions.h"
#include "stats/fairness_verdict.h"
#include "stats/stat_windows.h"

namespace quintalis {

namespace {
// The cast comes before the division because 5 / 35 in whole numbers would be 0.
constexpr double kChance = static_cast<double>(kNumbersPerDraw) / kHighestNumber;
constexpr double kBandTail = 0.025;
}  // namespace

FairnessFigures ComputeFairnessFigures(const DrawHistory& history, int window) {
  const stats::WindowDraws run = stats::DrawsOfWindow(history.DrawArchive(), window);
  FairnessFigures f;
  f.window = window;
  f.draws = static_cast<int>(run.draws.size());
  for (int t = 0; t < stats::kFairnessTests; ++t) {
    f.tests[t] = stats::RunTest(stats::kAllFairnessTests[t], run.draws, run.before);
    f.verdicts[t] = stats::VerdictText(f.tests[t]);
  }
  f.counts = stats::NumberCounts(run.draws);
  f.expected = f.draws * kChance;
  // Each tail leaves out 2.5%, so the band between the two quantiles covers the middle 95%.
  f.bandLow = stats::BinomialQuantile(kBandTail, f.draws, kChance);
  f.bandHigh = stats::BinomialQuantile(1.0 - kBandTail, f.draws, kChance);
  return f;
}

std::string StatisticText(const stats::TestOutcome& o) {
  if (!o.tested) return "";
  // This statistic is shown as a whole number, without the four decimals of the others.
  if (o.test == stats::FairnessTest::Numbers)
    return IntText(static_cast<long long>(o.statistic), 0);
  return FixedText(o.statistic, 4, 0);
}

std::string PValueCell(const stats::TestOutcome& o) {
  return o.tested ? FixedText(o.pValue, 4, 0) : "";
}

FigureTable FairnessTable(const DrawHistory& history) {
  FigureTable table{{"test", "window", "draws", "statistic", "p_value", "verdict"}, {}};
  std::array<FairnessFigures, stats::kStatWindows> windows;
  // Each window is computed once up front, since the rows below run test by test and come back to
  // each window for each test.
  for (int w = 0; w < stats::kStatWindows; ++w) windows[w] = ComputeFairnessFigures(history, w);
  for (int t = 0; t < stats::kFairnessTests; ++t)
    for (int w = 0; w < stats::kStatWindows; ++w) {
      const stats::TestOutcome& o = windows[w].tests[t];
      table.rows.push_back({stats::TestName(o.test), stats::kStatWindowNames[w],
                            std::to_string(o.draws), StatisticText(o), PValueCell(o),
                            windows[w].verdicts[t]});
    }
  return table;
}

}  // namespace quintalis
