// The vertical scale of the count bar charts (Frequency and Conjunction Analyzer): pixels
// per drawing and the step between labelled ticks. Pure arithmetic, no drawing.
#pragma once

#include <vector>

namespace quintalis {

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

}  // namespace quintalis
