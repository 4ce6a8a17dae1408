#include "draw/qt_surface.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPolygon>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace quintalis {

QColor ToQColor(Colour colour) {
  const Rgb rgb = RgbOf(colour);
  return QColor(rgb.r, rgb.g, rgb.b);
}

// A bitmap's 0xAARRGGBB words are QImage's ARGB32 pixels: rows are copied whole.
QImage ToQImage(const Bitmap& bitmap) {
  QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
  const size_t rowBytes = static_cast<size_t>(bitmap.width) * sizeof(std::uint32_t);
  for (int y = 0; y < bitmap.height; ++y)
    std::memcpy(image.scanLine(y), bitmap.pixels.data() + static_cast<size_t>(y) * bitmap.width,
                rowBytes);
  return image;
}

namespace {
constexpr int kGlyphDrop = 1;
constexpr int kInkOverhang = 1;
constexpr char32_t kFirstPrintable = 0x20, kLastPrintable = 0x7E;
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

namespace {

// Whether Qt's own layout of `text` in `font` gives the glyphs `indexes`, one `pitch` apart:
// then painting them glyph by glyph at that pitch gives Qt's pixels. One layout of the
// whole row of characters (measuring each alone took 95 shapings at the first paint).
bool LaidOutAtPitch(const QFont& font, const QString& text, const QList<quint32>& indexes,
                    int pitch) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = line.glyphRuns();
  if (runs.size() != 1 || runs.front().glyphIndexes() != indexes) return false;
  const QList<QPointF> positions = runs.front().positions();
  for (qsizetype i = 0; i < positions.size(); ++i)
    if (positions[i].x() != positions.front().x() + static_cast<qreal>(pitch * i)) return false;
  return true;
}

}  // namespace

// Measuring and shaping a text costs more than painting it: the cell, the line's height
// and the glyph of every printable ASCII character are found once per font, and texts of
// those characters are painted as glyph runs at the cell pitch, as Qt's own layout of the
// fixed-pitch font places them.
struct QtSurface::TextFace {
  explicit TextFace(const QFont& font)
      : key(font.key()), cells(TextCellsOf(font)), raw(QRawFont::fromFont(font)) {
    QString printable;
    for (char32_t c = kFirstPrintable; c <= kLastPrintable; ++c) printable += QChar(c);
    const QList<quint32> indexes =
        raw.isValid() ? raw.glyphIndexesForString(printable) : QList<quint32>();
    // Only a fixed-pitch face whose every printable glyph exists can be painted glyph by glyph.
    glyphRuns = indexes.size() == printable.size() && !indexes.contains(0u) &&
                LaidOutAtPitch(font, printable, indexes, cells.width);
    if (glyphRuns) std::copy(indexes.begin(), indexes.end(), glyphs.begin());
  }

  QString key;
  TextCells cells;
  QRawFont raw;
  bool glyphRuns = false;
  std::array<quint32, kLastPrintable - kFirstPrintable + 1> glyphs{};
};

namespace {
// The face of the font last painted with; a paint pass asks for it once. It is never
// destroyed: Qt's font statics may be gone before the program's at exit.
std::shared_ptr<const QtSurface::TextFace> FaceOf(const QFont& font) {
  static auto* last = new std::shared_ptr<const QtSurface::TextFace>;
  if (!*last || (*last)->key != font.key()) *last = std::make_shared<QtSurface::TextFace>(font);
  return *last;
}
}  // namespace

QtSurface::QtSurface(QPainter& painter, const QFont& font)
    : painter_(painter), font_(font), face_(FaceOf(font)) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

QtSurface::~QtSurface() = default;

namespace {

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

// Qt's aliased stroke of width w along coordinate c covers [c - w/2, c - w/2 + w) across it.
int BandStart(int c, int width) {
  return c - width / 2;
}
}  // namespace

// Upright solid lines, boxes and frames are painted as filled rectangles: the same pixels as
// Qt's strokes of them (a test compares the two over every width and many sizes), at a
// fraction of the cost. Slanted, dotted and degenerate shapes are left to Qt's stroker.
void QtSurface::FillBand(int left, int top, int right, int bottom, Colour colour) {
  if (right > left && bottom > top)
    painter_.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(colour));
}

