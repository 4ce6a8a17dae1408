// The parts behind wheels of whole orbits: the copied cycles are groups of the numbers that
// keep the numbers left over in place, and the search over ticket orbits returns complete
// covers of the subset orbits, the cheapest on a problem where the greedy start is not.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "wheels/wheel_copied_groups.h"
#include "wheels/wheel_orbit_cover.h"

namespace quintalis::wheel_space {
namespace {

TEST(CopiedCycles, EveryMoveIsAPermutationOfTheCopiesKeepingTheRestInPlace) {
  bool twentyTwoHasFourCopiesOfFive = false;
  for (int v = kFewestWheelNumbers; v <= kMostWheelNumbers; ++v) {
    for (const Symmetry& symmetry : CopiedCycleSymmetries(v)) {
      SCOPED_TRACE(std::to_string(v) + " numbers, order " + std::to_string(symmetry.order));
      ASSERT_GE(symmetry.moves.size(), 1u);
      ASSERT_LE(symmetry.moves.size(), 2u);
      // The cycle's length n: x -> x + 1 takes n - 1 to 0. The copies are the numbers below
      // the largest multiple of n.
      const std::vector<int>& shift = symmetry.moves[0];
      const int n = static_cast<int>(std::find(shift.begin(), shift.end(), 0) - shift.begin()) + 1;
      EXPECT_EQ(symmetry.order % n, 0);
      EXPECT_LE(v % n, 2);
      EXPECT_GE(v / n, 2);
      for (const std::vector<int>& move : symmetry.moves) {
        ASSERT_EQ(static_cast<int>(move.size()), v);
        std::vector<int> sorted = move;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> identity(v);
        std::iota(identity.begin(), identity.end(), 0);
        EXPECT_EQ(sorted, identity);
        for (int i = 0; i < v; ++i) {
          if (i >= v / n * n)
            EXPECT_EQ(move[i], i);
          else
            EXPECT_EQ(move[i] / n, i / n) << i << " leaves its copy";
        }
      }
      // Multiplying, where there is, has the order the group's order gives it: a^(order / n)
      // is 1, no lower power of a is (on the first copy, where x -> a x modulo n).
      if (symmetry.moves.size() == 2) {
        const int a = symmetry.moves[1][1];
        int power = 1, k = 0;
        do power = power * a % n, ++k;
        while (power != 1);
        EXPECT_EQ(k, symmetry.order / n);
      } else {
        EXPECT_EQ(symmetry.order, n);
      }
      if (v == 22 && n == 5 && symmetry.order == 10) twentyTwoHasFourCopiesOfFive = true;
    }
  }
  EXPECT_TRUE(twentyTwoHasFourCopiesOfFive);
}

// Rows are subset orbits, columns ticket orbits of the given sizes; `columns[c]` lists the
// rows column c meets.
OrbitProblem ProblemOf(const std::vector<std::vector<std::uint32_t>>& columns,
                       const std::vector<std::uint32_t>& sizes, std::uint32_t rows) {
  OrbitProblem p;
  p.subsetOrbits = rows;
  p.metAt.push_back(0);
  std::vector<std::vector<std::uint32_t>> meeting(rows);
  for (std::uint32_t c = 0; c < columns.size(); ++c) {
    p.first.push_back(c);
    p.size.push_back(sizes[c]);
    for (std::uint32_t e : columns[c]) p.met.push_back(e), meeting[e].push_back(c);
    p.metAt.push_back(static_cast<std::uint32_t>(p.met.size()));
  }
  p.meetingAt.push_back(0);
  for (const std::vector<std::uint32_t>& m : meeting) {
    p.meeting.insert(p.meeting.end(), m.begin(), m.end());
    p.meetingAt.push_back(static_cast<std::uint32_t>(p.meeting.size()));
  }
  return p;
}

TEST(OrbitCoverSearch, FindsTheCheapestCompleteCoverWhereTheGreedyStartIsNot) {
  // The greedy start takes column 0 first (most rows per ticket), then 3 for row 6 and 5
  // for row 7: 9 tickets. Columns 1 and 2 alone meet every row with 8.
  const OrbitProblem p = ProblemOf(
      {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 4, 6}, {3, 5, 7}, {4, 6}, {5, 7}, {7}}, {4, 5, 3, 4, 4, 1}, 8);
  Random random(1);
  Budget budget(1'000'000, 60, nullptr);
  const std::vector<std::uint32_t> chosen = SearchOrbitCover(p, random, budget, 0);
  std::vector<bool> met(p.subsetOrbits, false);
  std::int64_t tickets = 0;
  for (std::uint32_t c : chosen) {
    tickets += p.size[c];
    for (std::uint32_t i = p.metAt[c]; i < p.metAt[c + 1]; ++i) met[p.met[i]] = true;
  }
  EXPECT_EQ(std::count(met.begin(), met.end(), false), 0);
  EXPECT_EQ(tickets, 8);
}

}  // namespace
}  // namespace quintalis::wheel_space
