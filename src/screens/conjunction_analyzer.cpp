/*
 * Charts how often each other number came up in the recent draws that hold the tested number. The
 * shared state supplies two inputs, WindowChoice and TestedNumber; a click changes the second and
 * asks for a repaint. ComputeConjunctionFigures turns them and the history into counts, extremes
 * and scale, and Paint, the figure table and the description each call it anew, so they cannot
 * drift apart. Both inputs serve as array indexes and must be in range before it is called.
 */
#include "screens/conjunction_analyzer.h"

#include "draw/number_text.h"
#include "history/windows.h"
#include "screens/count_chart.h"
#include "screens/description_text.h"
#include "screens/figure_cells.h"
#include "screens/screen_parts.h"

namespace quintalis {

namespace {

constexpr int kFullBarHeight = 317;  // the tallest bar, max - min drawings
constexpr int kTickLimit = 360;      // heights considered for labels
constexpr int kLabelLimit = 340;     // labels only below this height
constexpr int kTitleX = 230, kHeaderY = 5;
constexpr CountAxisLayout kAxis = {.labelX = 8,
                                   .labelWidth = 3,
                                   .longTickX = 36,
                                   .shortTickX = std::nullopt,  // only labelled values
                                   .tickEndX = 40,
                                   .footY = 348};
// Guide lines start four pixels right of the point where the axis ticks end.
constexpr int kGuideStartX = 44;

// The click area: the columns of numbers 1..35 above the buttons, 16 pixels each.
constexpr int kClickLeft = 60, kClickRight = 619, kClickTop = 31, kClickBottom = 392;
constexpr int kColumnWidth = 16;

// Indexed by WindowChoice 1..5; the empty entry 0 only keeps the numbering from 1.
const char* const kTitles[] = {
    "", "Past 208 Draws", "Past 104 Draws", "Past 52 Draws", "Past 26 Draws", "Past 13 Draws"};

void DrawHeader(Surface& surface, int testedNumber, int drawn) {
  surface.SetTextColour(Colour::Yellow);
  surface.TextOut(480, kHeaderY, IntText(testedNumber, 2));
  surface.TextOut(558, kHeaderY, IntText(drawn, 3));
  surface.SetTextColour(Colour::Purple);
  surface.TextOut(420, kHeaderY, "Number:");
  surface.TextOut(510, kHeaderY, "Drawn:");
  surface.TextOut(590, kHeaderY, drawn == 1 ? "Time" : "Times");
}

// Only labelled values below the label limit get a tick; the text colour is still purple
// from the header.
void DrawAxisLabels(Surface& surface, const ConjunctionFigures& figures) {
  // With counts from 3 to 43 the scale is 317 / 40 = 7 pixels and the label step 16 / 7 + 1 = 3,
  // so the values divisible by 3 are labelled, 21 pixels apart.
  std::vector<AxisTick> ticks = TicksAt(figures.tickHeights, figures.min, figures.labelStep);
  for (AxisTick& tick : ticks) tick.labelled = tick.labelled && tick.offset < kLabelLimit;
  DrawCountAxis(surface, ticks, figures.min, kAxis);
}

// Right to left, so that each bar lies over the guide lines of the bars to its right;
// the tested number's own column stays empty.
void DrawBars(Surface& surface, const ConjunctionFigures& figures, int testedNumber) {
  for (int i = kHighestNumber; i >= kLowestNumber; --i) {
    if (i == testedNumber) continue;
    // Heights are measured from the least count, not from zero, so a count equal to min has height
    // 0; the last argument is false for just those bars.
    const int top = BarTopOf((figures.counts[i] - figures.min) * figures.scale);
    DrawCountBar(surface, i, top, Colour::Navy, kGuideStartX, figures.counts[i] != figures.min);
  }
}

}  // namespace

// Counts all numbers of every draw in the window that holds testedNumber, then derives the chart's
// scale from the result. windowChoice is not checked here and must be a valid index of
// WindowStart.
ConjunctionFigures ComputeConjunctionFigures(const DrawHistory& history, int windowChoice,
                                             int testedNumber) {
  ConjunctionFigures figures;
  for (int row = WindowStart[windowChoice]; row <= kRingSlots; ++row) {
    const Draw& draw = history.RecentRow(row);
    if (draw.Contains(testedNumber)) CountNumbers(draw, figures.counts);
  }
  // Each counted draw holds the tested number, so with distinct numbers in a draw its own count is
  // the number of those draws.
  figures.drawn = figures.counts[testedNumber];
  // The tested number is left out because no other count can exceed its own; included, it would
  // set the maximum and flatten the other bars. If no draw holds it, all counts are 0, max stays
  // at 1 and min is 0, which gives a scale of 317 and a single tick.
  const CountExtremes extremes = ExtremesOf(figures.counts, testedNumber);
  figures.max = extremes.max;
  figures.min = extremes.min;
  figures.scale = CountScale(figures.max, figures.min, kFullBarHeight);
  figures.labelStep = LabelStep(figures.scale);
  figures.tickHeights = TickHeights(figures.scale, kTickLimit);
  return figures;
}

std::optional<int> ConjunctionNumberAt(int x, int y) {
  if (x < kClickLeft || x > kClickRight || y < kClickTop || y > kClickBottom) return std::nullopt;
  // The width is 35 * 16 = 560 pixels with both edges included: x = 60 gives number 1 and x = 619
  // gives 559 / 16 + 1 = 35.
  return (x - kClickLeft) / kColumnWidth + 1;
}

ConjunctionAnalyzerWindow::ConjunctionAnalyzerWindow(Desktop& desktop, AnalyzerWindow& parent,
                                                     std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  AddButton(cm208Draws, "208 Draws", 7, 395, 104, 40);
  AddButton(cm104Draws, "104 Draws", 111, 395, 104, 40);
  AddButton(cm52Draws, "52 Draws", 215, 395, 104, 40);
  AddButton(cm26Draws, "26 Draws", 319, 395, 104, 40);
  AddButton(cm13Draws, "13 Draws", 423, 395, 104, 40);
  AddButton(cmExit, "Exit", 527, 395, 105, 40);
  // Each opening starts with the 208-draw window, which also makes the choice a valid index before
  // the first paint. TestedNumber is left as the state has it.
  State().WindowChoice = 1;
  SetMenu("menu3");
}

void ConjunctionAnalyzerWindow::Paint(Surface& surface) {
  const int choice = State().WindowChoice;
  const int tested = State().TestedNumber;
  DrawOuterBox(surface);
  DrawHorizontalAxis(surface);
  DrawVerticalNumberLabels(
      surface, [tested](int n) { return n == tested ? Colour::Yellow : Colour::DarkRed; });
  DrawVerticalAxis(surface);
  surface.SetTextColour(Colour::DarkRed);
  surface.TextOut(kTitleX, kHeaderY, kTitles[choice]);
  const ConjunctionFigures figures = ComputeConjunctionFigures(State().history, choice, tested);
  // Swapping this with the axis labels would leave those in the title's dark red.
  DrawHeader(surface, tested, figures.drawn);
  DrawAxisLabels(surface, figures);
  DrawBars(surface, figures, tested);
}

void ConjunctionAnalyzerWindow::LeftButtonDown(int x, int y) {
  const std::optional<int> number = ConjunctionNumberAt(x, y);
  // A click outside the columns keeps the tested number and causes no repaint.
  if (!number) return;
  State().TestedNumber = *number;
  InvalidateDrawingArea();
}

FigureTable ConjunctionAnalyzerFigureTable(const AppState& state) {
  const ConjunctionFigures figures =
      ComputeConjunctionFigures(state.history, state.WindowChoice, state.TestedNumber);
  FigureTable table{{"number", "count with " + std::to_string(state.TestedNumber) + " " +
                                   WindowPhrase(state.WindowChoice)},
                    {}};
  // The tested number keeps its row here, though the chart leaves its column empty; its figure is
  // the number of draws that hold it.
  for (int n = kLowestNumber; n <= kHighestNumber; ++n)
    table.rows.push_back({std::to_string(n), std::to_string(figures.counts[n])});
  return table;
}

std::optional<FigureTable> ConjunctionAnalyzerWindow::Figures() {
  return ConjunctionAnalyzerFigureTable(State());
}

std::string ConjunctionAnalyzerDescription(const AppState& s) {
  // Checked before either value is used as an index; an unusable choice gives an empty
  // description.
  if (!IsRecentWindowChoice(s.WindowChoice) || !IsTestableNumber(s.TestedNumber)) return "";
  const ConjunctionFigures f = ComputeConjunctionFigures(s.history, s.WindowChoice, s.TestedNumber);
  const std::string n = std::to_string(s.TestedNumber);
  return "How often every other number was drawn together with number " + n + " in the last " +
         std::to_string(WindowLength[s.WindowChoice]) + " draws, " + std::to_string(f.drawn) +
         " of which hold " + n + ": " + CountListText(f.counts, s.TestedNumber) + ". " +
         ExtremesText(f.counts, s.TestedNumber);
}

}  // namespace quintalis
