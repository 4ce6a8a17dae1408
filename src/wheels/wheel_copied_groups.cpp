#include "wheels/wheel_copied_groups.h"

#include <algorithm>

namespace quintalis::wheel_space {

namespace {

constexpr int kMostLeftOver = 2;  // numbers outside the copies, fixed by the group

bool IsPrime(int n) {
  for (int d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return n >= 2;
}

// The order of `a` among the factors modulo the prime n.
int OrderModulo(int a, int n) {
  int order = 1;
  for (int x = a % n; x != 1; x = x * a % n) ++order;
  return order;
}

// x -> a x + b modulo n on each of the copies 0..n-1, n..2n-1, ... that fit in v numbers.
std::vector<int> OnEveryCopy(int v, int n, int a, int b) {
  std::vector<int> image(v);
  const int copied = v / n * n;
  for (int i = 0; i < v; ++i) image[i] = i < copied ? i / n * n + (a * (i % n) + b) % n : i;
  return image;
}

}  // namespace

std::vector<Symmetry> CopiedCycleSymmetries(int v) {
  std::vector<Symmetry> symmetries;
  for (int n = 3; 2 * n <= v; ++n) {
    if (!IsPrime(n) || v % n > kMostLeftOver) continue;
    symmetries.push_back({{OnEveryCopy(v, n, 1, 1)}, n});
    for (int order = 2; order < n; ++order) {
      if ((n - 1) % order) continue;
      int a = 2;
      while (OrderModulo(a, n) != order) ++a;  // factors modulo a prime form a cycle of n - 1
      symmetries.push_back({{OnEveryCopy(v, n, 1, 1), OnEveryCopy(v, n, a, 0)}, n * order});
    }
  }
  std::stable_sort(symmetries.begin(), symmetries.end(),
                   [](const Symmetry& x, const Symmetry& y) { return x.order > y.order; });
  return symmetries;
}

}  // namespace quintalis::wheel_space
