#include "app/zoom_fit.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

namespace quintalis {

int ZoomThatFits(int asked, QSize windowAtOne, QSize available) {
  for (int zoom = asked; zoom > 1; --zoom) {
    const QSize needed = windowAtOne * zoom + kWindowDecorations;
    if (needed.width() <= available.width() && needed.height() <= available.height()) return zoom;
  }
  return 1;
}

std::string ZoomLoweredText(int asked, int used, QSize available) {
  return "--zoom " + std::to_string(asked) + " would make the window larger than the screen (" +
         std::to_string(available.width()) + " by " + std::to_string(available.height()) +
         " pixels free); zoom " + std::to_string(used) + " is used instead";
}

ScreenZoom ZoomForPrimaryScreen(int asked, QSize clientSize) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || asked <= 1) return {asked, {}};
  // The application already runs at `asked`: its logical pixels are `ratio` device pixels,
  // of which `asked` come from the zoom and the rest from the screen itself.
  const qreal ratio = screen->devicePixelRatio();
  const qreal native = ratio / asked;
  const QSize available = (QSizeF(screen->availableGeometry().size()) * ratio).toSize();
  QMenuBar probe;
  probe.addMenu("Help");
  const QSize window(clientSize.width(), clientSize.height() + probe.sizeHint().height());
  return {ZoomThatFits(asked, (QSizeF(window) * native).toSize(), available), available};
}

}  // namespace quintalis
