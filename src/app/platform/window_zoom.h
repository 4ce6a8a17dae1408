// The zoom the windows open at: the one asked for, or without one the largest up to 4, but
// never so large that the frame would outgrow the screen's work area (where its menus and
// buttons would be out of reach); counted in whole device pixels, so that no pixel of a
// drawing is blurred on a scaled desktop. Plain arithmetic on sizes; the Qt layer measures
// the screen and applies the factor.
#pragma once

#include <string>

namespace quintalis {

inline constexpr int kMaxZoom = 4;

struct Size {
  int width = 0;
  int height = 0;
};

// The room a window manager's title bar takes above a window, in device pixels; it does not
// grow with the zoom. Side borders are left out: on a 1280-pixel screen zoom 2 fills the
// width exactly, and a border pixel past the edge hides nothing of the window.
inline constexpr Size kWindowDecorations{0, 48};

// The screen's work area (without panels and docks) in device pixels, and how many device
// pixels the desktop's scale gives one desktop pixel (1.5 at 150%).
struct ScreenSpace {
  Size free;
  double pixelRatio = 1.0;
};

// The desktop's ratio rounded to a whole number, at least 1: every desktop pixel, and so
// every pixel of a drawing, then covers a whole square of device pixels.
int WholePixelRatio(double pixelRatio);

// The largest zoom from 1 to `asked` at which a window of `windowAtOne` device pixels at
// zoom 1, with its decorations, fits into `available` device pixels; 1 when none fits.
int ZoomThatFits(int asked, Size windowAtOne, Size available);

// The zoom for a frame of `frameAtOne` desktop pixels at zoom 1 (the client area and the
// menu bar) on `screen`: `requested` (1..4) lowered to fit, or with 0 the largest that fits.
int ChosenZoom(int requested, const ScreenSpace& screen, Size frameAtOne);

// The factor by which Qt must scale the windows, on top of the desktop's own ratio, so that
// every pixel of a drawing covers `zoom` times the whole pixel ratio in device pixels. It is
// `zoom` itself where the desktop's ratio is whole, and undoes a fractional one (0.8 at 125%).
double QtScaleFactor(int zoom, double pixelRatio);

// The one-line warning printed when the zoom asked for was lowered.
std::string ZoomLoweredText(int asked, int used, Size available);

}  // namespace quintalis
