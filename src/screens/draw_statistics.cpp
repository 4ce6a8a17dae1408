/*
 * Paints one measure of the draws as paired bars with a table under them, and words the same
 * figures for screen readers. The chosen measure and window live in the shared AppState; the
 * constructor resets both. Each paint computes one MeasureFigures from them and hands it to the
 * drawing helpers, so title, bars, table and note agree. The helpers keep nothing between paints
 * and place everything by the fixed pixel layout below.
 */
#include "screens/draw_statistics.h"

#include <algorithm>
#include <cmath>

#include "draw/number_text.h"
#include "screens/description_text.h"
#include "screens/draw_statistics_figures.h"
#include "screens/screen_parts.h"

namespace quintalis {

namespace {
// Text widths are worked out as characters times this pitch and not asked of the surface, so a
// font of another pitch would spoil the centring and right alignment.
constexpr int kCharWidth = 6;  // the screen font's pitch
constexpr int kTitleX = 12, kTitleY = 8, kTitleRight = 628;

// The chart: pairs of bars standing on kBaseY, the tallest kChartHeight high.
constexpr int kAxisX = 40, kChartLeft = 44, kChartRight = 628;
constexpr int kChartTopY = 30, kBaseY = 196, kChartHeight = 150;
constexpr int kValueLabelY = 202;
constexpr int kCountLabelX = 12, kCountLabelWidth = 4;
constexpr int kMostTicks = 5;

// The figures: blocks of three rows (value, observed, expected) under the chart.
constexpr int kTableY = 224, kRowPitch = 16, kBlockGap = 6;
constexpr int kTableLabelWidth = 9, kCellsX = kTitleX + kTableLabelWidth * kCharWidth;
constexpr int kLeastCellWidth = 5;
// Two blocks of figures take the rows from 224 up to 326 (twice 3 * 16 + 6, less the last gap),
// just above this line; a third block would run into the note.
constexpr int kNoteY = 330;

// Measure buttons above the window buttons: "Odd" .. "Repeats".
constexpr const char* kMeasureCaptions[stats::kMeasures] = {
    "Odd", "Low", "Sum", "Consecutive", "Decades", "Last Digits", "Largest Gap", "Repeats"};
constexpr int kMeasureButtonsY = 352, kMeasureButtonHeight = 38, kMeasureButtonWidth = 78;

// 1, 2, 5, 10, 20, 50 ...: the least step that needs at most kMostTicks ticks up to `top`.
int TickStep(double top) {
  // For a top of 31 the quotients are 31, 15.5, 6.2 and then 3.1 at step 10, which gives ticks at
  // 0, 10, 20 and 30.
  for (int step = 1;; step *= 10)
    for (int factor : {1, 2, 5})
      if (top / (step * factor) <= kMostTicks) return step * factor;
}

void DrawTitle(Surface& surface, const MeasureFigures& f) {
  surface.SetTextColour(Colour::Navy);
  surface.TextOut(kTitleX, kTitleY, stats::MeasureTitle(f.measure));
  const std::string window = StatWindowTitle(f.window, f.windowDraws);
  surface.SetTextColour(Colour::DarkRed);
  // Right-aligned: "Past 208 Draws" is 14 characters, 84 pixels, so it starts at 628 - 84 = 544.
  surface.TextOut(kTitleRight - static_cast<int>(window.size()) * kCharWidth, kTitleY, window);
}

void DrawCountAxis(Surface& surface, double top, double scale) {
  surface.DrawLine(kAxisX, kChartTopY - 4, kAxisX, kBaseY + 1, PenStyle::Solid, 3,
                   Colour::DarkGreen);
  surface.DrawLine(kAxisX - 2, kBaseY + 2, kChartRight + 2, kBaseY + 2, PenStyle::Solid, 3,
                   Colour::DarkGreen);
  surface.SetTextColour(Colour::Navy);
  const int step = TickStep(top);
  for (int value = 0; value <= top; value += step) {
    // Uses the same scale and truncation as the bars, so a bar of a tick's value ends level with
    // the tick. With a top of 31, the value 30 stands 145 pixels high, at y = 51.
    const int y = kBaseY - static_cast<int>(value * scale);
    surface.DrawLine(kAxisX - 5, y, kAxisX - 1, y, PenStyle::Solid, 1, Colour::Purple);
    surface.TextOut(kCountLabelX, y - 7, IntText(value, kCountLabelWidth));
  }
}

// Each value's pair: the observed draws as a filled purple bar, the expected as an open navy
// bar to its right, the value centred under the pair.
void DrawBars(Surface& surface, const MeasureFigures& f) {
  const int cells = static_cast<int>(f.labels.size());
  // Starting at 1 keeps the scale finite when the observed and expected draws are all 0, as for an
  // empty history.
  double top = 1.0;
  for (int c = 0; c < cells; ++c)
    top = std::max({top, static_cast<double>(f.observed[c]), f.expected[c]});
  const double scale = kChartHeight / top;
  DrawCountAxis(surface, top, scale);
  // Needs at least one value, since the chart's 584 pixels are divided by their number. Six values
  // get slots of 97 pixels and bars of 24, the upper limit; twenty get 29 and 9.
  const int slot = (kChartRight - kChartLeft) / cells;
  const int width = std::clamp(slot / 3, 3, 24);
  // When a bin's name ("100-109") is too wide for its slot, every bin is named by its first
  // value; the table below gives them in full.
  const bool firstValues = std::any_of(f.labels.begin(), f.labels.end(), [&](const std::string& l) {
    // "100-109" takes 42 pixels, so it needs a slot of at least 44.
    return static_cast<int>(l.size()) * kCharWidth > slot - 2;
  });
  for (int c = 0; c < cells; ++c) {
    const int left = kChartLeft + slot * c;
    const int middle = left + slot / 2;
    // The filled bar is one thick line, so this x is its middle: half a width left of the slot's
    // centre, which leaves the right side to the open bar.
    const int observedX = middle - width / 2 - 1;
    const int observedTop = kBaseY - static_cast<int>(f.observed[c] * scale);
    if (f.observed[c] > 0)
      surface.DrawLine(observedX, kBaseY, observedX, observedTop, PenStyle::Solid, width,
                       Colour::Purple);
    const int expectedTop = kBaseY - static_cast<int>(f.expected[c] * scale);
    surface.DrawFrame(middle + 1, expectedTop, middle + width, kBaseY, 1, Colour::Navy);
    std::string label = f.labels[c];
    // "100-109" becomes "100"; for a name without a dash find returns npos and substr keeps it
    // whole.
    if (firstValues) label = label.substr(0, label.find('-'));
    surface.SetTextColour(Colour::Navy);
    const int labelWidth = static_cast<int>(label.size()) * kCharWidth;
    surface.TextOut(middle - labelWidth / 2, kValueLabelY, label);
  }
}

// The figures as rows of cells, as many blocks as the values need.
void DrawFigures(Surface& surface, const MeasureFigures& f) {
  const int cells = static_cast<int>(f.labels.size());
  std::vector<std::string> observed, expected;
  size_t longest = 0;
  for (int c = 0; c < cells; ++c) {
    observed.push_back(IntText(f.observed[c], 0));
    expected.push_back(FixedText(f.expected[c], 1, 0));
    longest =
        std::max({longest, f.labels[c].size(), observed.back().size(), expected.back().size()});
  }
  // One width serves all three rows and every block, so the columns line up, and the extra
  // character keeps neighbours apart. A longest text of 7 gives cells of 8 characters, 48 pixels,
  // and 562 / 48 = 11 values to a block.
  const int cellWidth = std::max(kLeastCellWidth, static_cast<int>(longest) + 1);
  const int perBlock = (kTitleRight - kCellsX) / (cellWidth * kCharWidth);
  struct Row {
    const char* label;
    Colour colour;
    // A reference, not a copy: the vectors must outlive the rows built from them.
    const std::vector<std::string>& cells;
  };
  const Row rows[] = {{"Value", Colour::Navy, f.labels},
                      {"Observed", Colour::Purple, observed},
                      {"Expected", Colour::Blue, expected}};
  int y = kTableY;
  // With 11 to a block, 13 values make one block of 11 and one of 2.
  for (int first = 0; first < cells; first += perBlock) {
    const int last = std::min(cells, first + perBlock);
    for (const Row& row : rows) {
      std::string text;
      for (int c = first; c < last; ++c)
        text += std::string(cellWidth - std::min<size_t>(cellWidth, row.cells[c].size()), ' ') +
                row.cells[c];
      surface.SetTextColour(row.colour);
      surface.TextOut(kTitleX, y, PadRight(row.label, kTableLabelWidth));
      surface.TextOut(kCellsX, y, text);
      y += kRowPitch;
    }
    y += kBlockGap;
  }
}

void DrawNote(Surface& surface, const MeasureFigures& f) {
  surface.SetTextColour(Colour::DarkGrey);
  std::string note = "Expected: the exact chance over all 324,632 possible draws times the ";
  // Repeats compares a draw with the one before it, so its expected figures are scaled by the
  // draws that have a predecessor, not by the window's size.
  note += f.measure == stats::Measure::Repeats ? "pairs of draws." : "draws.";
  surface.TextOut(kTitleX, kNoteY, note);
}
}  // namespace

std::string DrawStatisticsDescription(const AppState& s) {
  // The stored measure is used as an index into kAllMeasures, so it is clamped here and in Paint
  // alike; both then fall back to the same measure.
  const int measure = std::clamp(s.StatisticsMeasure, 0, stats::kMeasures - 1);
  const MeasureFigures f = ComputeMeasureFigures(s.history, stats::kAllMeasures[measure],
                                                 StatWindowOfChoice(s.WindowChoice));
  std::string text = std::string(stats::MeasureTitle(f.measure)) + " over " +
                     StatWindowTitle(f.window, f.windowDraws) + ", observed against expected:";
  for (size_t c = 0; c < f.labels.size(); ++c)
    text += (c == 0 ? " " : ", ") + f.labels[c] + ": " + std::to_string(f.observed[c]) +
            " against " + DecimalText(f.expected[c], 1);
  return text + ".";
}

DrawStatisticsWindow::DrawStatisticsWindow(Desktop& desktop, AnalyzerWindow& parent,
                                           std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  // These fields are shared application state, so they are set here to keep an earlier choice from
  // carrying over into a newly opened screen.
  State().WindowChoice = kAllDrawsChoice;
  State().StatisticsMeasure = 0;
  // The command ids must run on from cmMeasureOdd in the order of kMeasureCaptions. The last
  // button is one pixel wider, so it ends at 553 + 79 = 632, flush with "Exit" below it.
  for (int m = 0; m < stats::kMeasures; ++m)
    AddButton(cmMeasureOdd + m, kMeasureCaptions[m], 7 + kMeasureButtonWidth * m, kMeasureButtonsY,
              kMeasureButtonWidth + (m + 1 == stats::kMeasures ? 1 : 0), kMeasureButtonHeight);
  for (const ButtonPlace& b : kStatisticsWindowButtons)
    AddButton(b.id, b.caption, b.x, b.y, b.width, b.height);
  SetMenu("menu_stats");
}

void DrawStatisticsWindow::Paint(Surface& surface) {
  const int measure = std::clamp(State().StatisticsMeasure, 0, stats::kMeasures - 1);
  const MeasureFigures figures = ComputeMeasureFigures(
      State().history, stats::kAllMeasures[measure], StatWindowOfChoice(State().WindowChoice));
  DrawOuterBox(surface);
  DrawTitle(surface, figures);
  DrawBars(surface, figures);
  DrawFigures(surface, figures);
  DrawNote(surface, figures);
}

// Independent of the measure and window chosen on the screen.
std::optional<FigureTable> DrawStatisticsWindow::Figures() {
  return DrawStatisticsTable(State().history);
}

}  // namespace quintalis
