// How often each number was drawn from the first draw up to the selected draw, as bars that
// start at the lowest count and are scaled so the highest count reaches the chart's top.
// The window draws; the figures (counts, extremes, scale, axis ticks, bar tops) are pure.
#pragma once

#include <string>
#include <vector>

#include "history/draw.h"
#include "screens/count_chart.h"
#include "screens/figure_cells.h"
#include "shell/analyzer_window.h"

namespace quintalis {

struct ChartScale {
  int high = 1;  // largest count, at least 1
  int low = 0;   // smallest count; in thousands, rounded down to a whole thousand
  double s = 0;  // pixels per counted drawing, never below 0.1
  int step = 1;  // every step-th count value is labelled; in thousands, whole thousands
  // Labels of six digits do not fit the column between the frame and the ticks: the axis
  // is then labelled in whole thousands ("142k"), each label exactly its tick's count.
  bool inThousands = false;
  int labelWidth = 4;  // characters of a label in units, 5 once a label has five digits
};

// Labels from this value on are written in thousands.
inline constexpr int kThousandsFrom = 100'000;

// Counts the numbers of archive draws 0..lastIndex over the whole archive; the window asks
// the history, which answers the same from its checkpoints.
NumberCounts CountDrawings(const std::vector<Draw>& archive, int lastIndex);
// Extremes, pixels per drawing and label step. Equal counts are scaled as a spread of 1.
ChartScale ScaleOf(const NumberCounts& count);
// The text of an axis label, right-aligned in the scale's label width so that the column of
// values lines up, or "NNNNk" in thousands.
std::string AxisLabelText(int value, const ChartScale& scale);
// One tick per count above the lowest, up to 335 pixels above the base line.
std::vector<AxisTick> AxisTicks(const ChartScale& scale);
// y of the top of the bar of a number drawn `count` times; a bar of height 0 ends at 356.
int BarTop(int count, const ChartScale& scale);

// The figures of the screen as a table: number and its drawings up to the selected draw.
FigureTable FrequencyChartFigureTable(const AppState& state);

// The screen in words for screen readers, from the same figures its paint draws.
std::string FrequencyChartDescription(const AppState& state);

class FrequencyChartWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::FrequencyChart;
  FrequencyChartWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  std::optional<FigureTable> Figures() override;

 private:
  void DrawFixedTexts(Surface& surface);
  void DrawAxisLabels(Surface& surface, const ChartScale& scale);
  void DrawBars(Surface& surface, const NumberCounts& count, const ChartScale& scale);
};

}  // namespace quintalis
