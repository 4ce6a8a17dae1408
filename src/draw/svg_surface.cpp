#include "draw/svg_surface.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <algorithm>

#include "draw/qt_surface.h"

namespace quintalis {

namespace {

QString Hex(Colour colour) {
  return "#" + QString::fromStdString(HexOf(colour)).toLower();
}

// A pen of width w at c covers c - w/2 .. c - w/2 + w - 1 (integer halves), as Qt paints it
// without antialiasing; its centre line lies here.
double PenCentre(int c, int width) {
  return c - width / 2 + width / 2.0;
}

QString Number(double value) {
  return QString::number(value, 'g', 10);
}

}  // namespace

SvgSurface::SvgSurface(int width, int height, const QFont& font)
    : xml_(&document_), font_(font), width_(width), height_(height) {
  xml_.setAutoFormatting(true);
  xml_.setAutoFormattingIndent(1);
  xml_.writeStartDocument();
  xml_.writeStartElement("svg");
  xml_.writeDefaultNamespace("http://www.w3.org/2000/svg");
  xml_.writeNamespace("http://www.w3.org/1999/xlink", "xlink");
  xml_.writeAttribute("version", "1.1");
  xml_.writeAttribute("width", QString::number(width));
  xml_.writeAttribute("height", QString::number(height));
  xml_.writeAttribute("viewBox", QString("0 0 %1 %2").arg(width).arg(height));
  // Every shape lies on whole pixels: no viewer should smooth its edges.
  xml_.writeAttribute("shape-rendering", "crispEdges");
  Rect(0, 0, width, height, Colour::LightGrey);
}

void SvgSurface::Rect(int x, int y, int width, int height, Colour fill) {
  // Only what lies on the picture: a border half outside it is cut at its edge.
  const int right = std::min(x + width, width_), bottom = std::min(y + height, height_);
  x = std::max(x, 0);
  y = std::max(y, 0);
  width = right - x;
  height = bottom - y;
  if (width <= 0 || height <= 0) return;
  xml_.writeEmptyElement("rect");
  xml_.writeAttribute("x", QString::number(x));
  xml_.writeAttribute("y", QString::number(y));
  xml_.writeAttribute("width", QString::number(width));
  xml_.writeAttribute("height", QString::number(height));
  xml_.writeAttribute("fill", Hex(fill));
}

void SvgSurface::StraightLine(int x1, int y1, int x2, int y2, PenStyle style, int width,
                              Colour colour) {
  const bool horizontal = y1 == y2;
  if (style == PenStyle::Solid) {
    // The far end point is left out: the line covers [min, max) along its span.
    if (horizontal)
      Rect(std::min(x1, x2), y1 - width / 2, std::abs(x2 - x1), width, colour);
    else
      Rect(x1 - width / 2, std::min(y1, y2), width, std::abs(y2 - y1), colour);
    return;
  }
  // Dots of one pixel and gaps of two, counted from the start point in the line's direction.
  xml_.writeEmptyElement("line");
  xml_.writeAttribute("x1", Number(horizontal ? x1 : PenCentre(x1, width)));
  xml_.writeAttribute("y1", Number(horizontal ? PenCentre(y1, width) : y1));
  xml_.writeAttribute("x2", Number(horizontal ? x2 : PenCentre(x2, width)));
  xml_.writeAttribute("y2", Number(horizontal ? PenCentre(y2, width) : y2));
  xml_.writeAttribute("stroke", Hex(colour));
  xml_.writeAttribute("stroke-width", QString::number(width));
  xml_.writeAttribute("stroke-dasharray", "1 2");
}

void SvgSurface::DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width,
                          Colour colour) {
  if (x1 == x2 && y1 == y2) {
    // Qt sets the one pixel of a thin pen and nothing for a wider one.
    if (width <= 1) Rect(x1, y1, 1, 1, colour);
    return;
  }
  if (x1 == x2 || y1 == y2) return StraightLine(x1, y1, x2, y2, style, width, colour);
  xml_.writeEmptyElement("line");
  xml_.writeAttribute("x1", Number(PenCentre(x1, width)));
  xml_.writeAttribute("y1", Number(PenCentre(y1, width)));
  xml_.writeAttribute("x2", Number(PenCentre(x2, width)));
  xml_.writeAttribute("y2", Number(PenCentre(y2, width)));
  xml_.writeAttribute("stroke", Hex(colour));
  xml_.writeAttribute("stroke-width", QString::number(width));
  if (style == PenStyle::Dot) xml_.writeAttribute("stroke-dasharray", "1 2");
}

