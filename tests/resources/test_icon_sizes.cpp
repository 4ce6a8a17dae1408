// The icon files come from the icon drawings: the fixed sizes keep their pixels as blocks,
// and the SVG document draws exactly the 32-pixel drawing's pixels at any scale.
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

// At 16 and 24 pixels a scaled-down drawing would blur: they are drawings of their own, in
// the drawing's colours only, and 48 doubles the 24-pixel drawing.
TEST(IconSizes, SmallSizesAreCrispDrawingsOfTheirOwn) {
  for (int size : {16, 24, 48}) {
    const Bitmap icon = ProgramIconAt(size);
    int red = 0, yellow = 0, other = 0;
    for (std::uint32_t p : icon.pixels) {
      if (p == 0xFFFF0000u)
        ++red;
      else if (p == 0xFFFFFF00u)
        ++yellow;
      else if (p != 0xFF000000u)
        ++other;
    }
    EXPECT_EQ(other, 0) << size;  // no blend of two colours
    EXPECT_GE(red, 30) << size;   // the five
    EXPECT_GE(yellow, 20) << size;
  }
  const Bitmap small = ProgramIconAt(24), doubled = ProgramIconAt(48);
  int wrong = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) wrong += At(doubled, x, y) != At(small, x / 2, y / 2);
  EXPECT_EQ(wrong, 0);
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
