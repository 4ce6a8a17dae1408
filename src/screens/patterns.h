// The last 208 draws as marks per number, the indicated number in yellow; a click picks it.
// The screen's window: its buttons and menu, and its paint.
#pragma once

#include <string>

#include "app/analyzer_window.h"

namespace quintalis {

class PatternsWindow : public AnalyzerWindow {
 public:
  static constexpr int kCode = 6;
  PatternsWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
};

}  // namespace quintalis
