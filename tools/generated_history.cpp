/*
 * Copies the built-in draws up to the requested length, then extends them from one seeded random
 * stream, so with the same seed a shorter history is a prefix of a longer one.
 */
#include "generated_history.h"

#include <algorithm>
#include <array>
#include <random>

#include "history/builtin_history.h"

namespace quintalis {

std::vector<Draw> GeneratedHistory(int count, unsigned seed) {
  const std::vector<Draw>& builtin = BuiltinDraws();
  std::vector<Draw> draws(builtin.begin(),
                          builtin.begin() + std::min<std::size_t>(builtin.size(), count));
  draws.reserve(static_cast<std::size_t>(count));
  std::mt19937 random(seed);
  std::array<Number, kHighestNumber> pool;
  // Filled once: each draw shuffles the order the last one left, still a permutation, so picks
  // stay fair.
  for (int n = 0; n < kHighestNumber; ++n) pool[n] = static_cast<Number>(n + 1);
  while (draws.size() < static_cast<std::size_t>(count)) {
    // A partial shuffle: the first five places of the pool are a fair pick of five.
    Draw draw;
    for (int k = 0; k < kNumbersPerDraw; ++k) {
      // Drawing from k upward leaves earlier picks in place, so no number repeats.
      std::swap(pool[k], pool[std::uniform_int_distribution<int>(k, kHighestNumber - 1)(random)]);
      draw.numbers[k] = pool[k];
    }
    std::sort(draw.numbers.begin(), draw.numbers.end());
    draws.push_back(draw);
  }
  return draws;
}

}  // namespace quintalis
