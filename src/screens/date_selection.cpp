#include "screens/date_selection.h"

#include "app/command_table.h"
#include "screens/screen_parts.h"

namespace quintalis {

DateSelectionWindow::DateSelectionWindow(Desktop& desktop, AnalyzerWindow& parent,
                                         std::string caption, int code, const char* viewCaption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), code) {
  State().ScreenState = code;
  AddButton(1020, viewCaption, 318, 310, 310, 60);
  AddButton(1013, "Exit", 318, 370, 310, 60);
  AddButton(1021, "1 Draw Back", 10, 310, 150, 40);
  AddButton(1023, "8 Draws Back", 10, 350, 150, 40);
  if (code != 7) AddButton(1025, "First Entered Draw", 10, 390, 150, 40);
  AddButton(1022, "1 Draw Ahead", 160, 310, 150, 40);
  AddButton(1024, "8 Draws Ahead", 160, 350, 150, 40);
  if (code != 7)
    AddButton(1026, "Last Entered Draw", 160, 390, 150, 40);
  else
    AddButton(1026, "Last Entered Draw", 10, 390, 300, 40);
}

// The archive screens follow the history as it grows: ArchiveExtent is taken from TotalDraws.
FrequencyChartDateWindow::FrequencyChartDateWindow(Desktop& desktop, AnalyzerWindow& parent,
                                                   std::string caption)
    : DateSelectionWindow(desktop, parent, std::move(caption), kCode, "View Chart") {
  State().ArchiveExtent = State().history.TotalDraws();
  State().SelectedDraw = State().ArchiveExtent - 1;
  SetMenu("menu5");
}

EntryDateWindow::EntryDateWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption)
    : DateSelectionWindow(desktop, parent, std::move(caption), kCode, "Enter/Change Data") {
  State().RecentSlot = 208;
  State().EntryTotalDraws = State().history.TotalDraws();
  State().SelectedDraw = State().history.TotalDraws() - 1;
  SetMenu("menu7");
}

TrendGraphDateWindow::TrendGraphDateWindow(Desktop& desktop, AnalyzerWindow& parent,
                                           std::string caption)
    : DateSelectionWindow(desktop, parent, std::move(caption), kCode, "View Graph") {
  State().ArchiveExtent = State().history.TotalDraws();
  State().SelectedDraw = 0;
  SetMenu("menu8");
}

bool DateSelectionWindow::OwnCommand(int id) {
  if (id != cmRedrawDate) return false;
  RedrawDate();
  return true;
}

void DateSelectionWindow::Paint(Surface& surface) { DrawCalendarPage(surface); }

// Placeholder until the calendar page is built: the outer frame only.
void DateSelectionWindow::DrawCalendarPage(Surface& surface) {
  DrawOuterFrame(surface, Colour::Red);
  RedrawDate();
}

void DateSelectionWindow::RedrawDate() {}

}  // namespace quintalis
