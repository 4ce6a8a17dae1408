// The fixed cut of the recent table into analysis windows, and the divisors of the
// 'OVERDUE' rating. Index 0 of every table is unused, so that a window choice (1..5)
// indexes them directly.
#pragma once

#include <array>

namespace quintalis {

// First row of window k (1..5 = the last 208, 104, 52, 26, 13 draws); entry 6 is the end mark.
inline constexpr std::array<int, 7> WindowStart = {0, 1, 105, 157, 183, 196, 209};
// Number of rows of window k, 1..5.
inline constexpr std::array<int, 6> WindowLength = {0, 208, 104, 52, 26, 13};
// Divisor of disjoint range k, 1..5 (the fifth is 7 on purpose: the latest draws weigh more).
inline constexpr std::array<int, 6> OverdueDivisor = {0, 104, 52, 26, 13, 7};

}  // namespace quintalis
