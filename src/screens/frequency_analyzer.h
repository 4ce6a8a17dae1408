// How often each number was drawn in the chosen window of recent draws, as bars.
// The screen's window: its buttons and menu, and its paint.
#pragma once

#include <string>

#include "app/analyzer_window.h"

namespace quintalis {

class FrequencyAnalyzerWindow : public AnalyzerWindow {
 public:
  static constexpr int kCode = 1;
  FrequencyAnalyzerWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
};

}  // namespace quintalis
