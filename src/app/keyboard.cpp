#include "app/keyboard.h"

#include <Qt>

namespace quintalis {

namespace {
struct KeyShortcut {
  std::string_view name;
  int key;
  std::vector<int> buttons;
};

const std::vector<KeyShortcut>& Shortcuts() {
  static const std::vector<KeyShortcut> shortcuts = {
      {"Escape", Qt::Key_Escape, {1013, 1017}},  // Exit, Exit without Saving
      {"Left", Qt::Key_Left, {1021}},            // 1 Draw Back
      {"Right", Qt::Key_Right, {1022}},          // 1 Draw Ahead
      {"PageUp", Qt::Key_PageUp, {1023}},        // 8 Draws Back
      {"PageDown", Qt::Key_PageDown, {1024}},    // 8 Draws Ahead
      {"Home", Qt::Key_Home, {1025}},            // First Entered Draw
      {"End", Qt::Key_End, {1026}},              // Last Entered Draw
      {"Up", Qt::Key_Up, {1016}},                // Number UP
      {"Down", Qt::Key_Down, {1015}},            // Number DOWN / DN
  };
  return shortcuts;
}
}  // namespace

const std::vector<int>& ButtonsForKey(int key) {
  static const std::vector<int> none;
  for (const KeyShortcut& shortcut : Shortcuts())
    if (shortcut.key == key) return shortcut.buttons;
  return none;
}

int KeyNamed(std::string_view name) {
  for (const KeyShortcut& shortcut : Shortcuts())
    if (shortcut.name == name) return shortcut.key;
  return 0;
}

}  // namespace quintalis
