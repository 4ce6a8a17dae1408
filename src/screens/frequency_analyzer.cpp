#include "screens/frequency_analyzer.h"

#include <algorithm>

#include "draw/number_text.h"
#include "history/windows.h"
#include "screens/count_scale.h"
#include "screens/screen_parts.h"

namespace quintalis {

namespace {

constexpr int kFullBarHeight = 331;  // the tallest bar, max - min drawings
constexpr int kTickLimit = 335;      // no tick at this height or above
constexpr int kZeroLevel = 355;      // y of the count min
constexpr int kTitleX = 500, kTitleY = 5;
constexpr int kLabelX = 8;
constexpr int kLabelRise = 8;  // a value's text stands 8 pixels above its tick
constexpr int kFootLabelY = 350;
constexpr int kLongTickX = 35, kShortTickX = 37, kTickEndX = 39;
constexpr int kGuideStartX = 41;  // dotted guide lines start just right of the vertical axis

const char* const kTitles[] = {
    "", "Past 208 Draws", "Past 104 Draws", "Past 52 Draws", "Past 26 Draws", "Past 13 Draws"};

void DrawTicks(Surface& surface, const FrequencyFigures& figures) {
  surface.SetTextColour(Colour::Navy);
  for (std::size_t k = 1; k <= figures.tickHeights.size(); ++k) {
    const int h = figures.tickHeights[k - 1];
    const int value = figures.min + static_cast<int>(k);
    const int y = kZeroLevel - h;
    if (value % figures.labelStep == 0) {
      surface.TextOut(kLabelX, y - kLabelRise, IntText(value, 3));
      surface.DrawLine(kLongTickX, y, kTickEndX, y, PenStyle::Solid, 1, Colour::Purple);
    } else {
      surface.DrawLine(kShortTickX, y, kTickEndX, y, PenStyle::Solid, 1, Colour::Purple);
    }
  }
  surface.TextOut(kLabelX, kFootLabelY, IntText(figures.min, 3));
}

// Right to left, so that each bar lies over the guide lines of the bars to its right.
void DrawBars(Surface& surface, const FrequencyFigures& figures) {
  for (int i = kHighestNumber; i >= kLowestNumber; --i) {
    const int top = BarTopOf((figures.counts[i] - figures.min) * figures.scale);
    DrawCountBar(surface, i, top, Colour::Purple, kGuideStartX, figures.counts[i] != figures.min);
  }
}

}  // namespace

FrequencyFigures ComputeFrequencyFigures(const DrawHistory& history, int windowChoice) {
  FrequencyFigures figures;
  for (int row = WindowStart[windowChoice]; row <= kRingSlots; ++row)
    for (Number v : history.RecentRow(row).numbers)
      if (v >= kLowestNumber && v <= kHighestNumber) ++figures.counts[v];
  figures.max = 1;
  figures.min = 32000;
  for (int i = kLowestNumber; i <= kHighestNumber; ++i) {
    figures.max = std::max(figures.max, figures.counts[i]);
    figures.min = std::min(figures.min, figures.counts[i]);
  }
  figures.scale = CountScale(figures.max, figures.min, kFullBarHeight);
  figures.labelStep = LabelStep(figures.scale);
  figures.tickHeights = TickHeights(figures.scale, kTickLimit);
  return figures;
}

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(Desktop& desktop, AnalyzerWindow& parent,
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

}  // namespace quintalis
