// Test support: lines of a headless script and of the drawing log built from names, so that
// a script reads Press(cmFrequencyChart) + Press(cmOpenView) + "state\n" and a log check
// RedrawPass(cmRedrawDate, Screen::FrequencyChartDate), not as rows of numbers. Only words
// that carry an id or a screen code live here; "state", "click X Y" and the rest stay text.
#pragma once

#include <string>

#include "resources/command_ids.h"

namespace quintalis::testing {

// "button ID\n": presses the topmost window's button `commandId`.
inline std::string Press(int commandId) {
  return "button " + std::to_string(commandId) + "\n";
}

// "menu ID\n": chooses the topmost window's menu item `commandId`.
inline std::string Choose(int commandId) {
  return "menu " + std::to_string(commandId) + "\n";
}

// The `state` line that names the topmost screen: "ScreenState=CODE".
inline std::string ScreenStateLine(Screen screen) {
  return "ScreenState=" + std::to_string(CodeOf(screen));
}

// The drawing log's line that opens a paint of `screen`: "pass paint CODE".
inline std::string PaintPass(Screen screen) {
  return "pass paint " + std::to_string(CodeOf(screen));
}

// The line that opens the drawing of redraw command `commandId` on `screen`:
// "pass redraw ID CODE".
inline std::string RedrawPass(int commandId, Screen screen) {
  return "pass redraw " + std::to_string(commandId) + " " + std::to_string(CodeOf(screen));
}

}  // namespace quintalis::testing
