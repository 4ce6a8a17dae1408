/*
 * Draws the recent draws as a grid of small marks, one column per draw and one band per number,
 * and lets a click choose the number to highlight. A click stores the number in the shared state
 * and sends a command, whose handler redraws only the marks and the indicated number. A full paint
 * runs the same drawing after the fixed parts, so both routes read TestedNumber from the state and
 * show the same picture. The table and the description are built from the same recent rows.
 */
#include "screens/patterns.h"

#include "draw/number_text.h"
#include "screens/description_text.h"
#include "screens/screen_parts.h"
#include "shell/command_table.h"

namespace quintalis {

namespace {
// Click bands: nine pixels per number, starting three pixels above its marks.
constexpr int kFirstClickY = 34, kLastClickY = 348, kBandHeight = 9;
constexpr int kTickTop = 357, kTickBottom = 363;
constexpr int kLabelY = 370;
constexpr int kIndicatedLabelX = 480, kIndicatedNumberX = 604, kIndicatedY = 10;
constexpr int kMarkWidth = 1, kMarkHeight = 6;
constexpr int kNoPendingRowClick = -1;  // a ClickY outside every row: no click to apply
}  // namespace

int PatternsNumberAt(int y) {
  if (y < kFirstClickY || y > kLastClickY) return 0;
  // Integer division maps each band to one number: y = 42 gives 8 / 9 + 1 = 1, y = 43 gives 9 / 9
  // + 1 = 2, and y = 348 gives 314 / 9 + 1 = 35.
  return (y - kFirstClickY) / kBandHeight + 1;
}

std::string IndicatedNumberText(int number) {
  const std::string digits = IntText(number, 0);
  // A single digit is moved one place right so that units line up, and the fixed width lets a new
  // number take the place of the old one.
  return PadRight(digits.size() == 1 ? " " + digits : digits, 3);
}

PatternsWindow::PatternsWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  AddButton(cmExit, "Exit", 7, 395, 625, 40);
  State().ClickY = kNoPendingRowClick;
  State().WindowChoice = 1;
  SetMenu("menu6");
}

void PatternsWindow::Paint(Surface& surface) {
  DrawFixedParts(surface);
  DrawChangingPart(surface);
}

// A click inside the rows picks its number at once; the ClickY it leaves lies outside every
// row, as the click has been used. One above or below the rows changes nothing else.
void PatternsWindow::LeftButtonDown(int x, int y) {
  State().ClickX = static_cast<std::int16_t>(x);
  State().ClickY = static_cast<std::int16_t>(y);
  // The hit test uses the full y, not the 16-bit copy kept in the state.
  const int number = PatternsNumberAt(y);
  if (number == 0) return;
  // Must be set before the command is sent, because the redraw takes the highlighted number from
  // the state.
  State().TestedNumber = number;
  State().ClickY = kNoPendingRowClick;
  SendCommand(cmRedrawPatterns);
}

bool PatternsWindow::OwnCommand(int id) {
  if (id != cmRedrawPatterns) return false;
  RedrawPatterns();
  return true;
}

void PatternsWindow::DrawFixedParts(Surface& surface) {
  DrawOuterFrame(surface, Colour::Violet);
  for (int n = 1; n <= kRingSlots; ++n) {
    // Columns are three pixels apart, from x = 8 for row 1 to x = 629 for row 208; DrawMarks uses
    // the same function, so each tick stands under its draw's marks.
    const int x = PatternsColumnX(n);
    surface.DrawLine(x, kTickTop, x, kTickBottom, PenStyle::Solid, 1, Colour::DarkRed);
  }
  surface.SetTextColour(Colour::Navy);
  surface.TextOut(7, kLabelY, "<-208 Draws Back");
  surface.TextOut(569, kLabelY, "Present->");
  surface.SetTextColour(Colour::Blue);
  surface.TextOut(270, kLabelY, "Past 208 Draws");
  surface.SetTextColour(Colour::DarkRed);
  surface.TextOut(kIndicatedLabelX, kIndicatedY, "Indicated Number:");
}

void PatternsWindow::RedrawPatterns() {
  const std::unique_ptr<Surface> surface = ObtainSurface(cmRedrawPatterns);
  // Without a surface nothing is drawn, but the chosen number stays in the state for the next
  // paint.
  if (surface) DrawChangingPart(*surface);
}

void PatternsWindow::DrawChangingPart(Surface& surface) {
  surface.SetTextColour(Colour::Yellow);
  surface.TextOut(kIndicatedNumberX, kIndicatedY, IndicatedNumberText(State().TestedNumber));
  DrawMarks(surface);
}

// Every mark is redrawn, so the previous highlight disappears.
void PatternsWindow::DrawMarks(Surface& surface) {
  const DrawHistory& history = State().history;
  for (int n = 1; n <= kRingSlots; ++n) {
    const int x = PatternsColumnX(n);
    for (Number v : history.RecentRow(n).numbers) {
      if (v == 0) continue;  // an empty row of a short history
      const Colour colour = v == State().TestedNumber ? Colour::Yellow : Colour::Purple;
      // For number 7 the mark runs from 9 * 7 + 28 = 91 to 97, and number 8 starts at 100, so
      // marks of neighbouring numbers never touch.
      const int top = PatternsBandTop(v);
      surface.DrawFilledBox(x, top, x + kMarkWidth, top + kMarkHeight, 1, colour);
    }
  }
}

FigureTable PatternsFigureTable(const AppState& state) {
  FigureTable table{{"row", "draw", "date"}, {}};
  for (const std::string& cell : NumberHeader()) table.header.push_back(cell);
  for (int row = 1; row <= kRingSlots; ++row) {
    const int index = state.history.ArchiveIndexOfRow(row);
    // Skipped rows leave the numbering of the others unchanged, so the first column still names
    // the column on the chart.
    if (index < 0) continue;  // an empty row of a short history
    std::vector<std::string> cells = {std::to_string(row), std::to_string(index),
                                      DrawDateCell(state.history, index)};
    for (const std::string& cell : NumberCells(state.history.RecentRow(row))) cells.push_back(cell);
    table.rows.push_back(std::move(cells));
  }
  return table;
}

std::optional<FigureTable> PatternsWindow::Figures() {
  return PatternsFigureTable(State());
}

std::string PatternsDescription(const AppState& s) {
  if (!IsTestableNumber(s.TestedNumber)) return "";
  int drawn = 0, latest = 0;
  for (int row = 1; row <= kRingSlots; ++row)
    if (s.history.RecentRow(row).Contains(s.TestedNumber)) {
      ++drawn;
      // Rows run from oldest to newest, so the last match is the most recent one.
      latest = row;
    }
  std::string text = "Where each number fell in the last " + std::to_string(kRingSlots) +
                     " draws, as a picture of marks. Number " + std::to_string(s.TestedNumber) +
                     " is marked: drawn " + std::to_string(drawn) + " times";
  // Zero means that no row held the number, and the text then ends after the count.
  if (latest > 0) {
    // Row 208 gives 0, the latest draw; row 205 gives 3 draws ago.
    const int ago = kRingSlots - latest;
    text += ago == 0 ? ", in the latest draw" : ", last " + std::to_string(ago) + " draws ago";
  }
  return text + ".";
}

}  // namespace quintalis
