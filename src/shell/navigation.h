// How the date screens move their selection: the clamps of every navigation command
// (buttons 1021..1026, Go Back 301..304, Go Forward 401..404). Pure state arithmetic.
#pragma once

#include "shell/app_state.h"

namespace quintalis {

// True when `id` is a navigation command.
bool IsNavigationCommand(int id);
// Moves SelectedDraw (screens 5 and 8) or RecentSlot with SelectedDraw (screen 7).
void ApplyNavigation(AppState& state, int id);

}  // namespace quintalis
