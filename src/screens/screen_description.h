// What a window shows, in words and its current figures, for screen readers: the text a
// drawing area gives as its accessible description. Each screen words its own, beside its
// paint and from the same figures; this picks the one of the screen asked for.
#pragma once

#include <string>

#include "shell/app_state.h"

namespace quintalis {

// The description of the window of screen `code` as the state shows it now; empty for a
// code without one.
std::string DescribeScreen(Screen code, const AppState& state);

}  // namespace quintalis
