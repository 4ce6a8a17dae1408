// How often each number was drawn in the chosen window of recent draws, as bars above the
// least drawn number's count. The screen's window (buttons, menu, paint) and the pure figures
// its paint charts; the window keeps no data between paints.
#pragma once

#include <string>
#include <vector>

#include "history/draw_history.h"
#include "screens/count_chart.h"
#include "screens/figure_cells.h"
#include "shell/analyzer_window.h"

namespace quintalis {

struct FrequencyFigures {
  NumberCounts counts{};  // drawings of number 1..35 in the window
  int max = 1;            // never below 1
  int min = 0;
  int scale = 1;                 // pixels per drawing above min
  int labelStep = 1;             // values that are multiples of it get a labelled tick
  std::vector<int> tickHeights;  // k * scale for k = 1, 2, ... below 335; tick k is value min + k
};

// The counts over recent rows WindowStart[windowChoice]..208 and the chart's scale.
FrequencyFigures ComputeFrequencyFigures(const DrawHistory& history, int windowChoice);

// The figures of the screen as a table: number and count in the chosen window.
FigureTable FrequencyAnalyzerFigureTable(const AppState& state);

// The screen in words for screen readers, from the same figures its paint draws.
std::string FrequencyAnalyzerDescription(const AppState& state);

class FrequencyAnalyzerWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::FrequencyAnalyzer;
  FrequencyAnalyzerWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  std::optional<FigureTable> Figures() override;
};

}  // namespace quintalis
