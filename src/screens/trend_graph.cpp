#include "screens/trend_graph.h"

#include "screens/screen_parts.h"

namespace quintalis {

TrendGraphWindow::TrendGraphWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  State().ScreenState = kCode;
  AddButton(1015, "Number DN", 7, 395, 208, 40);
  AddButton(1016, "Number UP", 215, 395, 208, 40);
  AddButton(1017, "Exit", 423, 395, 209, 40);

  SetMenu("menu_2");
}

// Placeholder until the screen's drawing is built: the outer frame only.
void TrendGraphWindow::Paint(Surface& surface) { DrawOuterBox(surface); }

}  // namespace quintalis
