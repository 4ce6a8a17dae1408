// The measures of a draw's make-up (odd numbers, low numbers, sum, consecutive pairs,
// decades, last digits, largest gap, numbers repeated from the draw before), the exact
// chance of each value over all 324,632 possible draws, and the observed counts of a run of
// draws. Chance comes from enumerating the possible draws once, never from the history.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "history/draw.h"

namespace quintalis::stats {

enum class Measure { Odd, Low, Sum, Consecutive, Decades, LastDigits, LargestGap, Repeats };
inline constexpr int kMeasures = 8;
inline constexpr std::array<Measure, kMeasures> kAllMeasures = {
    Measure::Odd,     Measure::Low,        Measure::Sum,        Measure::Consecutive,
    Measure::Decades, Measure::LastDigits, Measure::LargestGap, Measure::Repeats};

// The numbers 1..17 are low.
inline constexpr int kHighestLow = 17;
// Every way to draw five of 35.
inline constexpr int kPossibleDraws = 324632;

// "odd", "low", "sum", ...: the measure's name in --stats.
const char* MeasureName(Measure measure);
// "Odd numbers in a draw": what the screen calls it.
const char* MeasureTitle(Measure measure);

// The values a measure is counted at: `cells` values from `first` on, each `binWidth` wide
// (the sum in bins of ten, the others one value a cell). Values no draw can take are left out.
struct MeasureScale {
  int first;
  int cells;
  int binWidth;
};
MeasureScale ScaleOf(Measure measure);
// "3", or "80-89" for a bin.
std::string CellLabel(Measure measure, int cell);

// The cell of a draw (ascending numbers); for Repeats, of the draw after `previous`.
int CellOf(Measure measure, const Draw& draw, const Draw& previous);

// The chance of each cell, summing to 1: computed once, on the first call, by enumerating
// every possible draw (repeats against the draw 1 2 3 4 5, which by symmetry stands for any).
const std::vector<double>& CellProbabilities(Measure measure);

// How many of `draws` fall in each cell. Repeats pair each draw with the one before it: the
// first of `draws` is paired with `before` when there is one, else it is left out.
struct ObservedCounts {
  int draws = 0;  // the draws counted (for Repeats, the pairs)
  std::vector<std::int64_t> counts;
};
ObservedCounts CountCells(Measure measure, std::span<const Draw> draws, const Draw* before);

}  // namespace quintalis::stats
