// Small histories that tests build their cases on.
#pragma once

#include <vector>

#include "history/draw.h"

namespace quintalis::testing {

// Seven draws holding each number 1..35 exactly once: every count of every window is 1.
inline std::vector<Draw> EachNumberOnce() {
  std::vector<Draw> draws;
  for (int d = 0; d < 7; ++d) {
    Draw draw;
    for (int j = 0; j < kNumbersPerDraw; ++j) draw.numbers[j] = static_cast<Number>(5 * d + j + 1);
    draws.push_back(draw);
  }
  return draws;
}

inline Draw D(int a, int b, int c, int d, int e) {
  return Draw{{static_cast<Number>(a), static_cast<Number>(b), static_cast<Number>(c),
               static_cast<Number>(d), static_cast<Number>(e)}};
}

// Thirty draws (indexes 0..29) whose matches against small sets are easily counted by hand.
// The latest 26 are 4..29, the latest 13 are 17..29; the numbers 12..20 are never drawn,
// 30..34 fill the draws in between.
inline std::vector<Draw> ThirtyDraws() {
  std::vector<Draw> draws(30, D(30, 31, 32, 33, 34));
  draws[0] = D(1, 2, 3, 4, 5);
  draws[3] = D(1, 2, 3, 4, 6);
  draws[5] = D(1, 2, 3, 7, 8);
  draws[10] = D(1, 2, 9, 10, 11);
  draws[16] = D(1, 2, 3, 4, 5);
  draws[17] = D(2, 3, 21, 22, 23);
  draws[20] = D(1, 2, 3, 4, 35);
  draws[25] = D(3, 4, 5, 24, 25);
  draws[28] = D(5, 26, 27, 28, 29);
  return draws;
}

}  // namespace quintalis::testing
