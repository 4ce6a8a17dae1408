// Check Numbers: the user picks up to five numbers on the grid of numbers and sees how the
// set would have done against the history (the figures of screens/check_figures.h). The
// window draws and maps clicks; "Clear" and "Use Random Set" are shared commands.
#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace quintalis {

// The number 1..35 whose cell (or the gap to its right or below) holds (x, y), or 0.
int CheckGridNumberAt(int x, int y);

class CheckNumbersWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::CheckNumbers;
  CheckNumbersWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  // A click on a number picks it or drops it (a sixth number is not taken).
  void LeftButtonDown(int x, int y) override;
  // The count table as the panel shows it: a row per window and match level.
  std::optional<FigureTable> Figures() override;
};

}  // namespace quintalis
