// Groups for wheels of whole orbits of lotto designs (M above T): the numbers laid out as
// copies of the integers modulo m, the few left over fixed, a cycle turning every copy at
// once and a multiplying by a number of order 3 modulo m doing the same. Such wheels are
// good starts where the plain cycles are not: 18 numbers 3 if 4 (two copies of 9) and
// 23 numbers 3 if 4 (three copies of 7, two numbers fixed). Only the groups; the orbits and
// their search are wheel_orbits.h's.
#pragma once

#include <vector>

#include "wheels/wheel_orbits.h"

namespace quintalis::wheel_space {

// For v numbers: each m with a multiplier of order 3 that fits at least twice into v with at
// most two numbers left over, the largest m first.
std::vector<Symmetry> LottoSymmetries(int v);

}  // namespace quintalis::wheel_space
