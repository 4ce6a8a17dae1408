// The zoom of the program's windows on a desktop: the one asked for, lowered when the frame
// would outgrow the primary screen, or without one the largest that fits; applied so that
// every pixel of a drawing covers whole device pixels, on a scaled desktop too. Qt fixes its
// scale factors when the application object is made, so this runs before it.
#pragma once

#include <optional>
#include <string>

namespace quintalis {

// Sets Qt up for windows `requested` times their size (1 to 4; 0: the largest that fits,
// unless Qt's own QT_SCALE_FACTOR is set, which then stands). With `measureScreen` the
// primary screen and the menu bar are measured through a short-lived application object
// on the platform the program is about to use (`argc` and `argv` are the program's, left
// as they are); without it (headless runs) the screen counts as unscaled and 0 is zoom 1.
// Returns the warning to print when the zoom asked for was lowered to fit.
std::optional<std::string> SetUpZoom(int requested, bool measureScreen, int argc, char** argv);

}  // namespace quintalis
