#include "shell/navigation.h"

#include <algorithm>

#include "history/draw_history.h"

namespace quintalis {

namespace {

constexpr int kPageStep = 8;  // "8 Draws Back" and "8 Draws Ahead"

bool IsGoBack(int id) {
  return id >= cmGoBack100 && id <= cmGoBack1000;
}
bool IsGoForward(int id) {
  return id >= cmGoForward100 && id <= cmGoForward1000;
}

// How far a "Go Back" or "Go Forward" item moves: 100, 200, 500 or 1000 draws.
int StepOf(int id) {
  static const int kSteps[4] = {100, 200, 500, 1000};
  return kSteps[IsGoBack(id) ? id - cmGoBack100 : id - cmGoForward100];
}

// The Frequency Chart and Trend Graph date screens: the selection stays within
// 0 .. ArchiveExtent - 1.
void MoveArchiveSelection(AppState& s, int id) {
  const int a = s.ArchiveExtent;
  int& d = s.SelectedDraw;
  switch (id) {
    case cmOneDrawBack:
      if (d > 0) d -= 1;
      return;
    case cmOneDrawAhead:
      if (d < a - 1) d += 1;
      return;
    case cmEightDrawsBack:
      d = d > kPageStep - 1 ? d - kPageStep : 0;
      return;
    case cmEightDrawsAhead:
      d = d < a - kPageStep ? d + kPageStep : a - 1;
      return;
    case cmFirstEnteredDraw:
      d = 0;
      return;
    case cmLastEnteredDraw:
      d = a - 1;
      return;
  }
  if (IsGoBack(id)) {
    const int k = StepOf(id);
    d = d >= k ? d - k : 0;
  } else if (IsGoForward(id)) {
    const int k = StepOf(id);
    d = d < a - k ? d + k : a - 1;
  }
}

// The data-entry date screen: rows 1..209 of the recent table, the draw index moving with the row.
// A history of fewer than 208 draws leaves the first rows without a draw: the selection stops at
// the row of draw 0, so that no date is asked for an index below 0.
int FirstEntryRow(const AppState& s) {
  return std::max(1, kRecentRows - s.EntryTotalDraws);
}

void MoveEntrySelection(AppState& s, int id) {
  const int e = s.EntryTotalDraws;
  const int firstRow = FirstEntryRow(s);
  int& row = s.RecentSlot;
  switch (id) {
    case cmOneDrawBack:
      if (row > firstRow) row -= 1;
      break;
    case cmOneDrawAhead:
      if (row < kRecentRows) row += 1;
      break;
    case cmEightDrawsBack:
      row = row > firstRow + kPageStep - 1 ? row - kPageStep : firstRow;
      break;
    case cmEightDrawsAhead:
      row = row < kRecentRows - kPageStep + 1 ? row + kPageStep : kRecentRows;
      break;
    case cmLastEnteredDraw:
      row = kRingSlots;
      break;
    default:
      return;  // the data-entry date screen has no other navigation
  }
  s.SelectedDraw = e - kRecentRows + row;
}

}  // namespace

void ApplyNavigation(AppState& state, int id) {
  if (state.ScreenState == Screen::EntryDate)
    MoveEntrySelection(state, id);
  else if (state.ScreenState == Screen::FrequencyChartDate ||
           state.ScreenState == Screen::TrendGraphDate)
    MoveArchiveSelection(state, id);
}

DrawRange SelectableDraws(const AppState& s) {
  if (s.ScreenState == Screen::EntryDate)
    return {s.EntryTotalDraws - kRecentRows + FirstEntryRow(s), s.EntryTotalDraws};
  if (s.ScreenState == Screen::FrequencyChartDate || s.ScreenState == Screen::TrendGraphDate)
    return {0, s.ArchiveExtent - 1};
  return {};
}

bool SelectDraw(AppState& s, int index) {
  const DrawRange range = SelectableDraws(s);
  if (index < range.first || index > range.last) return false;
  s.SelectedDraw = index;
  if (s.ScreenState == Screen::EntryDate) s.RecentSlot = index - s.EntryTotalDraws + kRecentRows;
  return true;
}

}  // namespace quintalis
