// Entering the numbers of the next draw or changing those of one of the last 208 draws by
// clicking a grid of the numbers 1..35, on the draw's date (the arrow keys move it a day);
// a complete selection is saved into the history.
// The window draws and saves; the click mapping and the selection update are pure.
#pragma once

#include <cstdint>
#include <string>

#include "screens/figure_cells.h"
#include "screens/number_typing.h"
#include "shell/analyzer_window.h"

namespace quintalis {

// The number 1..35 a click at (x, y) names in the number grid, or 0 outside it. A click in
// the gap between two cells counts for the cell to its left or above.
int GridNumberAt(int x, int y);
// Clicks within this area are applied; others change nothing.
bool InClickArea(int x, int y);
// The ClickX the screen opens with: an x no grid column holds.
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

// The screen in words for screen readers, from the same figures its paint draws.
std::string EnterNewDataDescription(const AppState& state);

class EnterNewDataWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::EnterNewData;
  EnterNewDataWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  std::optional<FigureTable> Figures() override;
  void LeftButtonDown(int x, int y) override;
  // Digits typed pick a number as a click on its cell does; Backspace drops the last pick.
  bool CharacterTyped(char c) override;
  // A complete selection that differs from the draw as the screen opened on it.
  bool HoldsUnsavedWork() const override;
  bool UnsavedWorkCanBeSaved() const override;
  void SaveWorkAndLeave() override { SaveAndLeave(); }

 protected:
  bool OwnCommand(int id) override;

 private:
  void DrawFixedParts(Surface& surface);
  void RedrawEntry();  // cmRedrawEntry, on a surface of its own
  // Picks or drops number n (0: nothing) as a click on its cell does.
  void Pick(int n);
  void DrawNotice(Surface& surface);
  void DrawSelection(Surface& surface);
  void SaveAndLeave();
  // Moves the draw's date by `days` when the draws around it leave room; true when moved.
  bool MoveEntryDay(int days);
  // The row the save would write exists (a short history has rows before its first draw).
  bool SlotCanBeSaved() const;

  NumberSet opened_;  // the selection as the screen opened
  DayNumber openedDay_ = 0;
  int deselected_ = 0;  // the number the last pick dropped, whose highlight is to be wiped
  NumberTyping typing_;
  std::vector<int> picks_;  // the numbers picked here, in order, for Backspace
  // What typing awaits, or why a typed pick was refused; blanks once it no longer applies,
  // empty until typing began.
  std::string notice_;
  bool noticeRefuses_ = false;  // red for a refusal, navy for what is awaited
};

}  // namespace quintalis
