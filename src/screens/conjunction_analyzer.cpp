#include "screens/conjunction_analyzer.h"

#include <algorithm>

#include "draw/number_text.h"
#include "history/windows.h"
#include "screens/count_scale.h"
#include "screens/screen_parts.h"

namespace quintalis {

namespace {

constexpr int kFullBarHeight = 317;  // the tallest bar, max - min drawings
constexpr int kTickLimit = 360;      // heights considered for labels
constexpr int kLabelLimit = 340;     // labels only below this height
constexpr int kZeroLevel = 355;      // y of the count min
constexpr int kTitleX = 230, kHeaderY = 5;
constexpr int kLabelX = 8;
constexpr int kLabelRise = 8;  // a value's text stands 8 pixels above its tick
constexpr int kFootLabelY = 348;
constexpr int kTickStartX = 36, kTickEndX = 40;
constexpr int kGuideStartX = 44;

// The click area: the columns of numbers 1..35 above the buttons, 16 pixels each.
constexpr int kClickLeft = 60, kClickRight = 619, kClickTop = 31, kClickBottom = 392;
constexpr int kColumnWidth = 16;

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

// Only labelled values get a tick; the text colour is still purple from the header.
void DrawAxisLabels(Surface& surface, const ConjunctionFigures& figures) {
  for (std::size_t k = 1; k <= figures.tickHeights.size(); ++k) {
    const int h = figures.tickHeights[k - 1];
    const int value = figures.min + static_cast<int>(k);
    if (value % figures.labelStep != 0 || h >= kLabelLimit) continue;
    const int y = kZeroLevel - h;
    surface.TextOut(kLabelX, y - kLabelRise, IntText(value, 3));
    surface.DrawLine(kTickStartX, y, kTickEndX, y, PenStyle::Solid, 1, Colour::Purple);
  }
  surface.TextOut(kLabelX, kFootLabelY, IntText(figures.min, 3));
}

// Right to left, so that each bar lies over the guide lines of the bars to its right;
// the tested number's own column stays empty.
void DrawBars(Surface& surface, const ConjunctionFigures& figures, int testedNumber) {
  for (int i = kHighestNumber; i >= kLowestNumber; --i) {
    if (i == testedNumber) continue;
    const int top = BarTopOf((figures.counts[i] - figures.min) * figures.scale);
    DrawCountBar(surface, i, top, Colour::Navy, kGuideStartX, figures.counts[i] != figures.min);
  }
}

}  // namespace

ConjunctionFigures ComputeConjunctionFigures(const DrawHistory& history, int windowChoice,
                                             int testedNumber) {
  ConjunctionFigures figures;
  for (int row = WindowStart[windowChoice]; row <= kRingSlots; ++row) {
    const Draw& draw = history.RecentRow(row);
    if (!draw.Contains(testedNumber)) continue;
    for (Number v : draw.numbers)
      if (v >= kLowestNumber && v <= kHighestNumber) ++figures.counts[v];
  }
  figures.drawn = figures.counts[testedNumber];
  figures.max = 1;
  figures.min = 32000;
  for (int i = kLowestNumber; i <= kHighestNumber; ++i) {
    if (i == testedNumber) continue;
    figures.max = std::max(figures.max, figures.counts[i]);
    figures.min = std::min(figures.min, figures.counts[i]);
  }
  figures.scale = CountScale(figures.max, figures.min, kFullBarHeight);
  figures.labelStep = LabelStep(figures.scale);
  figures.tickHeights = TickHeights(figures.scale, kTickLimit);
  return figures;
}

std::optional<int> ConjunctionNumberAt(int x, int y) {
  if (x < kClickLeft || x > kClickRight || y < kClickTop || y > kClickBottom) return std::nullopt;
  return (x - kClickLeft) / kColumnWidth + 1;
}

ConjunctionAnalyzerWindow::ConjunctionAnalyzerWindow(Desktop& desktop, AnalyzerWindow& parent,
                                                     std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  State().ScreenState = kCode;
  AddButton(717, "208 Draws", 7, 395, 104, 40);
  AddButton(718, "104 Draws", 111, 395, 104, 40);
  AddButton(719, "52 Draws", 215, 395, 104, 40);
  AddButton(720, "26 Draws", 319, 395, 104, 40);
  AddButton(721, "13 Draws", 423, 395, 104, 40);
  AddButton(1013, "Exit", 527, 395, 105, 40);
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
  DrawHeader(surface, tested, figures.drawn);
  DrawAxisLabels(surface, figures);
  DrawBars(surface, figures, tested);
}

void ConjunctionAnalyzerWindow::LeftButtonDown(int x, int y) {
  const std::optional<int> number = ConjunctionNumberAt(x, y);
  if (!number) return;
  State().TestedNumber = *number;
  InvalidateDrawingArea();
}

}  // namespace quintalis
