/*
 * Chooses a zoom in device pixels and turns it into Qt's factor. Both steps use WholePixelRatio,
 * so the size tested is the size drawn.
 */
#include "app/platform/window_zoom.h"

#include <cmath>

namespace quintalis {

int WholePixelRatio(double pixelRatio) {
  const long rounded = std::lround(pixelRatio);
  return rounded < 1 ? 1 : static_cast<int>(rounded);
}

int ZoomThatFits(int asked, Size windowAtOne, Size available) {
  for (int zoom = asked; zoom > 1; --zoom)
    if (windowAtOne.width * zoom + kWindowDecorations.width <= available.width &&
        windowAtOne.height * zoom + kWindowDecorations.height <= available.height)
      return zoom;
  return 1;
}

int ChosenZoom(int requested, const ScreenSpace& screen, Size frameAtOne) {
  const int ratio = WholePixelRatio(screen.pixelRatio);
  // At 150% the ratio rounds to 2: a frame 640 wide counts as 1280, and 1920 free pixels allow
  // only zoom 1.
  const Size device{frameAtOne.width * ratio, frameAtOne.height * ratio};
  return ZoomThatFits(requested > 0 ? requested : kMaxZoom, device, screen.free);
}

double QtScaleFactor(int zoom, double pixelRatio) {
  if (pixelRatio <= 0) return zoom;
  // Zoom 2 at 150% gives 2 * 2 / 1.5, about 2.67; times 1.5 that is 4 device pixels.
  return zoom * WholePixelRatio(pixelRatio) / pixelRatio;
}

std::string ZoomLoweredText(int asked, int used, Size available) {
  return "--zoom " + std::to_string(asked) + " would make the window larger than the screen (" +
         std::to_string(available.width) + " by " + std::to_string(available.height) +
         " pixels free); zoom " + std::to_string(used) + " is used instead";
}

}  // namespace quintalis
