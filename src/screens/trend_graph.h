// The trend line of the tested number's drawings from the selected start draw.
// The screen's window: its buttons and menu, and its paint.
#pragma once

#include <string>

#include "app/analyzer_window.h"

namespace quintalis {

class TrendGraphWindow : public AnalyzerWindow {
 public:
  static constexpr int kCode = 12;
  TrendGraphWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
  void Paint(Surface& surface) override;
};

}  // namespace quintalis
