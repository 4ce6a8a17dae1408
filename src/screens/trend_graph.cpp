/*
 * Turns the draws after a chosen start into a line that rises when the tested number is drawn and
 * sinks when it is not. TrendDrawCount fixes how many draws take part, TrendPoints computes the
 * pixel positions, and the window paints them over a scale. The exported table is built from the
 * same points, so its levels match the line on the screen, while the spoken description counts the
 * hits over the same range of draws. All of them read the start, the extent and the tested number
 * from the application state.
 */
#include "screens/trend_graph.h"

#include <algorithm>

#include "draw/number_text.h"
#include "history/schedule.h"
#include "screens/description_text.h"
#include "screens/screen_parts.h"

namespace quintalis {

namespace {
constexpr int kStartX = 7;
constexpr int kStartTenths = 2200;  // the start level, y 220, in tenths of a pixel
constexpr int kLevelY = 220;
constexpr int kHitTenths = -66;  // a draw with the number lifts the line 6.6 pixels
constexpr int kMissTenths = 11;  // a draw without it lowers the line 1.1 pixels
constexpr int kGridSpacing = 18, kGridLines = 9;
constexpr int kGridLeft = 8, kLevelLeft = 10, kGridRight = 610;
constexpr int kLineWidth = 4;
}  // namespace

// The nearer of the extent and the archive's end limits the graph: with 990 draws, extent 1000 and
// start 700 the result is 290. A start beyond that limit gives a negative difference, which
// becomes 0.
int TrendDrawCount(int archiveSize, int extent, int startDraw) {
  const int available = std::min(extent, archiveSize) - startDraw;
  return std::clamp(available, 0, kTrendMaxDraws);
}

std::string TrendCountText(int extent, int startDraw) {
  const int following = extent - startDraw;
  if (following > kTrendMaxDraws) return "600  Draws";
  if (following == 1) return "1 Draw";
  return IntText(following, 0) + "  Draws";
}

// Returns drawCount + 1 points, as the start comes first and draw i is at i + 1. The archive is
// indexed unchecked, so startDraw + drawCount must not pass its end; a count from TrendDrawCount
// keeps to that.
std::vector<TrendPoint> TrendPoints(const std::vector<Draw>& archive, int startDraw, int drawCount,
                                    int number) {
  std::vector<TrendPoint> points{{kStartX, kLevelY}};
  int tenths = kStartTenths;
  for (int i = 0; i < drawCount; ++i) {
    // The sum stays in tenths and is cut to whole pixels just for the point, so rounding does not
    // build up. A hit and then a miss give 2134 and 2145, plotted at y 213 and 214. One hit
    // outweighs six misses exactly.
    tenths += archive[startDraw + i].Contains(number) ? kHitTenths : kMissTenths;
    points.push_back({kStartX + i + 1, tenths / 10});
  }
  return points;
}

TrendGraphWindow::TrendGraphWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  AddButton(cmNumberDown, "Number DN", 7, 395, 208, 40);
  AddButton(cmNumberUp, "Number UP", 215, 395, 208, 40);
  AddButton(cmExitView, "Exit", 423, 395, 209, 40);

  SetMenu("menu_2");
}

void TrendGraphWindow::Paint(Surface& surface) {
  const AppState& s = State();
  const int drawCount = TrendDrawCount(s.history.TotalDraws(), s.ArchiveExtent, s.SelectedDraw);
  DrawOuterBox(surface);
  DrawTexts(surface, drawCount);
  surface.DrawLine(kLevelLeft, kLevelY, kGridRight, kLevelY, PenStyle::Solid, 1, Colour::Blue);
  surface.TextOut(624, 212, "0");
  // The scale goes down before the trend line, so the red line covers the dotted ones where they
  // cross.
  DrawScale(surface);
  DrawTrendLine(surface, drawCount);
}

