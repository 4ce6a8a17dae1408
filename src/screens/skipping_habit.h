// The gaps between drawings of the tested number, as a 10 by 10 table (tens by units of the
// gap length). The paint draws the fixed frame and then the changing part: the gaps counted
// over the chosen draws, the cells, the tested number and the caption; cmRedrawSkipping
// redraws the changing part alone.
#pragma once

#include <array>
#include <string>

#include "history/draw_history.h"
#include "screens/figure_cells.h"
#include "shell/analyzer_window.h"

namespace quintalis {

// Counter g (0..98) holds the gaps of exactly g skipped draws; counter 99 those of 99 or more.
inline constexpr int kGapCounters = 100;
using GapCounts = std::array<int, kGapCounters>;

// The gaps of `number` that end inside the window of `windowChoice` (1..5: the newest 208 ..
// 13 draws, 6: every draw), by a drawing among its draws or by the present. The run since the
// latest drawing counts in every window; any other window choice counts nothing.
GapCounts CountGaps(const DrawHistory& history, int number, int windowChoice);

// The caption of a window choice at (240, 7), blanks included; empty for none.
std::string SkippingCaption(int windowChoice);

// The figures of the screen as a table: gap length and how many gaps of it the table counts.
FigureTable SkippingHabitFigureTable(const AppState& state);

// The screen in words for screen readers, from the same figures its paint draws.
std::string SkippingHabitDescription(const AppState& state);

class SkippingHabitWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::SkippingHabit;
  SkippingHabitWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  std::optional<FigureTable> Figures() override;

 protected:
  bool OwnCommand(int id) override;

 private:
  void DrawFixedFrame(Surface& surface);
  void RedrawSkipping();  // cmRedrawSkipping, on a surface of its own
  void DrawChangingPart(Surface& surface);
  void DrawCounts(Surface& surface, const GapCounts& counts);
  void DrawCaption(Surface& surface);
};

}  // namespace quintalis
