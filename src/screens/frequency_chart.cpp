#include "screens/frequency_chart.h"

#include <algorithm>

#include "draw/number_text.h"
#include "history/number_count_index.h"
#include "screens/description_text.h"
#include "screens/screen_parts.h"

namespace quintalis {

namespace {
constexpr double kFullRange = 331;  // pixels from the lowest to the highest count
constexpr double kLowestScale = 0.1;
constexpr int kLabelDistance = 16;  // smallest distance between two axis labels
constexpr int kTickAreaTop = 335;   // ticks end this many pixels above the base line
constexpr int kTickLoopEnd = 350;
constexpr CountAxisLayout kAxis = {.labelX = 3,
                                   .labelWidth = 4,
                                   .longTickX = 35,
                                   .shortTickX = 37,
                                   .tickEndX = 39,
                                   .footY = kBarBaseY};
constexpr int kGuideX = 41;
constexpr int kThousand = 1000;
constexpr int kFiveDigits = 10'000;
}  // namespace

NumberCounts CountDrawings(const std::vector<Draw>& archive, int lastIndex) {
  NumberCounts count{};
  TallyDraws(archive, 0, std::min(lastIndex + 1, static_cast<int>(archive.size())), count);
  return count;
}

namespace {
// Pixels per drawing and label step for the counts from `low` to `high`.
void Spread(ChartScale& scale) {
  // With every count equal the spread would be 0: scale it as 1, all bars are stubs.
  const int spread = std::max(scale.high - scale.low, 1);
  scale.s = std::max(kFullRange / spread, kLowestScale);
  scale.step = static_cast<int>(kLabelDistance / scale.s) + 1;
  if (scale.inThousands) scale.step = (scale.step + kThousand - 1) / kThousand * kThousand;
}

// The largest value the axis writes: the ticks go on above the largest count.
int LargestLabel(const ChartScale& scale) {
  int largest = scale.low;
  for (const AxisTick& tick : AxisTicks(scale))
    if (tick.labelled) largest = tick.value;
  return largest;
}
}  // namespace

ChartScale ScaleOf(const NumberCounts& count) {
  ChartScale scale;
  const CountExtremes extremes = ExtremesOf(count);
  scale.high = extremes.max;
  scale.low = extremes.min;
  Spread(scale);
  if (LargestLabel(scale) >= kThousandsFrom) {
    scale.inThousands = true;
    // The foot is a whole thousand, so that it and every label can be written exactly.
    scale.low = scale.low / kThousand * kThousand;
    Spread(scale);
  } else if (LargestLabel(scale) >= kFiveDigits) {
    scale.labelWidth = kAxis.labelWidth + 1;
  }
  return scale;
}

std::string AxisLabelText(int value, const ChartScale& scale) {
  if (scale.inThousands) return IntText(value / kThousand, kAxis.labelWidth).append(1, 'k');
  return IntText(value, scale.labelWidth);
}

std::vector<AxisTick> AxisTicks(const ChartScale& scale) {
  std::vector<AxisTick> ticks;
  double acc = 0;
  int offset = 0;
  int v = scale.low;
  while (offset + scale.s < kTickLoopEnd) {
    acc += scale.s;
    offset = static_cast<int>(acc);
    ++v;
    if (offset < kTickAreaTop) ticks.push_back({offset, v, v % scale.step == 0});
  }
  return ticks;
}

int BarTop(int count, const ChartScale& scale) {
  return BarTopOf(static_cast<int>((count - scale.low) * scale.s));
}

FrequencyChartWindow::FrequencyChartWindow(Desktop& desktop, AnalyzerWindow& parent,
                                           std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  AddButton(cmExitView, "Exit", 403, 396, 230, 40);

  SetMenu("menu_1");
}

void FrequencyChartWindow::Paint(Surface& surface) {
  DrawOuterBox(surface);
  DrawHorizontalAxis(surface);
  DrawVerticalNumberLabels(surface, [](int) { return Colour::Yellow; });
  DrawFixedTexts(surface);
  DrawVerticalAxis(surface);

  surface.SetTextColour(Colour::Purple);
  const NumberCounts count = State().history.CountsThrough(State().SelectedDraw);
  const ChartScale scale = ScaleOf(count);
  DrawAxisLabels(surface, scale);
  DrawBars(surface, count, scale);
}

void FrequencyChartWindow::DrawFixedTexts(Surface& surface) {
  surface.SetTextColour(Colour::Navy);
  surface.TextOut(50, 5, "Number of Times Numbers Drawn");
  surface.TextOut(5, 395, "From:");
  surface.TextOut(22, 415, "To:");
  surface.SetTextColour(Colour::Blue);
  surface.TextOut(51, 395, "Saturday April 11, 1992");
  surface.TextOut(51, 415, State().SelectedDateCountText());
}

void FrequencyChartWindow::DrawAxisLabels(Surface& surface, const ChartScale& scale) {
  DrawCountAxis(surface, AxisTicks(scale), scale.low, kAxis,
                [&scale](int value) { return AxisLabelText(value, scale); });
}

// Right to left, so that each bar lies on top of the guide lines of the numbers to its right.
void FrequencyChartWindow::DrawBars(Surface& surface, const NumberCounts& count,
                                    const ChartScale& scale) {
  for (int n = kHighestNumber; n >= kLowestNumber; --n) {
    DrawCountBar(surface, n, BarTop(count[n], scale), Colour::Purple, kGuideX,
                 count[n] != scale.low);
  }
}

FigureTable FrequencyChartFigureTable(const AppState& state) {
  const NumberCounts count = state.history.CountsThrough(state.SelectedDraw);
  FigureTable table{{"number", "count to " + DrawDateCell(state.history, state.SelectedDraw)}, {}};
  for (int n = kLowestNumber; n <= kHighestNumber; ++n)
    table.rows.push_back({std::to_string(n), std::to_string(count[n])});
  return table;
}

std::optional<FigureTable> FrequencyChartWindow::Figures() {
  return FrequencyChartFigureTable(State());
}

std::string FrequencyChartDescription(const AppState& s) {
  if (s.SelectedDraw < 0 || s.SelectedDraw >= s.history.TotalDraws()) return "";
  const NumberCounts counts = CountDrawings(s.history.DrawArchive(), s.SelectedDraw);
  return "How often each number was drawn from the first draw up to " +
         SpokenDate(s.history, s.SelectedDraw) + ": " + CountListText(counts) + ". " +
         ExtremesText(counts);
}

}  // namespace quintalis
