// The gaps between drawings of the tested number, as a 10 by 10 table.
// The screen's window: its buttons and menu, and its paint.
#pragma once

#include <string>

#include "app/analyzer_window.h"

namespace quintalis {

class SkippingHabitWindow : public AnalyzerWindow {
 public:
  static constexpr int kCode = 9;
  SkippingHabitWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
};

}  // namespace quintalis
