// How far the windows may be zoomed on the screen at hand: never so far that the frame
// would be larger than the screen's work area, where its menus and buttons would be out of
// reach. It decides only; the application object applies the zoom.
#pragma once

#include <QSize>
#include <string>

namespace quintalis {

// The room a window manager's title bar takes above a window, in device pixels; it does not
// grow with the zoom. Side borders are left out: on a 1280-pixel screen zoom 2 fills the
// width exactly, and a border pixel past the edge hides nothing of the window.
inline constexpr QSize kWindowDecorations{0, 48};

// The largest zoom from 1 to `asked` at which a window of `windowAtOne` device pixels at
// zoom 1, with its decorations, fits into `available` device pixels; 1 when none fits.
int ZoomThatFits(int asked, QSize windowAtOne, QSize available);

// The one-line warning printed when the zoom asked for was lowered.
std::string ZoomLoweredText(int asked, int used, QSize available);

struct ScreenZoom {
  int zoom;         // the largest that fits, at most the one asked for
  QSize available;  // the screen's work area in device pixels
};
// The zoom the running application's primary screen allows for a frame around a client
// area of `clientSize`, its menu bar measured in the application's own font (the
// application was started with `asked` as its zoom).
ScreenZoom ZoomForPrimaryScreen(int asked, QSize clientSize);

}  // namespace quintalis
