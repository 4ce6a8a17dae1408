#include "shell/navigation.h"

#include <algorithm>

#include "history/draw_history.h"

namespace quintalis {

namespace {

constexpr int kOneBack = 1021, kOneAhead = 1022, kEightBack = 1023, kEightAhead = 1024;
constexpr int kFirstDraw = 1025, kLastDraw = 1026;

int StepOf(int id) {
  static const int kSteps[4] = {100, 200, 500, 1000};
  return kSteps[(id % 100) - 1];
}

// Screens 5 and 8: the selection stays within 0 .. ArchiveExtent - 1.
void MoveArchiveSelection(AppState& s, int id) {
  const int a = s.ArchiveExtent;
  int& d = s.SelectedDraw;
  switch (id) {
    case kOneBack:
      if (d > 0) d -= 1;
      return;
    case kOneAhead:
      if (d < a - 1) d += 1;
      return;
    case kEightBack:
      d = d > 7 ? d - 8 : 0;
      return;
    case kEightAhead:
      d = d < a - 8 ? d + 8 : a - 1;
      return;
    case kFirstDraw:
      d = 0;
      return;
    case kLastDraw:
      d = a - 1;
      return;
  }
  if (id >= 301 && id <= 304) {
    const int k = StepOf(id);
    d = d >= k ? d - k : 0;
  } else if (id >= 401 && id <= 404) {
    const int k = StepOf(id);
    d = d < a - k ? d + k : a - 1;
  }
}

// Screen 7: rows 1..209 of the recent table, the draw index moving with the row. A history
// of fewer than 208 draws leaves the first rows without a draw: the selection stops at the
// row of draw 0, so that no date is asked for an index below 0.
void MoveEntrySelection(AppState& s, int id) {
  const int e = s.EntryTotalDraws;
  const int firstRow = std::max(1, kRecentRows - e);
  int& row = s.RecentSlot;
  switch (id) {
    case kOneBack:
      if (row > firstRow) row -= 1;
      break;
    case kOneAhead:
      if (row < kRecentRows) row += 1;
      break;
    case kEightBack:
      row = row > firstRow + 7 ? row - 8 : firstRow;
      break;
    case kEightAhead:
      row = row < 202 ? row + 8 : kRecentRows;
      break;
    case kLastDraw:
      row = kRingSlots;
      break;
    default:
      return;  // screen 7 has no other navigation
  }
  s.SelectedDraw = e - kRecentRows + row;
}

}  // namespace

bool IsNavigationCommand(int id) {
  return (id >= kOneBack && id <= kLastDraw) || (id >= 301 && id <= 304) ||
         (id >= 401 && id <= 404);
}

void ApplyNavigation(AppState& state, int id) {
  if (state.ScreenState == 7)
    MoveEntrySelection(state, id);
  else if (state.ScreenState == 5 || state.ScreenState == 8)
    MoveArchiveSelection(state, id);
}

}  // namespace quintalis
