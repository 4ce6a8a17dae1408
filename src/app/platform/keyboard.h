// The one key table: every key the windows take, what it does on the window on top and the
// name the script's `key` word, --help and the menus give it. Escape leaves the screen, the
// arrow and paging keys move a date screen's selection or the tested number (Left and Right
// move the Enter New Data screen's date a day), Return presses the screen's main button, F1
// opens help and F10 the menu bar, Ctrl+Q ends the program and the other Ctrl keys choose an
// item of the top window's menu (Ctrl+K: "Check Numbers..." on the main window). Digits, Space,
// Backspace, Return and Enter type into the window on top first (the number grids take numbers
// typed). A key does exactly what its button or item does; where it does nothing it goes to the
// focused widget as any other key. The shortcuts themselves are made from this table
// (key_shortcuts.h).
#pragma once

#include <string_view>
#include <vector>

#include "resources/command_ids.h"

namespace quintalis {

enum class KeyDoes {
  Type,            // only what it types (`types`)
  PressButton,     // the first of `ids` that the window has as a push button
  ChooseMenuItem,  // `ids[0]`, when the window's menu holds it (a greyed item does nothing)
  OpenOwnHelp,     // the window's own help; on the main window its Help pop-up
  OpenMenuBar,     // the menu bar's first pop-up, for the arrow keys to walk
  Quit,            // ends the program from any window, asking as the frame's close does
};

struct KeyBinding {
  std::string_view name;  // "Escape", "PageDown", "Ctrl+K", "7"
  int keys;               // a Qt key with its modifiers
  KeyDoes does;
  std::vector<int> ids = {};  // buttons in order of preference, or the menu item
  // The main window's buttons reuse screen button ids (its "Frequency Analyses" is the
  // entry screen's save): such a key means nothing there.
  bool screensOnly = false;
  // Screens without the button on which the key sends its command all the same.
  std::vector<Screen> commandWithoutButton = {};
  // The character typed into the window on top before anything else: a digit, ' ', '\n'
  // (Return, Enter) or '\b' (Backspace); 0 for a key that types nothing.
  char types = 0;
  // The command sent on those screens when it is not the button's (`ids[0]`); 0 for that.
  int command = 0;
};

const std::vector<KeyBinding>& KeyTable();
// The row of a key with its modifiers (a Qt key combination), or nullptr.
const KeyBinding* KeyBindingFor(int keys);
// The name of the key that chooses `menuItem` ("Ctrl+K"), shown beside it; empty if none.
std::string_view KeyTextOfMenuItem(int menuItem);
// The key combination of a name such as "Escape", "PageDown" or "Ctrl+K"; 0 for an unknown
// name.
int KeyNamed(std::string_view name);
// Every name KeyNamed knows, the buttons' and the frame's keys first, the typing keys last:
// what --help and the manual page list.
std::vector<std::string_view> KeyNames();

}  // namespace quintalis
