// One draw of the game: five distinct numbers 1..35 held in ascending order, and its date.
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

// The `ownDay` of a draw dated as the built-in schedule dates its archive index: the
// built-in draws and every store on that schedule carry no date of their own.
inline constexpr std::int32_t kOnSchedule = -(1 << 23);

// A day number in three bytes (about 23,000 years either side of 1970, where the years of
// dates read, 1..9999, lie well inside), so that a draw with its date takes eight bytes: a
// store of a million draws is held several times over during a save.
class PackedDay {
 public:
  constexpr PackedDay(std::int32_t day = kOnSchedule)  // NOLINT: a day converts both ways
      : bytes_{static_cast<std::uint8_t>(day & 0xFF), static_cast<std::uint8_t>(day >> 8 & 0xFF),
               static_cast<std::uint8_t>(day >> 16 & 0xFF)} {}
  constexpr operator std::int32_t() const {  // NOLINT
    const std::uint32_t low =
        bytes_[0] | std::uint32_t{bytes_[1]} << 8 | std::uint32_t{bytes_[2]} << 16;
    return static_cast<std::int32_t>(low & 0x800000 ? low | 0xFF000000u : low);
  }

 private:
  std::array<std::uint8_t, 3> bytes_;
};

struct Draw {
  std::array<Number, kNumbersPerDraw> numbers{};
  // The draw's date, days since 1970-01-01 (calendar.h), or kOnSchedule. A history keeps
  // it so only when it differs from the schedule's date of the draw's index, so that two
  // draws on the same date compare equal.
  PackedDay ownDay = kOnSchedule;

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
