// The histories the benchmarks run on: the built-in 455 draws, and generated histories of
// 10,000, 100,000 and 1,000,000 draws (tools/generated_history.h, the same every run), so
// that the cost of a history many times today's size is seen.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "generated_history.h"
#include "history/builtin_history.h"
#include "history/draw.h"

namespace quintalis::bench {

// Index 0 is the built-in history; 1..3 the generated ones.
inline constexpr std::array<int, 4> kHistorySizes = {0, 10'000, 100'000, 1'000'000};

// The history of benchmark argument `which` (0..3), made once per run.
inline const std::vector<Draw>& HistoryNumber(int which) {
  static std::map<int, std::vector<Draw>> made;
  auto it = made.find(which);
  if (it == made.end()) {
    const int size = kHistorySizes.at(static_cast<size_t>(which));
    it = made.emplace(which, size == 0 ? BuiltinDraws() : GeneratedHistory(size)).first;
  }
  return it->second;
}

inline std::string HistoryLabel(int which) {
  const int size = kHistorySizes.at(static_cast<size_t>(which));
  return size == 0 ? "builtin" : std::to_string(size) + " draws";
}

}  // namespace quintalis::bench
