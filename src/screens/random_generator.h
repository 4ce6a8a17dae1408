// The current random set, sorted, in large dot-matrix digits.
// The screen's window: its buttons and menu, and its paint.
#pragma once

#include <string>

#include "app/analyzer_window.h"

namespace quintalis {

class RandomGeneratorWindow : public AnalyzerWindow {
 public:
  static constexpr int kCode = 10;
  RandomGeneratorWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
};

}  // namespace quintalis
