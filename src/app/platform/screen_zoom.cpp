#include "app/platform/screen_zoom.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <vector>

#include "shell/geometry.h"
#include "app/platform/window_zoom.h"

namespace quintalis {

namespace {

struct Measured {
  ScreenSpace screen;
  Size frameAtOne;  // the client area under the menu bar, in desktop pixels
};

// The primary screen's work area in device pixels and its pixel ratio, and the frame's
// size with a menu bar in the application's own font; an empty area without a screen.
Measured MeasurePrimaryScreen(int argc, char** argv) {
  // The application object may take the arguments it knows (-platform, -display) out of
  // its copy; the program's own list stays whole for the real one.
  std::vector<char*> arguments(argv, argv + argc);
  arguments.push_back(nullptr);
  int count = argc;
  QApplication probe(count, arguments.data());
  QMenuBar bar;
  bar.addMenu("Help");
  const Size frame{kClientWidth, kClientHeight + bar.sizeHint().height()};
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {{}, frame};
  const double ratio = screen->devicePixelRatio();
  const QSize free = screen->availableGeometry().size();
  return {{{static_cast<int>(free.width() * ratio), static_cast<int>(free.height() * ratio)},
           ratio},
          frame};
}

}  // namespace

std::optional<std::string> SetUpZoom(int requested, bool measureScreen, int argc, char** argv) {
  // A fractional desktop scale rounds to whole device pixels, where Qt may round it.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::Round);
  if (requested == 0 && qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return std::nullopt;
  qunsetenv("QT_SCALE_FACTOR");
  std::optional<std::string> warning;
  int zoom = requested > 0 ? requested : 1;
  double ratio = 1.0;
  if (measureScreen) {
    const Measured measured = MeasurePrimaryScreen(argc, argv);
    // Without a screen to measure, the zoom asked for stands.
    if (measured.screen.free.width > 0) {
      ratio = measured.screen.pixelRatio;
      zoom = ChosenZoom(requested, measured.screen, measured.frameAtOne);
      if (requested > 0 && zoom < requested)
        warning = ZoomLoweredText(requested, zoom, measured.screen.free);
    }
  }
  const double factor = QtScaleFactor(zoom, ratio);
  if (factor != 1.0) qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 17));
  return warning;
}

}  // namespace quintalis
