// The figures that the screens show for the built-in history, recomputed here straight from
// the built-in table with small direct computations (independent of the screens' own code),
// so that a wrong table fails this test. Also checks that the data file's dates follow the
// draw schedule and that the compiled table is the file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "history/builtin_history.h"
#include "history/draw_history.h"
#include "history/schedule.h"
#include "history/windows.h"

namespace quintalis {
namespace {

using Counts = std::array<int, kHighestNumber + 1>;  // index 0 unused

// Built on first use and then shared by the helpers below; it is const, so no figure can change
// the table that another figure is computed from.
const DrawHistory& Builtin() {
  static const DrawHistory history(BuiltinDraws());
  return history;
}

// Single spaces between the values and none at the ends; an empty list gives an empty string.
std::string Join(const std::vector<int>& values) {
  std::string text;
  for (int v : values) text += (text.empty() ? "" : " ") + std::to_string(v);
  return text;
}

// An empty row comes out as "0 0 0 0 0", which is what the figure for recent row 209 expects.
std::string DrawText(const Draw& draw) {
  return Join({draw[0], draw[1], draw[2], draw[3], draw[4]});
}

// Fixed point rounded half away from zero, as the screens write their decimals.
std::string Fixed(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Rounding works on the absolute value, so -x and x round to the same digits; the sign goes back
  // on afterwards.
  const double magnitude = std::floor(std::fabs(value) * scale + 0.5) / scale;
  char buffer[64];
  // The minus sign is left out when the rounded value is zero: -0.004 with 2 decimals gives
  // floor(0.4 + 0.5) = 0 and prints "0.00", not "-0.00".
  std::snprintf(buffer, sizeof buffer, "%s%.*f", value < 0 && magnitude != 0 ? "-" : "", decimals,
                magnitude);
  return buffer;
}

bool RowHas(int row, int number) {
  return Builtin().RecentRow(row).Contains(number);
}

// Drawings of each number in recent rows firstRow..lastRow.
Counts RowCounts(int firstRow, int lastRow = kRingSlots) {
  // Both end rows are included, so a period that stops before the next window must pass that
  // window's start minus 1.
  Counts counts{};
  for (int n = firstRow; n <= lastRow; ++n)
    for (Number v : Builtin().RecentRow(n).numbers) ++counts[v];
  return counts;
}

// Drawings of each number together with `tested` in recent rows firstRow..208.
Counts ConjunctionCounts(int tested, int firstRow) {
  // The tested number is counted along with its companions, so its own cell holds the number of
  // rows it was drawn in. Callers read that cell as "drawn" and must skip it when they look for
  // extremes.
  Counts counts{};
  for (int n = firstRow; n <= kRingSlots; ++n)
    if (RowHas(n, tested))
      for (Number v : Builtin().RecentRow(n).numbers) ++counts[v];
  return counts;
}

// Drawings of each number in archive draws 0..last.
Counts ArchiveCounts(int last) {
  // `last` is an index and is included: 0 counts one draw, 454 the whole built-in archive of 455.
  Counts counts{};
  for (int i = 0; i <= last; ++i)
    for (Number v : Builtin().ArchiveDraw(i).numbers) ++counts[v];
  return counts;
}

struct Extremes {
  int max = 1;  // the charts start max at 1 and min at 32000
  int min = 32000;
};

// The default 0 skips nothing, as no drawn number is 0. The starting values matter for sparse
// counts: if no number was counted, min falls to 0 but max stays 1, so the spread is still 1. The
// conjunction axis of number 1 over 13 draws is such a case: max 1, min 0.
Extremes ExtremesOf(const Counts& counts, int skipped = 0) {
  Extremes e;
  for (int i = kLowestNumber; i <= kHighestNumber; ++i) {
    if (i == skipped) continue;
    e.max = std::max(e.max, counts[i]);
    e.min = std::min(e.min, counts[i]);
  }
  return e;
}

// The numbers come out in ascending order; pass the same `skipped` as to ExtremesOf, or the tested
// number may turn up among its own companions.
std::string NumbersWith(const Counts& counts, int value, int skipped = 0) {
  std::vector<int> numbers;
  for (int i = kLowestNumber; i <= kHighestNumber; ++i)
    if (i != skipped && counts[i] == value) numbers.push_back(i);
  return Join(numbers);
}

int ScaleOf(int pixels, int spread) {
  // Whole pixels per count, rounded down so that the full spread fits: 331 pixels over 49 - 20 =
  // 29 counts give 11. The result is at least 1, since callers divide by it and advance their tick
  // loops with it. The spread must not be 0.
  const int scale = static_cast<int>(static_cast<double>(pixels) / spread);
  return scale == 0 ? 1 : scale;
}

// Frequency Analyzer: "scale S step T ticks H1..Hn for V1..Vn labelled ...".
std::string FrequencyAxis(int window) {
  const Extremes e = ExtremesOf(RowCounts(WindowStart[window]));
  // The step keeps labels more than 16 pixels apart: at scale 11 it is 16 / 11 + 1 = 2, so 22
  // pixels; at scale 17 or more every value is labelled.
  const int scale = ScaleOf(331, e.max - e.min), step = 16 / scale + 1;
  std::vector<int> labelled;
  int k = 1;
  // k is declared outside the loop because it is needed afterwards: it stops at the first tick
  // that no longer fits, so the last tick drawn is k - 1. At scale 11 that is 30, at 330 pixels,
  // for the value 20 + 30 = 50, one above the maximum. Labels go by the value's own multiple of
  // step, not by k.
  for (; k * scale < 335; ++k)
    if ((e.min + k) % step == 0) labelled.push_back(e.min + k);
  return "max " + std::to_string(e.max) + " min " + std::to_string(e.min) + " scale " +
         std::to_string(scale) + " step " + std::to_string(step) + " ticks " +
         std::to_string(scale) + ".." + std::to_string((k - 1) * scale) + " for " +
         std::to_string(e.min + 1) + ".." + std::to_string(e.min + k - 1) + " labelled " +
         Join(labelled);
}

// Conjunction Analyzer: "drawn D max M min N scale S step T labels V@Y ...".
std::string ConjunctionAxis(int tested, int window) {
  const Counts counts = ConjunctionCounts(tested, WindowStart[window]);
  // The tested number is left out, since its count of its own drawings would otherwise be the
  // maximum and squash the scale.
  const Extremes e = ExtremesOf(counts, tested);
  const int scale = ScaleOf(317, e.max - e.min), step = 16 / scale + 1;
  std::string labels;
  // Heights are measured up from y 355: with min 1 and scale 63, the value 2 stands at 355 - 63 =
  // 292. Labels stop below a height of 340, before the loop's own bound of 360.
  for (int k = 1; k * scale < 360; ++k)
    if ((e.min + k) % step == 0 && k * scale < 340)
      labels += " " + std::to_string(e.min + k) + "@" + std::to_string(355 - k * scale);
  return "drawn " + std::to_string(counts[tested]) + " max " + std::to_string(e.max) + " min " +
         std::to_string(e.min) + " scale " + std::to_string(scale) + " step " +
         std::to_string(step) + " labels" + labels;
}

// The first four fields are finished texts, since two of them may be dashes instead of numbers;
// the rest are the end points of the fitted line in pixels.
struct RegressionRow {
  std::string factor, correlation, squared, frequency;
  int x0, y0, x1, y1;
};

// Least squares of the hit flags of `tested` over window w against positions 1..L.
RegressionRow RegressionOf(int tested, int w) {
  // Each window runs to row 208, so the loops from s visit exactly `length` rows and the means may
  // divide by it.
  const int s = WindowStart[w], length = WindowLength[w];
  double mx = 0, my = 0;
  for (int n = s; n <= kRingSlots; ++n) {
    mx += n - s + 1;
    my += RowHas(n, tested) ? 1 : 0;
  }
  mx /= length;
  my /= length;
  double sxy = 0, sxx = 0, syy = 0;
  for (int n = s; n <= kRingSlots; ++n) {
    const double dx = n - s + 1 - mx, dy = (RowHas(n, tested) ? 1 : 0) - my;
    sxy += dx * dy;
    sxx += dx * dx;
    syy += dy * dy;
  }
  // b is the slope, a the fitted value at position 0 and e the one at position L, so (e - a) /
  // length below is the slope again.
  const double b = sxy / sxx, a = my - b * mx, e = length * b + a;
  const double sx = std::sqrt(sxx / length), sy = std::sqrt(syy / length);
  // A number drawn in all rows of the window or in none has no variance, and the division would be
  // 0 / 0. The texts below then show dashes, as for number 1 in window 5.
  const double r = sy == 0 ? 0 : sxy / length / sx / sy;
  // Each end is cut to whole pixels before the subtraction; subtracting first could move the
  // line's start by a pixel.
  const int y0 = static_cast<int>(270 * a), y1 = static_cast<int>(270 * e);
  // Each window has its own baseline, 34 pixels above the one before: 297 for window 1, 161 for
  // window 5. The line's right end sits on it, and the left end is offset by y1 - y0, so a falling
  // rate starts higher up.
  const int baseline = 365 - 34 * (w + 1);
  return {Fixed((e - a) / length * 1000, 2),
          sy == 0 ? "--.---" : Fixed(r, 4),
          sy == 0 ? "--.---" : Fixed(r * r * 100, 3),
          Fixed(my * 100, 2),
          3 * s + 6,
          baseline + y1 - y0,
          629,
          baseline};
}

std::string RegressionText(int tested, int w) {
  const RegressionRow r = RegressionOf(tested, w);
  return r.factor + " " + r.correlation + " " + r.squared + " " + r.frequency + " (" +
         std::to_string(r.x0) + "," + std::to_string(r.y0) + ") to (" + std::to_string(r.x1) + "," +
         std::to_string(r.y1) + ")";
}

// 'OVERDUE' Chart: the shifted weighted scores of the five disjoint periods.
struct Overdue {
  // Scores are filled by OverdueScores, which shifts them so that none is negative; BarHeight
  // relies on that. Heights go in steps of 4 pixels: a score of 4.83 times factor 17 is 82.1, cut
  // to 82, giving 328.
  std::array<double, kHighestNumber + 1> score{};
  double spread = 0;
  int scale = 0;
  double factor = 0;
  int BarHeight(int j) const { return 4 * static_cast<int>(score[j] * factor); }
};

Overdue OverdueScores() {
  Overdue o;
  for (int k = 1; k <= 5; ++k) {
    // Ending one row before the next window starts makes the periods disjoint: rows 1..104,
    // 105..156, 157..182, 183..195 and 196..208. For k = 5 this reads the end mark WindowStart[6]
    // = 209. Subtracting the weighted share gives rarely drawn numbers the higher scores, with the
    // newest period weighing most.
    const Counts counts = RowCounts(WindowStart[k], WindowStart[k + 1] - 1);
    for (int j = kLowestNumber; j <= kHighestNumber; ++j)
      o.score[j] -= k * (static_cast<double>(counts[j]) / OverdueDivisor[k] - 1.0 / 195);
  }
  // lowest starts at 0, so the shift below can only raise scores, never lower them.
  double lowest = 0, highest = -200;
  for (int j = kLowestNumber; j <= kHighestNumber; ++j) {
    lowest = std::min(lowest, o.score[j]);
    highest = std::max(highest, o.score[j]);
  }
  for (int j = kLowestNumber; j <= kHighestNumber; ++j) o.score[j] -= lowest;
  o.spread = highest - lowest;
  // 331 / 4.83 is 68.5, cut to 68; a quarter of it, 17, is the factor, because BarHeight
  // multiplies by 4 again.
  o.scale = std::max(static_cast<int>(331 / o.spread), 1);
  o.factor = o.scale * 0.25;
  return o;
}

std::string OverdueText() {
  const Overdue o = OverdueScores();
  std::vector<int> zero;
  int tallest = 0, tallestHeight = -1;
  for (int j = kLowestNumber; j <= kHighestNumber; ++j) {
    if (o.BarHeight(j) == 0) zero.push_back(j);
    // Starting from -1 accepts even a bar of height 0, and the strict comparison keeps the lowest
    // number among equally tall ones.
    if (o.BarHeight(j) > tallestHeight) tallest = j, tallestHeight = o.BarHeight(j);
  }
  return "spread " + Fixed(o.spread, 2) + " scale " + std::to_string(o.scale) + " factor " +
         Fixed(o.factor, 2) + " zero bars " + Join(zero) + " tallest " + std::to_string(tallest) +
         " height " + std::to_string(tallestHeight) + " top " + std::to_string(355 - tallestHeight);
}

// Skipping Habit Table: gaps ending among the newest N archive draws, plus the current run.
struct Gaps {
  // Indexed by gap length; the last cell, 99, also takes all longer gaps.
  std::array<int, 100> counter{};
  int currentRun = -1;  // -1: drawn in the newest draw
};

Gaps GapsOf(int tested, int windowSize) {
  const int last = static_cast<int>(Builtin().DrawArchive().size()) - 1;
  Gaps g;
  // prev is the index just after the latest drawing, so i - prev counts the draws missed in
  // between, and two drawings in a row give 0. Starting at 0 makes the draws before the first
  // drawing a gap too.
  int prev = 0;
  for (int i = 0; i <= last; ++i) {
    if (!Builtin().ArchiveDraw(i).Contains(tested)) continue;
    const int gap = i - prev;
    prev = i + 1;
    // A gap belongs to the window when the drawing that ends it does, even if it began earlier, so
    // the scan must start at draw 0 whatever the window size.
    if (i > last - windowSize) ++g.counter[std::min(gap, 99)];
  }
  // After a drawing in the newest draw prev is last + 1 and no run is open. Otherwise the open run
  // is counted like a gap, for any window size: number 1 was last drawn in draw 433, so the run is
  // 455 - 434 = 21, the only entry for 13 draws.
  if (prev <= last) {
    g.currentRun = last + 1 - prev;
    ++g.counter[std::min(g.currentRun, 99)];
  }
  return g;
}

std::string GapsText(int tested, int windowSize) {
  const Gaps g = GapsOf(tested, windowSize);
  std::string cells;
  int total = 0, longest = 0;
  for (int gap = 0; gap < 100; ++gap) {
    if (g.counter[gap] == 0) continue;
    cells += " " + std::to_string(gap) + "x" + std::to_string(g.counter[gap]);
    total += g.counter[gap];
    // Gaps are visited in ascending order, so the last non-empty cell is the longest; being a cell
    // index, it reads 99 for anything longer.
    longest = gap;
  }
  return std::to_string(total) + " gaps, longest " + std::to_string(longest) + ", run " +
         (g.currentRun < 0 ? "none" : std::to_string(g.currentRun)) + ":" + cells;
}

// Frequency Chart up to archive draw `last`: extremes, scale and the axis ticks.
std::string FrequencyChartText(int last) {
  const Counts counts = ArchiveCounts(last);
  const Extremes e = ExtremesOf(counts);
  // Unlike ScaleOf this scale keeps its fraction: 331 / (82 - 47) = 9.4571. With a spread of 1 or
  // more it is at most 331, so the first tick lies below 335 and the list read at the end is not
  // empty.
  const double s = std::max(331.0 / (e.max - e.min), 0.1);
  const int step = static_cast<int>(16 / s) + 1;
  std::vector<int> ticks, labels;
  int offset = 0, v = e.min, topTick = 0;
  for (double acc = 0; offset + s < 350;) {
    // The exact position is summed and only its copy is cut to pixels, so the cut fractions do not
    // add up from tick to tick.
    acc += s;
    offset = static_cast<int>(acc);
    ++v;
    // Ticks at 335 or higher are passed over while the loop runs on to its own bound: up to draw
    // 454 the values 83 and 84, at offsets 340 and 349, are dropped and 82 stays the last tick.
    if (offset >= 335) continue;
    ticks.push_back(v);
    topTick = 355 - offset;
    if (v % step == 0) labels.push_back(v);
  }
  return "high " + std::to_string(e.max) + " by " + NumbersWith(counts, e.max) + ", low " +
         std::to_string(e.min) + " by " + NumbersWith(counts, e.min) + ", S " + Fixed(s, 4) +
         ", step " + std::to_string(step) + ", ticks " + std::to_string(ticks.front()) + ".." +
         std::to_string(ticks.back()) + " top at " + std::to_string(topTick) + ", labels " +
         Join(labels);
}

int FrequencyChartBarTop(int last, int number) {
  const Counts counts = ArchiveCounts(last);
  const Extremes e = ExtremesOf(counts);
  const double s = std::max(331.0 / (e.max - e.min), 0.1);
  // Number 19 has 49 drawings against a minimum of 47: 2 * 9.4571 is cut to 18, so its top is 337.
  // A bar without height gets 356 instead of 355.
  const int top = 355 - static_cast<int>((counts[number] - e.min) * s);
  return top == 355 ? 356 : top;
}

// Trend Graph: the line's points from start draw `first`, held in tenths of a pixel.
std::vector<int> TrendPoints(int first, int tested) {
  const int extent = static_cast<int>(Builtin().DrawArchive().size());
  std::vector<int> ys;
  int t = 2200;
  for (int i = first; i < first + 600 && i < extent; ++i) {
    // A drawing lifts the line by 6.6 pixels and a miss lowers it by 1.1. As 66 = 6 * 11, a number
    // drawn once in seven draws, the average for 5 out of 35, stays level. Whole tenths keep the
    // sum exact; only the stored point is cut, as 2134 to 213.
    t += Builtin().ArchiveDraw(i).Contains(tested) ? -66 : 11;
    ys.push_back(t / 10);
  }
  return ys;
}

std::string TrendEnd(int first, int tested) {
  // `first` must be an index in the archive, or there is no last point to read. Each draw is one
  // stroke, one pixel wide, starting from x 7.
  const std::vector<int> ys = TrendPoints(first, tested);
  return std::to_string(ys.size()) + " strokes to (" + std::to_string(7 + ys.size()) + "," +
         std::to_string(ys.back()) + ")";
}

std::string TrendRangeOverAllStarts() {
  // The limits start beyond any possible point, so the first point sets both; on failure the text
  // names the extremes reached.
  int low = 10000, high = -10000;
  for (int first = 0; first < static_cast<int>(Builtin().DrawArchive().size()); ++first)
    for (int tested = kLowestNumber; tested <= kHighestNumber; ++tested)
      for (int y : TrendPoints(first, tested)) low = std::min(low, y), high = std::max(high, y);
  return low >= 34 && high <= 382 ? "within 34..382"
                                  : "outside: " + std::to_string(low) + ".." + std::to_string(high);
}

// Both sides are texts, so counts, axes and lists of numbers all go through the same comparison.
struct Figure {
  std::string what;
  std::string computed;
  std::string expected;
};

TEST(BuiltinFigures, EveryKnownFigureFollowsFromTheBuiltInTable) {
  const DrawHistory& h = Builtin();
  const Counts archive = ArchiveCounts(454);
  const Figure figures[] = {
      // The store.
      {"total draws", std::to_string(h.TotalDraws()), "455"},
      {"ring head",
       std::to_string(h.Head().latestPosition) + "/" + std::to_string(h.Head().wrapCount), "39/2"},
      {"recent row 1", DrawText(h.RecentRow(1)), "3 6 7 21 22"},
      {"recent row 1 is draw 247", DrawText(h.ArchiveDraw(247)), "3 6 7 21 22"},
      {"recent row 208", DrawText(h.RecentRow(208)), "8 15 16 23 25"},
      {"recent row 209", DrawText(h.RecentRow(209)), "0 0 0 0 0"},
      {"draw 0", DrawText(h.ArchiveDraw(0)), "5 11 12 25 30"},
      {"draw 1", DrawText(h.ArchiveDraw(1)), "4 5 8 10 33"},
      {"draw 2", DrawText(h.ArchiveDraw(2)), "14 15 25 28 35"},
      {"draw 453", DrawText(h.ArchiveDraw(453)), "9 12 23 29 35"},
      {"draw 454", DrawText(h.ArchiveDraw(454)), "8 15 16 23 25"},
      // Frequency Analyzer.
      {"frequency 208: largest", NumbersWith(RowCounts(1), 49), "4"},
      {"frequency 208: smallest", NumbersWith(RowCounts(1), 20), "25"},
      {"frequency 208 axis", FrequencyAxis(1),
       "max 49 min 20 scale 11 step 2 ticks 11..330 for 21..50 labelled "
       "22 24 26 28 30 32 34 36 38 40 42 44 46 48 50"},
      {"frequency 13 axis", FrequencyAxis(5),
       "max 5 min 0 scale 66 step 1 ticks 66..330 for 1..5 labelled 1 2 3 4 5"},
      // Regression Analyzer, tested number 1.
      {"regression window 1", RegressionText(1, 1),
       "-0.03 -0.0054 0.003 13.46 (9,295) to (629,297)"},
      {"regression window 2", RegressionText(1, 2),
       "-1.51 -0.1261 1.589 15.38 (321,220) to (629,263)"},
      {"regression window 3", RegressionText(1, 3),
       "-6.40 -0.2664 7.094 15.38 (477,140) to (629,229)"},
      {"regression window 4", RegressionText(1, 4),
       "-12.99 -0.3657 13.370 7.69 (555,104) to (629,195)"},
      {"regression window 5", RegressionText(1, 5),
       "0.00 --.--- --.--- 0.00 (594,161) to (629,161)"},
      // Conjunction Analyzer, tested number 1.
      {"conjunction 208 axis", ConjunctionAxis(1, 1),
       "drawn 28 max 6 min 1 scale 63 step 1 labels 2@292 3@229 4@166 5@103 6@40"},
      {"conjunction 208: least together", NumbersWith(ConjunctionCounts(1, 1), 1, 1), "7 10 25 26"},
      {"conjunction 208: most together", NumbersWith(ConjunctionCounts(1, 1), 6, 1), "4 14 15 20"},
      {"conjunction 13 axis", ConjunctionAxis(1, 5),
       "drawn 0 max 1 min 0 scale 317 step 1 labels 1@38"},
      // 'OVERDUE' Chart.
      {"overdue", OverdueText(),
       "spread 4.83 scale 68 factor 17.00 zero bars 4 tallest 25 height 328 top 27"},
      // Skipping Habit Table.
      {"skipping 1, 13 draws", GapsText(1, 13), "1 gaps, longest 21, run 21: 21x1"},
      {"skipping 1, 208 draws", GapsText(1, 208),
       "29 gaps, longest 21, run 21: 0x2 1x7 2x1 3x4 4x1 5x2 7x1 8x1 9x3 11x1 12x1 13x3 20x1 21x1"},
      {"skipping 25, all draws: cell 0", std::to_string(GapsOf(25, 455).counter[0]), "6"},
      {"skipping 25, all draws", GapsText(25, 455).substr(0, 29), "56 gaps, longest 33, run none"},
      {"skipping 4, all draws", GapsText(4, 455).substr(0, 26), "83 gaps, longest 32, run 3"},
      // Frequency Chart.
      {"frequency chart to draw 0", FrequencyChartText(0),
       "high 1 by 5 11 12 25 30, low 0 by 1 2 3 4 6 7 8 9 10 13 14 15 16 17 18 19 20 21 22 23 24 "
       "26 27 28 29 31 32 33 34 35, S 331.0000, step 1, ticks 1..1 top at 24, labels 1"},
      {"frequency chart to draw 454", FrequencyChartText(454),
       "high 82 by 4, low 47 by 29, S 9.4571, step 2, ticks 48..82 top at 24, labels "
       "48 50 52 54 56 58 60 62 64 66 68 70 72 74 76 78 80 82"},
      {"frequency chart 454: bar of 19",
       std::to_string(archive[19]) + " top " + std::to_string(FrequencyChartBarTop(454, 19)),
       "49 top 337"},
      // Trend Graph.
      {"number 1 drawn", std::to_string(archive[1]), "57"},
      {"number 4 drawn", std::to_string(archive[4]), "82"},
      {"trend from 0, number 1", TrendEnd(0, 1), "455 strokes to (462,281)"},
      {"trend from 0, number 4", TrendEnd(0, 4), "455 strokes to (462,89)"},
      {"trend from 454, number 8", TrendEnd(454, 8), "1 strokes to (8,213)"},
      {"trend from 454, number 1", TrendEnd(454, 1), "1 strokes to (8,221)"},
      {"trend points, every start and number", TrendRangeOverAllStarts(), "within 34..382"},
  };
  // EXPECT_EQ carries on after a mismatch, so one run reports every figure that a changed table
  // upsets, each by its name.
  for (const Figure& f : figures) EXPECT_EQ(f.computed, f.expected) << f.what;
}

// The data file that the build compiles: its dates follow the schedule, and the compiled
// table holds exactly its numbers.
TEST(BuiltinFigures, DataFileDatesFollowTheScheduleAndMatchTheCompiledTable) {
  // Located from this source file's path, not from a path given at run time.
  const auto path =
      std::filesystem::path(__FILE__).parent_path() / "../../data/builtin-history.csv";
  std::ifstream file(path);
  ASSERT_TRUE(file) << path;
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line, "index,date,n1,n2,n3,n4,n5");
  const std::vector<Draw>& draws = BuiltinDraws();
  size_t index = 0;
  for (; std::getline(file, line); ++index) {
    // Must stop the test, not just report: with more lines in the file than draws in the table,
    // the next statement would read past the end.
    ASSERT_LT(index, draws.size()) << line;
    std::string numbers = DrawText(draws[index]);
    for (char& c : numbers)
      if (c == ' ') c = ',';
    // The expected line is rebuilt in full and compared as text, so a wrong index, date or number,
    // or even a stray character at the line's end, fails here.
    EXPECT_EQ(line, std::to_string(index) + "," +
                        IsoDateText(ScheduledDateOfDraw(static_cast<int>(index))) + "," + numbers);
    EXPECT_TRUE(IsValidDraw(draws[index])) << "draw " << index;
  }
  // The loop ends quietly when the file does, so a file cut short is noticed only by this count.
  EXPECT_EQ(index, 455u);
  EXPECT_EQ(draws.size(), 455u);
}

}  // namespace
}  // namespace quintalis
