// The three date selection screens (Frequency Chart, Enter New or Change Old Data, Archives
// - Trend Graph): a calendar page showing the selected draw's date and numbers, moved by the
// navigation commands, with the button that opens the screen's view. The navigation clamps
// live in shell/navigation; the views are screens of their own.
#pragma once

#include <string>

#include "history/draw.h"
#include "history/schedule.h"
#include "screens/figure_cells.h"
#include "shell/analyzer_window.h"

namespace quintalis {

// Figures of the month calendar, shared by the paint and the tests.
namespace calendar {
// February's length in the calendar page's rule (every fourth year but centuries, and 2000).
int FebruaryLength(int year);
// Column 1 (Sunday) .. 7 (Saturday) of the first day of the month.
int FirstOfMonthColumn(int month, int year);
// 14 blanks, the two-character days 1..monthLength, 28 blanks.
std::string DayStrip(int monthLength);
// The two characters of the cell in week row 1..6, column 1..7; two blanks for an empty cell.
std::string CellText(const std::string& dayStrip, int row, int column, int firstColumn);
// The days of the month as the page counts them.
int ShownMonthLength(int month, int year);
// The day of the month whose cell holds the client point (x, y), 0 for an empty cell or a
// point outside the six week rows.
int DayAt(int x, int y, int month, int year);
}  // namespace calendar

// The numbers the date screen shows for its selection: the recent table's row on the
// data-entry date screen (zeros for the next draw), else the archive draw.
const Draw& NumbersOfSelectedDraw(const AppState& state);
// The figures of the screen as a table: the selected draw: index, date and numbers.
FigureTable DateSelectionFigureTable(const AppState& state);

// The shared page of the three date screens: the paint draws the fixed page and then its
// changing part (date, month, numbers); cmRedrawDate draws the changing part alone.
// The screen in words for screen readers (`entry`: the data-entry date screen), from the
// same figures its paint draws.
std::string DateSelectionDescription(const AppState& state, bool entry);

class DateSelectionWindow : public AnalyzerWindow {
 public:
  void Paint(Surface& surface) override;
  std::optional<FigureTable> Figures() override;
  // A click on a day that holds a selectable draw selects it, as the step buttons select.
  void LeftButtonDown(int x, int y) override;

 protected:
  DateSelectionWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption, Screen code,
                      const char* viewCaption);
  bool OwnCommand(int id) override;

 private:
  void DrawCalendarPage(Surface& surface);
  void RedrawDate();  // cmRedrawDate, on a surface of its own
  void DrawChangingPart(Surface& surface);
  void DrawDateTexts(Surface& surface, const DrawDate& date);
  void DrawMonth(Surface& surface, const DrawDate& date);
  void DrawSelectedNumbers(Surface& surface);
  const Draw& SelectedNumbers();
};

class FrequencyChartDateWindow : public DateSelectionWindow {
 public:
  static constexpr Screen kCode = Screen::FrequencyChartDate;
  FrequencyChartDateWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
};

class EntryDateWindow : public DateSelectionWindow {
 public:
  static constexpr Screen kCode = Screen::EntryDate;
  EntryDateWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
};

class TrendGraphDateWindow : public DateSelectionWindow {
 public:
  static constexpr Screen kCode = Screen::TrendGraphDate;
  TrendGraphDateWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption);
};

}  // namespace quintalis
