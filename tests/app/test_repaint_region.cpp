// What the window shows after a repaint that updates only what the drawing passes touched,
// outside the push buttons: the window's own pixels in its backing store, as Qt's paint
// events left them, against the client image with its buttons (what a shot writes). A
// region left out that should have been repainted shows there as stale pixels; so does an
// erase that missed part of an earlier drawing, against the window painted anew.
#include <gtest/gtest.h>
#include <qpa/qplatformbackingstore.h>

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include "app/files/shot.h"
#include "app/platform/client_widget.h"
#include "app/platform/qt_platform.h"
#include "draw/qt_fonts.h"
#include "draw/qt_surface.h"
#include "history/builtin_history.h"
#include "resources/command_ids.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

// Built a second time with QUINTALIS_TEST_ZOOM ("2"): the same on a zoomed screen, where the
// window shows the drawing from a copy at the device's pixels.
#ifdef QUINTALIS_TEST_ZOOM
#define RepaintRegion RepaintRegionZoomed
[[maybe_unused]] const bool kZoomed = qputenv("QT_SCALE_FACTOR", QUINTALIS_TEST_ZOOM);
#endif

// Made before the platform's widgets.
struct WithApplication {
  WithApplication() { testing::EnsureQtApplication<QApplication>(); }
};

class RepaintRegion : public ::testing::Test, WithApplication {
 protected:
  RepaintRegion() : state_{DrawHistory(BuiltinDraws())}, platform_(state_) {
    platform_.Start();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&platform_.Frame()));
    Settle();
  }

  // Lets the event loop run the pending paints and Qt's paint events.
  void Settle() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    platform_.FlushPaints();
    QCoreApplication::processEvents();
  }

  Desktop& GetDesktop() { return platform_.GetDesktop(); }
  void Button(int id) {
    GetDesktop().PressButton(GetDesktop().Topmost(), id);
    Settle();
  }
  void Click(int x, int y) {
    GetDesktop().LeftButtonDown(GetDesktop().Topmost(), x, y);
    Settle();
  }

  // The client's pixels as the window shows them, against its shot.
  // Zoomed, each pixel of the drawing is a block of device pixels; the buttons' captions are
  // drawn at the device's pixels there, and only the drawing around them is compared.
  void ExpectWindowShowsTheDrawing(const char* after) {
    ClientWidget& client = *platform_.ClientOf(GetDesktop().Topmost());
    const int zoom = qRound(platform_.Frame().devicePixelRatioF());
    const QPoint origin = client.mapTo(&platform_.Frame(), QPoint(0, 0)) * zoom;
    // The window's backing store as Qt's paint events left it, at the device's pixels.
    const QImage shown = platform_.Frame()
                             .backingStore()
                             ->handle()
                             ->toImage()
                             .copy(QRect(origin, client.size() * zoom))
                             .convertToFormat(QImage::Format_RGB32);
    const QImage shot = ShotImage(client).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), shot.size()) << after;  // both at the device's pixels
    QRegion buttons;
    if (zoom > 1)
      for (const QWidget* button : client.findChildren<QWidget*>()) buttons += button->geometry();
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (!buttons.contains(QPoint(x / zoom, y / zoom)))
          differing += shown.pixel(x, y) != shot.pixel(x, y);
    EXPECT_EQ(differing, 0) << after << " at zoom " << zoom;
    ExpectDrawingIsAFreshPaint(client, after);
  }

  // The client image, which passes erase only where they drew, against the window painted
  // anew into a blank image: anything left from an earlier drawing shows as a difference.
  void ExpectDrawingIsAFreshPaint(ClientWidget& client, const char* after) {
    QImage fresh(client.Image().size(), QImage::Format_RGB32);
    fresh.fill(ToQColor(Colour::LightGrey));
    {
      QPainter painter(&fresh);
      QtSurface surface(painter, ScreenFont());
      if (client.PictureSource())
        surface.UseReadyImage(*client.PictureSource(), client.ReadyPicture());
      platform_.PaintInto(GetDesktop().Topmost(), surface);
    }
    EXPECT_TRUE(client.Image() == fresh) << after << ": the drawing holds pixels no paint drew";
  }

  AppState state_;
  QtPlatform platform_;
};

TEST_F(RepaintRegion, TheWindowShowsEveryChangeOfTheDrawing) {
  ExpectWindowShowsTheDrawing("start");
  Button(cmFrequencyAnalyses);
  ExpectWindowShowsTheDrawing("Frequency Analyzer");
  Button(cm13Draws);  // shorter bars: what the longer ones covered is erased
  ExpectWindowShowsTheDrawing("13 Draws");
  Button(cmExit);
  ExpectWindowShowsTheDrawing("back on the main window");
  Button(cmPatterns);
  Click(300, 200);  // an immediate redraw of the marks
  ExpectWindowShowsTheDrawing("Patterns after a click");
  Button(cmExit);
  Button(cmSkippingHabitTable);
  Button(cmNumberUp);
  ExpectWindowShowsTheDrawing("Skipping Habit Table, number up");
  Button(cmExit);
  Button(cmRandomGenerator);
  Button(cmNewRandomNumbers);
  ExpectWindowShowsTheDrawing("a new random set");
  platform_.Invalidate(GetDesktop().Topmost(), kWholeClient, true);
  Settle();
  ExpectWindowShowsTheDrawing("repaint");
}

}  // namespace
}  // namespace quintalis
