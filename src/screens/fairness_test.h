// Fairness Test: do the draws of the chosen window look like a fair game's? The three tests
// as a table with their verdicts, and a small chart of the 35 counts against the count
// expected and its 95% band. The window draws; the figures come from
// screens/fairness_figures.h.
#pragma once

#include <string>
#include <vector>

#include "shell/analyzer_window.h"

namespace quintalis {

// `text` cut at blanks into lines of at most `width` characters (a longer word stands alone;
// "p = 0.18" is one word).
std::vector<std::string> WrapText(const std::string& text, int width);

// For screen readers: the verdict of each test over the chosen window.
std::string FairnessTestDescription(const AppState& state);

class FairnessTestWindow : public AnalyzerWindow {
 public:
  static constexpr Screen kCode = Screen::FairnessTest;
  FairnessTestWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
  // Every test at every window, as --fairness prints it.
  std::optional<FigureTable> Figures() override;
};

}  // namespace quintalis
