#include "draw/qt_surface.h"

#include <QFontMetrics>
#include <QPolygon>

namespace quintalis {

QColor ToQColor(Colour colour) {
  const Rgb rgb = RgbOf(colour);
  return QColor(rgb.r, rgb.g, rgb.b);
}

QImage ToQImage(const Bitmap& bitmap) {
  QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x)
      image.setPixel(x, y, bitmap.pixels[static_cast<size_t>(y) * bitmap.width + x]);
  return image;
}

QtSurface::QtSurface(QPainter& painter, const QFont& font) : painter_(painter), font_(font) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

namespace {
constexpr int kGlyphDrop = 1;
constexpr int kInkOverhang = 1;

QPen MakePen(PenStyle style, int width, Colour colour) {
  QPen pen(ToQColor(colour));
  pen.setWidth(width);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setStyle(style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
  return pen;
}

// The outline through (left, top) and (right - 1, bottom - 1): Qt strokes a QRect one
// pixel wider and higher than its size, so the size is one less than right - left.
QRect Outline(int left, int top, int right, int bottom) {
  return QRect(left, top, right - 1 - left, bottom - 1 - top);
}
}  // namespace

TextCells TextCellsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  // Glyphs sit one pixel lower than the font's own cell, so that digits fill rows 3..11 of
  // the cell as in the layouts' erase boxes; the opaque cell grows by that pixel. At the
  // 6-pixel pitch a wide last glyph reaches one column past its cell: the background does too.
  // The pitch is measured over ten digits: a single character's advance leaves the spacing out.
  return {metrics.horizontalAdvance(QStringLiteral("0000000000")) / 10,
          metrics.height() + kGlyphDrop, metrics.ascent() + kGlyphDrop, kInkOverhang};
}

void QtSurface::DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour) {
  painter_.setPen(MakePen(style, width, colour));
  painter_.drawLine(x1, y1, x2, y2);
}

void QtSurface::DrawFilledBox(int left, int top, int right, int bottom, int width, Colour colour) {
  painter_.setPen(MakePen(PenStyle::Solid, width, colour));
  painter_.setBrush(ToQColor(Colour::LightGrey));
  painter_.drawRect(Outline(left, top, right, bottom));
  painter_.setBrush(Qt::NoBrush);
}

void QtSurface::DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour) {
  painter_.setPen(MakePen(PenStyle::Solid, width, colour));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolygon(QPolygon({QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2)}));
}

void QtSurface::DrawRoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                              int ellipseHeight, Colour pen, Colour brush) {
  painter_.setPen(MakePen(PenStyle::Solid, 1, pen));
  painter_.setBrush(ToQColor(brush));
  painter_.drawRoundedRect(Outline(left, top, right, bottom), ellipseWidth / 2.0,
                           ellipseHeight / 2.0);
  painter_.setBrush(Qt::NoBrush);
}

void QtSurface::BlitBitmap(int x, int y, const Bitmap& bitmap) {
  painter_.drawImage(x, y, ToQImage(bitmap));
}

void QtSurface::DrawText(int x, int y, Colour colour, std::string_view chars) {
  if (chars.empty()) return;
  const QString text = QString::fromUtf8(chars.data(), static_cast<int>(chars.size()));
  const TextCells cells = TextCellsOf(font_);
  painter_.fillRect(x, y, cells.width * text.size() + cells.inkOverhang, cells.height,
                    ToQColor(Colour::LightGrey));
  painter_.setFont(font_);
  painter_.setPen(ToQColor(colour));
  painter_.drawText(x, y + cells.baseline, text);
}

}  // namespace quintalis
