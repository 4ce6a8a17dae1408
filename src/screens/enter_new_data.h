// Entering the numbers of the next draw or changing those of a stored one.
// The screen's window: its buttons and menu, and its paint.
#pragma once

#include <string>

#include "app/analyzer_window.h"

namespace quintalis {

class EnterNewDataWindow : public AnalyzerWindow {
 public:
  static constexpr int kCode = 13;
  EnterNewDataWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
};

}  // namespace quintalis
