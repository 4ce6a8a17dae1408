#include "screens/enter_new_data.h"

#include <algorithm>

#include "shell/command_table.h"
#include "draw/number_text.h"
#include "screens/screen_parts.h"

namespace quintalis {

namespace {
constexpr NumberGrid kGrid = {74, 141};
constexpr int kClickOriginY = 140;  // rows are counted from here, one pixel above the cells
// Clicks strictly inside these bounds are applied.
constexpr int kClickLeft = 73, kClickRight = 280, kClickTop = 142, kClickBottom = 411;

constexpr int kBoxPitch = 52, kBoxTop = 67, kBoxWidth = 38, kBoxBottom = 103;
constexpr int kBoxTextInset = 6, kBoxTextY = 77;
}  // namespace

int GridNumberAt(int x, int y) {
  // Each cell owns the gap to its right and below it. Only clicks inside the click area,
  // which lies within the grid, pick a number, so no offset that picks one is negative.
  const int column = static_cast<int>((x - kGrid.left) / static_cast<double>(kGridPitchX));
  const int row = static_cast<int>((y - kClickOriginY) / static_cast<double>(kGridPitchY));
  if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) return 0;
  return kGridRows * column + row + 1;
}

bool InClickArea(int x, int y) {
  return x > kClickLeft && x < kClickRight && y > kClickTop && y < kClickBottom;
}

bool ApplyGridClick(NumberSet& selection, int n) {
  auto selected = std::find(selection.begin(), selection.end(), n);
  const bool deselected = selected != selection.end();
  if (deselected) {
    *selected = 0;
  } else {
    auto empty = std::find(selection.begin(), selection.end(), 0);
    if (empty != selection.end()) *empty = static_cast<Number>(n);
  }
  std::sort(selection.begin(), selection.end());
  return deselected;
}

bool IsComplete(const NumberSet& selection) {
  return std::find(selection.begin(), selection.end(), 0) == selection.end();
}

std::string BoxText(int value) {
  const std::string digits = IntText(value, 0);
  return (digits.size() == 2 ? " " : "  ") + digits + " ";
}

EnterNewDataWindow::EnterNewDataWindow(Desktop& desktop, AnalyzerWindow& parent,
                                       std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  State().ScreenState = kCode;
  AddButton(cmSaveNewData, "Save New Data and Exit", 353, 140, 279, 80);
  AddButton(cmExitView, "Exit without Saving", 353, 356, 279, 80);
  State().ClickX = 0;
  State().ClickY = 0;
  State().EntrySelection = State().history.RecentRow(State().RecentSlot).numbers;
  opened_ = State().EntrySelection;
  // Valid from the start for the selection shown, not left over from an earlier entry.
  State().EntryValid = IsComplete(State().EntrySelection);
  SetMenu("menu_3");
}

void EnterNewDataWindow::Paint(Surface& surface) {
  DrawFixedParts(surface);
  UpdateEntry(&surface);
}

void EnterNewDataWindow::DrawFixedParts(Surface& surface) {
  DrawOuterFrame(surface, Colour::Red);
  surface.SetTextColour(Colour::Navy);
  surface.DrawFilledBox(355, 244, 630, 332, 5, Colour::Red);
  State().ClickX = kClickOutsideGrid;
  surface.TextOut(373, 260, "Use  Left Mouse Button  to  Select  or");
  surface.TextOut(373, 280, "Deselect  Numbers.    Unwanted  Old");
  surface.TextOut(373, 300, "Numbers Should be First Deselected.");
  surface.TextOut(41, 7, "Enter New Data for:");
  surface.SetTextColour(Colour::Yellow);
  surface.TextOut(80, 33, State().SelectedDateText);
  for (int k = 1; k <= kNumbersPerDraw; ++k)
    surface.DrawFilledBox(kBoxPitch * k, kBoxTop, kBoxPitch * k + kBoxWidth, kBoxBottom, 3,
                          Colour::Red);
  DrawNumberGrid(surface, kGrid);
}

void EnterNewDataWindow::LeftButtonDown(int x, int y) {
  State().ClickX = static_cast<std::int16_t>(x);
  State().ClickY = static_cast<std::int16_t>(y);
  if (InClickArea(x, y)) SendCommand(cmRedrawEntry);
}

