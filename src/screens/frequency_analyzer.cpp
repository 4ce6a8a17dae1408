#include "screens/frequency_analyzer.h"

#include "screens/screen_parts.h"

namespace quintalis {

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  State().ScreenState = kCode;
  AddButton(717, "208 Draws", 7, 395, 104, 40);
  AddButton(718, "104 Draws", 111, 395, 104, 40);
  AddButton(719, "52 Draws", 215, 395, 104, 40);
  AddButton(720, "26 Draws", 319, 395, 104, 40);
  AddButton(721, "13 Draws", 423, 395, 104, 40);
  AddButton(1013, "Exit", 527, 395, 105, 40);
  State().WindowChoice = 1;
  SetMenu("menu1");
}

// Placeholder until the screen's drawing is built: the outer frame only.
void FrequencyAnalyzerWindow::Paint(Surface& surface) { DrawOuterBox(surface); }

}  // namespace quintalis
