// Check Numbers as text, for --check: a set typed as "3 8 15 22 31" or "3,8,15" read into
// numbers, and a set's figures laid out as a small table of fixed columns. Draws nothing;
// the figures themselves come from the screen's module, screens/check_figures.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/check_figures.h"

namespace quintalis {

// Reads one to five distinct numbers 1..35 separated by blanks or commas into `set` (in the
// order given). Returns what is wrong with the text instead, naming the offending part.
std::optional<std::string> ReadNumberSet(std::string_view text, std::vector<Number>& set);

// The figures of a non-empty set as lines of text: the set, the counts and chance's
// expectations per window, the last draw per level and the latest hits (matched numbers
// in brackets). Every line ends with a newline.
std::string CheckTableText(const DrawHistory& history, const CheckFigures& figures);

}  // namespace quintalis
