// The surface that paints pixels: a QPainter on a window's client image. Pixel conventions
// live here alone: no antialiasing; lines have flat caps and cover [min, max) of their span
// (the far end point is left out); a box's border is centred on the outline of (left, top)-
// (right - 1, bottom - 1) and its inside filled light grey; frames are closed outlines with
// mitred corners, both corners included; text is a row of 6-pixel cells painted opaque on
// light grey, glyphs one pixel below the font's own top.
#pragma once

#include <QFont>
#include <QPainter>
#include <memory>

#include "draw/qt_fonts.h"
#include "draw/surface.h"

namespace quintalis {

class QtSurface : public Surface {
 public:
  // `font` should be fixed-pitch so that a blank is as wide as a digit.
  QtSurface(QPainter& painter, const QFont& font);
  ~QtSurface() override;

  void DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour) override;
  void DrawFilledBox(int left, int top, int right, int bottom, int width, Colour colour) override;
  void DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour) override;
  void DrawRoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight,
                     Colour pen, Colour brush) override;
  void BlitBitmap(int x, int y, const Bitmap& bitmap) override;

  // Blits of `bitmap` paint `image` instead of converting the bitmap: a picture that is
  // painted again and again is converted once by its owner. Both must outlive the surface.
  void UseReadyImage(const Bitmap& bitmap, const QImage& image);

  struct TextFace;  // the font's cell, line height and glyphs, found once

 protected:
  void DrawText(int x, int y, Colour colour, std::string_view chars) override;

 private:
  void FillBand(int left, int top, int right, int bottom, Colour colour);

  QPainter& painter_;
  QFont font_;
  std::shared_ptr<const TextFace> face_;
  const Bitmap* readyBitmap_ = nullptr;
  const QImage* readyImage_ = nullptr;
};

// The text cell of a font as every surface lays it out: the pitch with the letter spacing
// applied, the opaque cell's height, the baseline below the cell's top (glyphs one pixel
// below the font's own top), and the column a wide last glyph reaches past its cell.
struct TextCells {
  int width;
  int height;
  int baseline;
  int inkOverhang;
};
TextCells TextCellsOf(const QFont& font);

QColor ToQColor(Colour colour);
QImage ToQImage(const Bitmap& bitmap);

}  // namespace quintalis
