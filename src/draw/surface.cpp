/*
 * Cuts text to a valid length before a surface draws it, and repeats each operation on two
 * surfaces, the first one before the second. The two targets are held by reference and must
 * outlive the tee.
 */
#include "draw/surface.h"

#include <algorithm>

namespace quintalis {

// A count of 5 for "20" becomes 2 and a count of -1 becomes 0; DrawText is still called then, with
// empty chars.
void Surface::TextOut(int x, int y, std::string_view text, int count) {
  count = std::clamp(count, 0, static_cast<int>(text.size()));
  DrawText(x, y, textColour_, text.substr(0, count));
}

void TeeSurface::DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width,
                          Colour colour) {
  first_.DrawLine(x1, y1, x2, y2, style, width, colour);
  second_.DrawLine(x1, y1, x2, y2, style, width, colour);
}

void TeeSurface::DrawFilledBox(int left, int top, int right, int bottom, int width, Colour colour) {
  first_.DrawFilledBox(left, top, right, bottom, width, colour);
  second_.DrawFilledBox(left, top, right, bottom, width, colour);
}

void TeeSurface::DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour) {
  first_.DrawFrame(x1, y1, x2, y2, width, colour);
  second_.DrawFrame(x1, y1, x2, y2, width, colour);
}

void TeeSurface::DrawRoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                               int ellipseHeight, Colour pen, Colour brush) {
  first_.DrawRoundRect(left, top, right, bottom, ellipseWidth, ellipseHeight, pen, brush);
  second_.DrawRoundRect(left, top, right, bottom, ellipseWidth, ellipseHeight, pen, brush);
}

void TeeSurface::BlitBitmap(int x, int y, const Bitmap& bitmap) {
  first_.BlitBitmap(x, y, bitmap);
  second_.BlitBitmap(x, y, bitmap);
}

// DrawText is protected in Surface, so the targets are reached through TextOut. That reads each
// target's own text colour, which must therefore be set first and stays set afterwards.
void TeeSurface::DrawText(int x, int y, Colour colour, std::string_view chars) {
  first_.SetTextColour(colour);
  first_.TextOut(x, y, chars);
  second_.SetTextColour(colour);
  second_.TextOut(x, y, chars);
}

}  // namespace quintalis
