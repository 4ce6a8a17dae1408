// The menu items that are one choice among several (a number to test, the draws to test)
// and which of them is the current choice, to be shown with a check mark. Other items are
// commands and are never checked.
#pragma once

namespace quintalis {

struct AppState;

bool IsChoiceItem(int id);
bool IsCurrentChoice(const AppState& state, int id);

}  // namespace quintalis
