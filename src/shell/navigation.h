// How the date screens move their selection: the clamps of every navigation command
// (the buttons cmOneDrawBack..cmLastEnteredDraw, the Go Back and Go Forward items). Pure
// state arithmetic.
#pragma once

#include "shell/app_state.h"

namespace quintalis {

// True when `id` is a navigation command.
bool IsNavigationCommand(int id);
// Moves SelectedDraw (the Frequency Chart and Trend Graph date screens) or RecentSlot with
// SelectedDraw (the data-entry date screen).
void ApplyNavigation(AppState& state, int id);

}  // namespace quintalis
