/*
 * Looks shortcuts up in one fixed table, by key code for the buttons or by name for the key code,
 * so a row added there serves both.
 */
#include "app/keyboard.h"

#include <Qt>

#include "resources/command_ids.h"

namespace quintalis {

namespace {
struct KeyShortcut {
  std::string_view name;
  int key;
  std::vector<int> buttons;
};

const std::vector<KeyShortcut>& Shortcuts() {
  static const std::vector<KeyShortcut> shortcuts = {
      {"Escape", Qt::Key_Escape, {cmExit, cmExitView}},
      {"Left", Qt::Key_Left, {cmOneDrawBack}},
      {"Right", Qt::Key_Right, {cmOneDrawAhead}},
      {"PageUp", Qt::Key_PageUp, {cmEightDrawsBack}},
      {"PageDown", Qt::Key_PageDown, {cmEightDrawsAhead}},
      {"Home", Qt::Key_Home, {cmFirstEnteredDraw}},
      {"End", Qt::Key_End, {cmLastEnteredDraw}},
      {"Up", Qt::Key_Up, {cmNumberUp}},
      {"Down", Qt::Key_Down, {cmNumberDown}},
  };
  return shortcuts;
}
}  // namespace

const std::vector<int>& ButtonsForKey(int key) {
  // Static because a reference to it is returned: like the table's rows, it must outlive the call.
  static const std::vector<int> none;
  for (const KeyShortcut& shortcut : Shortcuts())
    if (shortcut.key == key) return shortcut.buttons;
  return none;
}

int KeyNamed(std::string_view name) {
  // Names match exactly, case included: "PageUp" gives Qt::Key_PageUp, "pageup" gives 0.
  for (const KeyShortcut& shortcut : Shortcuts())
    if (shortcut.name == name) return shortcut.key;
  return 0;
}

}  // namespace quintalis
