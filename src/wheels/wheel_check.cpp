#include "wheels/wheel_check.h"

#include <algorithm>

namespace quintalis {

namespace {
using Mask = std::uint64_t;

// f(union) for every choice of `r` of `bits` (at most 64, the bits of a mask), stepped like
// an odometer over their indexes.
template <typename F>
void ForEachChoice(const std::vector<Mask>& bits, int r, F&& f) {
  const int n = static_cast<int>(bits.size());
  if (r > n || n > 64) return;
  int at[64];
  for (int i = 0; i < r; ++i) at[i] = i;
  while (true) {
    Mask chosen = 0;
    for (int i = 0; i < r; ++i) chosen |= bits[at[i]];
    f(chosen);
    int i = r - 1;
    while (i >= 0 && at[i] == n - r + i) --i;
    if (i < 0) return;
    ++at[i];
    for (int j = i + 1; j < r; ++j) at[j] = at[j - 1] + 1;
  }
}

std::vector<Mask> BitsOf(const int* numbers, std::size_t count) {
  std::vector<Mask> bits;
  for (std::size_t i = 0; i < count; ++i) bits.push_back(Mask{1} << numbers[i]);
  return bits;
}
}  // namespace

// A ticket meets an M-subset in T numbers exactly when one of the subset's T-subsets lies in
// the ticket, so the check lists every T-subset that some ticket holds and then looks each
// M-subset's T-subsets up: a few lookups a subset, where trying every ticket on every subset
// took seconds for the largest wheels.
WheelCheck CheckWheel(const std::vector<int>& numbers, const std::vector<Ticket>& tickets,
                      Guarantee g) {
  std::vector<Mask> held;
  for (const Ticket& t : tickets)
    ForEachChoice(BitsOf(t.data(), t.size()), g.t, [&](Mask m) { held.push_back(m); });
  std::sort(held.begin(), held.end());
  held.erase(std::unique(held.begin(), held.end()), held.end());
  WheelCheck result;
  std::vector<Mask> members;
  ForEachChoice(BitsOf(numbers.data(), numbers.size()), g.m, [&](Mask subset) {
    ++result.subsets;
    members.clear();
    for (Mask m = subset; m; m &= m - 1) members.push_back(m & -m);
    bool met = false;
    ForEachChoice(members, g.t, [&](Mask part) {
      met = met || std::binary_search(held.begin(), held.end(), part);
    });
    if (!met) ++result.unmet;
  });
  return result;
}

}  // namespace quintalis
