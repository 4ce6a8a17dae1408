// Whether the desktop program has a display to show its windows on, checked before Qt
// would abort without one: the variables that name a display, and a fallback to the
// offscreen platform that reveals a named display that cannot be reached. Headless runs
// need none of it.
#pragma once

#include <optional>
#include <string>

namespace quintalis {

// What to tell the user when the environment names no display for the platform Qt would
// use (`platform` is QT_QPA_PLATFORM; any of the three may be null); nothing when it does,
// or when the platform needs no display (offscreen, a frame buffer...).
std::optional<std::string> MissingDisplay(const char* platform, const char* display,
                                          const char* waylandDisplay);

// The QT_QPA_PLATFORM to start Qt with so that a display that cannot be reached falls back
// to the offscreen platform instead of aborting; nothing when Qt's own choice should stand
// (no platform asked for in a Wayland session, or one that needs no display).
std::optional<std::string> PlatformWithFallback(const char* platform, const char* sessionType);

// The message for a run that fell back to offscreen: the display could not be opened.
std::string UnreachableDisplayText(const char* display);

}  // namespace quintalis
