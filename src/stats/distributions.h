// The distributions the fairness tests refer their statistics to: chi-square tails (central
// and noncentral, through the regularized incomplete gamma function) and exact binomial
// tails. Kept here in plain C++ because the project links no statistics library.
#pragma once

namespace quintalis::stats {

// The regularized incomplete gamma functions P(a, x) and Q(a, x) = 1 - P(a, x), for a > 0
// and x >= 0: a series below x = a + 1, a continued fraction above, so that each is
// accurate where it is small.
double RegularizedGammaP(double a, double x);
double RegularizedGammaQ(double a, double x);

// P(X >= x) for X chi-square with `df` degrees of freedom; 1 for x <= 0.
double ChiSquareSurvival(double x, int df);
// The x with ChiSquareSurvival(x, df) = `alpha` (0 < alpha < 1).
double ChiSquareCritical(double alpha, int df);
// P(X >= x) for X noncentral chi-square with `df` degrees of freedom and noncentrality
// `lambda` (a Poisson mixture of central tails); equals ChiSquareSurvival for lambda 0.
double NoncentralChiSquareSurvival(double x, int df, double lambda);

// Binomial(n, p): the probability of exactly k, of at most k and of at least k, summed term by
// term from k away from the middle (the other tail as one minus that), so a small tail keeps
// its precision. 0 <= p <= 1; k outside 0..n gives the obvious 0 or 1.
double BinomialProbability(int k, int n, double p);
double BinomialAtMost(int k, int n, double p);
double BinomialAtLeast(int k, int n, double p);
// The two-sided p-value of k: the chance of every value no more likely than k (as R's
// binom.test gives it), which unlike twice one tail does not overstate a skewed binomial's.
double BinomialTwoSided(int k, int n, double p);
// The smallest k with P(X <= k) >= q (0 < q < 1), the q-quantile.
int BinomialQuantile(double q, int n, double p);

}  // namespace quintalis::stats
