// Three tests of whether a run of draws looks like a fair game, each with its p-value and
// the smallest effect it would notice at 5% in 80% of runs of that length:
// - frequency: equal frequency of the 35 numbers. Five numbers are drawn without
//   replacement, so Pearson's statistic runs too small; it is multiplied by 34/30 and
//   referred to chi-square with 34 degrees of freedom.
// - numbers: each number's count against its binomial (5 in 35 per draw), two-sided, the
//   smallest p-value after Holm's correction for the 35 numbers.
// - repeats: how many numbers each draw shares with the draw before, by chi-square on the
//   exact chances, cells pooled from the top until each expects 5 draws.
// Plain arithmetic on the draws; no text (see fairness_verdict.h).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "history/draw.h"

namespace quintalis::stats {

enum class FairnessTest { Frequency, Numbers, Repeats };
inline constexpr int kFairnessTests = 3;
inline constexpr FairnessTest kAllFairnessTests[kFairnessTests] = {
    FairnessTest::Frequency, FairnessTest::Numbers, FairnessTest::Repeats};
// "frequency", "numbers", "repeats": the test's name in --fairness.
const char* TestName(FairnessTest test);

inline constexpr double kSignificance = 0.05;
inline constexpr double kPowerGoal = 0.80;
// Pearson's statistic times this is chi-square with 34 degrees of freedom for a fair game.
inline constexpr double kWithoutReplacement = 34.0 / 30.0;

struct TestOutcome {
  FairnessTest test = FairnessTest::Frequency;
  int draws = 0;           // draws tested; for repeats the pairs of a draw and the one before
  bool tested = false;     // false with too few draws to test (then nothing below counts)
  double statistic = 0.0;  // corrected chi-square; the count of `number`; chi-square
  double pValue = 1.0;     // for numbers after Holm's correction
  int degrees = 0;         // of the chi-square tests
  int number = 0;          // numbers: the number with the smallest adjusted p-value
  double expected = 0.0;   // numbers: its expected count
  std::vector<std::string> cells;  // repeats: the pooled cells, "0" "1" "2" "3+"
  // The effect noticed at 5% in 80% of runs this long: for frequency and numbers, how many
  // times as often as each other number one number is drawn; for repeats, how many times as
  // often the numbers of the draw before come again as the others. 0: none would be.
  double detectable = 0.0;
};

// The counts of each number 1..35 in `draws`.
PerNumber<int> NumberCounts(std::span<const Draw> draws);

TestOutcome FrequencyTest(std::span<const Draw> draws);
TestOutcome NumbersTest(std::span<const Draw> draws);
// Each draw against the one before; the first against `before` when given.
TestOutcome RepeatsTest(std::span<const Draw> draws, const Draw* before);
TestOutcome RunTest(FairnessTest test, std::span<const Draw> draws, const Draw* before);

// Holm's step-down adjusted p-values, in the order given: the i-th smallest times (m - i + 1),
// never below the one before it, at most 1.
std::vector<double> HolmAdjusted(std::span<const double> p);

// The chance that frequency, or numbers, rejects at 5% over `draws` draws when one number is
// drawn `ratio` times as often as each of the others.
double FrequencyPower(int draws, double ratio);
double NumbersPower(int draws, double ratio);
// The chance that repeats rejects at 5% over `pairs` pairs when the numbers of the draw
// before are `weight` times as likely to be picked as the others at every pick.
double RepeatsPower(int pairs, double weight);
// The chance of 0..5 repeats when the draw before's numbers weigh `weight` at every pick.
std::vector<double> WeightedRepeatChances(double weight);

}  // namespace quintalis::stats
