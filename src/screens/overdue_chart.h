// The 'OVERDUE' rating of every number, 0 (HOT) to 10 (COLD), from the last 208 draws.
// The screen's window: its buttons and menu, and its paint.
#pragma once

#include <string>

#include "app/analyzer_window.h"

namespace quintalis {

class OverdueChartWindow : public AnalyzerWindow {
 public:
  static constexpr int kCode = 4;
  OverdueChartWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
};

}  // namespace quintalis
