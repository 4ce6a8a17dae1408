#include "stats/fairness_tests.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "stats/distributions.h"
#include "stats/draw_measures.h"

namespace quintalis::stats {

namespace {
constexpr int kNumbers = kHighestNumber;
constexpr double kChance = static_cast<double>(kNumbersPerDraw) / kNumbers;  // 1 in 7
constexpr int kFrequencyDegrees = kNumbers - 1;
// A number drawn in every draw is 8.5 times as often as each other: 1 against 4 in 34.
constexpr double kLargestRatio = (kNumbers - 1.0) / (kNumbersPerDraw - 1.0);
constexpr double kLargestWeight = 1e6;
constexpr double kLeastExpected = 5.0;  // a chi-square cell expects this many draws or more
constexpr int kBisections = 60;

TestOutcome NotTested(FairnessTest test, int draws) {
  TestOutcome outcome;
  outcome.test = test;
  outcome.draws = draws;
  return outcome;
}

// The chance of a draw holding the favoured number, and each other, at `ratio`.
double FavouredChance(double ratio) {
  return kNumbersPerDraw * ratio / (kNumbers - 1 + ratio);
}
double OtherChance(double ratio) {
  return kNumbersPerDraw / (kNumbers - 1 + ratio);
}

// The smallest x in [low, high] with power(x) >= goal, or 0 when even `high` falls short.
template <typename Power>
double SmallestEffect(double low, double high, Power power) {
  if (power(high) < kPowerGoal) return 0.0;
  for (int i = 0; i < kBisections; ++i) {
    const double mid = (low + high) / 2.0;
    (power(mid) >= kPowerGoal ? high : low) = mid;
  }
  return high;
}

// The cells of the repeats test for `pairs` pairs: their first repeat counts, the last
// cell reaching up to five. Pooled from the top while the top cell expects too few, down
// to two cells.
std::vector<int> RepeatCellStarts(int pairs) {
  const std::vector<double>& chance = CellProbabilities(Measure::Repeats);
  std::vector<int> starts(chance.size());
  std::iota(starts.begin(), starts.end(), 0);
  double top = chance.back();
  while (starts.size() > 2 && pairs * top < kLeastExpected) {
    starts.pop_back();
    top += chance[starts.back()];
  }
  return starts;
}

std::vector<double> Pooled(const std::vector<double>& values, const std::vector<int>& starts) {
  std::vector<double> pooled(starts.size(), 0.0);
  for (size_t k = 0, cell = 0; k < values.size(); ++k) {
    if (cell + 1 < starts.size() && static_cast<int>(k) >= starts[cell + 1]) ++cell;
    pooled[cell] += values[k];
  }
  return pooled;
}

double ChiSquare(const std::vector<double>& observed, const std::vector<double>& expected) {
  double sum = 0.0;
  for (size_t i = 0; i < observed.size(); ++i)
    sum += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
  return sum;
}

// The smallest count at or above the mode whose two-sided p-value is at most `level`, or
// n + 1 when none is; above the mode the p-value only falls.
int UpperCritical(int n, double p, double level) {
  int low = static_cast<int>(std::floor((n + 1) * p)), high = n + 1;
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (BinomialTwoSided(mid, n, p) <= level)
      high = mid;
    else
      low = mid + 1;
  }
  return low;
}

// The largest count below the mode whose two-sided p-value is at most `level`, or -1.
int LowerCritical(int n, double p, double level) {
  int low = -1, high = static_cast<int>(std::floor((n + 1) * p));
  while (low < high - 1) {
    const int mid = low + (high - low) / 2;
    if (BinomialTwoSided(mid, n, p) <= level)
      low = mid;
    else
      high = mid;
  }
  return low;
}
// The counts that Holm's first step rejects, at most `low` or at least `high`: their
// two-sided p-value is at most 5% / 35. They do not depend on the bias looked for.
struct NumbersCriticals {
  int low, high;
};
NumbersCriticals CriticalCounts(int draws) {
  const double level = kSignificance / kNumbers;
  return {LowerCritical(draws, kChance, level), UpperCritical(draws, kChance, level)};
}

double NumbersPowerAt(int draws, double ratio, NumbersCriticals critical) {
  const double favoured = FavouredChance(ratio);
  return BinomialAtLeast(critical.high, draws, favoured) +
         BinomialAtMost(critical.low, draws, favoured);
}
}  // namespace

