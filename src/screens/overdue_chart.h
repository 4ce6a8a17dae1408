// The 'OVERDUE' rating of every number, 0 (HOT) to 10 (COLD), from the last 208 draws: a
// drawing rate weighted towards the latest of five disjoint periods, shifted so that the
// hottest number stands at zero. The screen's window (Exit, menu, paint) and its pure figures.
#pragma once

#include <array>
#include <string>

#include "history/draw_history.h"
#include "screens/figure_cells.h"
#include "shell/analyzer_window.h"

namespace quintalis {

struct OverdueFigures {
  PerNumber<double> scores{};   // shifted scores of 1..35, all >= 0
  double highest = 0;           // the largest shifted score (the lowest is 0)
  int scale = 1;                // pixels per unit of score
  double factor = 0.25;         // scale * 0.25: bars grow in steps of 4 pixels
  PerNumber<int> barHeights{};  // 4 * Trunc(score * factor), at most 328
};

OverdueFigures ComputeOverdueFigures(const DrawHistory& history);

// The figures of the screen as a table: number, shifted score and the rating its bar reaches.
FigureTable OverdueChartFigureTable(const AppState& state);

// The screen in words for screen readers, from the same figures its paint draws.
std::string OverdueChartDescription(const AppState& state);

class OverdueChartWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::OverdueChart;
  OverdueChartWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  std::optional<FigureTable> Figures() override;
};

}  // namespace quintalis
