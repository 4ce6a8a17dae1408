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
// The draws a column covers, for its header: "in the last 208 draws" for the window choices
// 1 to 5, "since the first draw" for any other (the Skipping Habit Table's whole history).
std::string WindowPhrase(int windowChoice);

}  // namespace quintalis
