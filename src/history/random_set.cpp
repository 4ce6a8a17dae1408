#include "history/random_set.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>

namespace quintalis {

namespace {
// The time of day as finely as the clock tells it (hours, minutes, seconds and fractions).
std::uint64_t TimeOfDayTicks() {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(duration_cast<nanoseconds>(now % hours(24)).count());
}

// Seeded afresh from the time of day at every generation. The running count of generations
// joins the seed, so two generations within one tick of the clock still differ.
std::mt19937 SeededGenerator() {
  static std::uint32_t generations = 0;
  const std::uint64_t ticks = TimeOfDayTicks();
  std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                     ++generations};
  return std::mt19937(seed);
}
}  // namespace

void GenerateRandomSet(NumberSet& set) {
  std::mt19937 generator = SeededGenerator();
  std::uniform_int_distribution<int> draw(0, 34);  // uniform, no modulo bias
  for (int i = 0; i < kNumbersPerDraw; ++i) {
    bool repeated;
    do {
      set[i] = static_cast<Number>(draw(generator) + 1);
      repeated = false;
      for (int j = 0; j < i; ++j) repeated = repeated || set[j] == set[i];
    } while (repeated);
  }
  SortRandomSet(set);
}

void SortRandomSet(NumberSet& set) {
  std::sort(set.begin(), set.end());
}

}  // namespace quintalis
