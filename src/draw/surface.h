// The drawing surface every window paints on: lines, light-grey filled boxes, frames,
// a rounded panel, a bitmap copy and text cells opaque on light grey. Coordinates are
// client pixels. Implementations decide pixels (Qt) or record operations (tests, --ops).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "draw/colour.h"

namespace quintalis {

enum class PenStyle { Solid, Dot };

// A picture held as 0xAARRGGBB pixels, row by row.
struct Bitmap {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

class Surface {
 public:
  virtual ~Surface() = default;

  virtual void DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width,
                        Colour colour) = 0;
  // A rectangle whose border is drawn in the pen and whose inside is filled light grey.
  virtual void DrawFilledBox(int left, int top, int right, int bottom, int width,
                             Colour colour) = 0;
  // The four border lines only; the inside is left as it is.
  virtual void DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour) = 0;
  virtual void DrawRoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                             int ellipseHeight, Colour pen, Colour brush) = 0;
  virtual void BlitBitmap(int x, int y, const Bitmap& bitmap) = 0;

  void SetTextColour(Colour colour) { textColour_ = colour; }
  Colour TextColour() const { return textColour_; }

  // Text output with an explicit character count: the first `count` characters of `text`
  // in the current text colour, blanks drawn as background cells.
  void TextOut(int x, int y, std::string_view text, int count);
  void TextOut(int x, int y, std::string_view text) {
    TextOut(x, y, text, static_cast<int>(text.size()));
  }

 protected:
  // Draws exactly `chars`, top-left of the first cell at (x, y).
  virtual void DrawText(int x, int y, Colour colour, std::string_view chars) = 0;

 private:
  Colour textColour_ = Colour::Black;  // a fresh surface writes in black
};

// Sends every operation to two surfaces, so that one drawing pass can paint and be recorded.
class TeeSurface : public Surface {
 public:
  TeeSurface(Surface& first, Surface& second) : first_(first), second_(second) {}

  void DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour) override;
  void DrawFilledBox(int left, int top, int right, int bottom, int width, Colour colour) override;
  void DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour) override;
  void DrawRoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight,
                     Colour pen, Colour brush) override;
  void BlitBitmap(int x, int y, const Bitmap& bitmap) override;

 protected:
  void DrawText(int x, int y, Colour colour, std::string_view chars) override;

 private:
  Surface& first_;
  Surface& second_;
};

}  // namespace quintalis
