#include "screens/skipping_habit.h"

#include "screens/screen_parts.h"

namespace quintalis {

SkippingHabitWindow::SkippingHabitWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  State().ScreenState = kCode;
  AddButton(1015, "Number DN", 7, 395, 208, 40);
  AddButton(1016, "Number UP", 215, 395, 208, 40);
  AddButton(1013, "Exit", 423, 395, 209, 40);
  State().WindowChoice = 1;
  SetMenu("menu9");
}

// Placeholder until the screen's drawing is built: the outer frame only.
void SkippingHabitWindow::Paint(Surface& surface) { DrawOuterFrame(surface, Colour::Red); }

}  // namespace quintalis
