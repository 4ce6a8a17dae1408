// For each number, one bit a draw: bit i of a number's bits says whether archive draw i holds
// it. Questions about a set of numbers over the whole archive (how many draws hold exactly m
// of them, the latest such draw) become a few word operations per 64 draws instead of a walk
// over every draw. Kept up to date by the history's two writers; knows nothing of screens.
#pragma once

#include <cstdint>
#include <vector>

#include "history/draw.h"

namespace quintalis {

class NumberBitsets {
 public:
  static constexpr int kBitsPerWord = 64;

  explicit NumberBitsets(const std::vector<Draw>& archive);

  // Words of bits per number: one for every 64 draws, the last one partly used.
  int Words() const { return words_; }
  // Word `word` of number `number`'s bits (draws 64 * word .. 64 * word + 63); 0 past the
  // last draw.
  std::uint64_t Word(int number, int word) const {
    return bits_[static_cast<std::size_t>(word) * kHighestNumber + (number - kLowestNumber)];
  }

  // Draw `index` was `before` and is now `after`.
  void DrawReplaced(int index, const Draw& before, const Draw& after);
  // Draw `index` (the new last one) was added.
  void DrawAppended(int index, const Draw& draw);

 private:
  void Set(int index, const Draw& draw, bool on);

  // Word-major: the 35 numbers' words of draws 64w..64w+63 lie together, so that a new word
  // is added at the end and a set's words for one stretch of draws are near each other.
  std::vector<std::uint64_t> bits_;
  int words_ = 0;
};

}  // namespace quintalis
