// Drawing pieces that several screens share: the outer frames, the vertical number labels
// under the bar charts, the two chart axes and the 5 by 7 grid of numbers to click on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "draw/surface.h"
#include "screens/count_chart.h"
#include "shell/geometry.h"

namespace quintalis {

// Filled outer box (1,1)-(637,439), width 3, red: clears the whole client area first.
void DrawOuterBox(Surface& surface);
// Outer frame (1,1)-(636,438), width 3, in `colour`; relies on the background for the inside.
void DrawOuterFrame(Surface& surface, Colour colour);

// The bar charts' axes: horizontal (38,357)-(630,357) and vertical (40,5)-(40,356),
// solid, width 3, dark green.
void DrawHorizontalAxis(Surface& surface);
void DrawVerticalAxis(Surface& surface);

// Numbers 1..35 written downwards under their bars, tens at y 363 above units at y 376,
// at x = 16n + 45, each digit a one-character text, in the colour `colourOf(n)` gives.
void DrawVerticalNumberLabels(Surface& surface, const std::function<Colour(int)>& colourOf);

// x of number n's bar in the bar charts.
inline constexpr int BarX(int n) {
  return 16 * n + 49;
}

// The bars stand on y 355; a bar without height is a stub down to y 356.
inline constexpr int kBarBaseY = 355;
inline constexpr int kBarStubY = 356;
inline constexpr int BarTopOf(int height) {
  return height == 0 ? kBarStubY : kBarBaseY - height;
}

// Where a count chart writes its axis: values right-aligned in `labelWidth` characters at x
// `labelX`, 8 pixels above their ticks; labelled ticks from `longTickX`, the others from
// `shortTickX` (none: only labelled values get a tick); the least count at y `footY`.
struct CountAxisLayout {
  int labelX;
  int labelWidth;
  int longTickX;
  std::optional<int> shortTickX;
  int tickEndX;
  int footY;
};

// The ticks above the base line y 355 and their labels, in the current text colour, then the
// least count at the foot.
// `labelText` writes a value where the layout's width is not enough (null: IntText).
using CountLabelText = std::function<std::string(int value)>;
void DrawCountAxis(Surface& surface, const std::vector<AxisTick>& ticks, int least,
                   const CountAxisLayout& layout, const CountLabelText& labelText = nullptr);

// A count chart's bar of number n, solid, width 3, from the base up to `top`; with
// `withGuide`, a dotted magenta guide line from `guideStartX` to the bar's top.
void DrawCountBar(Surface& surface, int n, int top, Colour colour, int guideStartX, bool withGuide);

// The grid of the numbers 1..35 to click on: column c (0..4) holds 7c + 1 .. 7c + 7 from the
// top down. Cells are 37 by 35 pixels on a pitch of 41 by 39, framed navy, the number inside;
// a chosen number is shown by a 26-pixel highlight frame inside its cell.
struct NumberGrid {
  int left;  // the first cell's frame
  int top;
};
inline constexpr int kGridRows = 7, kGridColumns = 5;
inline constexpr int kGridPitchX = 41, kGridPitchY = 39;
inline constexpr int kGridCellWidth = 37, kGridCellHeight = 35;

// The frame of number n's cell, and of its highlight (right and bottom are the far corners).
Rect GridCellOf(const NumberGrid& grid, int n);
Rect GridHighlightOf(const NumberGrid& grid, int n);
// The cells, row by row, as frames of width 3 with the numbers in width 2, all navy.
void DrawNumberGrid(Surface& surface, const NumberGrid& grid);
// The highlight of n, width 4: red to show it, light grey to take it away.
void DrawGridHighlight(Surface& surface, const NumberGrid& grid, int n, Colour colour);

}  // namespace quintalis
