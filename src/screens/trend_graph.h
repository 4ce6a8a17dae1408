// The trend line of the tested number from the selected start draw: up 6.6 pixels at each
// draw with the number, down 1.1 at each draw without it, over at most 600 draws.
// The window draws; the line's points and the count text are pure functions.
#pragma once

#include <string>
#include <vector>

#include "history/draw.h"
#include "screens/figure_cells.h"
#include "shell/analyzer_window.h"

namespace quintalis {

inline constexpr int kTrendMaxDraws = 600;

struct TrendPoint {
  int x, y;
  friend bool operator==(const TrendPoint&, const TrendPoint&) = default;
};

// Draws in the graph: from `startDraw` up to `extent` (ArchiveExtent), at most 600, never
// past the end of the archive.
int TrendDrawCount(int archiveSize, int extent, int startDraw);
// "455  Draws", "1 Draw", or "600  Draws" when more than 600 draws follow the start.
std::string TrendCountText(int extent, int startDraw);
// The start point (7, 220) and one point per draw; the level is kept exactly in tenths.
std::vector<TrendPoint> TrendPoints(const std::vector<Draw>& archive, int startDraw, int drawCount,
                                    int number);

// The figures of the screen as a table: draw, date, whether it holds the number, and the plotted
// level.
FigureTable TrendGraphFigureTable(const AppState& state);

// The screen in words for screen readers, from the same figures its paint draws.
std::string TrendGraphDescription(const AppState& state);

class TrendGraphWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::TrendGraph;
  TrendGraphWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  std::optional<FigureTable> Figures() override;

 private:
  void DrawTexts(Surface& surface, int drawCount);
  static void DrawScale(Surface& surface);
  void DrawTrendLine(Surface& surface, int drawCount);
};

}  // namespace quintalis
