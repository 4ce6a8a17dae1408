// The zoom of the program's windows on a desktop: the one asked for, lowered when the frame
// would outgrow the primary screen, or without one the largest that fits; applied so that
// every pixel of a drawing covers whole device pixels, on a scaled desktop too. The screen
// is measured through the program's own application object, before its first window; the
// choice itself is plain arithmetic (app/platform/window_zoom.h).
#pragma once

#include <optional>
#include <string>

namespace quintalis {

// Before the application object is made: Qt's rounding of the desktop's scale, and for a
// run that measures no screen (headless) the zoom `requested` (0 counts as 1) as Qt's scale
// factor. Qt's own QT_SCALE_FACTOR stands when `requested` is 0; otherwise it is replaced.
void PrepareZoom(int requested, bool measureScreen);

// Once the application object exists and before any window: on a desktop (`measureScreen`)
// measures the primary screen and the menu bar and scales every window by the zoom chosen
// for them. Returns the warning to print when the zoom asked for was lowered to fit.
std::optional<std::string> ApplyZoom(int requested, bool measureScreen);

// The height of the frame's menu bar at zoom 1, as the zoom's choice counts it.
int MenuBarHeight();

}  // namespace quintalis