const char* TestName(FairnessTest test) {
  switch (test) {
    case FairnessTest::Frequency:
      return "frequency";
    case FairnessTest::Numbers:
      return "numbers";
    case FairnessTest::Repeats:
      return "repeats";
  }
  return "";
}

PerNumber<int> NumberCounts(std::span<const Draw> draws) {
  PerNumber<int> counts{};
  for (const Draw& d : draws)
    for (Number n : d.numbers)
      if (n >= kLowestNumber && n <= kHighestNumber) ++counts[n];
  return counts;
}

double FrequencyPower(int draws, double ratio) {
  const double favoured = FavouredChance(ratio) - kChance, other = OtherChance(ratio) - kChance;
  const double lambda = kWithoutReplacement * draws *
                        (favoured * favoured + (kNumbers - 1) * other * other) / kChance;
  const double critical = ChiSquareCritical(kSignificance, kFrequencyDegrees);
  return NoncentralChiSquareSurvival(critical, kFrequencyDegrees, lambda);
}

double NumbersPower(int draws, double ratio) {
  return NumbersPowerAt(draws, ratio, CriticalCounts(draws));
}

std::vector<double> WeightedRepeatChances(double weight) {
  // chance[t][h]: after t picks, h of them from the draw before (5 there, 30 others).
  constexpr int kOld = kNumbersPerDraw, kOthers = kNumbers - kNumbersPerDraw;
  std::vector<double> chance(kNumbersPerDraw + 1, 0.0);
  chance[0] = 1.0;
  for (int t = 0; t < kNumbersPerDraw; ++t) {
    std::vector<double> next(kNumbersPerDraw + 1, 0.0);
    for (int h = 0; h <= t; ++h) {
      const double old = (kOld - h) * weight, others = kOthers - (t - h);
      next[h + 1] += chance[h] * old / (old + others);
      next[h] += chance[h] * others / (old + others);
    }
    chance = next;
  }
  return chance;
}

double RepeatsPower(int pairs, double weight) {
  const std::vector<int> starts = RepeatCellStarts(pairs);
  const std::vector<double> fair = Pooled(CellProbabilities(Measure::Repeats), starts);
  const std::vector<double> shifted = Pooled(WeightedRepeatChances(weight), starts);
  const double lambda = pairs * ChiSquare(shifted, fair);
  const int degrees = static_cast<int>(starts.size()) - 1;
  return NoncentralChiSquareSurvival(ChiSquareCritical(kSignificance, degrees), degrees, lambda);
}

TestOutcome FrequencyTest(std::span<const Draw> draws) {
  TestOutcome outcome = NotTested(FairnessTest::Frequency, static_cast<int>(draws.size()));
  if (draws.empty()) return outcome;
  const PerNumber<int> counts = NumberCounts(draws);
  const double expected = outcome.draws * kChance;
  double pearson = 0.0;
  for (int n = kLowestNumber; n <= kHighestNumber; ++n)
    pearson += (counts[n] - expected) * (counts[n] - expected) / expected;
  outcome.tested = true;
  outcome.degrees = kFrequencyDegrees;
  outcome.statistic = pearson * kWithoutReplacement;
  outcome.pValue = ChiSquareSurvival(outcome.statistic, kFrequencyDegrees);
  outcome.detectable = SmallestEffect(1.0, kLargestRatio,
                                      [&](double r) { return FrequencyPower(outcome.draws, r); });
  return outcome;
}

