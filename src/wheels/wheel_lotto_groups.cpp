#include "wheels/wheel_lotto_groups.h"

#include <numeric>

namespace quintalis::wheel_space {

namespace {

// Numbers left out of the copies at most: more fixed numbers leave too many subsets that
// the group does not move, and those starts were larger than the plain cycles'.
constexpr int kMostFixed = 2;
constexpr int kMultiplierOrder = 3;

// A factor of order 3 modulo m, or 0 when there is none.
int MultiplierOfOrderThree(int m) {
  for (int a = 2; a < m; ++a) {
    if (std::gcd(a, m) != 1) continue;
    int order = 1;
    for (int x = a; x != 1; x = x * a % m) ++order;
    if (order == kMultiplierOrder) return a;
  }
  return 0;
}

// Number c * m + x of copy c stands for x modulo m; the numbers past the copies stay put.
Symmetry CopiesOf(int v, int m, int a) {
  const int copied = v / m * m;
  Symmetry symmetry{std::vector<std::vector<int>>(2, std::vector<int>(v)), m * kMultiplierOrder};
  for (int i = 0; i < v; ++i) {
    const int base = i / m * m, x = i % m;
    symmetry.moves[0][i] = i < copied ? base + (x + 1) % m : i;
    symmetry.moves[1][i] = i < copied ? base + x * a % m : i;
  }
  return symmetry;
}

}  // namespace

std::vector<Symmetry> LottoSymmetries(int v) {
  std::vector<Symmetry> symmetries;
  for (int m = v / 2; m >= 7; --m) {
    if (v % m > kMostFixed) continue;
    if (const int a = MultiplierOfOrderThree(m)) symmetries.push_back(CopiesOf(v, m, a));
  }
  return symmetries;
}

}  // namespace quintalis::wheel_space
