// How often each number was drawn from the first draw up to the selected draw.
// The screen's window: its buttons and menu, and its paint.
#pragma once

#include <string>

#include "app/analyzer_window.h"

namespace quintalis {

class FrequencyChartWindow : public AnalyzerWindow {
 public:
  static constexpr int kCode = 11;
  FrequencyChartWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
};

}  // namespace quintalis
