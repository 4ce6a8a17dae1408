// The fairness tests: the frequency test on the built-in history against a statistics
// package's figures, Holm's correction on a small table, the numbers and repeats tests on
// histories whose bias is plain, the power behind each verdict, and the verdict's words.
#include <gtest/gtest.h>

#include "history/builtin_history.h"
#include "stats/distributions.h"
#include "stats/fairness_tests.h"
#include "stats/fairness_verdict.h"
#include "stats/stat_windows.h"

namespace quintalis::stats {
namespace {

Draw D(int a, int b, int c, int d, int e) {
  return Draw{{static_cast<Number>(a), static_cast<Number>(b), static_cast<Number>(c),
               static_cast<Number>(d), static_cast<Number>(e)}};
}

TestOutcome Tested(FairnessTest test, int draws) {
  TestOutcome o;
  o.test = test;
  o.draws = draws;
  o.tested = true;
  return o;
}

// `count` draws that walk through the numbers five at a time: every number equally often
// when count is a multiple of 7, and no draw shares a number with the one before.
std::vector<Draw> EvenDraws(int count) {
  std::vector<Draw> draws;
  for (int i = 0; i < count; ++i) {
    const int base = 5 * (i % 7);
    draws.push_back(D(base + 1, base + 2, base + 3, base + 4, base + 5));
  }
  return draws;
}

TEST(FrequencyTest, BuiltinHistoryAgainstAStatisticsPackage) {
  const std::vector<Draw> archive = BuiltinDraws();
  struct Case {
    int window, draws;
    double statistic, p;
  };
  const Case cases[] = {{0, 455, 42.5785, 0.1484}, {1, 208, 52.0679, 0.0245}};
  for (const Case& c : cases) {
    SCOPED_TRACE(kStatWindowNames[c.window]);
    const TestOutcome o = FrequencyTest(DrawsOfWindow(archive, c.window).draws);
    ASSERT_TRUE(o.tested);
    EXPECT_EQ(o.draws, c.draws);
    EXPECT_EQ(o.degrees, 34);
    EXPECT_NEAR(o.statistic, c.statistic, 0.00005);
    EXPECT_NEAR(o.pValue, c.p, 0.00005);
  }
}

TEST(FrequencyTest, EqualCountsGiveZeroAndNoDrawsNoTest) {
  const TestOutcome even = FrequencyTest(EvenDraws(70));
  EXPECT_EQ(even.statistic, 0.0);
  EXPECT_EQ(even.pValue, 1.0);
  EXPECT_FALSE(FrequencyTest({}).tested);
  EXPECT_FALSE(NumbersTest({}).tested);
  EXPECT_FALSE(RepeatsTest({}, nullptr).tested);
  const std::vector<Draw> one = {D(1, 2, 3, 4, 5)};
  EXPECT_FALSE(RepeatsTest(one, nullptr).tested);  // a draw with none before it
}

TEST(Holm, SmallTables) {
  struct Case {
    std::vector<double> p, adjusted;
  };
  // As p.adjust(p, "holm") gives them.
  const Case cases[] = {
      {{0.01, 0.04, 0.03, 0.005}, {0.03, 0.06, 0.06, 0.02}},
      {{0.5, 0.6}, {1.0, 1.0}},
      {{0.02}, {0.02}},
      {{0.001, 0.001, 0.2}, {0.003, 0.003, 0.2}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<double> adjusted = HolmAdjusted(c.p);
    ASSERT_EQ(adjusted.size(), c.adjusted.size());
    for (size_t i = 0; i < adjusted.size(); ++i) EXPECT_NEAR(adjusted[i], c.adjusted[i], 1e-15);
  }
}

TEST(NumbersTest, NamesTheNumberFurthestOutWithItsHolmAdjustedP) {
  // Number 1 in every one of 70 draws, the others spread over the remaining places.
  std::vector<Draw> draws;
  for (int i = 0; i < 70; ++i) {
    const int base = 2 + 4 * (i % 8);
    draws.push_back(D(1, base, base + 1, base + 2, base + 3));
  }
  const TestOutcome o = NumbersTest(draws);
  ASSERT_TRUE(o.tested);
  EXPECT_EQ(o.number, 1);
  EXPECT_EQ(o.statistic, 70);
  EXPECT_NEAR(o.expected, 10.0, 1e-12);
  // Holm's first step: 35 times the smallest p-value.
  EXPECT_NEAR(o.pValue / (35 * BinomialTwoSided(70, 70, 1.0 / 7)), 1.0, 1e-12);
  EXPECT_LT(o.pValue, 1e-50);

  const TestOutcome even = NumbersTest(EvenDraws(70));
  EXPECT_EQ(even.pValue, 1.0);
}

TEST(RepeatsTest, CellsArePooledToFiveExpectedAndARepeatingGameIsCaught) {
  const std::vector<Draw> archive = BuiltinDraws();
  const WindowDraws all = DrawsOfWindow(archive, 0), latest13 = DrawsOfWindow(archive, 5);
  const TestOutcome whole = RepeatsTest(all.draws, all.before);
  EXPECT_EQ(whole.draws, 454);  // the first draw has none before it
  EXPECT_EQ(whole.cells, (std::vector<std::string>{"0", "1", "2", "3+"}));
  EXPECT_EQ(whole.degrees, 3);
  const TestOutcome small = RepeatsTest(latest13.draws, latest13.before);
  EXPECT_EQ(small.draws, 13);  // the draw before the window counts
  EXPECT_EQ(small.cells, (std::vector<std::string>{"0", "1+"}));

  // Every draw the same: five repeats each time.
  const std::vector<Draw> same(60, D(3, 9, 17, 22, 30));
  const TestOutcome caught = RepeatsTest(same, nullptr);
  EXPECT_EQ(caught.draws, 59);
  EXPECT_LT(caught.pValue, 1e-10);
  // No draw sharing a number: 0 repeats is 0.439 of pairs, so 69 of 69 is far out too.
  EXPECT_LT(RepeatsTest(EvenDraws(70), nullptr).pValue, 1e-10);
}

TEST(Power, FairGamesRejectAtTheLevelAndTheDetectableEffectReachesEightyPercent) {
  EXPECT_NEAR(FrequencyPower(455, 1.0), kSignificance, 1e-9);
  EXPECT_NEAR(RepeatsPower(454, 1.0), kSignificance, 1e-9);
  EXPECT_LE(NumbersPower(455, 1.0), kSignificance / 35);
  // Weighted repeats: weight 1 is the fair chance, more weight shifts toward repeats.
  const std::vector<double> fair = WeightedRepeatChances(1.0);
  EXPECT_NEAR(fair[0], 142506.0 / 324632, 1e-12);
  EXPECT_NEAR(fair[5], 1.0 / 324632, 1e-15);
  EXPECT_GT(WeightedRepeatChances(2.0)[2], fair[2]);

  const std::vector<Draw> archive = BuiltinDraws();
  const TestOutcome frequency = FrequencyTest(archive);
  EXPECT_NEAR(FrequencyPower(455, frequency.detectable), kPowerGoal, 1e-6);
  const TestOutcome numbers = NumbersTest(archive);
  EXPECT_NEAR(NumbersPower(455, numbers.detectable), kPowerGoal, 1e-6);
  // More draws notice a smaller bias.
  EXPECT_LT(NumbersTest(EvenDraws(2100)).detectable, numbers.detectable);
  EXPECT_GT(NumbersTest(DrawsOfWindow(archive, 5).draws).detectable, numbers.detectable);
}

TEST(Verdict, PlainSentencesWithTheDetectableEffect) {
  EXPECT_EQ(PValueText(0.9612), "0.96");
  EXPECT_EQ(PValueText(0.1), "0.10");
  EXPECT_EQ(PValueText(0.0245), "0.0245");
  EXPECT_EQ(PValueText(0.00002), "< 0.0001");

  TestOutcome o = Tested(FairnessTest::Frequency, 455);
  o.pValue = 0.9612;
  o.detectable = 1.53;
  EXPECT_EQ(VerdictText(o),
            "No sign of bias (p = 0.96). With 455 draws this test would notice a number drawn "
            "about 1.5 times as often as the others (80% of the time).");
  o.pValue = 0.0245;
  o.detectable = 0.0;
  o.draws = 1;
  EXPECT_EQ(VerdictText(o),
            "Unusual for a fair game (p = 0.0245); by chance alone one test in 20 is this "
            "unusual. With 1 draw this test would not reliably notice even a number drawn in "
            "every draw.");

  TestOutcome numbers = Tested(FairnessTest::Numbers, 208);
  numbers.pValue = 0.0004;
  numbers.number = 4;
  numbers.statistic = 49;
  numbers.expected = 208 / 7.0;
  numbers.detectable = 1.84;
  EXPECT_EQ(VerdictText(numbers),
            "Very unusual for a fair game (number 4 is furthest out, drawn 49 times against "
            "29.7 expected; p = 0.0004 after Holm's correction). With 208 draws this test "
            "would notice a number drawn about 1.8 times as often as the others (80% of the "
            "time).");

  TestOutcome repeats = Tested(FairnessTest::Repeats, 13);
  repeats.pValue = 0.5;
  repeats.cells = {"0", "1+"};
  repeats.detectable = 3.04;
  EXPECT_EQ(VerdictText(repeats),
            "No sign of bias (p = 0.50, chi-square over draws sharing 0 or 1+ numbers with "
            "the draw before). With 13 pairs of draws this test would notice the numbers of "
            "the draw before coming back about 3.0 times as often as the others (80% of the "
            "time).");
  EXPECT_EQ(VerdictText(TestOutcome{}), "Too few draws to test.");
}

}  // namespace
}  // namespace quintalis::stats
