#include "screens/enter_new_data.h"

#include <algorithm>

#include "draw/number_text.h"
#include "screens/description_text.h"
#include "screens/screen_parts.h"
#include "shell/command_table.h"

namespace quintalis {

namespace {
constexpr NumberGrid kGrid = {74, 141};
constexpr int kClickOriginY = 140;  // rows are counted from here, one pixel above the cells
// Clicks strictly inside these bounds are applied.
constexpr int kClickLeft = 73, kClickRight = 280, kClickTop = 142, kClickBottom = 411;

constexpr int kBoxPitch = 52, kBoxTop = 67, kBoxWidth = 38, kBoxBottom = 103;
constexpr int kBoxTextInset = 6, kBoxTextY = 77;
constexpr int kNoticeY = 416;  // under the grid, above the outer frame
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
  AddButton(cmSaveNewData, "Save New Data and Exit", 353, 140, 279, 80);
  AddButton(cmExitView, "Exit without Saving", 353, 356, 279, 80);
  // A position no grid column holds: the click of an earlier screen is no click here.
  State().ClickX = kClickOutsideGrid;
  State().ClickY = 0;
  State().EntrySelection = State().history.RecentRow(State().RecentSlot).numbers;
  opened_ = State().EntrySelection;
  // The next draw is proposed on the game's next draw day; the user may move it.
  // (A short history's rows before its first draw hold no draw and no date.)
  const DrawHistory& history = State().history;
  const int index = history.ArchiveIndexOfRow(State().RecentSlot);
  State().EntryDay = index >= 0 ? history.DayOfDraw(index) : 0;
  openedDay_ = State().EntryDay;
  // Valid from the start for the selection shown, not left over from an earlier entry.
  State().EntryValid = IsComplete(State().EntrySelection);
  SetMenu("menu_3");
}

void EnterNewDataWindow::Paint(Surface& surface) {
  DrawFixedParts(surface);
  DrawSelection(surface);
  DrawNotice(surface);
}

void EnterNewDataWindow::DrawFixedParts(Surface& surface) {
  DrawOuterFrame(surface, Colour::Red);
  surface.SetTextColour(Colour::Navy);
  surface.DrawFilledBox(355, 244, 630, 332, 5, Colour::Red);
  surface.TextOut(373, 260, "Use  Left Mouse Button  to  Select  or");
  surface.TextOut(373, 280, "Deselect  Numbers.    Unwanted  Old");
  surface.TextOut(373, 300, "Numbers Should be First Deselected.");
  surface.TextOut(41, 7, "Enter New Data for:");
  surface.SetTextColour(Colour::Yellow);
  surface.TextOut(80, 33, SelectedDateText(DrawDateOf(State().EntryDay)));
  for (int k = 1; k <= kNumbersPerDraw; ++k)
    surface.DrawFilledBox(kBoxPitch * k, kBoxTop, kBoxPitch * k + kBoxWidth, kBoxBottom, 3,
                          Colour::Red);
  DrawNumberGrid(surface, kGrid);
}

// A click inside the click area is applied at once; cmRedrawEntry then shows it.
void EnterNewDataWindow::LeftButtonDown(int x, int y) {
  State().ClickX = static_cast<std::int16_t>(x);
  State().ClickY = static_cast<std::int16_t>(y);
  if (!InClickArea(x, y)) return;
  Pick(GridNumberAt(x, y));
  SendCommand(cmRedrawEntry);
}

void EnterNewDataWindow::Pick(int n) {
  if (!notice_.empty()) notice_ = TypingNotice("");
  deselected_ = n != 0 && ApplyGridClick(State().EntrySelection, n) ? n : 0;
  const NumberSet& picked = State().EntrySelection;
  if (n != 0 && std::find(picked.begin(), picked.end(), n) != picked.end()) picks_.push_back(n);
  State().EntryValid = IsComplete(State().EntrySelection);
}

bool EnterNewDataWindow::CharacterTyped(char c) {
  const TypedOnGrid typed = TypeOnGrid(typing_, c, State().EntrySelection, picks_);
  if (typed.does == TypedOnGrid::Does::Nothing) return false;
  if (typed.does == TypedOnGrid::Does::Pick) {
    Pick(typed.pick);
  } else {
    notice_ = typed.notice;
    noticeRefuses_ = typed.refuses;
    deselected_ = 0;
  }
  SendCommand(cmRedrawEntry);
  return true;
}

// Under the grid, where nothing else is drawn: the half-typed number in navy, a refused
// typed pick in red; nothing until a number is typed.
void EnterNewDataWindow::DrawNotice(Surface& surface) {
  DrawTypingNotice(surface, kGrid.left, kNoticeY, notice_, noticeRefuses_);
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
  if (id == cmEntryDayEarlier || id == cmEntryDayLater)
    return MoveEntryDay(id == cmEntryDayLater ? 1 : -1);
  return false;
}

bool EnterNewDataWindow::MoveEntryDay(int days) {
  AppState& s = State();
  const DayNumber day = s.EntryDay + days;
  if (!SlotCanBeSaved() || !s.history.DayFitsDraw(s.history.ArchiveIndexOfRow(s.RecentSlot), day))
    return false;
  s.EntryDay = day;
  // The longest date text is 28 characters: the blanks after a shorter one wipe out the rest
  // of a longer one drawn before.
  constexpr std::size_t kLongestDateText = 28;
  std::string text = SelectedDateText(DrawDateOf(day));
  text.resize(std::max(text.size(), kLongestDateText), ' ');
  if (const std::unique_ptr<Surface> surface = ObtainSurface(cmRedrawEntry)) {
    surface->SetTextColour(Colour::Yellow);
    surface->TextOut(80, 33, text);
  }
  return true;
}

void EnterNewDataWindow::RedrawEntry() {
  const std::unique_ptr<Surface> surface = ObtainSurface(cmRedrawEntry);
  if (!surface) return;
  if (deselected_ != 0) DrawGridHighlight(*surface, kGrid, deselected_, Colour::LightGrey);
  DrawSelection(*surface);
  DrawNotice(*surface);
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
  const AppState& s = State();
  return (s.EntrySelection != opened_ || s.EntryDay != openedDay_) && SlotCanBeSaved();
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
  const int index = s.history.ArchiveIndexOfRow(s.RecentSlot);
  if (!s.history.DayFitsDraw(index, s.EntryDay)) return;
  if (s.RecentSlot >= 1 && s.RecentSlot <= kRingSlots) {
    s.history.ReplaceDraw(s.RecentSlot, draw);
    if (s.history.DayOfDraw(index) != s.EntryDay) s.history.RedateDraw(index, s.EntryDay);
  } else if (s.RecentSlot == kRecentRows) {
    s.history.AppendDraw(draw, s.EntryDay);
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
  std::vector<std::string> cells = {std::to_string(index), IsoDateText(DrawDateOf(state.EntryDay))};
  for (const std::string& cell : NumberCells(Draw{state.EntrySelection})) cells.push_back(cell);
  table.rows.push_back(std::move(cells));
  return table;
}

std::optional<FigureTable> EnterNewDataWindow::Figures() {
  return EnterNewDataFigureTable(State());
}

std::string EnterNewDataDescription(const AppState& s) {
  const int index = s.history.ArchiveIndexOfRow(s.RecentSlot);
  return "Enter the numbers of the draw" +
         (index >= 0 ? " of " + SpokenDate(s.history, index) : std::string()) +
         " by clicking them on the grid. Chosen: " + NumberListText(s.EntrySelection) + ".";
}

}  // namespace quintalis
