// The three date selection screens (Frequency Chart, Enter New or Change Old Data, Archives
// - Trend Graph): a calendar page showing the selected draw's date and numbers, moved by the
// navigation commands, with the button that opens the screen's view.
#pragma once

#include <string>

#include "app/analyzer_window.h"

namespace quintalis {

// The shared page of the three date screens; cmRedrawDate draws its changing part.
class DateSelectionWindow : public AnalyzerWindow {
 public:
  void Paint(Surface& surface) override;  // DrawCalendarPage

 protected:
  DateSelectionWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption, int code,
                      const char* viewCaption);
  bool OwnCommand(int id) override;

 private:
  void DrawCalendarPage(Surface& surface);
  void RedrawDate();  // cmRedrawDate, on a surface of its own
};

class FrequencyChartDateWindow : public DateSelectionWindow {
 public:
  static constexpr int kCode = 5;
  FrequencyChartDateWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
};

class EntryDateWindow : public DateSelectionWindow {
 public:
  static constexpr int kCode = 7;
  EntryDateWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
};

class TrendGraphDateWindow : public DateSelectionWindow {
 public:
  static constexpr int kCode = 8;
  TrendGraphDateWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
};

}  // namespace quintalis
