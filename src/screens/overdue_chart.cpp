#include "screens/overdue_chart.h"

#include "screens/screen_parts.h"

namespace quintalis {

OverdueChartWindow::OverdueChartWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  State().ScreenState = kCode;
  AddButton(1013, "Exit", 7, 395, 625, 40);
  State().WindowChoice = 1;
  SetMenu("menu4");
}

// Placeholder until the screen's drawing is built: the outer frame only.
void OverdueChartWindow::Paint(Surface& surface) { DrawOuterBox(surface); }

}  // namespace quintalis
