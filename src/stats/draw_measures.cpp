/*
 * Sorts draws into the cells of several measures, giving both the exact chance of each cell and
 * the counts seen in real draws. A measure's value is computed first, then shifted and divided by
 * its scale to give the cell. Chances and counts go through the same CellOf, so their cells always
 * correspond. The chances come from running through every possible draw, once, on first use.
 */
#include "stats/draw_measures.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace quintalis::stats {

namespace {
struct MeasureText {
  const char* name;
  const char* title;
  // First value, number of cells and cell width: {10, 16, 10} covers the sums 10-19 up to 160-169,
  // so 15 falls in cell 0 and 165 in cell 15.
  MeasureScale scale;
};

// In the order of Measure. Five numbers of 35 sum to 15..165; at most four share a last
// digit (1 11 21 31), so a draw has two last digits or more.
constexpr MeasureText kMeasureTexts[kMeasures] = {
    {"odd", "Odd numbers in a draw", {0, 6, 1}},
    {"low", "Low numbers (1-17) in a draw", {0, 6, 1}},
    {"sum", "Sum of the numbers", {10, 16, 10}},
    {"consecutive", "Consecutive pairs in a draw", {0, 5, 1}},
    {"decades", "Decades in a draw (1-9, 10-19, 20-29, 30-35)", {1, 4, 1}},
    {"last_digits", "Different last digits in a draw", {2, 4, 1}},
    {"largest_gap", "Largest gap between neighbouring numbers", {1, 31, 1}},
    {"repeats", "Numbers repeated from the draw before", {0, 6, 1}},
};

const MeasureText& TextOf(Measure measure) {
  return kMeasureTexts[static_cast<int>(measure)];
}

// The value of the measure before it is put into a cell.
int ValueOf(Measure measure, const Draw& d, const Draw& previous) {
  int value = 0;
  switch (measure) {
    case Measure::Odd:
      for (Number n : d.numbers) value += n % 2;
      return value;
    case Measure::Low:
      for (Number n : d.numbers) value += n <= kHighestLow;
      return value;
    case Measure::Sum:
      for (Number n : d.numbers) value += n;
      return value;
    case Measure::Consecutive:
      // Relies on ascending numbers. 1 2 3 9 10 gives 3, for the pairs 1-2, 2-3 and 9-10.
      for (int j = 1; j < kNumbersPerDraw; ++j) value += d[j] == d[j - 1] + 1;
      return value;
    case Measure::Decades: {
      unsigned seen = 0;  // decade 0 is 1-9
      // One bit for each decade, so repeats count once: 3 9 12 15 30 sets bits 0, 1 and 3 and
      // gives 3.
      for (Number n : d.numbers) seen |= 1u << (n / 10);
      return std::popcount(seen);
    }
    case Measure::LastDigits: {
      unsigned seen = 0;
      for (Number n : d.numbers) seen |= 1u << (n % 10);
      return std::popcount(seen);
    }
    case Measure::LargestGap:
      for (int j = 1; j < kNumbersPerDraw; ++j) value = std::max(value, d[j] - d[j - 1]);
      return value;
    case Measure::Repeats:
      for (Number n : d.numbers) value += previous.Contains(n);
      return value;
  }
  return 0;
}

std::array<std::vector<double>, kMeasures> Enumerate() {
  std::array<std::vector<std::int64_t>, kMeasures> counts;
  for (Measure m : kAllMeasures) counts[static_cast<int>(m)].assign(ScaleOf(m).cells, 0);
  // The draw before can be any fixed five: by symmetry each has the same chances of 0 to 5
  // repeats. The other measures ignore it.
  const Draw first{{1, 2, 3, 4, 5}};
  Draw d;
  // Each number starts above the one before it, so each of the 324632 sets comes up once and in
  // ascending order, as the pair and gap measures need.
  for (int a = 1; a <= 31; ++a)
    for (int b = a + 1; b <= 32; ++b)
      for (int c = b + 1; c <= 33; ++c)
        for (int e = c + 1; e <= 34; ++e)
          for (int f = e + 1; f <= 35; ++f) {
            d.numbers = {static_cast<Number>(a), static_cast<Number>(b), static_cast<Number>(c),
                         static_cast<Number>(e), static_cast<Number>(f)};
            // The cell is not checked here, so a scale must cover every value its measure can
            // take.
            for (Measure m : kAllMeasures) ++counts[static_cast<int>(m)][CellOf(m, d, first)];
          }
  std::array<std::vector<double>, kMeasures> chances;
  for (int m = 0; m < kMeasures; ++m)
    for (std::int64_t count : counts[m])
      chances[m].push_back(static_cast<double>(count) / kPossibleDraws);
  return chances;
}
}  // namespace

const char* MeasureName(Measure measure) {
  return TextOf(measure).name;
}

const char* MeasureTitle(Measure measure) {
  return TextOf(measure).title;
}

MeasureScale ScaleOf(Measure measure) {
  return TextOf(measure).scale;
}

std::string CellLabel(Measure measure, int cell) {
  const MeasureScale s = ScaleOf(measure);
  // For the sum, cell 3 starts at 10 + 3 * 10 = 40 and is labelled "40-49".
  const int low = s.first + cell * s.binWidth;
  if (s.binWidth == 1) return std::to_string(low);
  return std::to_string(low) + "-" + std::to_string(low + s.binWidth - 1);
}

int CellOf(Measure measure, const Draw& draw, const Draw& previous) {
  const MeasureScale s = ScaleOf(measure);
  return (ValueOf(measure, draw, previous) - s.first) / s.binWidth;
}

const std::vector<double>& CellProbabilities(Measure measure) {
  // Filled on the first call for any measure and kept, so the returned reference stays valid while
  // the program runs.
  static const std::array<std::vector<double>, kMeasures> chances = Enumerate();
  return chances[static_cast<int>(measure)];
}

ObservedCounts CountCells(Measure measure, std::span<const Draw> draws, const Draw* before) {
  ObservedCounts observed;
  observed.counts.assign(ScaleOf(measure).cells, 0);
  const bool paired = measure == Measure::Repeats;
  for (size_t i = 0; i < draws.size(); ++i) {
    const Draw* previous = i > 0 ? &draws[i - 1] : before;
    // With no draw before the first one, its repeats are unknown and it is left out: ten draws
    // then give nine counts.
    if (paired && !previous) continue;
    // Measures that ignore the previous draw get the draw itself, so that a null pointer is not
    // dereferenced.
    const int cell = CellOf(measure, draws[i], paired ? *previous : draws[i]);
    if (cell < 0 || cell >= static_cast<int>(observed.counts.size())) continue;  // not a draw
    ++observed.counts[cell];
    // Counts only the draws put into a cell, so it equals the sum of the counts and may be less
    // than draws.size().
    ++observed.draws;
  }
  return observed;
}

}  // namespace quintalis::stats
