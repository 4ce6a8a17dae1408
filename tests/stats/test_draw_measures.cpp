// The exact chances of every measure, to four decimals, from the enumeration of all draws
// (checked against closed forms and an independent count of all 324,632 draws), and the
// counts of a small run of draws by hand.
#include <gtest/gtest.h>

#include <numeric>

#include "stats/draw_measures.h"

namespace quintalis::stats {
namespace {

Draw D(int a, int b, int c, int d, int e) {
  return Draw{{static_cast<Number>(a), static_cast<Number>(b), static_cast<Number>(c),
               static_cast<Number>(d), static_cast<Number>(e)}};
}

TEST(MeasureChances, EveryMeasureToFourDecimals) {
  struct Case {
    Measure measure;
    std::vector<double> chances;  // rounded to four decimals
  };
  const Case cases[] = {
      // 18 odd and 17 even numbers: C(18,k) C(17,5-k) / C(35,5).
      {Measure::Odd, {.0191, .1320, .3205, .3419, .1602, .0264}},
      {Measure::Low, {.0264, .1602, .3419, .3205, .1320, .0191}},
      {Measure::Sum,
       {.0000, .0010, .0059, .0203, .0503, .0949, .1430, .1755, .1772, .1473, .0998, .0542, .0226,
        .0068, .0012, .0001}},
      {Measure::Consecutive, {.5234, .3877, .0831, .0057, .0001}},
      {Measure::Decades, {.0020, .1497, .5905, .2578}},
      {Measure::LastDigits, {.0035, .1100, .4879, .3985}},
      {Measure::LargestGap,
       {.0001, .0013, .0053, .0130, .0246, .0396, .0567, .0740, .0887, .0977, .0992,
        .0939, .0839, .0718, .0593, .0477, .0377, .0293, .0224, .0168, .0123, .0088,
        .0061, .0041, .0026, .0016, .0009, .0004, .0002, .0001, .0000}},
      // C(5,k) C(30,5-k) / C(35,5): .439, .422, .125, .013, ...
      {Measure::Repeats, {.4390, .4221, .1251, .0134, .0005, .0000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MeasureName(c.measure));
    const std::vector<double>& chances = CellProbabilities(c.measure);
    ASSERT_EQ(chances.size(), c.chances.size());
    EXPECT_EQ(static_cast<int>(chances.size()), ScaleOf(c.measure).cells);
    for (size_t i = 0; i < chances.size(); ++i) {
      EXPECT_NEAR(chances[i], c.chances[i], 0.00005) << CellLabel(c.measure, static_cast<int>(i));
      EXPECT_GT(chances[i], 0.0);  // no cell that no draw can reach
    }
    EXPECT_NEAR(std::accumulate(chances.begin(), chances.end(), 0.0), 1.0, 1e-12);
  }
  // Exact where a count is small: one draw of 324,632 repeats all five; 31 have a largest gap
  // of 1 (1-5 .. 31-35) and four one of 31 (1 2 3 4 35, 1 2 3 34 35, 1 2 33 34 35, 1 32 .. 35).
  EXPECT_DOUBLE_EQ(CellProbabilities(Measure::Repeats)[5], 1.0 / kPossibleDraws);
  EXPECT_DOUBLE_EQ(CellProbabilities(Measure::LargestGap)[0], 31.0 / kPossibleDraws);
  EXPECT_DOUBLE_EQ(CellProbabilities(Measure::LargestGap)[30], 4.0 / kPossibleDraws);
}

TEST(MeasureChances, SumHasMeanNinetyAndItsBinsTheirLabels) {
  // The bins' chances give the mean within a bin's half width of 90 (it is 90 exactly).
  const std::vector<double>& chances = CellProbabilities(Measure::Sum);
  double mean = 0.0;
  for (size_t i = 0; i < chances.size(); ++i) mean += chances[i] * (10.0 * i + 14.5);
  EXPECT_NEAR(mean, 90.0, 0.5);
  EXPECT_EQ(CellLabel(Measure::Sum, 0), "10-19");
  EXPECT_EQ(CellLabel(Measure::Sum, 7), "80-89");
  EXPECT_EQ(CellLabel(Measure::Sum, 15), "160-169");
  EXPECT_EQ(CellLabel(Measure::LastDigits, 0), "2");
  EXPECT_EQ(CellLabel(Measure::Decades, 3), "4");
}

TEST(MeasureCounts, ASmallRunCountedByHand) {
  const std::vector<Draw> draws = {D(1, 2, 3, 4, 5), D(1, 2, 10, 20, 35), D(7, 11, 21, 31, 33),
                                   D(7, 8, 9, 10, 11)};
  const Draw before = D(5, 6, 7, 8, 9);
  struct Case {
    Measure measure;
    std::vector<std::int64_t> counts;
  };
  const Case cases[] = {
      {Measure::Odd, {0, 0, 1, 2, 0, 1}},              // 3, 2, 5, 3 odd
      {Measure::Low, {0, 0, 1, 1, 0, 2}},              // 5, 3, 2, 5 low
      {Measure::Sum, {1, 0, 0, 1, 0, 1, 0, 0, 0, 1}},  // 15, 68, 103, 45
      {Measure::Consecutive, {1, 1, 0, 0, 2}},         // 4, 1, 0, 4
      {Measure::Decades, {1, 1, 0, 2}},                // 1, 4, 4, 2
      {Measure::LastDigits, {0, 1, 1, 2}},             // 5, 4 (1 2 0 5), 3 (7 1 3), 5
      {Measure::LargestGap, {2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},  // 1, 15, 10, 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MeasureName(c.measure));
    const ObservedCounts observed = CountCells(c.measure, draws, &before);
    EXPECT_EQ(observed.draws, 4);
    std::vector<std::int64_t> expected = c.counts;
    expected.resize(ScaleOf(c.measure).cells, 0);
    EXPECT_EQ(observed.counts, expected);
  }
  // Repeats: 1 2 3 4 5 after 5 6 7 8 9 shares 5; then 1 2; then none; then 7 and 11.
  const ObservedCounts paired = CountCells(Measure::Repeats, draws, &before);
  EXPECT_EQ(paired.counts, (std::vector<std::int64_t>{1, 1, 2, 0, 0, 0}));
  // Without a draw before the run, its first draw is not paired.
  const ObservedCounts fromStart = CountCells(Measure::Repeats, draws, nullptr);
  EXPECT_EQ(fromStart.draws, 3);
  EXPECT_EQ(fromStart.counts, (std::vector<std::int64_t>{1, 0, 2, 0, 0, 0}));
}

}  // namespace
}  // namespace quintalis::stats
