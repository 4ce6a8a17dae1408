// Pixels of the Qt surface: 6-pixel text cells opaque on light grey (trailing blanks
// overwrite), light-grey filled boxes, frames that leave their inside alone, no
// antialiasing anywhere, and dotted pens.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <set>

#include "draw/qt_surface.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu, kLightGrey = 0xFFC0C0C0u, kRed = 0xFFFF0000u,
               kBlue = 0xFF0000FFu, kNavy = 0xFF00007Fu;

class QtSurfaceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureQtApplication<QGuiApplication>(); }

  QtSurfaceTest() : image_(200, 100, QImage::Format_RGB32) { image_.fill(kWhite); }

  // Draws with a fresh painter and surface, as a paint pass does.
  template <typename Steps>
  void Draw(Steps steps) {
    QPainter painter(&image_);
    QtSurface surface(painter, ScreenFont());
    steps(surface);
  }
  QRgb At(int x, int y) const { return image_.pixel(x, y) | 0xFF000000u; }
  // Pixels in columns [left, right) of rows [top, bottom) that are not `colour`.
  int CountNot(int left, int top, int right, int bottom, QRgb colour) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += At(x, y) != colour;
    return n;
  }
  std::set<QRgb> Colours() const {
    std::set<QRgb> colours;
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x) colours.insert(At(x, y));
    return colours;
  }

  QImage image_;
};

TEST_F(QtSurfaceTest, ScreenFontHasSixPixelCellsAndFourteenPixelLines) {
  const QFont font = ScreenFont();
  EXPECT_EQ(QFontInfo(font).family(), "DejaVu Sans Mono");
  const QFontMetrics metrics(font);
  // A blank is exactly as wide as a digit, so trailing blanks cover what they follow.
  EXPECT_EQ(metrics.horizontalAdvance("0000000000"), 60);
  EXPECT_EQ(metrics.horizontalAdvance("          "), 60);
  EXPECT_EQ(metrics.height(), 14);
  EXPECT_EQ(metrics.horizontalAdvance("Tested Number:"), 84);
}

TEST_F(QtSurfaceTest, TextsAreDrawnInTheBuiltinFonts) {
  EXPECT_EQ(CheckBuiltinFonts(), std::nullopt);
  EXPECT_EQ(QFontInfo(WidgetFont()).family(), "DejaVu Sans");
}

TEST_F(QtSurfaceTest, TextCellsAreOpaqueAndTrailingBlanksOverwrite) {
  Draw([](Surface& s) {
    s.SetTextColour(Colour::Navy);
    s.TextOut(10, 20, "88888888");
  });
  // Eight cells of 6 pixels, 15 high, painted over the whole cell and the one column that
  // a wide last glyph reaches into; nothing beside.
  EXPECT_EQ(CountNot(10, 20, 59, 35, kWhite), 49 * 15);
  EXPECT_EQ(CountNot(59, 20, 70, 40, kWhite), 0);
  EXPECT_EQ(CountNot(0, 0, 10, 40, kWhite), 0);
  EXPECT_EQ(CountNot(0, 35, 200, 40, kWhite), 0);
  EXPECT_GT(49 * 15 - CountNot(10, 20, 59, 35, kNavy), 0);  // some navy ink was drawn
  Draw([](Surface& s) {
    s.SetTextColour(Colour::Navy);
    s.TextOut(10, 20, "1       ");
  });
  EXPECT_GT(CountNot(10, 20, 16, 35, kLightGrey), 0);                 // the 1
  EXPECT_EQ(CountNot(16, 20, 59, 35, kLightGrey), 0);                 // the old 8s are gone
  EXPECT_EQ(Colours(), (std::set<QRgb>{kWhite, kLightGrey, kNavy}));  // no blended ink
}

TEST_F(QtSurfaceTest, DigitsLieWithinTheRowsThatEraseBoxesCover) {
  // A count at y 70 is wiped by a box over rows 73..82 (the skipping table's cells).
  Draw([](Surface& s) {
    s.SetTextColour(Colour::Navy);
    s.TextOut(100, 70, "0123456789");
  });
  EXPECT_EQ(CountNot(100, 70, 160, 73, kLightGrey), 0);
  EXPECT_EQ(CountNot(100, 83, 160, 85, kLightGrey), 0);
}

TEST_F(QtSurfaceTest, FilledBoxFillsLightGreyInsideItsBorder) {
  image_.fill(kBlue);
  Draw([](Surface& s) { s.DrawFilledBox(10, 10, 50, 40, 1, Colour::Red); });
  EXPECT_EQ(At(10, 10), kRed);
  EXPECT_EQ(At(49, 39), kRed);
  EXPECT_EQ(CountNot(11, 11, 49, 39, kLightGrey), 0);
  EXPECT_EQ(At(50, 40), kBlue);
  EXPECT_EQ(At(9, 9), kBlue);
  // A light-grey border of width 1 makes an invisible box that erases its inside.
  Draw([](Surface& s) { s.DrawFilledBox(60, 10, 90, 40, 1, Colour::LightGrey); });
  EXPECT_EQ(CountNot(60, 10, 90, 40, kLightGrey), 0);
}