void TrendGraphWindow::DrawTexts(Surface& surface, int drawCount) {
  const AppState& s = State();
  surface.SetTextColour(Colour::Navy);
  surface.TextOut(500, 5, "Tested Number:");
  surface.TextOut(94, 5, "From:");
  surface.TextOut(111, 20, "To:");

  surface.SetTextColour(Colour::Purple);
  surface.TextOut(10, 5, TrendCountText(s.ArchiveExtent, s.SelectedDraw));
  surface.TextOut(140, 5, s.SelectedDateText());
  // With no draws to plot, the count is taken as 1, so the end date is that of the start draw and
  // not of the one before it.
  const int lastDraw = s.SelectedDraw + std::max(drawCount, 1) - 1;
  surface.TextOut(140, 20, EndDateText(s.history.DateOfDraw(lastDraw)));

  surface.SetTextColour(Colour::Blue);
  surface.TextOut(610, 5, IntText(s.TestedNumber, 2));
}

// Dotted lines every 18 pixels above and below the start level, labelled "+ 1" .. "- 9".
void TrendGraphWindow::DrawScale(Surface& surface) {
  surface.SetTextColour(Colour::Blue);
  for (int k = 1; k <= kGridLines; ++k) {
    // Nine steps of 18 reach from y 58 to y 382, which stays above the buttons at 395.
    const int below = kLevelY + kGridSpacing * k, above = kLevelY - kGridSpacing * k;
    surface.DrawLine(kGridLeft, below, kGridRight, below, PenStyle::Dot, 1, Colour::Yellow);
    surface.DrawLine(kGridLeft, above, kGridRight, above, PenStyle::Dot, 1, Colour::Yellow);
    surface.TextOut(613, above - 8, "+" + IntText(k, 2));
    surface.TextOut(616, below - 8, "-" + IntText(k, 2));
  }
}

// One stroke per draw, each from the previous point.
void TrendGraphWindow::DrawTrendLine(Surface& surface, int drawCount) {
  const std::vector<TrendPoint> points = TrendPoints(
      State().history.DrawArchive(), State().SelectedDraw, drawCount, State().TestedNumber);
  // Starting at 1 gives every stroke a predecessor; a lone start point draws nothing.
  for (size_t i = 1; i < points.size(); ++i)
    surface.DrawLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, PenStyle::Solid,
                     kLineWidth, Colour::Red);
}

// The level is the line's height above the start in units of the scale's dotted lines.
FigureTable TrendGraphFigureTable(const AppState& state) {
  const int drawCount =
      TrendDrawCount(state.history.TotalDraws(), state.ArchiveExtent, state.SelectedDraw);
  const std::vector<TrendPoint> points =
      TrendPoints(state.history.DrawArchive(), state.SelectedDraw, drawCount, state.TestedNumber);
  FigureTable table{{"number", "draw", "date", "drawn", "level"}, {}};
  for (int i = 0; i < drawCount; ++i) {
    const int index = state.SelectedDraw + i;
    const int y = points[i + 1].y;
    // Screen y grows downwards, so the subtraction makes a risen line positive: y 213 gives 7 /
    // 18, about 0.39.
    table.rows.push_back({std::to_string(state.TestedNumber), std::to_string(index),
                          DrawDateCell(state.history, index),
                          state.history.ArchiveDraw(index).Contains(state.TestedNumber) ? "1" : "0",
                          FixedText(static_cast<double>(kLevelY - y) / kGridSpacing, 2, 0)});
  }
  return table;
}

std::optional<FigureTable> TrendGraphWindow::Figures() {
  return TrendGraphFigureTable(State());
}

std::string TrendGraphDescription(const AppState& s) {
  // This guard comes before the draws and the date are looked up, so a start outside the archive
  // gives an empty text and no lookup.
  if (!IsTestableNumber(s.TestedNumber) || s.SelectedDraw < 0 ||
      s.SelectedDraw >= s.history.TotalDraws())
    return "";
  const int count = TrendDrawCount(s.history.TotalDraws(), s.ArchiveExtent, s.SelectedDraw);
  int drawn = 0;
  for (int i = s.SelectedDraw; i < s.SelectedDraw + count; ++i)
    if (s.history.ArchiveDraw(i).Contains(s.TestedNumber)) ++drawn;
  return "How the drawing frequency of number " + std::to_string(s.TestedNumber) +
         " developed over " + std::to_string(count) + " draws from " +
         SpokenDate(s.history, s.SelectedDraw) + ": drawn " + std::to_string(drawn) + " times.";
}

}  // namespace quintalis
