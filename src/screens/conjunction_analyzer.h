// How often the other numbers were drawn together with the tested number in the chosen window
// of recent draws; a left click on a number's column makes it the tested number. The screen's
// window (buttons, menu, paint, click) and the pure figures its paint charts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/draw_history.h"
#include "screens/count_chart.h"
#include "screens/figure_cells.h"
#include "shell/analyzer_window.h"

namespace quintalis {

struct ConjunctionFigures {
  NumberCounts counts{};  // drawings of 1..35 in the draws holding the tested number
  int drawn = 0;          // the window's draws holding the tested number
  int max = 1;            // extremes over the 34 other numbers; max never below 1
  int min = 0;
  int scale = 1;                 // pixels per drawing above min
  int labelStep = 1;             // values that are multiples of it are labelled
  std::vector<int> tickHeights;  // k * scale for k = 1, 2, ... below 360; value min + k
};

ConjunctionFigures ComputeConjunctionFigures(const DrawHistory& history, int windowChoice,
                                             int testedNumber);

// The number whose column holds the client point, or none outside the click area.
std::optional<int> ConjunctionNumberAt(int x, int y);

// The figures of the screen as a table: number and its drawings together with the tested number.
FigureTable ConjunctionAnalyzerFigureTable(const AppState& state);

// The screen in words for screen readers, from the same figures its paint draws.
std::string ConjunctionAnalyzerDescription(const AppState& state);

class ConjunctionAnalyzerWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::ConjunctionAnalyzer;
  ConjunctionAnalyzerWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  std::optional<FigureTable> Figures() override;
  void LeftButtonDown(int x, int y) override;
};

}  // namespace quintalis
