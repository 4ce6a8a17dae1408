/*
 * Gives two yardsticks for a wheel's size: a lower bound, computed by counting subsets and for
 * some cases raised by a recursive bound, and a table lookup that gives nothing for a case not
 * listed.
 */
#include "wheels/wheel_bounds.h"

#include <algorithm>

namespace quintalis {

namespace {
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
  return (a + b - 1) / b;
}

// Schönheim: L(v, k, t) = ceil(v / k * L(v - 1, k - 1, t - 1)), L(v, k, 0) = 1.
std::int64_t Schoenheim(int v, int k, int t) {
  if (t <= 0) return 1;
  return CeilDiv(v * Schoenheim(v - 1, k - 1, t - 1), k);
}

struct Record {
  int v, t, m, size;
};
// The La Jolla Covering Repository's records for these cases (plain covers and the lotto
// designs "3 if 4").
constexpr Record kRecords[] = {
    {10, 2, 2, 6},   {11, 2, 2, 7},   {13, 2, 2, 10}, {15, 2, 2, 13},   {17, 2, 2, 16},
    {19, 2, 2, 19},  {21, 2, 2, 21},  {23, 2, 2, 28}, {25, 2, 2, 30},   {11, 3, 3, 20},
    {13, 3, 3, 34},  {14, 3, 3, 43},  {15, 3, 3, 55}, {16, 3, 3, 65},   {17, 3, 3, 68},
    {22, 3, 3, 172}, {23, 3, 3, 187}, {11, 4, 4, 66}, {21, 4, 4, 1246}, {23, 4, 4, 1771},
    {18, 3, 4, 43},  {19, 3, 4, 52},  {23, 3, 4, 94},
};
}  // namespace

std::int64_t Binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::int64_t r = 1;
  // Each division is exact, as r is C(n - k + i, i) after step i: C(5, 2) goes 4, then 4 * 5 / 2 =
  // 10.
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

std::int64_t SubsetsMetByTicket(int v, Guarantee g) {
  std::int64_t met = 0;
  // Takes j numbers from the ticket and the rest from outside it: 10 numbers "3 if 4" give 10 * 5
  // + 5 * 1 = 55.
  for (int j = g.t; j <= std::min(g.m, 5); ++j) met += Binomial(5, j) * Binomial(v - 5, g.m - j);
  return met;
}

std::int64_t WheelLowerBound(int v, Guarantee g, int keys) {
  const std::int64_t byCount =
      CeilDiv(Binomial(v, g.m), std::max<std::int64_t>(1, SubsetsMetByTicket(v, g)));
  // For 10 numbers "2 if 2" counting gives 45 / 10, so 5, but Schoenheim gives ceil(10 * 3 / 5) =
  // 6.
  if (g.t == g.m && keys == 0) return std::max(byCount, Schoenheim(v, 5, g.t));
  return byCount;
}

std::optional<int> BestKnownWheelSize(int v, Guarantee g) {
  for (const Record& r : kRecords)
    if (r.v == v && r.t == g.t && r.m == g.m) return r.size;
  return std::nullopt;
}

}  // namespace quintalis
