// Entering the numbers of the next draw or changing those of one of the last 208 draws by
// clicking a grid of the numbers 1..35; a complete selection is saved into the history.
// The window draws and saves; the click mapping and the selection update are pure.
#pragma once

#include <cstdint>
#include <string>

#include "shell/analyzer_window.h"
#include "screens/figure_cells.h"

namespace quintalis {

// The number 1..35 a click at (x, y) names in the number grid, or 0 outside it. A click in
// the gap between two cells counts for the cell to its left or above.
int GridNumberAt(int x, int y);
// Clicks within this area are applied; others change nothing.
bool InClickArea(int x, int y);
// The ClickX stored once a click is applied: an x no grid column holds, so a repaint
// applies no click.
inline constexpr std::int16_t kClickOutsideGrid = 1000;

// Deselects `n` if it is selected, else puts it into the first empty box (if there is one);
// then sorts the boxes, empty ones (0) first. Returns true when `n` was deselected.
bool ApplyGridClick(NumberSet& selection, int n);
// True when no box is empty.
bool IsComplete(const NumberSet& selection);
// The four-character text of a box: " 15 ", "  8 ", "  0 ".
std::string BoxText(int value);

// The figures of the screen as a table: the draw being entered or changed: index, date and
// selection.
FigureTable EnterNewDataFigureTable(const AppState& state);

class EnterNewDataWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::EnterNewData;
  EnterNewDataWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  std::optional<FigureTable> Figures() override;
  void LeftButtonDown(int x, int y) override;
  // A complete selection that differs from the draw as the screen opened on it.
  bool HoldsUnsavedWork() const override;
  bool UnsavedWorkCanBeSaved() const override;
  void SaveWorkAndLeave() override { SaveAndLeave(); }

 protected:
  bool OwnCommand(int id) override;

 private:
  void DrawFixedParts(Surface& surface);
  void RedrawEntry();  // cmRedrawEntry, on a surface of its own
  // Applies the pending click and draws the boxes, highlights and message on `surface`
  // (none: the selection is still updated).
  void UpdateEntry(Surface* surface);
  void DrawSelection(Surface& surface);
  void SaveAndLeave();
  // The row the save would write exists (a short history has rows before its first draw).
  bool SlotCanBeSaved() const;

  NumberSet opened_;  // the selection as the screen opened
};

}  // namespace quintalis
