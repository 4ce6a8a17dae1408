// More groups for wheels of whole orbits of plain covers: the numbers split into copies of
// 0..n-1 for a prime n, and x -> a x + b modulo n moves every copy alike, the few numbers
// left over stay put. Only the groups; their orbits are made in wheel_orbits.cpp.
#pragma once

#include <vector>

#include "wheels/wheel_orbits.h"

namespace quintalis::wheel_space {

// For every prime n with at least two copies in v numbers and at most two numbers left over,
// the cycle of n on every copy, alone and with multiplying by a number of each order dividing
// n - 1, the largest groups first. 22 numbers 3 if 3 has its best wheel, 172 tickets, under
// the cycle of 5 with multiplying by -1 on four copies; 16 numbers 3 if 3 starts its search
// from the cycle of 5 alone on three copies.
std::vector<Symmetry> CopiedCycleSymmetries(int v);

}  // namespace quintalis::wheel_space