TestOutcome NumbersTest(std::span<const Draw> draws) {
  TestOutcome outcome = NotTested(FairnessTest::Numbers, static_cast<int>(draws.size()));
  if (draws.empty()) return outcome;
  const PerNumber<int> counts = NumberCounts(draws);
  std::vector<double> p;
  for (int n = kLowestNumber; n <= kHighestNumber; ++n)
    p.push_back(BinomialTwoSided(counts[n], outcome.draws, kChance));
  const std::vector<double> adjusted = HolmAdjusted(p);
  // The smallest adjusted p-value; of equal ones the number furthest from its expectation.
  const double expected = outcome.draws * kChance;
  int best = 0;
  for (int i = 1; i < kNumbers; ++i)
    if (adjusted[i] < adjusted[best] ||
        (adjusted[i] == adjusted[best] &&
         std::fabs(counts[i + 1] - expected) > std::fabs(counts[best + 1] - expected)))
      best = i;
  outcome.tested = true;
  outcome.number = best + 1;
  outcome.statistic = counts[outcome.number];
  outcome.expected = expected;
  outcome.pValue = adjusted[best];
  const NumbersCriticals critical = CriticalCounts(outcome.draws);
  outcome.detectable = SmallestEffect(
      1.0, kLargestRatio, [&](double r) { return NumbersPowerAt(outcome.draws, r, critical); });
  return outcome;
}

TestOutcome RepeatsTest(std::span<const Draw> draws, const Draw* before) {
  const ObservedCounts observed = CountCells(Measure::Repeats, draws, before);
  TestOutcome outcome = NotTested(FairnessTest::Repeats, observed.draws);
  if (observed.draws == 0) return outcome;
  const std::vector<int> starts = RepeatCellStarts(observed.draws);
  std::vector<double> counts(observed.counts.begin(), observed.counts.end());
  std::vector<double> expected = Pooled(CellProbabilities(Measure::Repeats), starts);
  for (double& e : expected) e *= observed.draws;
  outcome.tested = true;
  outcome.degrees = static_cast<int>(starts.size()) - 1;
  outcome.statistic = ChiSquare(Pooled(counts, starts), expected);
  outcome.pValue = ChiSquareSurvival(outcome.statistic, outcome.degrees);
  for (size_t c = 0; c < starts.size(); ++c)
    outcome.cells.push_back(std::to_string(starts[c]) + (c + 1 == starts.size() ? "+" : ""));
  const double largest = SmallestEffect(1.0, kLargestWeight,
                                        [&](double w) { return RepeatsPower(observed.draws, w); });
  if (largest > 0.0) {
    const std::vector<double> chance = WeightedRepeatChances(largest);
    double mean = 0.0;
    for (size_t k = 0; k < chance.size(); ++k) mean += k * chance[k];
    // Each old number comes again with mean / 5, each other with (5 - mean) / 30.
    outcome.detectable =
        (mean / kNumbersPerDraw) / ((kNumbersPerDraw - mean) / (kNumbers - kNumbersPerDraw));
  }
  return outcome;
}

TestOutcome RunTest(FairnessTest test, std::span<const Draw> draws, const Draw* before) {
  switch (test) {
    case FairnessTest::Frequency:
      return FrequencyTest(draws);
    case FairnessTest::Numbers:
      return NumbersTest(draws);
    case FairnessTest::Repeats:
      return RepeatsTest(draws, before);
  }
  return {};
}

std::vector<double> HolmAdjusted(std::span<const double> p) {
  const size_t m = p.size();
  std::vector<size_t> order(m);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return p[a] < p[b]; });
  std::vector<double> adjusted(m);
  double running = 0.0;
  for (size_t i = 0; i < m; ++i) {
    running = std::max(running, std::min(1.0, (m - i) * p[order[i]]));
    adjusted[order[i]] = running;
  }
  return adjusted;
}

}  // namespace quintalis::stats