void QtSurface::DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour) {
  if (style == PenStyle::Solid && width >= 1 && (x1 == x2) != (y1 == y2)) {
    if (y1 == y2) {
      const int top = BandStart(y1, width);
      FillBand(std::min(x1, x2), top, std::max(x1, x2), top + width, colour);
    } else {
      const int left = BandStart(x1, width);
      FillBand(left, std::min(y1, y2), left + width, std::max(y1, y2), colour);
    }
    return;
  }
  painter_.setPen(MakePen(style, width, colour));
  painter_.drawLine(x1, y1, x2, y2);
}

// The outline (left, top)-(right - 1, bottom - 1) stroked, its inside light grey. Qt's stroke
// of a box no wider or higher than its pen (or of width 1 and without any extent) has
// mitre spikes and empty cases of its own.
void QtSurface::DrawFilledBox(int left, int top, int right, int bottom, int width, Colour colour) {
  const int outlineWidth = right - 1 - left, outlineHeight = bottom - 1 - top;
  const bool thin =
      width == 1 && outlineWidth >= 0 && outlineHeight >= 0 && outlineWidth + outlineHeight > 0;
  if (thin || (width > 1 && outlineWidth > width && outlineHeight > width)) {
    const int outerLeft = BandStart(left, width), outerTop = BandStart(top, width);
    const int innerRight = BandStart(right - 1, width), innerBottom = BandStart(bottom - 1, width);
    FillBand(outerLeft, outerTop, innerRight + width, innerBottom + width, colour);
    FillBand(outerLeft + width, outerTop + width, innerRight, innerBottom, Colour::LightGrey);
    return;
  }
  painter_.setPen(MakePen(PenStyle::Solid, width, colour));
  painter_.setBrush(ToQColor(Colour::LightGrey));
  painter_.drawRect(Outline(left, top, right, bottom));
  painter_.setBrush(Qt::NoBrush);
}

void QtSurface::DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour) {
  if (width >= 1 && x2 - x1 > width && y2 - y1 > width) {
    const int left = BandStart(x1, width), top = BandStart(y1, width);
    const int right = BandStart(x2, width) + width, bottom = BandStart(y2, width) + width;
    FillBand(left, top, right, top + width, colour);
    FillBand(left, bottom - width, right, bottom, colour);
    FillBand(left, top + width, left + width, bottom - width, colour);
    FillBand(right - width, top + width, right, bottom - width, colour);
    return;
  }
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

void QtSurface::UseReadyImage(const Bitmap& bitmap, const QImage& image) {
  readyBitmap_ = &bitmap;
  readyImage_ = &image;
}

void QtSurface::BlitBitmap(int x, int y, const Bitmap& bitmap) {
  if (&bitmap == readyBitmap_)
    painter_.drawImage(x, y, *readyImage_);
  else
    painter_.drawImage(x, y, ToQImage(bitmap));
}

void QtSurface::DrawText(int x, int y, Colour colour, std::string_view chars) {
  if (chars.empty()) return;
  const TextFace& face = *face_;
  const TextCells& cells = face.cells;
  const int count = static_cast<int>(chars.size());
  painter_.fillRect(x, y, cells.width * count + cells.inkOverhang, cells.height,
                    ToQColor(Colour::LightGrey));
  painter_.setPen(ToQColor(colour));
  const QPointF baseline(x, y + cells.baseline);
  const bool printable = std::all_of(chars.begin(), chars.end(), [](char c) {
    return static_cast<unsigned char>(c) >= kFirstPrintable &&
           static_cast<unsigned char>(c) <= kLastPrintable;
  });
  if (!face.glyphRuns || !printable) {
    painter_.setFont(font_);
    painter_.drawText(baseline, QString::fromUtf8(chars.data(), count));
    return;
  }
  QList<quint32> indexes;
  QList<QPointF> positions;
  indexes.reserve(count);
  positions.reserve(count);
  for (int i = 0; i < count; ++i) {
    if (chars[i] == ' ') continue;  // a blank is its background cell alone
    indexes.push_back(face.glyphs[static_cast<unsigned char>(chars[i]) - kFirstPrintable]);
    positions.push_back(QPointF(cells.width * i, 0));
  }
  if (indexes.isEmpty()) return;
  QGlyphRun run;
  run.setRawFont(face.raw);
  run.setGlyphIndexes(indexes);
  run.setPositions(positions);
  painter_.drawGlyphRun(baseline, run);
}

}  // namespace quintalis
