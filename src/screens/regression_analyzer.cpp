/*
 * Fits a straight line to whether the tested number was drawn, over five windows of recent draws,
 * and gives the result as a chart, a table and sentences. ComputeRegressionFigures marks the rows
 * that hold the number, then FitWindow turns the marks into one row of formatted texts and line
 * ends per window. Paint, the table and the description each recompute these figures from the
 * application state, so nothing is cached between them. The texts get their width in FitWindow,
 * and it must match the character counts in DrawWindowRow.
 */
#include "screens/regression_analyzer.h"

#include <cmath>

#include "draw/number_text.h"
#include "history/windows.h"
#include "screens/description_text.h"
#include "screens/screen_parts.h"

namespace quintalis {

namespace {

constexpr int kWindows = 5;
constexpr int kHitHeight = 270;  // pixels per unit of the hit flag
constexpr int kHitBottom = 365, kHitTop = kHitBottom - kHitHeight;
constexpr int kTickTop = 368, kTickBottom = 371;
// One pixel left of the newest draw's row at x 630; the five lines share this right end.
constexpr int kLineEndX = 629;
constexpr int kRowPitch = 15, kRowTop = 3;  // text row of window w at 15 w + 3
constexpr int kBaselineOrigin = 365, kBaselinePitch = 34;

struct WindowStyle {
  const char* label;
  Colour colour;
};
// Indexed by window number, so the blank entry 0 keeps window 1 at index 1.
const WindowStyle kWindowStyles[] = {{"", Colour::Black},
                                     {"Past 208 Draws", Colour::Blue},
                                     {"Past 104 Draws", Colour::DarkGreen},
                                     {"Past 52 Draws", Colour::DarkGrey},
                                     {"Past 26 Draws", Colour::Red},
                                     {"Past 13 Draws", Colour::Magenta}};

constexpr int RowX(int row) {
  return 3 * row + 6;
}  // 9 for the oldest draw, 630 the latest
constexpr int TextRowY(int window) {
  return kRowPitch * window + kRowTop;
}
// Window 1 has its baseline at y 297 and window 5 at y 161, which keeps the right ends of the
// lines apart.
constexpr int BaselineY(int window) {
  return kBaselineOrigin - kBaselinePitch * (window + 1);
}

// The length test comes first because the subtraction is unsigned: a text longer than `width`
// would wrap to a huge count of blanks. Such a text is returned unchanged.
std::string RightAligned(const std::string& text, int width) {
  return std::string(text.size() < static_cast<std::size_t>(width) ? width - text.size() : 0, ' ') +
         text;
}

// Ordinary least squares over positions 1..length, oldest first, in two passes because the sums of
// deviations need both means. Example: a 13-draw window with its only hit at position 13 has means
// 7 and 1/13, sxy 6 and sxx 182, so the slope is 0.03297 and the intercept -0.1538.
RegressionRow FitWindow(const RegressionFigures& figures, int window) {
  const int s = WindowStart[window];
  const int length = WindowLength[window];
  double positionSum = 0, hitSum = 0;
  for (int k = 1; k <= length; ++k) {
    positionSum += k;
    hitSum += figures.hits[s + k - 1] ? 1 : 0;
  }
  const double mx = positionSum / length;
  const double my = hitSum / length;
  double sxy = 0, sxx = 0, syy = 0;
  for (int k = 1; k <= length; ++k) {
    const double h = figures.hits[s + k - 1] ? 1 : 0;
    sxy += (k - mx) * (h - my);
    sxx += (k - mx) * (k - mx);
    syy += (h - my) * (h - my);
  }
  RegressionRow row;
  row.slope = sxy / sxx;
  row.intercept = my - row.slope * mx;
  row.hitRate = my;
  const double sx = std::sqrt(sxx / length);
  const double sy = std::sqrt(syy / length);
  // With the number in no draw of the window, or in each one, the mean is exactly 0 or 1 and sy is
  // exactly 0. The correlation then stays empty instead of becoming 0 / 0, and the texts below
  // show dashes.
  if (sy != 0) row.correlation = sxy / length / sx / sy;

  const double end = length * row.slope + row.intercept;
  row.factorText = FixedText((end - row.intercept) / length * 1000, 2, 7);
  row.correlationText =
      row.correlation ? FixedText(*row.correlation, 4, 8) : RightAligned("--.---", 8);
  row.squaredText = "{" +
                    (row.correlation ? FixedText(*row.correlation * *row.correlation * 100, 3, 6)
                                     : RightAligned("--.---", 6)) +
                    "%}";
  row.frequencyText = FixedText(my * 100, 2, 5) + "%";
  // Truncation toward zero: -23.08 becomes -23.
  const int y0 = static_cast<int>(kHitHeight * row.intercept);
  const int y1 = static_cast<int>(kHitHeight * end);
  const int baseline = BaselineY(window);
  // Only the rise is drawn to scale; the right end is pinned to the baseline. In the 13-draw
  // example y0 is -41 and y1 is 74, so the line runs from y 161 + 115 = 276 up to 161: a rising
  // trend climbs to the right, as y grows downwards.
  row.line = {RowX(s), baseline + y1 - y0, kLineEndX, baseline};
  return row;
}

void DrawFixedTexts(Surface& surface, int testedNumber) {
  surface.SetTextColour(Colour::DarkRed);
  surface.TextOut(230, 375, "Frequency and Regression Chart");
  surface.SetTextColour(Colour::Navy);
  surface.TextOut(10, 3, "Tested Draws");
  surface.TextOut(7, 375, "<-208 Draws Back");
  surface.TextOut(569, 375, "Present->");
  surface.TextOut(500, 3, "Tested Number:");
  surface.SetTextColour(Colour::Yellow);
  surface.TextOut(610, 3, IntText(testedNumber, 2));
}

void DrawPositionsAndHits(Surface& surface, const RegressionFigures& figures) {
  for (int n = 1; n <= kRingSlots; ++n)
    surface.DrawLine(RowX(n), kTickTop, RowX(n), kTickBottom, PenStyle::Solid, 2, Colour::Navy);
  // Rows are 3 pixels apart and the pen is 2 wide, so hits in neighbouring draws stay separate
  // strokes.
  for (int n = 1; n <= kRingSlots; ++n)
    if (figures.hits[n])
      surface.DrawLine(RowX(n), kHitBottom, RowX(n), kHitTop, PenStyle::Solid, 2, Colour::Purple);
}

// The factor's field is drawn after the label, so where the two meet the number lies on top.
void DrawWindowRow(Surface& surface, const RegressionRow& row, int window) {
  const WindowStyle& style = kWindowStyles[window];
  const int y = TextRowY(window);
  surface.SetTextColour(style.colour);
  surface.TextOut(10, y, style.label);
  surface.TextOut(280, y, "Cor=");
  surface.TextOut(310, y, row.correlationText, 8);
  surface.TextOut(370, y, row.squaredText, 9);
  surface.TextOut(130, y, "Reg.Factor=");
  surface.TextOut(205, y, row.factorText, 7);
  surface.TextOut(470, y, "Freq=");
  surface.TextOut(510, y, row.frequencyText, 6);  // 100 % loses its "%"
  // A constant, the same in each row; it does not follow from the hits.
  surface.TextOut(570, y, "{14.29%}", 8);
  surface.DrawLine(row.line.x1, row.line.y1, row.line.x2, row.line.y2, PenStyle::Solid, 3,
                   style.colour);
}

}  // namespace

RegressionFigures ComputeRegressionFigures(const DrawHistory& history, int testedNumber) {
  RegressionFigures figures;
  for (int n = 1; n <= kRingSlots; ++n)
    figures.hits[n] = history.RecentRow(n).Contains(testedNumber);
  // FitWindow reads `hits`, so the loop above must have filled it for the whole ring first.
  for (int w = 1; w <= kWindows; ++w) figures.rows[w] = FitWindow(figures, w);
  return figures;
}

RegressionAnalyzerWindow::RegressionAnalyzerWindow(Desktop& desktop, AnalyzerWindow& parent,
                                                   std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  AddButton(cmNumberDown, "Number DOWN", 7, 395, 208, 40);
  AddButton(cmNumberUp, "Number UP", 215, 395, 208, 40);
  AddButton(cmExit, "Exit", 423, 395, 209, 40);
  // This resets the choice in the shared state, which other screens read too. The figures here
  // ignore it, as the five windows are shown together.
  State().WindowChoice = 1;
  SetMenu("menu2");
}

void RegressionAnalyzerWindow::Paint(Surface& surface) {
  const int tested = State().TestedNumber;
  // The filled box wipes the earlier picture, so it has to come first. The regression lines come
  // last and lie over the purple hit strokes.
  DrawOuterBox(surface);
  DrawFixedTexts(surface, tested);
  const RegressionFigures figures = ComputeRegressionFigures(State().history, tested);
  DrawPositionsAndHits(surface, figures);
  for (int w = 1; w <= kWindows; ++w) DrawWindowRow(surface, figures.rows[w], w);
}

FigureTable RegressionAnalyzerFigureTable(const AppState& state) {
  const RegressionFigures figures = ComputeRegressionFigures(state.history, state.TestedNumber);
  FigureTable table{
      {"number", "window", "factor", "correlation", "squared correlation", "frequency"}, {}};
  for (int w = 1; w <= kWindows; ++w) {
    const RegressionRow& row = figures.rows[w];
    // "{21.429%}" becomes "21.429%"; this relies on FitWindow putting exactly one brace at each
    // end.
    const std::string squared = row.squaredText.substr(1, row.squaredText.size() - 2);  // no {}
    table.rows.push_back({std::to_string(state.TestedNumber), kWindowStyles[w].label,
                          TrimmedCell(row.factorText), TrimmedCell(row.correlationText),
                          TrimmedCell(squared), TrimmedCell(row.frequencyText)});
  }
  return table;
}

std::optional<FigureTable> RegressionAnalyzerWindow::Figures() {
  return RegressionAnalyzerFigureTable(State());
}

std::string RegressionAnalyzerDescription(const AppState& s) {
  // A number that cannot be tested gives an empty text, before any figures are computed.
  if (!IsTestableNumber(s.TestedNumber)) return "";
  const RegressionFigures f = ComputeRegressionFigures(s.history, s.TestedNumber);
  std::string text = "Whether number " + std::to_string(s.TestedNumber) +
                     " is drawn more or less often, by least-squares regression.";
  for (int w = 1; w <= 5; ++w) {
    const RegressionRow& row = f.rows[w];
    text += " Last " + std::to_string(WindowLength[w]) + " draws: factor " +
            TrimmedCell(row.factorText) + ", correlation " +
            (row.correlation ? TrimmedCell(row.correlationText) : std::string("none")) +
            ", drawn in " + TrimmedCell(row.frequencyText) + " of them.";
  }
  return text;
}

}  // namespace quintalis
