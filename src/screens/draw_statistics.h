// Draw Statistics: for the chosen measure of a draw's make-up and window of draws, the draws
// observed at each value beside the draws chance gives, as paired bars (observed filled,
// expected open) with the figures as text below. The window draws; the figures come from
// screens/draw_statistics_figures.h.
#pragma once

#include <string>

#include "shell/analyzer_window.h"

namespace quintalis {

// For screen readers: the chosen measure over the chosen window, each value's draws beside
// chance's.
std::string DrawStatisticsDescription(const AppState& state);

class DrawStatisticsWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::DrawStatistics;
  DrawStatisticsWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  // Every measure at every window, as --stats prints it.
  std::optional<FigureTable> Figures() override;
};

// The window buttons of both statistics screens along the bottom: "All Draws", "208 Draws"
// .. "13 Draws" and "Exit".
struct ButtonPlace {
  int id;
  const char* caption;
  int x, y, width, height;
};
inline constexpr ButtonPlace kStatisticsWindowButtons[] = {
    {cmAllDraws, "All Draws", 7, 395, 89, 40},   {cm208Draws, "208 Draws", 96, 395, 89, 40},
    {cm104Draws, "104 Draws", 185, 395, 89, 40}, {cm52Draws, "52 Draws", 274, 395, 89, 40},
    {cm26Draws, "26 Draws", 363, 395, 89, 40},   {cm13Draws, "13 Draws", 452, 395, 89, 40},
    {cmExit, "Exit", 541, 395, 91, 40}};

}  // namespace quintalis
