// A surface that writes an SVG document: every operation becomes the shapes that cover the
// pixels the Qt painter surface paints (lines and borders as pixel-aligned rectangles, text as
// glyphs placed cell by cell in the same font on opaque light-grey cells). It is written by
// hand rather than through QSvgGenerator, which drops the font's letter spacing and strokes
// around pixel edges instead of covering the pixels the window shows.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QXmlStreamWriter>

#include "draw/surface.h"

namespace quintalis {

class SvgSurface : public Surface {
 public:
  // A `width` by `height` pixel picture on a light-grey ground, texts in `font`.
  SvgSurface(int width, int height, const QFont& font);

  void DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour) override;
  void DrawFilledBox(int left, int top, int right, int bottom, int width, Colour colour) override;
  void DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour) override;
  void DrawRoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight,
                     Colour pen, Colour brush) override;
  void BlitBitmap(int x, int y, const Bitmap& bitmap) override;

  // Closes the document and returns it; nothing may be drawn afterwards.
  QByteArray Finish();

 protected:
  void DrawText(int x, int y, Colour colour, std::string_view chars) override;

 private:
  void Rect(int x, int y, int width, int height, Colour fill);
  // A stroke of `width` pixels along x1..x2 at y (horizontal) or along y1..y2 at x (vertical).
  void StraightLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour);

  QByteArray document_;
  QXmlStreamWriter xml_;
  QFont font_;
  int width_;
  int height_;
  bool finished_ = false;
};

}  // namespace quintalis