TEST_F(QtSurfaceTest, FrameDrawsOnlyItsBorder) {
  image_.fill(kBlue);
  Draw([](Surface& s) { s.DrawFrame(10, 10, 60, 50, 3, Colour::Red); });
  EXPECT_EQ(At(10, 30), kRed);
  EXPECT_EQ(At(60, 30), kRed);
  EXPECT_EQ(At(35, 10), kRed);
  EXPECT_EQ(At(35, 50), kRed);
  EXPECT_EQ(CountNot(13, 13, 58, 48, kBlue), 0);
}

// The two forms of a screen's outer frame, a box to (637, 439) and a frame to (636, 438),
// paint the same border.
TEST_F(QtSurfaceTest, OuterBoxAndOuterFrameCoverTheSamePixels) {
  image_ = QImage(640, 440, QImage::Format_RGB32);
  image_.fill(kLightGrey);
  Draw([](Surface& s) { s.DrawFilledBox(1, 1, 637, 439, 3, Colour::Red); });
  const QImage box = image_;
  image_.fill(kLightGrey);
  Draw([](Surface& s) { s.DrawFrame(1, 1, 636, 438, 3, Colour::Red); });
  EXPECT_EQ(image_, box);
  EXPECT_EQ(At(0, 200), kRed);
  EXPECT_EQ(At(637, 200), kRed);
  EXPECT_EQ(At(638, 200), kLightGrey);
  EXPECT_EQ(At(300, 439), kRed);
}

TEST_F(QtSurfaceTest, LinesHaveNoAntialiasingAndDotsLeaveGaps) {
  Draw([](Surface& s) {
    s.DrawLine(0, 0, 199, 73, PenStyle::Solid, 3, Colour::Red);
    s.DrawLine(0, 90, 120, 90, PenStyle::Dot, 1, Colour::Red);
    s.DrawRoundRect(130, 5, 190, 60, 20, 20, Colour::DarkGreen, Colour::DarkGreen);
  });
  EXPECT_EQ(Colours(), (std::set<QRgb>{kWhite, kRed, 0xFF007F00u}));
  EXPECT_EQ(At(130, 30), 0xFF007F00u);  // the rounded panel covers left .. right - 1
  EXPECT_EQ(At(189, 30), 0xFF007F00u);
  EXPECT_EQ(At(190, 30), kWhite);
  const int on = 120 - CountNot(0, 90, 120, 91, kRed);
  EXPECT_GT(on, 20);
  EXPECT_LT(on, 100);
}

// Upright solid shapes are painted as filled rectangles: they must give exactly the pixels of
// Qt's own aliased strokes (flat caps, mitred joins), over every pen width the screens use,
// both directions of a line and sizes from degenerate to large.
QPen ReferencePen(int width) {
  QPen pen(QColor(255, 0, 0));
  pen.setWidth(width);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

TEST_F(QtSurfaceTest, UprightShapesPaintTheSamePixelsAsQtStrokes) {
  int compared = 0;
  for (int width = 1; width <= 6; ++width) {
    for (int w = 0; w <= 13; ++w) {
      for (int h = 0; h <= 13; h += (h < 9 ? 1 : 4)) {
        const int x = 40, y = 30;
        auto reference = [&](auto stroke) {
          QImage image(200, 100, QImage::Format_RGB32);
          image.fill(kWhite);
          QPainter painter(&image);
          painter.setPen(ReferencePen(width));
          stroke(painter);
          return image;
        };
        image_.fill(kWhite);
        Draw([&](Surface& s) { s.DrawFilledBox(x, y, x + w, y + h, width, Colour::Red); });
        EXPECT_EQ(image_, reference([&](QPainter& p) {
                    p.setBrush(QColor(kLightGrey));
                    p.drawRect(QRect(x, y, w - 1, h - 1));
                  }))
            << "box " << w << "x" << h << " pen " << width;
        image_.fill(kWhite);
        Draw([&](Surface& s) { s.DrawFrame(x, y, x + w, y + h, width, Colour::Red); });
        EXPECT_EQ(image_, reference([&](QPainter& p) {
                    p.drawPolygon(QPolygon(
                        {QPoint(x, y), QPoint(x + w, y), QPoint(x + w, y + h), QPoint(x, y + h)}));
                  }))
            << "frame " << w << "x" << h << " pen " << width;
        for (const QLine& line : {QLine(x, y, x + w, y), QLine(x + w, y, x, y),
                                  QLine(x, y, x, y + h), QLine(x, y + h, x, y)}) {
          image_.fill(kWhite);
          Draw([&](Surface& s) {
            s.DrawLine(line.x1(), line.y1(), line.x2(), line.y2(), PenStyle::Solid, width,
                       Colour::Red);
          });
          EXPECT_EQ(image_, reference([&](QPainter& p) { p.drawLine(line); }))
              << "line " << line.x1() << "," << line.y1() << "-" << line.x2() << "," << line.y2()
              << " pen " << width;
        }
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 500);
}

}  // namespace
}  // namespace quintalis
