// The last 208 draws as marks per number, the indicated number in yellow; a click picks it.
// The paint draws the fixed parts (frame, draw ticks, labels) and then the changing part,
// the marks and the indicated number; cmRedrawPatterns draws the changing part alone, on a
// click without repainting the fixed parts.
#pragma once

#include <string>

#include "screens/figure_cells.h"
#include "shell/analyzer_window.h"

namespace quintalis {

// Column of recent row n (1..208, oldest first) and top of number v's band (1..35).
inline constexpr int PatternsColumnX(int row) {
  return 3 * row + 5;
}
inline constexpr int PatternsBandTop(int number) {
  return 9 * number + 28;
}

// The number whose nine-pixel click band holds y (34..42 -> 1, ..., 340..348 -> 35), or 0.
int PatternsNumberAt(int y);
// The indicated number three characters wide: " 7 ", "12 ".
std::string IndicatedNumberText(int number);

// The figures of the screen as a table: recent row, draw index, date and numbers of the last 208
// draws.
FigureTable PatternsFigureTable(const AppState& state);

// The screen in words for screen readers, from the same figures its paint draws.
std::string PatternsDescription(const AppState& state);

class PatternsWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::Patterns;
  PatternsWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  std::optional<FigureTable> Figures() override;
  void LeftButtonDown(int x, int y) override;

 protected:
  bool OwnCommand(int id) override;

 private:
  void DrawFixedParts(Surface& surface);
  void RedrawPatterns();  // cmRedrawPatterns, on a surface of its own
  void DrawChangingPart(Surface& surface);
  void DrawMarks(Surface& surface);
};

}  // namespace quintalis
