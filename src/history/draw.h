// One draw of the game: five distinct numbers 1..35 held in ascending order.
// The value 0 marks an empty place (the row of the next draw, an unfinished selection).
#pragma once

#include <array>
#include <cstdint>

namespace quintalis {

using Number = std::uint8_t;

inline constexpr int kLowestNumber = 1;
inline constexpr int kHighestNumber = 35;
inline constexpr int kNumbersPerDraw = 5;

// One value per number 1..35, indexed by the number itself; entry 0 is unused.
template <typename T>
using PerNumber = std::array<T, kHighestNumber + 1>;

struct Draw {
  std::array<Number, kNumbersPerDraw> numbers{};

  bool Contains(int value) const {
    for (Number n : numbers)
      if (n == value) return true;
    return false;
  }
  Number operator[](int j) const { return numbers[j]; }
  friend bool operator==(const Draw&, const Draw&) = default;
};

// True when the draw holds five distinct numbers 1..35 in ascending order.
bool IsValidDraw(const Draw& draw);

}  // namespace quintalis
