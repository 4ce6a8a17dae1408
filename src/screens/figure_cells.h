// Cells that several screens' figure tables share: a draw's ISO date and its five numbers.
#pragma once

#include <string>
#include <vector>

#include "history/draw_history.h"

namespace quintalis {

// "1997-02-17" for the draw with that archive index.
std::string DrawDateCell(const DrawHistory& history, int drawIndex);
// The five numbers as shown, 0 for an empty place.
std::vector<std::string> NumberCells(const Draw& draw);
// The text without the blanks that align it on the screen.
std::string TrimmedCell(const std::string& text);
// "n1" .. "n5".
std::vector<std::string> NumberHeader();

}  // namespace quintalis
