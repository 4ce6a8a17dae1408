#include "screens/patterns.h"

#include "screens/screen_parts.h"

namespace quintalis {

PatternsWindow::PatternsWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  State().ScreenState = kCode;
  AddButton(1013, "Exit", 7, 395, 625, 40);
  State().ClickY = -1;
  State().WindowChoice = 1;
  SetMenu("menu6");
}

// Placeholder until the screen's drawing is built: the outer frame only.
void PatternsWindow::Paint(Surface& surface) { DrawOuterFrame(surface, Colour::Violet); }

}  // namespace quintalis
