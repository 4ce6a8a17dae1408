// Simulates histories of a fair game and of a game with one ball weighted, and reports how
// often each fairness test rejects at 5%: the false-alarm rate of fair histories and the
// power against the weighted ball. A check of the tests' calibration, not a unit test: it
// takes a few seconds.
// Usage: simulate_fairness [HISTORIES [SEED]]   (2000 histories, seed 1 by default)
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "stats/distributions.h"
#include "stats/fairness_tests.h"

using namespace quintalis;
using namespace quintalis::stats;

namespace {

constexpr int kBalls = kHighestNumber;
constexpr int kWeightedBall = 1;

// Five balls drawn one after another without replacement, each with a chance in proportion
// to its weight; ball 1 weighs `weight`, the others 1.
Draw DrawWeighted(std::mt19937_64& random, double weight) {
  std::array<double, kBalls + 1> weights;
  weights.fill(1.0);
  weights[0] = 0.0;
  weights[kWeightedBall] = weight;
  std::array<bool, kBalls + 1> taken{};
  std::vector<int> picked;
  while (picked.size() < static_cast<size_t>(kNumbersPerDraw)) {
    double total = 0.0;
    for (int b = 1; b <= kBalls; ++b)
      if (!taken[b]) total += weights[b];
    double r = std::uniform_real_distribution<double>(0.0, total)(random);
    int ball = kBalls;
    for (int b = 1; b <= kBalls; ++b) {
      if (taken[b]) continue;
      if (r < weights[b]) {
        ball = b;
        break;
      }
      r -= weights[b];
    }
    if (taken[ball]) continue;  // rounding at the very end of the range: draw again
    taken[ball] = true;
    picked.push_back(ball);
  }
  Draw draw;
  int j = 0;
  for (int b = 1; b <= kBalls; ++b)
    if (taken[b]) draw.numbers[j++] = static_cast<Number>(b);
  return draw;
}

// How many times as often as each other ball the weighted ball is in a draw: it is left out
// when each of the five picks takes another ball.
double CountRatio(double weight) {
  double out = 1.0;
  for (int t = 0; t < kNumbersPerDraw; ++t) out *= (kBalls - 1 - t) / (kBalls - 1 - t + weight);
  const double in = 1.0 - out;
  return in / ((kNumbersPerDraw - in) / (kBalls - 1));
}

std::vector<Draw> History(std::mt19937_64& random, int draws, double weight) {
  std::vector<Draw> history;
  for (int i = 0; i < draws; ++i) history.push_back(DrawWeighted(random, weight));
  return history;
}

// How often each test rejects at 5% over `histories` histories; last, how often Pearson's
// statistic would without the 34/30 correction.
constexpr int kRates = kFairnessTests + 1;
std::array<double, kRates> RejectionRates(std::mt19937_64& random, int histories, int draws,
                                          double weight) {
  std::array<int, kRates> rejected{};
  for (int h = 0; h < histories; ++h) {
    const std::vector<Draw> history = History(random, draws, weight);
    for (int t = 0; t < kFairnessTests; ++t) {
      const TestOutcome o = RunTest(kAllFairnessTests[t], history, nullptr);
      if (o.pValue < kSignificance) ++rejected[t];
      if (o.test == FairnessTest::Frequency &&
          ChiSquareSurvival(o.statistic / kWithoutReplacement, o.degrees) < kSignificance)
        ++rejected[kFairnessTests];
    }
  }
  std::array<double, kRates> rates{};
  for (int t = 0; t < kRates; ++t) rates[t] = 100.0 * rejected[t] / histories;
  return rates;
}

void Report(const char* what, int histories, int draws, double weight,
            const std::array<double, kRates>& rates) {
  std::printf("%s: %d histories of %d draws, ball %d weighted %.1f (drawn %.2f times as often)\n",
              what, histories, draws, kWeightedBall, weight, CountRatio(weight));
  // What the power functions behind the verdicts predict for the same game.
  const double ratio = CountRatio(weight);
  const double predicted[kFairnessTests] = {100.0 * FrequencyPower(draws, ratio),
                                            100.0 * NumbersPower(draws, ratio),
                                            100.0 * RepeatsPower(draws - 1, 1.0)};
  for (int t = 0; t < kFairnessTests; ++t) {
    std::printf("  %-10s rejected at 5%%: %5.1f%%", TestName(kAllFairnessTests[t]), rates[t]);
    if (weight > 1.0) std::printf("   (predicted %5.1f%%)", predicted[t]);
    std::printf("\n");
  }
  std::printf("  (frequency without the 34/30 correction: %.1f%%)\n", rates[kFairnessTests]);
}

}  // namespace

int main(int argc, char** argv) {
  const int histories = argc > 1 ? std::atoi(argv[1]) : 2000;
  const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  if (histories <= 0) {
    std::fprintf(stderr, "usage: simulate_fairness [HISTORIES [SEED]]\n");
    return 2;
  }
  std::mt19937_64 random(seed);
  Report("Fair game (false alarms; goal 5% +- 1%)", histories, 455, 1.0,
         RejectionRates(random, histories, 455, 1.0));
  Report("Weighted ball (power)", histories, 455, 1.5, RejectionRates(random, histories, 455, 1.5));
  Report("Weighted ball (power; goal >= 85% for numbers)", histories, 1000, 1.5,
         RejectionRates(random, histories, 1000, 1.5));
  return 0;
}
