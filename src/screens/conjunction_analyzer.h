// How often the other numbers were drawn together with the tested number; a click picks it.
// The screen's window: its buttons and menu, and its paint.
#pragma once

#include <string>

#include "app/analyzer_window.h"

namespace quintalis {

class ConjunctionAnalyzerWindow : public AnalyzerWindow {
 public:
  static constexpr int kCode = 3;
  ConjunctionAnalyzerWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
};

}  // namespace quintalis