void SvgSurface::DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour) {
  const int left = std::min(x1, x2) - width / 2, top = std::min(y1, y2) - width / 2;
  const int outerWidth = std::abs(x2 - x1) + width, outerHeight = std::abs(y2 - y1) + width;
  // The four sides, corners included.
  Rect(left, top, outerWidth, width, colour);
  Rect(left, top + outerHeight - width, outerWidth, width, colour);
  Rect(left, top, width, outerHeight, colour);
  Rect(left + outerWidth - width, top, width, outerHeight, colour);
}

void SvgSurface::DrawFilledBox(int left, int top, int right, int bottom, int width, Colour colour) {
  // The border is a frame through (left, top) and (right - 1, bottom - 1) around a light grey
  // inside.
  const int l = std::min(left, right), t = std::min(top, bottom);
  const int r = std::max(left, right) - 1, b = std::max(top, bottom) - 1;
  Rect(l, t, r - l, b - t, Colour::LightGrey);
  DrawFrame(l, t, r, b, width, colour);
}

void SvgSurface::DrawRoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                               int ellipseHeight, Colour pen, Colour brush) {
  xml_.writeEmptyElement("rect");
  xml_.writeAttribute("x", Number(left + 0.5));
  xml_.writeAttribute("y", Number(top + 0.5));
  xml_.writeAttribute("width", QString::number(right - left - 1));
  xml_.writeAttribute("height", QString::number(bottom - top - 1));
  xml_.writeAttribute("rx", Number(ellipseWidth / 2.0));
  xml_.writeAttribute("ry", Number(ellipseHeight / 2.0));
  xml_.writeAttribute("fill", Hex(brush));
  xml_.writeAttribute("stroke", Hex(pen));
  xml_.writeAttribute("stroke-width", "1");
}

void SvgSurface::BlitBitmap(int x, int y, const Bitmap& bitmap) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ToQImage(bitmap).save(&buffer, "PNG");
  xml_.writeEmptyElement("image");
  xml_.writeAttribute("x", QString::number(x));
  xml_.writeAttribute("y", QString::number(y));
  xml_.writeAttribute("width", QString::number(bitmap.width));
  xml_.writeAttribute("height", QString::number(bitmap.height));
  xml_.writeAttribute("style", "image-rendering:pixelated");
  xml_.writeAttribute("http://www.w3.org/1999/xlink", "href",
                      "data:image/png;base64," + QString::fromLatin1(png.toBase64()));
}

void SvgSurface::DrawText(int x, int y, Colour colour, std::string_view chars) {
  if (chars.empty()) return;
  const TextCells cells = TextCellsOf(font_);
  const int count = static_cast<int>(chars.size());
  Rect(x, y, cells.width * count + cells.inkOverhang, cells.height, Colour::LightGrey);
  if (chars.find_first_not_of(' ') == std::string_view::npos) return;
  // One position a glyph, so that any viewer keeps the 6-pixel pitch of the window.
  QStringList positions;
  for (int i = 0; i < count; ++i) positions << QString::number(x + i * cells.width);
  QString text = QString::fromUtf8(chars.data(), count);
  for (QChar& c : text)
    if (c.unicode() < 0x20) c = ' ';  // never a control character in XML
  xml_.writeStartElement("text");
  xml_.writeAttribute("x", positions.join(' '));
  xml_.writeAttribute("y", QString::number(y + cells.baseline));
  xml_.writeAttribute("fill", Hex(colour));
  xml_.writeAttribute("font-family", QFontInfo(font_).family());
  xml_.writeAttribute("font-size", QString::number(font_.pixelSize()) + "px");
  xml_.writeAttribute("xml:space", "preserve");
  xml_.writeCharacters(text);
  xml_.writeEndElement();
}

QByteArray SvgSurface::Finish() {
  if (!finished_) {
    xml_.writeEndElement();
    xml_.writeEndDocument();
    finished_ = true;
  }
  return document_;
}

}  // namespace quintalis
