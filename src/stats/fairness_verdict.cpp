/*
 * Turns a finished TestOutcome into a short paragraph of English. VerdictText prepares the words
 * that go around the p-value, Finding grades that p-value, and Effect adds how large a bias the
 * same number of draws would reveal. No statistic is computed again here: each figure is read from
 * the outcome and only rounded for display.
 */
#include "stats/fairness_verdict.h"

#include <cmath>
#include <cstdio>

namespace quintalis::stats {

namespace {
constexpr double kVeryUnusual = 0.001;

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string DrawsText(int draws, FairnessTest test) {
  const std::string count = std::to_string(draws);
  if (test == FairnessTest::Repeats) return count + (draws == 1 ? " pair" : " pairs") + " of draws";
  return count + (draws == 1 ? " draw" : " draws");
}

// What the p-value says; `before` and `after` go around "p = ..." inside the brackets.
std::string Finding(const TestOutcome& o, const std::string& before, const std::string& after) {
  const std::string inside = before + "p = " + PValueText(o.pValue) + after;
  // Grades go by the unrounded p, strictest first, since a p below 0.001 is below 0.05 too. A p of
  // 0.04996 prints as 0.0500 and still counts as unusual.
  if (o.pValue < kVeryUnusual) return "Very unusual for a fair game (" + inside + ").";
  if (o.pValue < kSignificance)
    return "Unusual for a fair game (" + inside +
           "); by chance alone one test in 20 is this unusual.";
  return "No sign of bias (" + inside + ").";
}

// "1.5"; "1.19" or "1.004" where one decimal would round a small effect to none.
std::string RatioText(double ratio) {
  return Fixed(ratio, ratio < 1.05 ? 3 : ratio < 1.25 ? 2 : 1);
}

std::string Effect(const TestOutcome& o) {
  const std::string with = "With " + DrawsText(o.draws, o.test) + " this test would ";
  const std::string often = " (80% of the time).";
  if (o.test == FairnessTest::Repeats) {
    // Zero means that even the largest effect tried falls short of the 80% goal, so it must not be
    // printed as a ratio.
    if (o.detectable <= 0.0)
      return with + "not reliably notice even draws that repeat the draw before.";
    return with + "notice the numbers of the draw before coming back about " +
           RatioText(o.detectable) + " times as often as the others" + often;
  }
  if (o.detectable <= 0.0) return with + "not reliably notice even a number drawn in every draw.";
  return with + "notice a number drawn about " + RatioText(o.detectable) +
         " times as often as the others" + often;
}
}  // namespace

std::string PValueText(double p) {
  if (p < 0.0001) return "< 0.0001";
  return Fixed(p, p < 0.1 ? 4 : 2);
}

std::string VerdictText(const TestOutcome& o) {
  // Must come first: an untested outcome keeps its default p-value of 1, which would read as no
  // sign of bias.
  if (!o.tested) return "Too few draws to test.";
  std::string before, after;
  if (o.test == FairnessTest::Numbers) {
    before = "number " + std::to_string(o.number) + " is furthest out, drawn " +
             std::to_string(static_cast<int>(o.statistic)) + " times against " +
             Fixed(o.expected, 1) + " expected; ";
    after = " after Holm's correction";
  } else if (o.test == FairnessTest::Repeats) {
    after = ", chi-square over draws sharing ";
    // Cells "0" "1" "2" "3+" become "0, 1, 2 or 3+"; pooled down to two they become "0 or 1+".
    for (size_t c = 0; c < o.cells.size(); ++c)
      after += (c == 0 ? "" : c + 1 == o.cells.size() ? " or " : ", ") + o.cells[c];
    after += " numbers with the draw before";
  }
  return Finding(o, before, after) + " " + Effect(o);
}

}  // namespace quintalis::stats