bool EnterNewDataWindow::OwnCommand(int id) {
  if (id == cmRedrawEntry) {
    RedrawEntry();
    return true;
  }
  if (id == cmSaveNewData) {
    SaveAndLeave();
    return true;
  }
  return false;
}

void EnterNewDataWindow::RedrawEntry() {
  const std::unique_ptr<Surface> surface = ObtainSurface(cmRedrawEntry);
  UpdateEntry(surface.get());
}

void EnterNewDataWindow::UpdateEntry(Surface* surface) {
  const int n = GridNumberAt(State().ClickX, State().ClickY);
  if (n != 0 && ApplyGridClick(State().EntrySelection, n) && surface)
    DrawGridHighlight(*surface, kGrid, n, Colour::LightGrey);
  State().EntryValid = IsComplete(State().EntrySelection);
  if (surface) DrawSelection(*surface);
}

void EnterNewDataWindow::DrawSelection(Surface& surface) {
  const NumberSet& selection = State().EntrySelection;
  surface.SetTextColour(Colour::Blue);
  for (int j = 1; j <= kNumbersPerDraw; ++j)
    surface.TextOut(kBoxPitch * j + kBoxTextInset, kBoxTextY, BoxText(selection[j - 1]));
  for (Number v : selection)
    if (v > 0) DrawGridHighlight(surface, kGrid, v, Colour::Red);
  if (State().EntryValid) {
    surface.SetTextColour(Colour::Blue);
    surface.TextOut(54, 114, "    Data is VALID and CAN be Saved   ");
  } else {
    surface.SetTextColour(Colour::Red);
    surface.TextOut(57, 114, "Data is INVALID and CAN'T be Saved");
  }
}

bool EnterNewDataWindow::SlotCanBeSaved() const {
  const AppState& s = State();
  if (s.RecentSlot == kRecentRows) return true;
  // A short history has rows before its first draw; they hold nothing to change.
  return s.RecentSlot >= 1 && s.RecentSlot <= kRingSlots &&
         s.history.ArchiveIndexOfRow(s.RecentSlot) >= 0;
}

bool EnterNewDataWindow::HoldsUnsavedWork() const {
  return State().EntrySelection != opened_ && SlotCanBeSaved();
}

bool EnterNewDataWindow::UnsavedWorkCanBeSaved() const {
  const AppState& s = State();
  return s.EntryValid && IsValidDraw(Draw{s.EntrySelection});
}

// Stores a complete selection as the chosen draw, then leaves as "Exit without Saving" does.
void EnterNewDataWindow::SaveAndLeave() {
  AppState& s = State();
  const Draw draw{s.EntrySelection};
  if (!s.EntryValid || !IsValidDraw(draw) || !SlotCanBeSaved()) return;
  if (s.RecentSlot >= 1 && s.RecentSlot <= kRingSlots) {
    s.history.ReplaceDraw(s.RecentSlot, draw);
  } else if (s.RecentSlot == kRecentRows) {
    s.history.AppendDraw(draw);
    // The date screen underneath: its rows moved up by one, the saved draw is row 208 now.
    s.EntryTotalDraws = s.history.TotalDraws();
    s.RecentSlot = kRingSlots;
  } else {
    return;
  }
  if (s.historyChanged) s.historyChanged(s.history);
  LeaveViewScreen();
}

FigureTable EnterNewDataFigureTable(const AppState& state) {
  const int index = state.history.ArchiveIndexOfRow(state.RecentSlot);
  FigureTable table{{"draw", "date"}, {}};
  for (const std::string& cell : NumberHeader()) table.header.push_back(cell);
  std::vector<std::string> cells = {std::to_string(index), DrawDateCell(index)};
  for (const std::string& cell : NumberCells(Draw{state.EntrySelection})) cells.push_back(cell);
  table.rows.push_back(std::move(cells));
  return table;
}

std::optional<FigureTable> EnterNewDataWindow::Figures() {
  return EnterNewDataFigureTable(State());
}

}  // namespace quintalis
