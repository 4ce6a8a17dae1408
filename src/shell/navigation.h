// How the date screens move their selection: the clamps of every navigation command
// (the buttons cmOneDrawBack..cmLastEnteredDraw, the Go Back and Go Forward items). Pure
// state arithmetic.
#pragma once

#include "shell/app_state.h"

namespace quintalis {

// Moves SelectedDraw (the Frequency Chart and Trend Graph date screens) or RecentSlot with
// SelectedDraw (the data-entry date screen).
void ApplyNavigation(AppState& state, int id);

// The archive indexes the open date screen can select, first and last; last < first on
// any other screen.
struct DrawRange {
  int first = 0, last = -1;
};
DrawRange SelectableDraws(const AppState& state);
// Selects archive index `index` as the navigation would reach it (with its row on the
// data-entry date screen); false, changing nothing, for an index outside SelectableDraws.
bool SelectDraw(AppState& state, int index);

}  // namespace quintalis
