// The generator's wheels, each checked by the independent checker and by hand-made rules:
// every ticket five distinct picked numbers holding the keys, no fewer tickets than the
// lower bound and no more than the pruned greedy cover; the same seed the same tickets;
// known optimal sizes reached on small cases; refused requests named.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "wheels/wheel_bounds.h"
#include "wheels/wheel_generator.h"
#include "wheels/wheel_lotto_groups.h"
#include "wheels/wheel_text.h"

namespace quintalis {
namespace {

std::vector<int> Numbers(int from, int to) {
  std::vector<int> numbers(to - from + 1);
  std::iota(numbers.begin(), numbers.end(), from);
  return numbers;
}

// A short budget in steps, so that the tests do the same work on any machine.
WheelRequest Request(std::vector<int> numbers, Guarantee g, std::vector<int> keys = {}) {
  WheelRequest r;
  r.numbers = std::move(numbers);
  r.keys = std::move(keys);
  r.guarantee = g;
  r.seconds = 30;
  r.work = 3'000'000;
  return r;
}

// A request whose size a test asserts: its work alone ends it, never the clock, which on a
// slow or busy machine (a sanitized build is ten times slower or more) would stop the search
// early and make the size depend on the machine.
WheelRequest SizeRequest(std::vector<int> numbers, Guarantee g, std::uint64_t work) {
  WheelRequest r = Request(std::move(numbers), g);
  r.seconds = 24 * 3600;
  r.work = work;
  return r;
}

// Cases of more work than this are left out of sanitized builds: their code is the same as
// the smaller cases' and they would take minutes there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif
constexpr std::uint64_t kSanitizedWork = 65'000'000;

void ExpectSoundWheel(const WheelRequest& r, const WheelResult& result) {
  EXPECT_EQ(CheckWheel(r.numbers, result.tickets, r.guarantee).unmet, 0);
  EXPECT_EQ(result.check.unmet, 0);
  EXPECT_GE(static_cast<std::int64_t>(result.tickets.size()), result.lowerBound);
  EXPECT_LE(static_cast<int>(result.tickets.size()), result.greedyTickets);
  for (const Ticket& t : result.tickets) {
    EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
    EXPECT_EQ(std::adjacent_find(t.begin(), t.end()), t.end());
    for (int n : t)
      EXPECT_NE(std::find(r.numbers.begin(), r.numbers.end(), n), r.numbers.end()) << n;
    for (int k : r.keys) EXPECT_NE(std::find(t.begin(), t.end(), k), t.end()) << "key " << k;
  }
}

TEST(WheelGenerator, EveryGuaranteeOnATableOfCases) {
  const std::vector<std::vector<int>> sets = {
      Numbers(1, 6), Numbers(1, 9), {2, 5, 9, 13, 17, 21, 26, 30, 33, 35, 11, 7}, Numbers(10, 25)};
  for (const std::vector<int>& set : sets)
    for (const Guarantee& g : OfferedGuarantees()) {
      SCOPED_TRACE(std::to_string(set.size()) + " numbers, " + GuaranteeText(g));
      const WheelRequest r = Request(set, g);
      ExpectSoundWheel(r, GenerateWheel(r));
    }
}

TEST(WheelGenerator, KeyNumbersInEveryTicket) {
  struct Case {
    std::vector<int> numbers, keys;
    Guarantee g;
  };
  const Case cases[] = {
      {Numbers(1, 12), {4}, {3, 4}},           {Numbers(1, 15), {1, 15}, {2, 2}},
      {Numbers(20, 35), {20, 21, 22}, {2, 5}}, {Numbers(1, 10), {3, 6, 9}, {2, 3}},
      {Numbers(1, 8), {1, 2, 3, 4}, {2, 5}},   {Numbers(1, 8), {1, 2}, {3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(GuaranteeText(c.g) + " with " + std::to_string(c.keys.size()) + " keys");
    const WheelRequest r = Request(c.numbers, c.g, c.keys);
    ExpectSoundWheel(r, GenerateWheel(r));
  }
  // With two keys on 8 numbers, 3 if 3 needs every triple of the other six in a ticket of
  // three free places: all C(6,3) = 20 of them.
  EXPECT_EQ(GenerateWheel(Request(Numbers(1, 8), {3, 3}, {1, 2})).tickets.size(), 20u);
}

// Small cases whose best size is known and equals the bound: the search gets there.
TEST(WheelGenerator, ReachesTheKnownBestOnSmallCases) {
  struct Case {
    int v;
    Guarantee g;
    std::size_t best;
  };
  const Case cases[] = {
      {10, {2, 2}, 6}, {11, {4, 4}, 66}, {7, {3, 5}, 1}, {10, {3, 5}, 2}, {6, {4, 4}, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.v) + " " + GuaranteeText(c.g));
    const WheelResult result = GenerateWheel(Request(Numbers(1, c.v), c.g));
    EXPECT_EQ(result.tickets.size(), c.best);
  }
}

// Best wheels made of whole orbits under a cycle with multiplying by the squares modulo a
// prime: 17 numbers 3 if 3 and 23 numbers 4 if 4, each found early in a budget of a second;
// 22 numbers 3 if 3 under the cycle of 5 with multiplying by -1 on four copies, in the
// default budget (the search stops there at the record, in about a second).
TEST(WheelGenerator, FindsTheBestWheelsMadeOfOrbits) {
  struct Case {
    int v;
    Guarantee g;
    std::size_t best;
    std::uint64_t work;
  };
  const Case cases[] = {{17, {3, 3}, 68, 65'000'000},
                        {23, {3, 3}, 187, 65'000'000},
                        {23, {4, 4}, 1771, 65'000'000},
                        {22, {3, 3}, 172, 325'000'000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.v) + " " + GuaranteeText(c.g));
    if (kSanitizedBuild && c.work > kSanitizedWork) continue;
    WheelRequest r = SizeRequest(Numbers(1, c.v), c.g, c.work);
    const WheelResult result = GenerateWheel(r);
    ExpectSoundWheel(r, result);
    EXPECT_EQ(result.tickets.size(), c.best);
  }
}

// Lotto designs also start from wheels of whole orbits under copies of the integers modulo
// m turned and multiplied at once: 18 numbers 3 if 4 gets 46 tickets from two copies of 9
// in a budget of a second (50 from the plain cycles), and every such start is a checked wheel.
TEST(WheelGenerator, LottoDesignsStartFromCopiesOfACycle) {
  struct Case {
    int v;
    Guarantee g;
  };
  for (const Case& c : {Case{14, {2, 3}}, Case{16, {3, 5}}, Case{19, {3, 4}}, Case{23, {3, 4}}}) {
    SCOPED_TRACE(std::to_string(c.v) + " " + GuaranteeText(c.g));
    WheelRequest r = Request(Numbers(1, c.v), c.g);
    r.work = 10'000'000;
    ExpectSoundWheel(r, GenerateWheel(r));
  }
  WheelRequest r = SizeRequest(Numbers(1, 18), {3, 4}, 65'000'000);
  const WheelResult result = GenerateWheel(r);
  ExpectSoundWheel(r, result);
  EXPECT_LE(result.tickets.size(), 46u);
}

// "3 if 4" designs end in a tabu search at a fixed size, which takes 18 numbers from the 46
// tickets the weighted search and the annealing gave to the record of 43 in the default
// budget (counted in steps, as on the screen: 5 seconds' work).
TEST(WheelGenerator, TheTabuSearchTakesEighteenNumbersThreeIfFourToTheRecord) {
  if (kSanitizedBuild) GTEST_SKIP() << "five seconds' work, minutes in a sanitized build";
  WheelRequest r = SizeRequest(Numbers(1, 18), {3, 4}, 520'000'000);
  const WheelResult result = GenerateWheel(r);
  ExpectSoundWheel(r, result);
  EXPECT_EQ(result.tickets.size(), 43u);
}

// The groups are permutations of the numbers; the turn moves every number of the copies,
// and neither move touches the few left over: a map that is no permutation would make
// orbits that are no orbits, and wheels of them that miss subsets.
TEST(WheelGenerator, LottoGroupsPermuteTheCopiesAndFixTheRest) {
  struct Case {
    int v;
    std::vector<int> fixed;  // numbers left over by each group, largest copies first
  };
  const Case cases[] = {{13, {}}, {14, {0}}, {18, {0}}, {19, {1}}, {23, {2}}, {28, {0, 2, 1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.v) + " numbers");
    const std::vector<wheel_space::Symmetry> groups = wheel_space::LottoSymmetries(c.v);
    ASSERT_EQ(groups.size(), c.fixed.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
      const int copied = c.v - c.fixed[i];
      ASSERT_EQ(groups[i].moves.size(), 2u);
      for (const std::vector<int>& move : groups[i].moves) {
        std::vector<int> sorted = move;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, Numbers(0, c.v - 1));
        for (int n = copied; n < c.v; ++n) EXPECT_EQ(move[n], n);
      }
      for (int n = 0; n < copied; ++n) EXPECT_NE(groups[i].moves[0][n], n) << n;
    }
  }
}

TEST(WheelGenerator, TheSameSeedGivesTheSameTickets) {
  WheelRequest r = Request(Numbers(1, 16), {3, 3});
  r.seed = 7;
  const WheelResult first = GenerateWheel(r), second = GenerateWheel(r);
  EXPECT_EQ(first.tickets, second.tickets);
  r.seed = 8;
  ExpectSoundWheel(r, GenerateWheel(r));
}

TEST(WheelGenerator, WithoutTheSearchItKeepsTheGreedyCoverAndACancelCutsEvenTheGreedy) {
  WheelRequest r = Request(Numbers(1, 15), {3, 3});
  r.improve = false;
  const WheelResult greedy = GenerateWheel(r);
  ExpectSoundWheel(r, greedy);
  EXPECT_EQ(static_cast<int>(greedy.tickets.size()), greedy.greedyTickets);

  // Cancelled from the start, the greedy meets what is left with the first ticket it draws
  // for each subset (larger than the greedy cover) and nothing is tried after it: at 35
  // numbers the greedy and the orbits kept a cancelled search waiting for two seconds.
  r.improve = true;
  WheelControl control;
  control.cancel = true;
  const WheelResult cancelled = GenerateWheel(r, &control);
  ExpectSoundWheel(r, cancelled);
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_EQ(static_cast<int>(cancelled.tickets.size()), cancelled.greedyTickets);
  EXPECT_GT(cancelled.tickets.size(), greedy.tickets.size());
  EXPECT_EQ(control.tickets.load(), static_cast<int>(cancelled.tickets.size()));
}

TEST(WheelGenerator, RefusesWhatCannotBeAWheel) {
  struct Case {
    std::vector<int> numbers, keys;
    Guarantee g;
    const char* problem;
  };
  const Case cases[] = {
      {Numbers(1, 5), {}, {3, 3}, "a wheel needs 6 to 35 numbers, not 5"},
      {{1, 2, 3, 4, 5, 36}, {}, {3, 3}, "36 is not a number from 1 to 35"},
      {{1, 2, 3, 4, 5, 5}, {}, {3, 3}, "5 is picked twice"},
      {Numbers(1, 9), {10}, {3, 3}, "key number 10 is not picked"},
      {Numbers(1, 9), {1, 2, 3, 4, 5}, {2, 2}, "at most 4 key numbers, not 5"},
      {Numbers(1, 9), {}, {5, 5}, "no guarantee 5 if 5 (2 if 2 to 4 if 5)"},
      {Numbers(1, 9), {}, {3, 2}, "no guarantee 3 if 2 (2 if 2 to 4 if 5)"},
      // Two keys leave three free places: four free numbers cannot share a ticket.
      {Numbers(1, 9), {1, 2}, {4, 4}, "no wheel keeps 4 if 4 with 2 key numbers"},
  };
  for (const Case& c : cases) {
    const WheelRequest r = Request(c.numbers, c.g, c.keys);
    EXPECT_EQ(WheelRequestProblem(r), c.problem);
    EXPECT_THROW(GenerateWheel(r), std::invalid_argument) << c.problem;
  }
  // A key drawn for sure makes a guarantee possible again: five of six numbers hold one of
  // two keys, and three of the four free ones fit beside them.
  EXPECT_EQ(WheelRequestProblem(Request(Numbers(1, 6), {4, 5}, {1, 2})), std::nullopt);
}

TEST(WheelText, NumberListsAndTicketLines) {
  std::vector<int> numbers;
  EXPECT_EQ(ReadNumberList("3 1,2  35", numbers), std::nullopt);
  EXPECT_EQ(numbers, (std::vector<int>{3, 1, 2, 35}));
  EXPECT_EQ(ReadNumberList("", numbers), std::nullopt);
  EXPECT_TRUE(numbers.empty());
  EXPECT_EQ(ReadNumberList("1 x2", numbers), "'x2' is not a number from 1 to 35");
  EXPECT_EQ(ReadNumberList("0", numbers), "'0' is not a number from 1 to 35");
  EXPECT_EQ(ReadNumberList("4 4", numbers), "4 is given twice");
  EXPECT_EQ(TicketLinesText({{1, 2, 3, 4, 5}, {6, 17, 28, 30, 35}}), "1 2 3 4 5\n6 17 28 30 35\n");
}

}  // namespace
}  // namespace quintalis
