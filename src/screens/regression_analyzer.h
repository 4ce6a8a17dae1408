// Least-squares trend of the tested number's drawings over the five recent windows: one row of
// figures per window (factor, correlation, squared correlation, frequency) and a chart of the
// draws that held the number with the five regression lines. The screen's window and its
// pure figures; the window keeps no data between paints.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "history/draw_history.h"
#include "screens/figure_cells.h"
#include "shell/analyzer_window.h"

namespace quintalis {

struct ChartLine {
  int x1, y1, x2, y2;
  friend bool operator==(const ChartLine&, const ChartLine&) = default;
};

// One window's fit of hit flag (1 when the row holds the number) against position 1..L.
struct RegressionRow {
  double slope = 0, intercept = 0;
  double hitRate = 0;
  std::optional<double> correlation;  // none when the hit flags do not vary
  std::string factorText;             // slope * 1000, 2 decimals, width 7
  std::string correlationText;        // r, 4 decimals, width 8, or dashes
  std::string squaredText;            // "{", r^2 in percent with 3 decimals in width 6, "%}"
  std::string frequencyText;          // hit rate in percent, 2 decimals, width 5, then "%"
  ChartLine line;                     // the regression line, ending at the window's baseline
};

struct RegressionFigures {
  std::array<bool, kRingSlots + 1> hits{};  // rows 1..208 holding the tested number
  std::array<RegressionRow, 6> rows{};      // windows 1..5; index 0 unused
};

RegressionFigures ComputeRegressionFigures(const DrawHistory& history, int testedNumber);

// The figures of the screen as a table: each window's factor, correlation, squared correlation and
// frequency as shown.
FigureTable RegressionAnalyzerFigureTable(const AppState& state);

// The screen in words for screen readers, from the same figures its paint draws.
std::string RegressionAnalyzerDescription(const AppState& state);

class RegressionAnalyzerWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::RegressionAnalyzer;
  RegressionAnalyzerWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  std::optional<FigureTable> Figures() override;
};

}  // namespace quintalis
