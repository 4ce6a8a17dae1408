// Least-squares trend of the tested number's drawings over the five recent windows.
// The screen's window: its buttons and menu, and its paint.
#pragma once

#include <string>

#include "app/analyzer_window.h"

namespace quintalis {

class RegressionAnalyzerWindow : public AnalyzerWindow {
 public:
  static constexpr int kCode = 2;
  RegressionAnalyzerWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
};

}  // namespace quintalis
