/*
 * Derives the selected date's texts from the history on each call, so they follow a change of
 * SelectedDraw without refreshing.
 */
#include "shell/app_state.h"

#include "history/schedule.h"

namespace quintalis {

std::string AppState::SelectedDateText() const {
  if (!drawSelected) return "";
  return quintalis::SelectedDateText(history.DateOfDraw(SelectedDraw));
}

std::string AppState::SelectedDateCountText() const {
  if (!drawSelected) return "";
  return quintalis::SelectedDateCountText(SelectedDateText(), SelectedDraw);
}

}  // namespace quintalis
