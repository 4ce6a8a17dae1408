#include "app/random_set.h"

#include <chrono>
#include <random>

namespace quintalis {

namespace {
// Hours, minutes, seconds and hundredths of the time of day, as one number.
std::uint32_t TimeOfDaySeed() {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  const auto hundredths = duration_cast<milliseconds>(now).count() / 10;
  return static_cast<std::uint32_t>(hundredths % (24LL * 60 * 60 * 100));
}
}  // namespace

void GenerateRandomSet(NumberSet& set) {
  std::mt19937 generator(TimeOfDaySeed());
  std::uniform_int_distribution<int> draw(0, 34);  // no modulo bias
  for (int i = 0; i < kNumbersPerDraw; ++i) {
    bool repeated;
    do {
      set[i] = static_cast<Number>(draw(generator) + 1);
      repeated = false;
      for (int j = 0; j < i; ++j) repeated = repeated || set[j] == set[i];
    } while (repeated);
  }
}

}  // namespace quintalis
