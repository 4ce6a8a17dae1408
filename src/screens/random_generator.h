// The current random set, sorted, in large dot-matrix digits inside five coloured boxes that
// stand in a zigzag (three high, two low). The set is ascending as generated; generating a
// new set is the shared command cmNewRandomNumbers, not this window's business.
#pragma once

#include <string>

#include "draw/colour.h"
#include "history/random_set.h"
#include "screens/figure_cells.h"
#include "shell/analyzer_window.h"

namespace quintalis {

// The 3 by 7 dot-matrix font: is cell (row 0..6, column 0..2) of digit 0..9 lit?
bool DigitCellLit(int digit, int row, int column);

// Box and digit colours of place k (0..4, ascending order) and how far its box drops.
struct PlaceStyle {
  Colour box;
  Colour digit;
  int drop;
};
PlaceStyle StyleOfPlace(int place);

// The figures of the screen as a table: the random set in the order shown.
FigureTable RandomGeneratorFigureTable(const AppState& state);

// The screen in words for screen readers, from the same figures its paint draws.
std::string RandomGeneratorDescription(const AppState& state);

class RandomGeneratorWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::RandomGenerator;
  RandomGeneratorWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  std::optional<FigureTable> Figures() override;
};

}  // namespace quintalis
