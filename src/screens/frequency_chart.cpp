#include "screens/frequency_chart.h"

#include "screens/screen_parts.h"

namespace quintalis {

FrequencyChartWindow::FrequencyChartWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  State().ScreenState = kCode;
  AddButton(1017, "Exit", 403, 396, 230, 40);

  SetMenu("menu_1");
}

// Placeholder until the screen's drawing is built: the outer frame only.
void FrequencyChartWindow::Paint(Surface& surface) { DrawOuterBox(surface); }

}  // namespace quintalis
