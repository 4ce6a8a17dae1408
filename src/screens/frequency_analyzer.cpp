/*
 * Counts how often each number came up in the chosen recent window and shows the result as a bar
 * chart, a table and a sentence. ComputeFrequencyFigures is the common source: Paint, the figure
 * table and the description each call it afresh with the WindowChoice held in the application
 * state, so they agree with one another. Paint draws the frame and axes first, then the ticks,
 * then the bars.
 */
#include "screens/frequency_analyzer.h"

#include "draw/number_text.h"
#include "history/windows.h"
#include "screens/count_chart.h"
#include "screens/description_text.h"
#include "screens/figure_cells.h"
#include "screens/screen_parts.h"

namespace quintalis {

namespace {

constexpr int kFullBarHeight = 331;  // the tallest bar, max - min drawings
constexpr int kTickLimit = 335;      // no tick at this height or above
constexpr int kTitleX = 500, kTitleY = 5;
constexpr CountAxisLayout kAxis = {
    .labelX = 8, .labelWidth = 3, .longTickX = 35, .shortTickX = 37, .tickEndX = 39, .footY = 350};
constexpr int kGuideStartX = 41;  // dotted guide lines start just right of the vertical axis

// Indexed directly by the window choice; the empty first entry keeps choices 1 to 5 lined up with
// their titles.
const char* const kTitles[] = {
    "", "Past 208 Draws", "Past 104 Draws", "Past 52 Draws", "Past 26 Draws", "Past 13 Draws"};

void DrawTicks(Surface& surface, const FrequencyFigures& figures) {
  surface.SetTextColour(Colour::Navy);
  DrawCountAxis(surface, TicksAt(figures.tickHeights, figures.min, figures.labelStep), figures.min,
                kAxis);
}

// Right to left, so that each bar lies over the guide lines of the bars to its right.
void DrawBars(Surface& surface, const FrequencyFigures& figures) {
  for (int i = kHighestNumber; i >= kLowestNumber; --i) {
    // Bars measure the excess over the least count, not the count itself: with min 20 and a scale
    // of 10, a count of 26 gives a bar 60 pixels high.
    const int top = BarTopOf((figures.counts[i] - figures.min) * figures.scale);
    // The last argument is false for a number drawn exactly min times, whose bar would have no
    // height.
    DrawCountBar(surface, i, top, Colour::Purple, kGuideStartX, figures.counts[i] != figures.min);
  }
}

}  // namespace

// The choice indexes WindowStart unchecked, so callers must pass a valid one. Counts add up row by
// row from the zeroed array, and the last row, kRingSlots, is included.
FrequencyFigures ComputeFrequencyFigures(const DrawHistory& history, int windowChoice) {
  FrequencyFigures figures;
  for (int row = WindowStart[windowChoice]; row <= kRingSlots; ++row)
    CountNumbers(history.RecentRow(row), figures.counts);
  const CountExtremes extremes = ExtremesOf(figures.counts);
  figures.max = extremes.max;
  figures.min = extremes.min;
  // The order matters from here: the scale needs both extremes, and the label step and tick
  // heights are derived from the scale.
  figures.scale = CountScale(figures.max, figures.min, kFullBarHeight);
  figures.labelStep = LabelStep(figures.scale);
  figures.tickHeights = TickHeights(figures.scale, kTickLimit);
  return figures;
}

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(Desktop& desktop, AnalyzerWindow& parent,
                                                 std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  AddButton(cm208Draws, "208 Draws", 7, 395, 104, 40);
  AddButton(cm104Draws, "104 Draws", 111, 395, 104, 40);
  AddButton(cm52Draws, "52 Draws", 215, 395, 104, 40);
  AddButton(cm26Draws, "26 Draws", 319, 395, 104, 40);
  AddButton(cm13Draws, "13 Draws", 423, 395, 104, 40);
  AddButton(cmExit, "Exit", 527, 395, 105, 40);
  // WindowChoice lives in the shared state and other screens set it too, so it is reset to the
  // 208-draw window here, before Paint uses it as an index.
  State().WindowChoice = 1;
  SetMenu("menu1");
}

void FrequencyAnalyzerWindow::Paint(Surface& surface) {
  const int choice = State().WindowChoice;
  DrawOuterBox(surface);
  DrawHorizontalAxis(surface);
  DrawVerticalNumberLabels(surface, [](int) { return Colour::Yellow; });
  DrawVerticalAxis(surface);
  surface.SetTextColour(Colour::DarkRed);
  surface.TextOut(kTitleX, kTitleY, kTitles[choice]);
  const FrequencyFigures figures = ComputeFrequencyFigures(State().history, choice);
  DrawTicks(surface, figures);
  DrawBars(surface, figures);
}

FigureTable FrequencyAnalyzerFigureTable(const AppState& state) {
  const FrequencyFigures figures = ComputeFrequencyFigures(state.history, state.WindowChoice);
  // The table gives full counts, whereas the bars show only what lies above the least count.
  FigureTable table{{"number", "count " + WindowPhrase(state.WindowChoice)}, {}};
  for (int n = kLowestNumber; n <= kHighestNumber; ++n)
    table.rows.push_back({std::to_string(n), std::to_string(figures.counts[n])});
  return table;
}

std::optional<FigureTable> FrequencyAnalyzerWindow::Figures() {
  return FrequencyAnalyzerFigureTable(State());
}

std::string FrequencyAnalyzerDescription(const AppState& s) {
  // Any choice that is not a recent window gives an empty description, and the test has to come
  // before the choice is used to index WindowStart and WindowLength.
  if (!IsRecentWindowChoice(s.WindowChoice)) return "";
  const FrequencyFigures f = ComputeFrequencyFigures(s.history, s.WindowChoice);
  return "How often each number was drawn in the last " +
         std::to_string(WindowLength[s.WindowChoice]) + " draws: " + CountListText(f.counts) +
         ". " + ExtremesText(f.counts);
}

}  // namespace quintalis
