#include "screens/enter_new_data.h"

#include "screens/screen_parts.h"

namespace quintalis {

EnterNewDataWindow::EnterNewDataWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  State().ScreenState = kCode;
  AddButton(1000, "Save New Data and Exit", 353, 140, 279, 80);
  AddButton(1017, "Exit without Saving", 353, 356, 279, 80);
  State().ClickX = 0;
  State().ClickY = 0;
  State().EntrySelection = State().history.RecentRow(State().RecentSlot).numbers;
  SetMenu("menu_3");
}

// Placeholder until the screen's drawing is built: the outer frame only.
void EnterNewDataWindow::Paint(Surface& surface) { DrawOuterFrame(surface, Colour::Red); }

}  // namespace quintalis
