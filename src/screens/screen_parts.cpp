/*
 * Draws the frames, axes, bars and number grid that several screens have in common, at fixed pixel
 * positions. The functions keep no state: what is highlighted, which colours apply and in what
 * order the pieces are painted is up to the caller. The grid functions take their positions from
 * GridCellOf, so frames, numbers and highlights stay aligned.
 */
#include "screens/screen_parts.h"

#include "draw/number_text.h"

namespace quintalis {

void DrawOuterBox(Surface& surface) {
  surface.DrawFilledBox(1, 1, 637, 439, 3, Colour::Red);
}

void DrawOuterFrame(Surface& surface, Colour colour) {
  surface.DrawFrame(1, 1, 636, 438, 3, colour);
}

void DrawHorizontalAxis(Surface& surface) {
  surface.DrawLine(38, 357, 630, 357, PenStyle::Solid, 3, Colour::DarkGreen);
}

void DrawVerticalAxis(Surface& surface) {
  surface.DrawLine(40, 5, 40, 356, PenStyle::Solid, 3, Colour::DarkGreen);
}

void DrawVerticalNumberLabels(Surface& surface, const std::function<Colour(int)>& colourOf) {
  for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
    // Width 2 puts the units at index 1 even below 10: 7 has a blank above its digit.
    const std::string text = IntText(n, 2);
    surface.SetTextColour(colourOf(n));
    surface.TextOut(16 * n + 45, 363, text.substr(0, 1), 1);
    surface.TextOut(16 * n + 45, 376, text.substr(1, 1), 1);
  }
}

void DrawCountAxis(Surface& surface, const std::vector<AxisTick>& ticks, int least,
                   const CountAxisLayout& layout, const CountLabelText& labelText) {
  constexpr int kLabelRise = 8;  // a value's text stands 8 pixels above its tick
  const auto text = [&](int value) {
    return labelText ? labelText(value) : IntText(value, layout.labelWidth);
  };
  for (const AxisTick& tick : ticks) {
    // An offset of 100 puts the tick at y 255 and its text at y 247.
    const int y = kBarBaseY - tick.offset;
    if (tick.labelled) {
      surface.TextOut(layout.labelX, y - kLabelRise, text(tick.value));
      surface.DrawLine(layout.longTickX, y, layout.tickEndX, y, PenStyle::Solid, 1, Colour::Purple);
    } else if (layout.shortTickX) {
      surface.DrawLine(*layout.shortTickX, y, layout.tickEndX, y, PenStyle::Solid, 1,
                       Colour::Purple);
    }
  }
  // Written even when `ticks` is empty.
  surface.TextOut(layout.labelX, layout.footY, text(least));
}

// `top` is a y coordinate, not a height; BarTopOf converts, so a height of 40 gives 315.
void DrawCountBar(Surface& surface, int n, int top, Colour colour, int guideStartX,
                  bool withGuide) {
  const int x = BarX(n);
  surface.DrawLine(x, kBarBaseY, x, top, PenStyle::Solid, 3, colour);
  if (withGuide) surface.DrawLine(guideStartX, top, x, top, PenStyle::Dot, 1, Colour::Magenta);
}

namespace {
constexpr int kHighlightInsetX = 6, kHighlightInsetY = 5, kHighlightSize = 26;
constexpr int kNumberInsetX = 11, kNumberInsetY = 10;
}  // namespace

// Numbers run down the columns: 17 has row 16 % 7 = 2 and column 16 / 7 = 2, hence an offset of 82
// across and 78 down. `n` is not checked; 0 would give row -1, above the grid.
Rect GridCellOf(const NumberGrid& grid, int n) {
  const int row = (n - 1) % kGridRows, column = (n - 1) / kGridRows;
  const int left = grid.left + kGridPitchX * column, top = grid.top + kGridPitchY * row;
  return {left, top, left + kGridCellWidth, top + kGridCellHeight};
}

Rect GridHighlightOf(const NumberGrid& grid, int n) {
  const Rect cell = GridCellOf(grid, n);
  const int left = cell.left + kHighlightInsetX, top = cell.top + kHighlightInsetY;
  return {left, top, left + kHighlightSize, top + kHighlightSize};
}

void DrawNumberGrid(Surface& surface, const NumberGrid& grid) {
  surface.SetTextColour(Colour::Navy);
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridColumns; ++c) {
      // The inverse of GridCellOf: row 2 of column 2 gives 17 again.
      const int n = kGridRows * c + r + 1;
      const Rect cell = GridCellOf(grid, n);
      surface.DrawFrame(cell.left, cell.top, cell.right, cell.bottom, 3, Colour::Navy);
      surface.TextOut(cell.left + kNumberInsetX, cell.top + kNumberInsetY, IntText(n, 2));
    }
  }
}

// The former choice is not remembered, so the caller must take away the old highlight by its own
// number.
void DrawGridHighlight(Surface& surface, const NumberGrid& grid, int n, Colour colour) {
  const Rect r = GridHighlightOf(grid, n);
  surface.DrawFrame(r.left, r.top, r.right, r.bottom, 4, colour);
}

}  // namespace quintalis
