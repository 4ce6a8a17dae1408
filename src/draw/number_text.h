// How numbers become text on the screens: right-aligned in a field of w characters
// (w = 0: no padding; a longer number is written in full).
#pragma once

#include <string>

namespace quintalis {

// 7 in width 2 is " 7"; -3 in width 0 is "-3".
std::string IntText(long long value, int width);
// Fixed point with `decimals` decimals, rounded half away from zero, right-aligned in `width`.
std::string FixedText(double value, int decimals, int width);
// Pads `text` on the right with blanks to at least `width` characters.
std::string PadRight(std::string text, int width);
// Adds one blank at each end until the text is at least `width` characters long.
std::string CentreText(std::string text, int width);

}  // namespace quintalis
