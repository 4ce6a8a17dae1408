// The icon files come from the one icon drawing: the fixed sizes keep its pixels as blocks
// or as their averages, and the SVG document draws exactly those pixels at any scale.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdint>

#include "draw/qt_surface.h"
#include "resources/icon_sizes.h"
#include "resources/picture.h"

namespace quintalis {
namespace {

std::uint32_t At(const Bitmap& b, int x, int y) {
  return b.pixels[static_cast<size_t>(y) * b.width + x];
}

int Red(std::uint32_t p) { return (p >> 16) & 0xFF; }
int Green(std::uint32_t p) { return (p >> 8) & 0xFF; }

TEST(IconSizes, EveryThemeSizeIsMadeAtItsSize) {
  for (int size : kIconSizes) {
    const Bitmap icon = ProgramIconAt(size);
    EXPECT_EQ(icon.width, size);
    EXPECT_EQ(icon.height, size);
    EXPECT_EQ(icon.pixels.size(), static_cast<size_t>(size) * size);
  }
}

TEST(IconSizes, MultiplesOfTheDrawingShowItsPixelsAsBlocks) {
  const Bitmap drawing = ProgramIcon();
  for (int size : {32, 64, 128, 256}) {
    const Bitmap icon = ProgramIconAt(size);
    const int scale = size / drawing.width;
    int wrong = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (At(icon, x, y) != At(drawing, x / scale, y / scale)) ++wrong;
    EXPECT_EQ(wrong, 0) << size;
  }
}

TEST(IconSizes, SmallerSizesAverageTheDrawing) {
  const Bitmap drawing = ProgramIcon();
  const Bitmap half = ProgramIconAt(16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      int red = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) red += Red(At(drawing, 2 * x + dx, 2 * y + dy));
      EXPECT_NEAR(Red(At(half, x, y)), red / 4.0, 0.5) << x << "," << y;
    }
  // At 24 pixels a pixel covers parts of two drawing pixels: the red five stays red where
  // it is, and a pixel across its edge is a blend, not black or full red.
  const Bitmap small = ProgramIconAt(24);
  int blends = 0, fullRed = 0;
  for (std::uint32_t p : small.pixels) {
    if (Red(p) == 0xFF && Green(p) == 0) ++fullRed;
    if (Red(p) > 0 && Red(p) < 0xFF && Green(p) == 0) ++blends;
  }
  EXPECT_GT(fullRed, 20);
  EXPECT_GT(blends, 0);
}

QImage RenderSvg(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QSvgRenderer renderer(QByteArray::fromStdString(ProgramIconSvg()));
  EXPECT_TRUE(renderer.isValid());
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

TEST(IconSizes, TheScalableIconDrawsTheDrawingsPixels) {
  for (int size : {32, 96, 256}) {
    const QImage expected = ToQImage(ProgramIconAt(size)).convertToFormat(QImage::Format_ARGB32);
    const QImage svg = RenderSvg(size);
    int wrong = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (svg.pixel(x, y) != expected.pixel(x, y)) ++wrong;
    EXPECT_EQ(wrong, 0) << size;
  }
}

}  // namespace
}  // namespace quintalis
