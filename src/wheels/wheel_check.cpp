#include "wheels/wheel_check.h"

#include <bit>

namespace quintalis {

namespace {
std::uint64_t MaskOf(const Ticket& ticket) {
  std::uint64_t mask = 0;
  for (int n : ticket) mask |= std::uint64_t{1} << n;
  return mask;
}
}  // namespace

WheelCheck CheckWheel(const std::vector<int>& numbers, const std::vector<Ticket>& tickets,
                      Guarantee g) {
  std::vector<std::uint64_t> masks;
  for (const Ticket& t : tickets) masks.push_back(MaskOf(t));
  WheelCheck result;
  const int v = static_cast<int>(numbers.size());
  if (g.m > v) return result;
  // Indexes of the current M-subset, in ascending order, stepped like an odometer.
  std::vector<int> at(g.m);
  for (int i = 0; i < g.m; ++i) at[i] = i;
  std::size_t lastHit = 0;  // neighbouring subsets are often met by the same ticket
  while (true) {
    std::uint64_t subset = 0;
    for (int i : at) subset |= std::uint64_t{1} << numbers[i];
    ++result.subsets;
    bool met = !masks.empty() && std::popcount(masks[lastHit] & subset) >= g.t;
    for (std::size_t k = 0; !met && k < masks.size(); ++k)
      if (std::popcount(masks[k] & subset) >= g.t) {
        met = true;
        lastHit = k;
      }
    if (!met) ++result.unmet;
    int i = g.m - 1;
    while (i >= 0 && at[i] == v - g.m + i) --i;
    if (i < 0) break;
    ++at[i];
    for (int j = i + 1; j < g.m; ++j) at[j] = at[j - 1] + 1;
  }
  return result;
}

}  // namespace quintalis
