/*
 * Enlarges the application font on screens below 96 DPI; needs the application object.
 */
#include "app/platform/text_scale.h"

#include <QApplication>
#include <QFont>
#include <QScreen>

namespace quintalis {

double TextScaleCorrection(double logicalDpi) {
  constexpr double kDesktopDpi = 96.0;
  // At 72 DPI the factor is 96 / 72, so 9 points become 12.
  return logicalDpi > 0 && logicalDpi < kDesktopDpi ? kDesktopDpi / logicalDpi : 1.0;
}

void KeepTextScale() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  QFont font = QApplication::font();
  // A font sized in pixels reports -1 points.
  if (!screen || font.pointSizeF() <= 0) return;
  const double factor = TextScaleCorrection(screen->logicalDotsPerInch());
  if (factor == 1.0) return;
  font.setPointSizeF(font.pointSizeF() * factor);
  QApplication::setFont(font);
}

}  // namespace quintalis
