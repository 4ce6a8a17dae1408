// What the three count charts (Frequency Analyzer, Conjunction Analyzer, Frequency Chart)
// share: counting the numbers of draws, the extremes of the counts, pixels per drawing, the
// label step and the axis ticks. Pure arithmetic; the drawing of ticks is in screen_parts.h.
#pragma once

#include <limits>
#include <vector>

#include "history/draw.h"

namespace quintalis {

// counts[n] for n = 1..35; entry 0 is never counted.
using NumberCounts = PerNumber<int>;

// Adds the draw's numbers to the counts; empty places (0) are not counted.
inline void CountNumbers(const Draw& draw, NumberCounts& counts) {
  for (Number v : draw.numbers)
    if (v >= kLowestNumber && v <= kHighestNumber) ++counts[v];
}

// The least count starts above any count a history can give, the largest at 1.
inline constexpr int kCountAboveAny = std::numeric_limits<int>::max();

struct CountExtremes {
  int max = 1;
  int min = kCountAboveAny;
};

// Extremes over the numbers 1..35, leaving out `leftOut` (0: none).
inline CountExtremes ExtremesOf(const NumberCounts& counts, int leftOut = 0) {
  CountExtremes e;
  for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
    if (n == leftOut) continue;
    if (counts[n] > e.max) e.max = counts[n];
    if (counts[n] < e.min) e.min = counts[n];
  }
  return e;
}

// Trunc(fullHeight / (max - min)) pixels per drawing, at least 1. Counts that are all equal
// (max == min, possible only when rows break the five-distinct-numbers rule or in a
// conjunction chart) are charted as if they spanned one drawing: every bar is a stub and
// the axis still shows min at the foot and min + 1 at the full height.
inline int CountScale(int max, int min, int fullHeight) {
  const int span = max > min ? max - min : 1;
  const int scale = static_cast<int>(static_cast<double>(fullHeight) / span);
  return scale == 0 ? 1 : scale;
}

// How many count values lie between two labelled ticks: labels stay more than 16 pixels apart.
inline int LabelStep(int scale) {
  return 16 / scale + 1;
}

// Heights of the axis ticks above the chart's zero level: scale, 2 * scale, ... below `limit`.
inline std::vector<int> TickHeights(int scale, int limit) {
  std::vector<int> heights;
  for (int h = scale; h < limit; h += scale) heights.push_back(h);
  return heights;
}

struct AxisTick {
  int offset;  // pixels above the base line
  int value;   // the count it marks
  bool labelled;
};

// Tick k of `heights` marks the count min + k; every labelStep-th value is labelled.
inline std::vector<AxisTick> TicksAt(const std::vector<int>& heights, int min, int labelStep) {
  std::vector<AxisTick> ticks;
  for (std::size_t k = 1; k <= heights.size(); ++k) {
    const int value = min + static_cast<int>(k);
    ticks.push_back({heights[k - 1], value, value % labelStep == 0});
  }
  return ticks;
}

}  // namespace quintalis
