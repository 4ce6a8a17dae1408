// Check Numbers figures: a table of sets on a small history whose matches were counted by
// hand, the chance expectations against the hypergeometric counts of five out of 35, the
// refusal of sets that are no sets, the levels shown per set size; and the figures counted 64
// draws a turn from the numbers' bits equal to a plain walk over every draw, for histories
// of many lengths and sets of every size, also after draws are replaced and added.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

#include "generated_history.h"
#include "screens/check_figures.h"
#include "support/fixture_draws.h"

namespace quintalis {
namespace {

using Levels = std::array<std::int64_t, kMatchLevels>;  // matched 0..5

using testing::D;

DrawHistory SmallHistory() {
  return DrawHistory(testing::ThirtyDraws());
}

enum Window { kWhole = 0, k208 = 1, k104 = 2, k52 = 3, k26 = 4, k13 = 5 };

TEST(CheckFigures, HandCountedSets) {
  const DrawHistory history = SmallHistory();
  struct Case {
    const char* name;
    std::vector<Number> set;
    Levels whole, last26, last13;
    std::array<int, kMatchLevels> lastMatch;
    std::vector<int> latestHits;  // at most four
  };
  const int no = kNoDraw;
  const Case cases[] = {
      {"matched five twice",
       {5, 4, 3, 2, 1},
       {21, 1, 2, 2, 2, 2},
       {19, 1, 2, 2, 1, 1},
       {9, 1, 1, 1, 1, 0},
       {29, 28, 17, 25, 20, 16},
       {25, 20, 16, 5}},
      {"never matched",
       {12, 13, 14, 15, 16},
       {30, 0, 0, 0, 0, 0},
       {26, 0, 0, 0, 0, 0},
       {13, 0, 0, 0, 0, 0},
       {29, no, no, no, no, no},
       {}},
      {"two numbers",
       {2, 1},
       {23, 1, 6, 0, 0, 0},
       {21, 1, 4, 0, 0, 0},
       {11, 1, 1, 0, 0, 0},
       {29, 17, 20, no, no, no},
       {}},
      {"one number drawn long ago",
       {6},
       {29, 1, 0, 0, 0, 0},
       {26, 0, 0, 0, 0, 0},
       {13, 0, 0, 0, 0, 0},
       {29, 3, no, no, no, no},
       {}},
      {"one number drawn lately",
       {35},
       {29, 1, 0, 0, 0, 0},
       {25, 1, 0, 0, 0, 0},
       {12, 1, 0, 0, 0, 0},
       {29, 20, no, no, no, no},
       {}},
      {"empty places are left out",
       {0, 0, 3, 4, 5},
       {22, 3, 2, 3, 0, 0},
       {20, 3, 1, 2, 0, 0},
       {9, 2, 1, 1, 0, 0},
       {29, 28, 20, 25, no, no},
       {25, 16, 0}},
      {"the empty set",
       {0, 0, 0, 0, 0},
       {30, 0, 0, 0, 0, 0},
       {26, 0, 0, 0, 0, 0},
       {13, 0, 0, 0, 0, 0},
       {29, no, no, no, no, no},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CheckFigures f = CheckSet(history, c.set, 4);
    EXPECT_EQ(f.windows[kWhole].draws, 30);
    EXPECT_EQ(f.windows[k26].draws, 26);
    EXPECT_EQ(f.windows[k13].draws, 13);
    EXPECT_EQ(f.windows[kWhole].matched, c.whole);
    // A history of 30 draws is shorter than the windows of 208, 104 and 52: they are all of it.
    for (Window w : {k208, k104, k52}) {
      EXPECT_EQ(f.windows[w].draws, 30);
      EXPECT_EQ(f.windows[w].matched, c.whole);
    }
    EXPECT_EQ(f.windows[k26].matched, c.last26);
    EXPECT_EQ(f.windows[k13].matched, c.last13);
    EXPECT_EQ(f.lastMatch, c.lastMatch);
    EXPECT_EQ(f.latestHits, c.latestHits);
  }
}

TEST(CheckFigures, SetIsSortedAndHitsAreCappedAndNamed) {
  const DrawHistory history = SmallHistory();
  const std::vector<Number> set = {5, 0, 1, 3};
  const CheckFigures f = CheckSet(history, set, 10);
  EXPECT_EQ(f.set, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(f.latestHits, (std::vector<int>{16, 0}));  // all three of 1, 3, 5
  EXPECT_TRUE(CheckSet(history, set, 0).latestHits.empty());
  EXPECT_EQ(MatchedNumbers(history.ArchiveDraw(25), f.set), (std::vector<int>{3, 5}));
  EXPECT_EQ(MatchedNumbers(history.ArchiveDraw(5), f.set), (std::vector<int>{1, 3}));
}

TEST(CheckFigures, WindowsOfALongHistory) {
  // 500 draws; number 1 in every tenth one, number 2 in the latest draw only.
  std::vector<Draw> draws(500, D(30, 31, 32, 33, 34));
  for (int i = 0; i < 500; i += 10) draws[i] = D(1, 31, 32, 33, 34);
  draws[499] = D(1, 2, 32, 33, 34);
  const DrawHistory history(std::move(draws));
  const std::vector<Number> set = {1, 2};
  const CheckFigures f = CheckSet(history, set, 5);
  const int draws_[] = {500, 208, 104, 52, 26, 13};
  // Number 1 alone in the tenths 0..490: 50 in all, 20 of them in 292..499, 10 in 396..499...
  const std::int64_t ones[] = {50, 20, 10, 5, 2, 1};
  for (int w = 0; w < kCheckWindows; ++w) {
    EXPECT_EQ(f.windows[w].draws, draws_[w]) << w;
    EXPECT_EQ(f.windows[w].matched[2], 1) << w;
    EXPECT_EQ(f.windows[w].matched[1], ones[w]) << w;
    EXPECT_EQ(f.windows[w].matched[0], draws_[w] - ones[w] - 1) << w;
  }
  EXPECT_EQ(f.lastMatch[2], 499);
  EXPECT_EQ(f.lastMatch[1], 490);
}

TEST(CheckFigures, ExpectationsAreTheHypergeometricCounts) {
  // Of the C(35,5) = 324632 draws, those holding exactly m of five picked numbers number
  // C(5,m) * C(30,5-m).
  const double allDraws = 324632;
  const double withFive[kMatchLevels] = {142506, 137025, 40600, 4350, 150, 1};
  for (int m = 0; m < kMatchLevels; ++m)
    EXPECT_NEAR(MatchProbability(5, m), withFive[m] / allDraws, 1e-15) << m;
  // One picked number: in 5 draws of 35 chances.
  EXPECT_NEAR(MatchProbability(1, 1), 1.0 / 7, 1e-15);
  EXPECT_EQ(MatchProbability(1, 2), 0.0);
  EXPECT_EQ(MatchProbability(0, 0), 1.0);
  for (int k = 0; k <= 5; ++k) {
    double sum = 0, mean = 0;
    for (int m = 0; m < kMatchLevels; ++m) {
      sum += MatchProbability(k, m);
      mean += m * MatchProbability(k, m);
    }
    EXPECT_NEAR(sum, 1.0, 1e-12) << k;
    EXPECT_NEAR(mean, k * 5.0 / 35, 1e-12) << k;
  }

  const std::vector<Number> set = {1, 2, 3, 4, 5};
  const CheckFigures f = CheckSet(SmallHistory(), set, 0);
  EXPECT_NEAR(f.windows[kWhole].expected[2], 30 * 40600 / allDraws, 1e-12);
  EXPECT_NEAR(f.windows[k13].expected[5], 13 / allDraws, 1e-15);
}

// The figures the slow way: every draw of every window compared number by number.
CheckFigures PlainWalk(const DrawHistory& history, const std::vector<Number>& set, int hitLimit) {
  CheckFigures f;
  f.set.assign(set.begin(), set.end());
  std::sort(f.set.begin(), f.set.end());
  f.lastMatch.fill(kNoDraw);
  const std::vector<Draw>& archive = history.DrawArchive();
  const int total = static_cast<int>(archive.size());
  for (int w = 0; w < kCheckWindows; ++w) {
    const int reach = kCheckWindowReach[w];
    f.windows[w].draws = reach == kWholeHistory ? total : std::min(reach, total);
    for (int i = total - f.windows[w].draws; i < total; ++i) {
      int m = 0;
      for (int n : f.set) m += archive[i].Contains(n) ? 1 : 0;
      ++f.windows[w].matched[m];
    }
  }
  for (int i = total - 1; i >= 0; --i) {
    int m = 0;
    for (int n : f.set) m += archive[i].Contains(n) ? 1 : 0;
    if (f.lastMatch[m] == kNoDraw) f.lastMatch[m] = i;
    if (m >= kHitLevel && static_cast<int>(f.latestHits.size()) < hitLimit)
      f.latestHits.push_back(i);
  }
  return f;
}

void ExpectSameAsAPlainWalk(const DrawHistory& history, const std::vector<Number>& set,
                            int hitLimit) {
  const CheckFigures fast = CheckSet(history, set, hitLimit);
  const CheckFigures plain = PlainWalk(history, set, hitLimit);
  for (int w = 0; w < kCheckWindows; ++w) {
    EXPECT_EQ(fast.windows[w].draws, plain.windows[w].draws) << "window " << w;
    EXPECT_EQ(fast.windows[w].matched, plain.windows[w].matched) << "window " << w;
  }
  EXPECT_EQ(fast.lastMatch, plain.lastMatch);
  EXPECT_EQ(fast.latestHits, plain.latestHits);
}

// Sets of every size from the history's own draws (so that every level occurs) and at random.
std::vector<std::vector<Number>> SetsFor(const DrawHistory& history, unsigned seed) {
  std::vector<std::vector<Number>> sets = {{}};
  std::mt19937 random(seed);
  const std::vector<Draw>& archive = history.DrawArchive();
  for (int size = 1; size <= kNumbersPerDraw; ++size) {
    const Draw& drawn = archive[random() % archive.size()];
    sets.emplace_back(drawn.numbers.begin(), drawn.numbers.begin() + size);
    std::vector<Number> pool(kHighestNumber);
    std::iota(pool.begin(), pool.end(), Number{1});
    std::shuffle(pool.begin(), pool.end(), random);
    sets.emplace_back(pool.begin(), pool.begin() + size);
  }
  return sets;
}

TEST(CheckFigures, CountedByBitsAsByAPlainWalk) {
  for (int length : {1, 12, 13, 63, 64, 65, 128, 207, 208, 209, 455, 1000, 4097}) {
    DrawHistory history(GeneratedHistory(length, static_cast<unsigned>(length)));
    for (const auto& set : SetsFor(history, static_cast<unsigned>(length))) {
      SCOPED_TRACE(std::to_string(length) + " draws, a set of " + std::to_string(set.size()));
      for (int hitLimit : {0, 1, kListedHits, 1000}) ExpectSameAsAPlainWalk(history, set, hitLimit);
    }
  }
}

TEST(CheckFigures, ReplacedAndAddedDrawsAreCounted) {
  DrawHistory history(GeneratedHistory(318, 7));  // three more draws start a sixth word
  const Draw picked = history.DrawArchive().back();
  const std::vector<Number> set(picked.numbers.begin(), picked.numbers.end());
  history.ReplaceDraw(1, picked);  // the oldest of the latest 208: now a full match
  ExpectSameAsAPlainWalk(history, set, kListedHits);
  for (int i = 0; i < 3; ++i) {
    history.AppendDraw(picked);
    ExpectSameAsAPlainWalk(history, set, kListedHits);
  }
  history.ReplaceDraw(kRingSlots, D(1, 2, 3, 4, 5));  // the latest draw, no longer a match
  ExpectSameAsAPlainWalk(history, set, kListedHits);
}

TEST(CheckFigures, SetsThatAreNoSetsAreRefused) {
  const DrawHistory history = SmallHistory();
  const std::vector<std::vector<Number>> bad = {{36}, {1, 1}, {1, 2, 3, 4, 5, 6}, {7, 0, 7}};
  for (const auto& set : bad) EXPECT_THROW(CheckSet(history, set, 1), std::invalid_argument);
}

TEST(CheckFigures, LastMatchInAWindowOnlyWhenTheWindowReachesIt) {
  const std::vector<Number> set = {1, 2, 3, 4, 5};
  const CheckFigures f = CheckSet(SmallHistory(), set, 0);
  // Five matched last in draw 16 (in the latest 26, not the latest 13), four in draw 20.
  EXPECT_EQ(LastMatchInWindow(f, kWhole, 5), 16);
  EXPECT_EQ(LastMatchInWindow(f, k26, 5), 16);
  EXPECT_EQ(LastMatchInWindow(f, k13, 5), kNoDraw);
  EXPECT_EQ(LastMatchInWindow(f, k13, 4), 20);
  EXPECT_EQ(LastMatchInWindow(f, k13, 1), 28);  // 5 26 27 28 29 holds the 5 alone
  EXPECT_EQ(LastMatchInWindow(f, k208, 2), 17);
  EXPECT_EQ(PickedSetText(f.set), "1 2 3 4 5");
}

TEST(CheckFigures, ShownLevelsStartAtTheSetsSize) {
  const std::vector<int> expected[] = {{}, {1}, {2, 1}, {3, 2, 1}, {4, 3, 2, 1}, {5, 4, 3, 2}};
  for (int picked = 0; picked <= kNumbersPerDraw; ++picked)
    EXPECT_EQ(ShownLevels(picked), expected[picked]) << picked;
}

}  // namespace
}  // namespace quintalis
