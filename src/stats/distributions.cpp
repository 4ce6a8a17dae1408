#include "stats/distributions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quintalis::stats {

namespace {
constexpr double kEpsilon = 1e-15;
constexpr int kMaxTerms = 100000;
constexpr double kTiny = 1e-300;

// The series of P(a, x), good for x < a + 1.
double GammaSeries(double a, double x) {
  double term = 1.0 / a, sum = term;
  for (int n = 1; n < kMaxTerms; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::fabs(term) < std::fabs(sum) * kEpsilon) break;
  }
  return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// The continued fraction of Q(a, x) by Lentz's method, good for x >= a + 1.
double GammaFraction(double a, double x) {
  double b = x + 1.0 - a, c = 1.0 / kTiny, d = 1.0 / b, h = d;
  for (int i = 1; i < kMaxTerms; ++i) {
    const double an = -i * (i - a);
    b += 2.0;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    const double delta = d * c;
    h *= delta;
    if (std::fabs(delta - 1.0) < kEpsilon) break;
  }
  return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

// log of n choose k.
double LogChoose(int n, int k) {
  return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}

// The sum of the binomial probabilities from k outwards (step +1 or -1) until the terms no
// longer count. Starting at or beyond the middle, the terms only shrink.
double TailFrom(int k, int n, double p, int step) {
  double term = BinomialProbability(k, n, p), sum = 0.0;
  const double ratio = p / (1.0 - p);
  for (int j = k; j >= 0 && j <= n && term > 0.0; j += step) {
    sum += term;
    if (term < sum * kEpsilon * 1e-3) break;
    term *= step > 0 ? ratio * (n - j) / (j + 1) : j / ((n - j + 1) * ratio);
  }
  return std::min(sum, 1.0);
}
}  // namespace

double RegularizedGammaP(double a, double x) {
  if (x <= 0.0) return 0.0;
  return x < a + 1.0 ? GammaSeries(a, x) : 1.0 - GammaFraction(a, x);
}

double RegularizedGammaQ(double a, double x) {
  if (x <= 0.0) return 1.0;
  return x < a + 1.0 ? 1.0 - GammaSeries(a, x) : GammaFraction(a, x);
}

double ChiSquareSurvival(double x, int df) {
  return RegularizedGammaQ(df / 2.0, x / 2.0);
}

double ChiSquareCritical(double alpha, int df) {
  double low = 0.0, high = df + 10.0;
  while (ChiSquareSurvival(high, df) > alpha) high *= 2.0;
  for (int i = 0; i < 200 && high - low > 1e-12 * high; ++i) {
    const double mid = (low + high) / 2.0;
    (ChiSquareSurvival(mid, df) > alpha ? low : high) = mid;
  }
  return (low + high) / 2.0;
}

double NoncentralChiSquareSurvival(double x, int df, double lambda) {
  if (lambda <= 0.0) return ChiSquareSurvival(x, df);
  // Forty standard deviations below the mean the lower tail is far below a double's
  // resolution: the sum would take thousands of terms to say 1.
  if (x < df + lambda - 40.0 * std::sqrt(2.0 * (df + 2.0 * lambda))) return 1.0;
  // Poisson(lambda / 2) weights of central tails with df + 2j degrees of freedom, summed from
  // the largest weight outwards in both directions.
  const double half = lambda / 2.0;
  const int middle = static_cast<int>(half);
  const auto weight = [half](int j) {
    return std::exp(-half + j * std::log(half) - std::lgamma(j + 1.0));
  };
  double sum = 0.0;
  for (int j = middle; j >= 0; --j) {
    const double w = weight(j);
    sum += w * RegularizedGammaQ(df / 2.0 + j, x / 2.0);
    if (w < kEpsilon && j < middle) break;
  }
  for (int j = middle + 1; j < middle + kMaxTerms; ++j) {
    const double w = weight(j);
    sum += w * RegularizedGammaQ(df / 2.0 + j, x / 2.0);
    if (w < kEpsilon) break;
  }
  return std::clamp(sum, 0.0, 1.0);
}

double BinomialProbability(int k, int n, double p) {
  if (k < 0 || k > n) return 0.0;
  if (p <= 0.0) return k == 0 ? 1.0 : 0.0;
  if (p >= 1.0) return k == n ? 1.0 : 0.0;
  return std::exp(LogChoose(n, k) + k * std::log(p) + (n - k) * std::log1p(-p));
}

double BinomialAtMost(int k, int n, double p) {
  if (k < 0) return 0.0;
  if (k >= n) return 1.0;
  if (p <= 0.0) return 1.0;
  if (p >= 1.0) return 0.0;
  // Below the middle the tail is summed itself; above it, one minus the upper tail.
  if (k <= n * p) return TailFrom(k, n, p, -1);
  return std::max(0.0, 1.0 - TailFrom(k + 1, n, p, +1));
}

double BinomialAtLeast(int k, int n, double p) {
  if (k <= 0) return 1.0;
  if (k > n) return 0.0;
  if (p <= 0.0) return 0.0;
  if (p >= 1.0) return 1.0;
  if (k >= n * p) return TailFrom(k, n, p, +1);
  return std::max(0.0, 1.0 - TailFrom(k - 1, n, p, -1));
}

double BinomialTwoSided(int k, int n, double p) {
  if (k < 0 || k > n) return 0.0;
  const int mode = std::clamp(static_cast<int>(std::floor((n + 1) * p)), 0, n);
  // A little slack, so that a value as likely as k on the other side counts despite rounding.
  const double likelihood = BinomialProbability(k, n, p) * (1.0 + 1e-7);
  if (k == mode) return 1.0;
  // The first value past the mode, on the other side, no more likely than k: the far side
  // falls off steadily, so it is found by halving.
  const bool below = k < mode;
  int low = below ? mode : 0, high = below ? n + 1 : mode;  // for below: first j in low..high
  if (below) {
    while (low < high) {
      const int mid = low + (high - low) / 2;
      if (BinomialProbability(mid, n, p) <= likelihood)
        high = mid;
      else
        low = mid + 1;
    }
    return std::min(1.0, BinomialAtMost(k, n, p) + BinomialAtLeast(low, n, p));
  }
  // Above the mode: the last j below it no more likely than k, or -1 when there is none.
  low = -1;
  while (low < high - 1) {
    const int mid = low + (high - low) / 2;
    if (BinomialProbability(mid, n, p) <= likelihood)
      low = mid;
    else
      high = mid;
  }
  return std::min(1.0, BinomialAtLeast(k, n, p) + BinomialAtMost(low, n, p));
}

int BinomialQuantile(double q, int n, double p) {
  int low = 0, high = n;  // the answer lies in low..high
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (BinomialAtMost(mid, n, p) >= q)
      high = mid;
    else
      low = mid + 1;
  }
  return low;
}

}  // namespace quintalis::stats
