// The zoom is never so large that the frame outgrows the screen's work area: the largest
// zoom that fits, with the title bar, is used instead, and a line says so.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSize>

#include "app/zoom_fit.h"
#include "shell/geometry.h"

namespace quintalis {
namespace {

TEST(ZoomFit, TheLargestZoomThatFitsTheWorkArea) {
  const QSize window(640, 462);  // the client area and a menu bar
  const struct {
    int asked;
    QSize available;
    int used;
  } cases[] = {
      {4, {1280, 1024}, 2}, {3, {1280, 1024}, 2}, {2, {1280, 1024}, 2},
      {2, {1280, 960}, 1},  // 2 x 462 rows and a title bar are 972
      {4, {3840, 2160}, 4}, {4, {2560, 1400}, 2}, {3, {1920, 1080}, 2},
      {2, {1024, 768}, 1},  {1, {800, 600}, 1},   {3, {320, 200}, 1},  // never below 1
  };
  for (const auto& c : cases)
    EXPECT_EQ(ZoomThatFits(c.asked, window, c.available), c.used)
        << c.asked << " on " << c.available.width() << "x" << c.available.height();
}

TEST(ZoomFit, TheWarningNamesTheZoomsAndTheScreen) {
  EXPECT_EQ(ZoomLoweredText(4, 2, {1280, 1024}),
            "--zoom 4 would make the window larger than the screen (1280 by 1024 pixels free); "
            "zoom 2 is used instead");
}

// The offscreen platform's screen is 800 by 800 pixels: an application started at zoom 3
// measures its screen in device pixels and finds that only zoom 1 fits.
TEST(ZoomFit, TheRunningApplicationMeasuresItsScreenInDevicePixels) {
  qputenv("QT_SCALE_FACTOR", "3");
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  const ScreenZoom three = ZoomForPrimaryScreen(3, QSize(kClientWidth, kClientHeight));
  EXPECT_EQ(three.zoom, 1);
  // Logical pixels are whole, so the device pixels come back to within one zoom step.
  EXPECT_NEAR(three.available.width(), 800, 2);
  EXPECT_NEAR(three.available.height(), 800, 2);
  EXPECT_EQ(ZoomForPrimaryScreen(1, QSize(kClientWidth, kClientHeight)).zoom, 1);
  qunsetenv("QT_SCALE_FACTOR");
}

}  // namespace
}  // namespace quintalis
