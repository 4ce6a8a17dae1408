// Keys as a shortcut for the push buttons of the window on top: Escape leaves the screen,
// the arrow and paging keys move a date screen's selection or the tested number, Return
// presses the screen's main button; on the Enter New Data screen Left and Right move the
// draw's date a day. A key does exactly what pressing its button does; a
// window without that button ignores it. F1 (help) and F10 (menu bar) are named here too;
// the frame handles them. Keys with Ctrl choose an item of the top window's menu in the
// same way (Ctrl+K: "Check Numbers..." on the main window); a greyed item or a menu
// without it ignores the key. Digits, Space and Backspace type into the window on top.
#pragma once

#include <string_view>
#include <vector>

namespace quintalis {

// The button ids a key stands for, in order of preference (the first one the window has).
// `key` is a Qt::Key value; an empty result means the key is no shortcut on that window.
const std::vector<int>& ButtonsForKey(int key, bool onMainWindow);
// The command a key sends to the window on top when that has none of its buttons (the
// arrow keys move the Enter New Data screen's date), or 0.
int CommandForKey(int key);
// The character a key types into the window on top (digits, Space, Return and Enter,
// Backspace: the number grids take numbers typed), or 0 for a key that types nothing. A
// key the window does not take goes on to its button.
char CharacterOfKey(int key);
// The menu item a key with its modifiers (a Qt key combination) chooses, or 0.
int MenuItemForKey(int keyCombination);
// The name of the key that chooses `menuItem` ("Ctrl+K"), shown beside it; empty if none.
std::string_view KeyTextOfMenuItem(int menuItem);
// The Qt::Key of a name such as "Escape" or "PageDown", or the key combination of a name
// such as "Ctrl+K"; 0 for an unknown name.
int KeyNamed(std::string_view name);
// Every name KeyNamed knows, buttons' keys first: what --help and the manual page list.
std::vector<std::string_view> KeyNames();

}  // namespace quintalis
