// The zoom is never so large that the frame outgrows the screen's work area: the largest
// zoom that fits, with the title bar, is used instead, and a line says so.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QMenuBar>
#include <QScreen>
#include <QtGlobal>

#include "app/platform/screen_zoom.h"
#include "app/platform/window_zoom.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

TEST(ZoomFit, TheLargestZoomThatFitsTheWorkArea) {
  const Size window{640, 462};  // the client area and a menu bar
  const struct {
    int asked;
    Size available;
    int used;
  } cases[] = {
      {4, {1280, 1024}, 2}, {3, {1280, 1024}, 2}, {2, {1280, 1024}, 2},
      {2, {1280, 960}, 1},  // 2 x 462 rows and a title bar are 972
      {4, {3840, 2160}, 4}, {4, {2560, 1400}, 2}, {3, {1920, 1080}, 2},
      {2, {1024, 768}, 1},  {1, {800, 600}, 1},   {3, {320, 200}, 1},  // never below 1
  };
  for (const auto& c : cases)
    EXPECT_EQ(ZoomThatFits(c.asked, window, c.available), c.used)
        << c.asked << " on " << c.available.width << "x" << c.available.height;
}

TEST(ZoomFit, TheWarningNamesTheZoomsAndTheScreen) {
  EXPECT_EQ(ZoomLoweredText(4, 2, {1280, 1024}),
            "--zoom 4 would make the window larger than the screen (1280 by 1024 pixels free); "
            "zoom 2 is used instead");
}

// The offscreen platform's screen is 800 by 800 pixels: measured through the application
// object, only zoom 1 fits; what was asked for is lowered with a warning, and Qt is left at
// its own size.
TEST(ZoomFit, TheScreenIsMeasuredThroughTheApplication) {
  PrepareZoom(3, true);
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
  testing::EnsureQtApplication<QApplication>();
  const std::optional<std::string> lowered = ApplyZoom(3, true);
  ASSERT_TRUE(lowered.has_value());
  EXPECT_EQ(*lowered,
            "--zoom 3 would make the window larger than the screen (800 by 800 pixels free); "
            "zoom 1 is used instead");
  EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
  EXPECT_EQ(ApplyZoom(0, true), std::nullopt);  // chosen: nothing to warn about
  EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
}

// The frame's height is reckoned without making a menu bar; it must be the one a menu bar has.
TEST(ZoomFit, TheMenuBarIsReckonedAsTallAsOneIs) {
  testing::EnsureQtApplication<QApplication>();
  QMenuBar bar;
  bar.addMenu("Help");
  EXPECT_EQ(MenuBarHeight(), bar.sizeHint().height());
}

// Without measuring (a headless run) the zoom asked for stands, set before the application
// object is made.
TEST(ZoomFit, AHeadlessZoomIsQtsFactor) {
  PrepareZoom(3, false);
  EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray("3"));
  EXPECT_EQ(ApplyZoom(3, false), std::nullopt);
  qunsetenv("QT_SCALE_FACTOR");
}

}  // namespace
}  // namespace quintalis
