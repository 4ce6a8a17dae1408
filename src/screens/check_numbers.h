// Check Numbers: the user picks up to five numbers on the grid of numbers and sees how the
// set would have done against the history (the figures of screens/check_figures.h). The
// window draws and maps clicks; "Clear" and "Use Random Set" are shared commands.
#pragma once

#include <string>
#include <vector>

#include "screens/number_typing.h"
#include "shell/analyzer_window.h"

namespace quintalis {

// The number 1..35 whose cell (or the gap to its right or below) holds (x, y), or 0.
int CheckGridNumberAt(int x, int y);

// The screen in words for screen readers, from the same figures its paint draws.
std::string CheckNumbersDescription(const AppState& state);

class CheckNumbersWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::CheckNumbers;
  CheckNumbersWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  // A click on a number picks it or drops it (a sixth number is not taken).
  void LeftButtonDown(int x, int y) override;
  // Digits typed pick a number as a click does; Backspace drops the last pick; a pick that
  // cannot be taken says why under the picked set.
  bool CharacterTyped(char c) override;
  // The count table as the panel shows it: a row per window and match level.
  std::optional<FigureTable> Figures() override;

 private:
  void Pick(int n);

  NumberTyping typing_;
  std::vector<int> picks_;  // the numbers picked here, in order, for Backspace
  std::string notice_;      // what typing awaits, or why a typed pick was refused; empty: nothing
  bool noticeRefuses_ = false;  // red for a refusal, navy for what is awaited
};

}  // namespace quintalis
