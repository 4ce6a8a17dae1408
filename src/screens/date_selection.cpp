#include "screens/date_selection.h"

#include <algorithm>
#include <memory>

#include "draw/number_text.h"
#include "history/schedule.h"
#include "screens/description_text.h"
#include "screens/screen_parts.h"
#include "shell/command_table.h"
#include "shell/navigation.h"

namespace quintalis {

namespace {
constexpr int kFrameWidth = 3;
constexpr int kColumnWidth = 40;  // the grid's columns: x = 40i + 20
constexpr int kRowHeight = 36;    // the grid's rows: y = 36i + 50
constexpr int kWeekRows = 6;
constexpr int kHeadingY = 60;             // the weekday headings
constexpr int kCentredDateWidth = 50;     // characters of the centred date
constexpr int kCentredHeadingWidth = 30;  // characters of the centred month heading

constexpr int NumberBoxLeft(int j) {
  return 55 * j + 290;
}

void DrawInstruction(Surface& surface, Screen dateScreen) {
  if (dateScreen == Screen::FrequencyChartDate)
    surface.TextOut(330, 276, "Select End-Date for the Chart using Calendar");
  else if (dateScreen == Screen::EntryDate)
    surface.TextOut(350, 276, "Please use Calendar to Select the Date");
  else if (dateScreen == Screen::TrendGraphDate)
    surface.TextOut(324, 276, "Select Start-Date for the Graph using Calendar");
}

// Blue grid lines, left to right and top to bottom, with the number boxes of the date half.
void DrawGrid(Surface& surface) {
  for (int i = -1; i <= 7; ++i) {
    if (i >= 0) {
      const int x = kColumnWidth * i + 20;
      const bool outer = i == 0 || i == 7;
      surface.DrawLine(x, outer ? 14 : 50, x, outer ? 301 : 300, PenStyle::Solid, 2, Colour::Blue);
    }
    if (i >= 1 && i <= 5)
      surface.DrawFrame(NumberBoxLeft(i), 158, NumberBoxLeft(i) + 35, 194, kFrameWidth,
                        Colour::Magenta);
    const int y = kRowHeight * i + 50;
    surface.DrawLine(21, y, 300, y, PenStyle::Solid, 2, Colour::Blue);
  }
}
}  // namespace

namespace calendar {

int FebruaryLength(int year) {
  return DaysInMonth(year, 2);
}

// The column 1 (Sunday) .. 7 (Saturday) of the month's first day, taken from the date.
int FirstOfMonthColumn(int month, int year) {
  return 1 + WeekdayOf(DayNumberOf({year, month, 1}));
}

std::string DayStrip(int monthLength) {
  static const std::string kDays = " 1 2 3 4 5 6 7 8 910111213141516171819202122232425262728293031";
  return std::string(14, ' ') + kDays.substr(0, 2 * monthLength) + std::string(28, ' ');
}

std::string CellText(const std::string& dayStrip, int row, int column, int firstColumn) {
  const int n = 7 * row + column - firstColumn - 6;
  return dayStrip.substr(2 * n + 12, 2);  // characters 2n + 13 and 2n + 14, counted from 1
}

int ShownMonthLength(int month, int year) {
  return month == 2 ? FebruaryLength(year) : MonthLength(month, false);
}

int DayAt(int x, int y, int month, int year) {
  constexpr int kGridLeft = 20, kGridRight = 300, kWeekRowsTop = 86;
  if (x < kGridLeft || x >= kGridRight || y < kWeekRowsTop ||
      y >= kWeekRowsTop + kWeekRows * kRowHeight)
    return 0;
  const int column = (x - kGridLeft) / kColumnWidth + 1;
  const int row = (y - kWeekRowsTop) / kRowHeight + 1;
  const int day = 7 * row + column - FirstOfMonthColumn(month, year) - 6;
  return day >= 1 && day <= ShownMonthLength(month, year) ? day : 0;
}

}  // namespace calendar

namespace {
// The selectable draw on day `day` of the month `shown`, or -1. Draws fall on
// distinct days in date order, so those of one month lie within a month's days of it.
int DrawOnDay(const AppState& s, const DrawDate& shown, int day) {
  const DrawRange range = SelectableDraws(s);
  constexpr int kMonthReach = 31;
  const int first = std::max(range.first, s.SelectedDraw - kMonthReach);
  const int last = std::min(range.last, s.SelectedDraw + kMonthReach);
  for (int i = first; i <= last; ++i) {
    const DrawDate date = s.history.DateOfDraw(i);
    if (date.day == day && date.month == shown.month && date.year == shown.year) return i;
  }
  return -1;
}
}  // namespace

DateSelectionWindow::DateSelectionWindow(Desktop& desktop, AnalyzerWindow& parent,
                                         std::string caption, Screen code, const char* viewCaption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), code) {
  State().drawSelected = true;  // each screen below chooses its draw as it opens
  AddButton(cmOpenView, viewCaption, 318, 310, 310, 60);
  AddButton(cmExit, "Exit", 318, 370, 310, 60);
  AddButton(cmOneDrawBack, "1 Draw Back", 10, 310, 150, 40);
  AddButton(cmEightDrawsBack, "8 Draws Back", 10, 350, 150, 40);
  if (code != Screen::EntryDate)
    AddButton(cmFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40);
  AddButton(cmOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40);
  AddButton(cmEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40);
  if (code != Screen::EntryDate)
    AddButton(cmLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40);
  else
    AddButton(cmLastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40);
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
  State().RecentSlot = kRingSlots;  // the latest stored draw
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

// On the data-entry date screen the numbers come from the recent table, so that the empty
// row of the next draw shows zeros instead of reading past the archive.
const Draw& NumbersOfSelectedDraw(const AppState& state) {
  if (state.ScreenState == Screen::EntryDate || state.ScreenState == Screen::EnterNewData)
    return state.history.RecentRow(state.RecentSlot);
  return state.history.ArchiveDraw(state.SelectedDraw);
}

bool DateSelectionWindow::OwnCommand(int id) {
  if (id != cmRedrawDate) return false;
  RedrawDate();
  return true;
}

void DateSelectionWindow::Paint(Surface& surface) {
  DrawCalendarPage(surface);
  DrawChangingPart(surface);
}

// The fixed part of the page: frames, headings, the grid with its weekday row and the number
// boxes.
void DateSelectionWindow::DrawCalendarPage(Surface& surface) {
  DrawOuterFrame(surface, Colour::Red);
  surface.DrawFrame(5, 5, 313, 434, kFrameWidth, Colour::Magenta);
  surface.DrawFrame(313, 5, 632, 434, kFrameWidth, Colour::Magenta);
  surface.SetTextColour(Colour::Navy);
  surface.TextOut(340, 60, "Norvale 'Cash 5' Numbers Drawn on:");
  DrawInstruction(surface, Code());
  DrawGrid(surface);
  surface.SetTextColour(Colour::Yellow);
  for (int i = 0; i < 7; ++i)
    surface.TextOut(kColumnWidth * i + 27, kHeadingY, DayName(i).substr(0, 3), 3);
}

void DateSelectionWindow::RedrawDate() {
  const std::unique_ptr<Surface> surface = ObtainSurface(cmRedrawDate);
  if (surface) DrawChangingPart(*surface);
}

// The selected draw: its date, its month with the day framed, its numbers.
void DateSelectionWindow::DrawChangingPart(Surface& surface) {
  const DrawDate date = State().history.DateOfDraw(State().SelectedDraw);
  DrawDateTexts(surface, date);
  DrawMonth(surface, date);
  DrawSelectedNumbers(surface);
}

// The selected date, centred over the date half.
void DateSelectionWindow::DrawDateTexts(Surface& surface, const DrawDate& date) {
  surface.SetTextColour(Colour::Yellow);
  surface.TextOut(320, 96, CentreText(SelectedDateText(date), kCentredDateWidth));
}

// Month heading and the six week rows; only the selected day gets a red frame, every other
// cell a light grey one, which wipes out the highlight of an earlier selection.
void DateSelectionWindow::DrawMonth(Surface& surface, const DrawDate& date) {
  const std::string heading = std::string(MonthName(date.month)) + "  " + std::to_string(date.year);
  surface.SetTextColour(Colour::Black);
  surface.TextOut(82, 24, CentreText(heading, kCentredHeadingWidth));
  const std::string strip = calendar::DayStrip(calendar::ShownMonthLength(date.month, date.year));
  const int firstColumn = calendar::FirstOfMonthColumn(date.month, date.year);
  const std::string selectedDay = DayText(date.day);
  for (int r = 1; r <= kWeekRows; ++r) {
    for (int c = 1; c <= 7; ++c) {
      std::string cell = calendar::CellText(strip, r, c, firstColumn);
      const Colour frame = cell == selectedDay ? Colour::Red : Colour::LightGrey;
      surface.DrawFrame(kColumnWidth * c - 15, kRowHeight * r + 55, kColumnWidth * c + 14,
                        kRowHeight * r + 80, kFrameWidth, frame);
      if (cell == "  ") cell = "   ";
      surface.TextOut(kColumnWidth * c - 12, kRowHeight * r + 60, " " + cell + " ");
    }
  }
}

void DateSelectionWindow::LeftButtonDown(int x, int y) {
  AppState& s = State();
  if (IsViewScreen(s.ScreenState)) return;
  const DrawDate shown = s.history.DateOfDraw(s.SelectedDraw);
  const int day = calendar::DayAt(x, y, shown.month, shown.year);
  if (day == 0) return;
  const int index = DrawOnDay(s, shown, day);
  if (index >= 0 && SelectDraw(s, index)) SendCommand(cmRedrawDate);
}

const Draw& DateSelectionWindow::SelectedNumbers() {
  return NumbersOfSelectedDraw(State());
}

void DateSelectionWindow::DrawSelectedNumbers(Surface& surface) {
  const Draw& draw = SelectedNumbers();
  surface.SetTextColour(Colour::Blue);
  for (int j = 1; j <= kNumbersPerDraw; ++j)
    surface.TextOut(NumberBoxLeft(j) + 6, 168, " " + IntText(draw[j - 1], 2) + " ");
}

FigureTable DateSelectionFigureTable(const AppState& state) {
  FigureTable table{{"draw", "date"}, {}};
  for (const std::string& cell : NumberHeader()) table.header.push_back(cell);
  std::vector<std::string> cells = {std::to_string(state.SelectedDraw),
                                    DrawDateCell(state.history, state.SelectedDraw)};
  for (const std::string& cell : NumberCells(NumbersOfSelectedDraw(state))) cells.push_back(cell);
  table.rows.push_back(std::move(cells));
  return table;
}

std::optional<FigureTable> DateSelectionWindow::Figures() {
  return DateSelectionFigureTable(State());
}

std::string DateSelectionDescription(const AppState& s, bool entry) {
  if (entry) {
    if (s.RecentSlot < 1 || s.RecentSlot > kRecentRows) return "";
    const int index = s.history.ArchiveIndexOfRow(s.RecentSlot);
    return "Choose the draw to enter or change. Chosen: " +
           (index >= 0 ? SpokenDate(s.history, index) + ", numbers " : std::string("numbers ")) +
           NumberListText(s.history.RecentRow(s.RecentSlot).numbers) + ".";
  }
  if (s.SelectedDraw < 0 || s.SelectedDraw >= s.history.TotalDraws()) return "";
  return "Choose a draw by its date. Chosen: draw " + std::to_string(s.SelectedDraw + 1) + " of " +
         std::to_string(s.history.TotalDraws()) + ", " + SpokenDate(s.history, s.SelectedDraw) +
         ", numbers " + NumberListText(s.history.ArchiveDraw(s.SelectedDraw).numbers) + ".";
}

}  // namespace quintalis
