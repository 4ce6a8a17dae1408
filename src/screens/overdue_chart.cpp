#include "screens/overdue_chart.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "draw/number_text.h"
#include "history/windows.h"
#include "screens/count_chart.h"
#include "screens/description_text.h"
#include "screens/screen_parts.h"

namespace quintalis {

namespace {

constexpr int kPeriods = 5;
constexpr double kOffset = 1.0 / 195;  // added back per period and weight unit
constexpr double kFullRange = 331;     // pixels for the whole spread of scores
constexpr int kBarStep = 4;            // bar heights are multiples of 4 pixels
constexpr int kRatingPitch = 33;       // pixels per rating unit on the axis
constexpr int kTickStartX = 36, kTickEndX = 39;
constexpr int kRatingX = 18, kRatingRise = 8;
constexpr int kGuideStartX = 45;

// The highest shifted score starts below any score a history can give.
constexpr double kScoreBelowAny = -200;

PerNumber<double> WeightedScores(const DrawHistory& history) {
  PerNumber<double> scores{};
  for (int k = 1; k <= kPeriods; ++k) {
    NumberCounts counts{};
    for (int row = WindowStart[k]; row < WindowStart[k + 1]; ++row)
      CountNumbers(history.RecentRow(row), counts);
    for (int j = kLowestNumber; j <= kHighestNumber; ++j)
      scores[j] -= k * (static_cast<double>(counts[j]) / OverdueDivisor[k] - kOffset);
  }
  return scores;
}

// Pixels per unit of score, held in 16 bits: Trunc(331 / highest), at least 1. A spread of
// zero (every number rated alike) has no quotient; it keeps the scale 1, and as every
// shifted score is then 0 all bars are zero stubs. A spread so small that the quotient
// passes the 16-bit top keeps that top: the bars stay within 328 pixels either way.
int ScoreScale(double highest) {
  constexpr double kTop = std::numeric_limits<std::int16_t>::max();
  if (!(highest > 0)) return 1;
  const double quotient = std::min(kFullRange / highest, kTop);
  const int scale = static_cast<int>(quotient);
  return scale == 0 ? 1 : scale;
}

void DrawRatingAxis(Surface& surface) {
  surface.SetTextColour(Colour::Navy);
  for (int i = 0; i <= 10; ++i) {
    const int y = kBarBaseY - kRatingPitch * i;
    if (i > 0) surface.DrawLine(kTickStartX, y, kTickEndX, y, PenStyle::Solid, 1, Colour::Blue);
    surface.TextOut(kRatingX, y - kRatingRise, IntText(i, 2));
  }
}

// Right to left, so that each bar lies over the guide lines of the bars to its right.
void DrawBars(Surface& surface, const OverdueFigures& figures) {
  for (int j = kHighestNumber; j >= kLowestNumber; --j) {
    const int top = BarTopOf(figures.barHeights[j]);
    const int x = BarX(j);
    surface.DrawLine(x, kBarBaseY, x, top, PenStyle::Solid, 3, Colour::DarkRed);
    if (top < kBarBaseY)
      surface.DrawLine(kGuideStartX, top - 1, x, top - 1, PenStyle::Dot, 1, Colour::Magenta);
  }
}

}  // namespace

OverdueFigures ComputeOverdueFigures(const DrawHistory& history) {
  OverdueFigures figures;
  figures.scores = WeightedScores(history);
  double lowest = 0;
  double highest = kScoreBelowAny;
  for (int j = kLowestNumber; j <= kHighestNumber; ++j) {
    lowest = std::min(lowest, figures.scores[j]);
    highest = std::max(highest, figures.scores[j]);
  }
  if (lowest < 0) {
    highest -= lowest;
    for (int j = kLowestNumber; j <= kHighestNumber; ++j) figures.scores[j] -= lowest;
  }
  figures.highest = highest;
  figures.scale = ScoreScale(highest);
  figures.factor = figures.scale * 0.25;
  for (int j = kLowestNumber; j <= kHighestNumber; ++j)
    figures.barHeights[j] = kBarStep * static_cast<int>(figures.scores[j] * figures.factor);
  return figures;
}

OverdueChartWindow::OverdueChartWindow(Desktop& desktop, AnalyzerWindow& parent,
                                       std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  AddButton(cmExit, "Exit", 7, 395, 625, 40);
  State().WindowChoice = 1;
  SetMenu("menu4");
}

void OverdueChartWindow::Paint(Surface& surface) {
  DrawOuterBox(surface);
  DrawHorizontalAxis(surface);
  DrawVerticalNumberLabels(surface, [](int) { return Colour::Yellow; });
  DrawVerticalAxis(surface);
  const OverdueFigures figures = ComputeOverdueFigures(State().history);
  DrawRatingAxis(surface);
  DrawBars(surface, figures);
}

// The rating is where the bar's top stands on the axis of 0 ("HOT") to 10 ("COLD").
FigureTable OverdueChartFigureTable(const AppState& state) {
  const OverdueFigures figures = ComputeOverdueFigures(state.history);
  FigureTable table{{"number", "score", "rating"}, {}};
  for (int j = kLowestNumber; j <= kHighestNumber; ++j)
    table.rows.push_back(
        {std::to_string(j), FixedText(figures.scores[j], 4, 0),
         FixedText(static_cast<double>(figures.barHeights[j]) / kRatingPitch, 2, 0)});
  return table;
}

std::optional<FigureTable> OverdueChartWindow::Figures() {
  return OverdueChartFigureTable(State());
}

std::string OverdueChartDescription(const AppState& s) {
  const OverdueFigures f = ComputeOverdueFigures(s.history);
  std::string list;
  for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
    if (!list.empty()) list += ", ";
    const double rating = static_cast<double>(f.barHeights[n]) / kRatingPitch;
    list += std::to_string(n) + ": " + DecimalText(rating, 1);
  }
  return "Every number rated from 0, hot, to 10, cold, by a weighted drawing rate: " + list + ".";
}

}  // namespace quintalis
