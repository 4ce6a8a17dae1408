// The distributions against known values: closed forms of the incomplete gamma function,
// chi-square tails and binomial tails computed elsewhere to many digits (mpmath, and exact
// fractions for the binomial sums), and the identities the tests lean on.
#include <gtest/gtest.h>

#include <cmath>

#include "stats/distributions.h"

namespace quintalis::stats {
namespace {

TEST(IncompleteGamma, ClosedFormsAndReferenceValues) {
  struct Case {
    double a, x, p;  // P(a, x)
  };
  const Case cases[] = {
      {1.0, 0.5, 1.0 - std::exp(-0.5)},                      // 1 - e^-x
      {1.0, 30.0, 1.0 - std::exp(-30.0)},                    // the continued fraction
      {0.5, 2.0, std::erf(std::sqrt(2.0))},                  // erf(sqrt x)
      {3.0, 2.0, 1.0 - std::exp(-2.0) * (1.0 + 2.0 + 2.0)},  // 1 - e^-x (1 + x + x^2/2)
      {2.5, 0.3, 0.0119967572059062654980656841445},
      {100.0, 80.0, 0.0171083130351331141658773076365},
      {100.0, 120.0, 1.0 - 0.0278637398905206614841851678559},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "a " << c.a << " x " << c.x);
    EXPECT_NEAR(RegularizedGammaP(c.a, c.x), c.p, 1e-13 * std::max(1.0, c.p));
    EXPECT_NEAR(RegularizedGammaQ(c.a, c.x), 1.0 - c.p, 1e-13);
  }
  // A small upper tail keeps its digits instead of being 1 minus almost 1.
  EXPECT_NEAR(RegularizedGammaQ(100.0, 150.0) / 5.92454033548391582941139743668e-6, 1.0, 1e-10);
  EXPECT_EQ(RegularizedGammaP(2.0, 0.0), 0.0);
  EXPECT_EQ(RegularizedGammaQ(2.0, 0.0), 1.0);
}

TEST(ChiSquare, TailsAndCriticalValues) {
  EXPECT_NEAR(ChiSquareSurvival(3.841458820694124, 1), 0.05, 1e-12);
  EXPECT_NEAR(ChiSquareSurvival(5.991464547107979, 2), 0.05, 1e-12);  // e^(-x/2)
  EXPECT_NEAR(ChiSquareSurvival(42.5785, 34), 0.148435068495034518790652726347, 1e-12);
  EXPECT_NEAR(ChiSquareSurvival(52.0679, 34), 0.0244591807337402697414680526681, 1e-12);
  EXPECT_NEAR(ChiSquareSurvival(80.0, 34) / 1.41848743808218626825216818439e-5, 1.0, 1e-9);
  EXPECT_EQ(ChiSquareSurvival(0.0, 34), 1.0);
  EXPECT_NEAR(ChiSquareCritical(0.05, 34), 48.6023673672941901097014979527, 1e-9);
  EXPECT_NEAR(ChiSquareCritical(0.05, 1), 3.841458820694124, 1e-9);
}

TEST(ChiSquare, NoncentralTails) {
  // With one degree of freedom X = (Z + sqrt(lambda))^2, so the tail is two normal tails.
  for (double lambda : {0.5, 4.0, 25.0}) {
    const double x = 3.841458820694124, s = std::sqrt(x), m = std::sqrt(lambda);
    const double expected =
        0.5 * std::erfc((s - m) / std::sqrt(2.0)) + 0.5 * std::erfc((s + m) / std::sqrt(2.0));
    EXPECT_NEAR(NoncentralChiSquareSurvival(x, 1, lambda), expected, 1e-12) << lambda;
  }
  EXPECT_NEAR(NoncentralChiSquareSurvival(9.4877, 4, 10.0), 0.715988080238365273361702184241,
              1e-12);
  EXPECT_NEAR(NoncentralChiSquareSurvival(48.6, 34, 30.0), 0.874838897632218616129095188267, 1e-12);
  EXPECT_DOUBLE_EQ(NoncentralChiSquareSurvival(42.5785, 34, 0.0), ChiSquareSurvival(42.5785, 34));
  // Far below the mean the tail is 1 within a double, without summing 100,000 terms.
  EXPECT_EQ(NoncentralChiSquareSurvival(48.6, 34, 1e6), 1.0);
  EXPECT_NEAR(NoncentralChiSquareSurvival(48.6, 34, 300.0), 1.0, 1e-12);
}

TEST(Binomial, ExactTailsAgainstSumsOfFractions) {
  struct Case {
    int k, n;
    double p, atLeast, atMost;  // P(X >= k), P(X <= k)
  };
  const double seventh = 1.0 / 7.0;
  const Case cases[] = {
      {8, 10, 0.5, 0.0546875, 1.0 - 0.0107421875},  // 56/1024; P(X >= 9) = 11/1024
      {90, 455, seventh, 0.0008182512755688051, -1.0},
      {60, 455, seventh, 0.7671623776964126, -1.0},
      {40, 455, seventh, -1.0, 0.0002569572619598046},
      {200, 1000, seventh, 5.092439817853199e-07, -1.0},
      {100, 1000, seventh, -1.0, 3.181649287318072e-05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.k << " of " << c.n);
    if (c.atLeast >= 0) {
      EXPECT_NEAR(BinomialAtLeast(c.k, c.n, c.p) / c.atLeast, 1.0, 1e-10);
    }
    if (c.atMost >= 0) {
      EXPECT_NEAR(BinomialAtMost(c.k, c.n, c.p) / c.atMost, 1.0, 1e-10);
    }
  }
  // Each term comes from log-gamma, good to about 1e-13 of itself at these sizes.
  EXPECT_NEAR(BinomialProbability(65, 455, seventh) / 0.05337731721988688, 1.0, 1e-11);
  // The two tails through k share the probability of k.
  for (int k : {0, 30, 65, 100, 455})
    EXPECT_NEAR(BinomialAtMost(k, 455, seventh) + BinomialAtLeast(k, 455, seventh),
                1.0 + BinomialProbability(k, 455, seventh), 1e-12)
        << k;
  EXPECT_EQ(BinomialAtLeast(0, 5, 0.3), 1.0);
  EXPECT_EQ(BinomialAtLeast(6, 5, 0.3), 0.0);
  EXPECT_EQ(BinomialAtMost(-1, 5, 0.3), 0.0);
  EXPECT_EQ(BinomialAtMost(5, 5, 0.3), 1.0);
  EXPECT_EQ(BinomialAtLeast(5, 5, 1.0), 1.0);
  EXPECT_EQ(BinomialProbability(0, 5, 0.0), 1.0);
}

TEST(Binomial, TwoSidedPValuesAndQuantiles) {
  EXPECT_NEAR(BinomialTwoSided(8, 10, 0.5), 2 * 0.0546875, 1e-15);
  EXPECT_NEAR(BinomialTwoSided(2, 10, 0.5), 2 * 0.0546875, 1e-15);
  EXPECT_EQ(BinomialTwoSided(5, 10, 0.5), 1.0);
  // Skewed: every value no more likely than k, summed as exact fractions (R's binom.test);
  // twice the tail would give 0.0016365 and 0.0005139 for 90 and 40.
  const double seventh = 1.0 / 7.0;
  EXPECT_NEAR(BinomialTwoSided(90, 455, seventh) / 0.0012666555858402856, 1.0, 1e-9);
  EXPECT_NEAR(BinomialTwoSided(40, 455, seventh) / 0.000476202803260258, 1.0, 1e-9);
  EXPECT_NEAR(BinomialTwoSided(50, 455, seventh) / 0.04435225895675262, 1.0, 1e-9);
  EXPECT_NEAR(BinomialTwoSided(0, 10, 0.3), 0.0388396033, 1e-10);
  EXPECT_NEAR(BinomialTwoSided(6, 10, 0.3), 0.0755965123, 1e-10);
  EXPECT_NEAR(BinomialTwoSided(7, 10, 0.3), 0.0105920784, 1e-10);
  EXPECT_EQ(BinomialTwoSided(3, 10, 0.3), 1.0);  // the most likely value
  // Binomial(10, 1/2): P(X <= 1) = 11/1024, P(X <= 2) = 56/1024, P(X <= 7) = 968/1024.
  EXPECT_EQ(BinomialQuantile(0.025, 10, 0.5), 2);
  EXPECT_EQ(BinomialQuantile(0.975, 10, 0.5), 8);
  EXPECT_EQ(BinomialQuantile(0.5, 10, 0.5), 5);
}

}  // namespace
}  // namespace quintalis::stats
