/*
 * Tells choices from commands by ranges of ids, so the ids of each group must stay consecutive and
 * in order.
 */
#include "shell/menu_checks.h"

#include "resources/command_ids.h"
#include "shell/app_state.h"

namespace quintalis {

namespace {
bool IsNumberItem(int id) {
  return id >= cmTestNumber1 && id <= cmTestNumber35;
}
bool IsDrawsItem(int id) {
  return id >= cmPast208Draws && id <= cmSinceFirstDraw;
}
}  // namespace

bool IsChoiceItem(int id) {
  return IsNumberItem(id) || IsDrawsItem(id);
}

bool IsCurrentChoice(const AppState& state, int id) {
  // Choices count from 1: cmTestNumber1 + 6 is current when TestedNumber is 7.
  if (IsNumberItem(id)) return state.TestedNumber == id - cmTestNumber1 + 1;
  if (IsDrawsItem(id)) return state.WindowChoice == id - cmPast208Draws + 1;
  return false;
}

}  // namespace quintalis
