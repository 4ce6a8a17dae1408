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

}  // namespace quintalis::testing
