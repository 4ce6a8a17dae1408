// Starts for the search made of whole orbits: a group permutes the numbers (a cycle, with
// multiplying modulo a prime as well), and a wheel of whole orbits of tickets keeps the
// guarantee when every orbit of M-subsets is met by one of its ticket orbits. That problem
// is smaller by about the group's order, small enough for a long local search; its wheel,
// pruned, is a start the main search may improve. Wheels without key numbers only.
#pragma once

#include <cstdint>
#include <vector>

#include "wheels/wheel_space.h"

namespace quintalis::wheel_space {

// Permutations of the numbers 0..v-1 (each the image of every number) that generate a group
// of `order` elements.
struct Symmetry {
  std::vector<std::vector<int>> moves;
  std::int64_t order = 1;
};

// The groups tried for v numbers, largest first: for plain covers, where v, v - 1 or v - 2
// is a prime or twice one, the cycle of that many numbers with multiplying by a number of
// each order modulo it; for lotto designs the copies of a cycle of wheel_lotto_groups.h; then
// the cycle of all the numbers and that of all but the last; then, for plain covers, the
// copied cycles (wheel_copied_groups.h). Lotto designs gain nothing from the large groups:
// their orbits are too coarse for them.
std::vector<Symmetry> SymmetriesToTry(int v, bool plainCover);

// The smallest wheel of whole orbits under `symmetry` found within the budget (stopping at
// `enough` tickets), pruned of tickets it does not need; a complete cover, or none, also when
// the orbits are too many to list what they meet in a share of the budget. With `runEnds`,
// the search runs afresh over the same orbits once for each, up to that share of the budget.
std::vector<Mask> OrbitWheel(const Wheel& w, const Symmetry& symmetry, Random& random,
                             Budget& budget, std::int64_t enough,
                             const std::vector<double>& runEnds = {});

}  // namespace quintalis::wheel_space
