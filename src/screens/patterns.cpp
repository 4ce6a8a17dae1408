#include "screens/patterns.h"

#include "shell/command_table.h"
#include "draw/number_text.h"
#include "screens/screen_parts.h"

namespace quintalis {

namespace {
// Click bands: nine pixels per number, starting three pixels above its marks.
constexpr int kFirstClickY = 34, kLastClickY = 348, kBandHeight = 9;
constexpr int kTickTop = 357, kTickBottom = 363;
constexpr int kLabelY = 370;
constexpr int kIndicatedLabelX = 480, kIndicatedNumberX = 604, kIndicatedY = 10;
constexpr int kMarkWidth = 1, kMarkHeight = 6;
constexpr int kNoPendingRowClick = -1;  // a ClickY outside every row
}  // namespace

int PatternsNumberAt(int y) {
  if (y < kFirstClickY || y > kLastClickY) return 0;
  return (y - kFirstClickY) / kBandHeight + 1;
}

std::string IndicatedNumberText(int number) {
  const std::string digits = IntText(number, 0);
  return PadRight(digits.size() == 1 ? " " + digits : digits, 3);
}

PatternsWindow::PatternsWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  State().ScreenState = kCode;
  AddButton(cmExit, "Exit", 7, 395, 625, 40);
  State().ClickY = kNoPendingRowClick;
  State().WindowChoice = 1;
  SetMenu("menu6");
}

void PatternsWindow::Paint(Surface& surface) {
  DrawFixedParts(surface);
  ApplyPendingClick();
  DrawChangingPart(surface);
}

void PatternsWindow::LeftButtonDown(int x, int y) {
  State().ClickX = static_cast<std::int16_t>(x);
  State().ClickY = static_cast<std::int16_t>(y);
  if (PatternsNumberAt(y) != 0) SendCommand(cmRedrawPatterns);  // inside the rows
}

bool PatternsWindow::OwnCommand(int id) {
  if (id != cmRedrawPatterns) return false;
  RedrawPatterns();
  return true;
}

void PatternsWindow::DrawFixedParts(Surface& surface) {
  DrawOuterFrame(surface, Colour::Violet);
  for (int n = 1; n <= kRingSlots; ++n) {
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
  ApplyPendingClick();
  if (surface) DrawChangingPart(*surface);
}

void PatternsWindow::DrawChangingPart(Surface& surface) {
  surface.SetTextColour(Colour::Yellow);
  surface.TextOut(kIndicatedNumberX, kIndicatedY, IndicatedNumberText(State().TestedNumber));
  DrawMarks(surface);
}

// Only a click inside the rows picks a number; one above or below them is never applied,
// so a later repaint cannot turn it into a number beyond 35.
void PatternsWindow::ApplyPendingClick() {
  const int number = PatternsNumberAt(State().ClickY);
  if (number == 0) return;
  State().TestedNumber = number;
  State().ClickY = kNoPendingRowClick;
}

// Every mark is redrawn, so the previous highlight disappears.
void PatternsWindow::DrawMarks(Surface& surface) {
  const DrawHistory& history = State().history;
  for (int n = 1; n <= kRingSlots; ++n) {
    const int x = PatternsColumnX(n);
    for (Number v : history.RecentRow(n).numbers) {
      if (v == 0) continue;  // an empty row of a short history
      const Colour colour = v == State().TestedNumber ? Colour::Yellow : Colour::Purple;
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

}  // namespace quintalis
