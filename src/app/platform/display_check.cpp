/*
 * Works out from environment values passed in as text whether there is a display for the windows,
 * and which platform list to start with. MissingDisplay words a message only when the variables it
 * needs are unset or empty, PlatformWithFallback puts offscreen behind the display platform, and
 * UnreachableDisplayText words the failure of a named display. The functions keep no state and
 * share only the test for a set variable and the closing advice.
 */
#include "app/platform/display_check.h"

#include <string_view>

namespace quintalis {

namespace {

constexpr const char* kHeadlessAdvice =
    "; 'quintalis --headless --script FILE' runs the program without one";

bool IsSet(const char* variable) {
  return variable != nullptr && *variable != '\0';
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

}  // namespace

std::optional<std::string> MissingDisplay(const char* platform, const char* display,
                                          const char* waylandDisplay) {
  std::string why;
  if (!IsSet(platform)) {
    if (IsSet(display) || IsSet(waylandDisplay)) return std::nullopt;
    why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
  } else if (StartsWith(platform, "xcb")) {
    if (IsSet(display)) return std::nullopt;
    why = "DISPLAY is not set";
  } else {
    return std::nullopt;  // Wayland finds its default socket; offscreen and the like need none
  }
  return "no display was found (" + why + "), so the windows cannot be shown" + kHeadlessAdvice;
}

std::optional<std::string> PlatformWithFallback(const char* platform, const char* sessionType) {
  if (IsSet(platform)) {
    const std::string_view chosen = platform;
    const bool showsOnADisplay = StartsWith(chosen, "xcb") || StartsWith(chosen, "wayland");
    // A list that already has the fallback stands: "xcb" becomes "xcb;offscreen", while
    // "xcb;offscreen" gives nothing.
    if (!showsOnADisplay || chosen.find("offscreen") != std::string_view::npos) return std::nullopt;
    return std::string(chosen) + ";offscreen";
  }
  if (IsSet(sessionType) && std::string_view(sessionType) == "wayland") return std::nullopt;
  return "xcb;offscreen";
}

std::string UnreachableDisplayText(const char* display) {
  // Adding a null pointer to a string is undefined, so null becomes empty text.
  return std::string("the display ") + (IsSet(display) ? display : "") +
         " cannot be opened, so the windows cannot be shown" + kHeadlessAdvice;
}

}  // namespace quintalis
