// The histories the benchmarks run on: the built-in 455 draws, and generated histories of
// 10,000, 100,000 and 1,000,000 draws (five distinct numbers each, the same every run), so
// that the cost of a history many times today's size is seen.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "history/builtin_history.h"
#include "history/draw.h"

namespace quintalis::bench {

// Index 0 is the built-in history; 1..3 the generated ones.
inline constexpr std::array<int, 4> kHistorySizes = {0, 10'000, 100'000, 1'000'000};

inline std::vector<Draw> GeneratedDraws(int count) {
  std::mt19937 random(20261222u + static_cast<unsigned>(count));
  std::vector<Draw> draws(static_cast<size_t>(count));
  for (Draw& draw : draws) {
    std::array<Number, kHighestNumber> pool;
    for (int n = 0; n < kHighestNumber; ++n) pool[n] = static_cast<Number>(n + 1);
    for (int k = 0; k < kNumbersPerDraw; ++k) {
      std::uniform_int_distribution<int> pick(k, kHighestNumber - 1);
      std::swap(pool[k], pool[pick(random)]);
      draw.numbers[k] = pool[k];
    }
    std::sort(draw.numbers.begin(), draw.numbers.end());
  }
  return draws;
}

// The history of benchmark argument `which` (0..3), made once per run.
inline const std::vector<Draw>& HistoryNumber(int which) {
  static std::map<int, std::vector<Draw>> made;
  auto it = made.find(which);
  if (it == made.end()) {
    const int size = kHistorySizes.at(static_cast<size_t>(which));
    it = made.emplace(which, size == 0 ? BuiltinDraws() : GeneratedDraws(size)).first;
  }
  return it->second;
}

inline std::string HistoryLabel(int which) {
  const int size = kHistorySizes.at(static_cast<size_t>(which));
  return size == 0 ? "builtin" : std::to_string(size) + " draws";
}

}  // namespace quintalis::bench
