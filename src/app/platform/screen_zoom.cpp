#include "app/platform/screen_zoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionMenuItem>
// Qt reads its scale factor once, when the application object is made; the one call that
// sets it later, before the first window, is private. It saves making a second application
// object (a second connection to the display and the font configuration read twice) only to
// measure the screen.
#include <QtGui/private/qhighdpiscaling_p.h>

#include "app/platform/window_zoom.h"
#include "shell/geometry.h"

namespace quintalis {

namespace {

// Set when Qt's own QT_SCALE_FACTOR is to stand, untouched by the zoom.
bool qtFactorStands = false;

struct Measured {
  ScreenSpace screen;
  Size frameAtOne;  // the client area under the menu bar, in desktop pixels
};

// The primary screen's work area in device pixels and its pixel ratio, and the frame's
// size with a menu bar in the application's own font; an empty area without a screen.
Measured MeasurePrimaryScreen() {
  const Size frame{kClientWidth, kClientHeight + MenuBarHeight()};
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {{}, frame};
  const double ratio = screen->devicePixelRatio();
  const QSize free = screen->availableGeometry().size();
  return {
      {{static_cast<int>(free.width() * ratio), static_cast<int>(free.height() * ratio)}, ratio},
      frame};
}

}  // namespace

// Reckoned the way the menu bar reckons its height, without making one: a menu bar made
// before the scale factor is set loads the style's icon for its extension button, and the
// push buttons are then drawn differently at the factor set afterwards.
int MenuBarHeight() {
  const QStyle* style = QApplication::style();
  const QFontMetrics metrics(QApplication::font("QMenuBar"));
  QStyleOptionMenuItem item;
  item.menuItemType = QStyleOptionMenuItem::Normal;
  item.checkType = QStyleOptionMenuItem::NotCheckable;
  item.text = "Help";
  item.fontMetrics = metrics;
  item.palette = QApplication::palette("QMenuBar");
  item.state = QStyle::State_Enabled;
  const QSize text(metrics.horizontalAdvance(item.text), metrics.height());
  const int itemHeight = style->sizeFromContents(QStyle::CT_MenuBarItem, &item, text).height();
  const int panel = style->pixelMetric(QStyle::PM_MenuBarPanelWidth);
  const int margin = style->pixelMetric(QStyle::PM_MenuBarVMargin);
  QStyleOptionMenuItem bar = item;
  bar.text.clear();
  const QSize inside(text.width(), 2 * (panel + margin) + itemHeight);
  return style->sizeFromContents(QStyle::CT_MenuBar, &bar, inside).height();
}

void PrepareZoom(int requested, bool measureScreen) {
  // A fractional desktop scale rounds to whole device pixels, where Qt may round it.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  qtFactorStands = requested == 0 && qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
  if (qtFactorStands) return;
  qunsetenv("QT_SCALE_FACTOR");
  // Without a screen to measure the zoom asked for stands, on an unscaled screen.
  if (!measureScreen && requested > 1)
    qputenv("QT_SCALE_FACTOR", QByteArray::number(QtScaleFactor(requested, 1.0), 'g', 17));
}

std::optional<std::string> ApplyZoom(int requested, bool measureScreen) {
  if (qtFactorStands || !measureScreen) return std::nullopt;
  std::optional<std::string> warning;
  int zoom = requested > 0 ? requested : 1;
  double ratio = 1.0;
  const Measured measured = MeasurePrimaryScreen();
  // Without a screen to measure, the zoom asked for stands.
  if (measured.screen.free.width > 0) {
    ratio = measured.screen.pixelRatio;
    zoom = ChosenZoom(requested, measured.screen, measured.frameAtOne);
    if (requested > 0 && zoom < requested)
      warning = ZoomLoweredText(requested, zoom, measured.screen.free);
  }
  const double factor = QtScaleFactor(zoom, ratio);
  if (factor != 1.0) QHighDpiScaling::setGlobalFactor(factor);
  return warning;
}

}  // namespace quintalis
