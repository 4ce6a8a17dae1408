#include "screens/regression_analyzer.h"

#include "screens/screen_parts.h"

namespace quintalis {

RegressionAnalyzerWindow::RegressionAnalyzerWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  State().ScreenState = kCode;
  AddButton(1015, "Number DOWN", 7, 395, 208, 40);
  AddButton(1016, "Number UP", 215, 395, 208, 40);
  AddButton(1013, "Exit", 423, 395, 209, 40);
  State().WindowChoice = 1;
  SetMenu("menu2");
}

// Placeholder until the screen's drawing is built: the outer frame only.
void RegressionAnalyzerWindow::Paint(Surface& surface) { DrawOuterBox(surface); }

}  // namespace quintalis
