// The zoom the windows open at without --zoom: the largest that fits the screen's free area,
// counted in whole device pixels, and the Qt scale factor that puts every pixel of a drawing
// on whole device pixels on a scaled desktop.
#include <gtest/gtest.h>

#include "app/platform/window_zoom.h"

namespace quintalis {
namespace {

// The frame at zoom 1: a 640 by 440 client under a 24-pixel menu bar.
constexpr Size kFrame = {640, 464};

TEST(WindowZoom, WithoutAZoomAskedForTheLargestThatFitsTheWorkArea) {
  const struct {
    ScreenSpace screen;
    int zoom;
  } cases[] = {
      {{{3840, 2160}, 1.0}, 4},   // a 4K screen without panels
      {{{3840, 2120}, 1.0}, 4},   // ... and with one
      {{{7680, 4320}, 1.0}, 4},   // never more than 4
      {{{3840, 2120}, 2.0}, 2},   // 4K at 200%: 2 times 2 device pixels a pixel
      {{{3840, 2120}, 1.5}, 2},   // at 150% a pixel takes 2 device pixels, as at 200%
      {{{3840, 2120}, 1.25}, 4},  // at 125% one, as at 100%
      {{{2560, 1400}, 1.0}, 2},   // 3 times would need 1440 rows
      {{{2560, 1440}, 1.0}, 3},  {{{1920, 1040}, 1.0}, 2},
      {{{1366, 728}, 1.0}, 1},   {{{1280, 984}, 1.0}, 2},  // the side borders may pass the edge
      {{{1279, 984}, 1.0}, 1},   {{{640, 480}, 1.0}, 1},   // too small even at 1: still 1
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChosenZoom(0, c.screen, kFrame), c.zoom)
        << c.screen.free.width << "x" << c.screen.free.height << " at " << c.screen.pixelRatio;
}

TEST(WindowZoom, AZoomAskedForIsLoweredToFitInWholeDevicePixels) {
  EXPECT_EQ(ChosenZoom(3, {{3840, 2120}, 1.0}, kFrame), 3);  // fits: stands, not raised
  EXPECT_EQ(ChosenZoom(4, {{3840, 2120}, 2.0}, kFrame), 2);  // 4 x 2 device pixels: too tall
  EXPECT_EQ(ChosenZoom(2, {{2560, 1400}, 1.5}, kFrame), 1);
  EXPECT_EQ(ChosenZoom(1, {{640, 480}, 1.0}, kFrame), 1);
}

TEST(WindowZoom, DesktopScalesRoundToWholeDevicePixels) {
  const struct {
    double ratio;
    int whole;
  } cases[] = {{0.5, 1}, {1.0, 1}, {1.25, 1}, {1.5, 2}, {1.75, 2}, {2.0, 2}, {3.0, 3}};
  for (const auto& c : cases) EXPECT_EQ(WholePixelRatio(c.ratio), c.whole) << c.ratio;
}

TEST(WindowZoom, TheQtFactorPutsEveryPixelOnWholeDevicePixels) {
  const struct {
    int zoom;
    double ratio;
    double devicePixelsPerPixel;
  } cases[] = {{4, 1.0, 4}, {2, 2.0, 4},  {3, 2.0, 6},  {2, 1.5, 4},
               {1, 1.5, 2}, {1, 1.25, 1}, {4, 1.25, 4}, {2, 1.75, 4}};
  for (const auto& c : cases)
    EXPECT_NEAR(QtScaleFactor(c.zoom, c.ratio) * c.ratio, c.devicePixelsPerPixel, 1e-12)
        << c.zoom << " at " << c.ratio;
  EXPECT_EQ(QtScaleFactor(3, 1.0), 3.0);
  EXPECT_EQ(QtScaleFactor(2, 0.0), 2.0);  // no screen measured
}

}  // namespace
}  // namespace quintalis
