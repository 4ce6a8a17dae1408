// Rectangles in client pixels, right and bottom edges exclusive.
#pragma once

namespace quintalis {

struct Rect {
  int left, top, right, bottom;
};

inline constexpr int kClientWidth = 640;
inline constexpr int kClientHeight = 440;
inline constexpr Rect kWholeClient = {0, 0, kClientWidth, kClientHeight};
// The screen inside the outer frame and above the row of buttons.
inline constexpr Rect kDrawingArea = {3, 3, 637, 394};

}  // namespace quintalis
