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

// Permutations of the numbers 0..v-1 (each the image of every number) that generate a group.
using Symmetry = std::vector<std::vector<int>>;

// The groups tried for v numbers: the cycle of all of them, that of all but the last, and
// where the cycle's length is a prime, the cycle with multiplying by the squares modulo it.
std::vector<Symmetry> SymmetriesToTry(int v);

// The smallest wheel of whole orbits under `symmetry` found within the budget (stopping at
// `enough` tickets), pruned of tickets it does not need; a complete cover, or none.
std::vector<Mask> OrbitWheel(const Wheel& w, const Symmetry& symmetry, Random& random,
                             Budget& budget, std::int64_t enough);

}  // namespace quintalis::wheel_space
