/*
 * Fills and updates a table of 64-bit words, one row per 64 draws and one column per number; the
 * constructor and both update methods go through Set.
 */
#include "history/number_bitsets.h"

namespace quintalis {

NumberBitsets::NumberBitsets(const std::vector<Draw>& archive) {
  const int total = static_cast<int>(archive.size());
  // Rounded up: 64 draws take one word, 65 take two.
  words_ = (total + kBitsPerWord - 1) / kBitsPerWord;
  bits_.assign(static_cast<std::size_t>(words_) * kHighestNumber, 0);
  for (int i = 0; i < total; ++i) Set(i, archive[static_cast<std::size_t>(i)], true);
}

void NumberBitsets::Set(int index, const Draw& draw, bool on) {
  const std::size_t word = static_cast<std::size_t>(index / kBitsPerWord);
  const std::uint64_t bit = std::uint64_t{1} << (index % kBitsPerWord);
  for (Number n : draw.numbers) {
    // An empty place (0) would index before its row.
    if (n < kLowestNumber || n > kHighestNumber) continue;
    std::uint64_t& w = bits_[word * kHighestNumber + (n - kLowestNumber)];
    w = on ? (w | bit) : (w & ~bit);
  }
}

void NumberBitsets::DrawReplaced(int index, const Draw& before, const Draw& after) {
  // Clearing comes first, so a number held by both draws ends up set.
  Set(index, before, false);
  Set(index, after, true);
}

void NumberBitsets::DrawAppended(int index, const Draw& draw) {
  while (index / kBitsPerWord >= words_) {
    bits_.resize(bits_.size() + kHighestNumber, 0);
    ++words_;
  }
  Set(index, draw, true);
}

}  // namespace quintalis
