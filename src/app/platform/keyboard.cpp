#include "app/platform/keyboard.h"

#include <Qt>
#include <algorithm>

#include "resources/command_ids.h"

namespace quintalis {

namespace {
struct KeyShortcut {
  std::string_view name;
  int key;
  std::vector<int> buttons;
  // The main window's buttons reuse screen button ids (its "Frequency Analyses" is the
  // entry screen's save): such a key means nothing there.
  bool screensOnly = false;
  // A command for the window on top when it has none of the buttons (the entry screen's
  // date); 0 for none.
  int command = 0;
};

const std::vector<KeyShortcut>& Shortcuts() {
  static const std::vector<KeyShortcut> shortcuts = {
      {"Escape", Qt::Key_Escape, {cmExit, cmExitView}},
      {"Left", Qt::Key_Left, {cmOneDrawBack}, false, cmEntryDayEarlier},
      {"Right", Qt::Key_Right, {cmOneDrawAhead}, false, cmEntryDayLater},
      {"PageUp", Qt::Key_PageUp, {cmEightDrawsBack}},
      {"PageDown", Qt::Key_PageDown, {cmEightDrawsAhead}},
      {"Home", Qt::Key_Home, {cmFirstEnteredDraw}},
      {"End", Qt::Key_End, {cmLastEnteredDraw}},
      {"Up", Qt::Key_Up, {cmNumberUp}},
      {"Down", Qt::Key_Down, {cmNumberDown}},
      // The main button of a screen that has one; the save does nothing until the entry is
      // valid, as its button does.
      {"Return", Qt::Key_Return, {cmOpenView, cmSaveNewData}, true},
      {"Enter", Qt::Key_Enter, {cmOpenView, cmSaveNewData}, true},
      // Keys of the frame rather than of a button (see QtPlatform::PressKey).
      {"F1", Qt::Key_F1, {}},
      {"F10", Qt::Key_F10, {}},
  };
  return shortcuts;
}

// Keys that type into the window on top before any button sees them; Return and Enter
// press the main button only when the window does not take them.
struct TypingKey {
  std::string_view name;
  int key;
  char character;
};

const std::vector<TypingKey>& TypingKeys() {
  static const std::vector<TypingKey> keys = {
      {"0", Qt::Key_0, '0'},        {"1", Qt::Key_1, '1'},  {"2", Qt::Key_2, '2'},
      {"3", Qt::Key_3, '3'},        {"4", Qt::Key_4, '4'},  {"5", Qt::Key_5, '5'},
      {"6", Qt::Key_6, '6'},        {"7", Qt::Key_7, '7'},  {"8", Qt::Key_8, '8'},
      {"9", Qt::Key_9, '9'},        {"Space", Qt::Key_Space, ' '},
      {"Backspace", Qt::Key_Backspace, '\b'},
      {"Return", Qt::Key_Return, '\n'}, {"Enter", Qt::Key_Enter, '\n'},
  };
  return keys;
}

struct MenuKey {
  std::string_view name;
  int keyCombination;
  int menuItem;
};

constexpr int Ctrl(Qt::Key key) {
  return static_cast<int>(Qt::ControlModifier) | static_cast<int>(key);
}

const std::vector<MenuKey>& MenuKeys() {
  static const std::vector<MenuKey> keys = {
      {"Ctrl+K", Ctrl(Qt::Key_K), cmCheckNumbers},
      {"Ctrl+N", Ctrl(Qt::Key_N), cmEnterNextDraw},
      {"Ctrl+I", Ctrl(Qt::Key_I), cmImportDraws},
      {"Ctrl+Shift+V", Ctrl(Qt::Key_V) | static_cast<int>(Qt::ShiftModifier), cmPasteDraws},
      {"Ctrl+Q", Ctrl(Qt::Key_Q), cmQuit},
      {"Ctrl+S", Ctrl(Qt::Key_S), cmSavePicture},
      {"Ctrl+C", Ctrl(Qt::Key_C), cmCopyPicture},
      {"Ctrl+E", Ctrl(Qt::Key_E), cmExportFigures},
      {"Ctrl+P", Ctrl(Qt::Key_P), cmPrint},
  };
  return keys;
}
}  // namespace

const std::vector<int>& ButtonsForKey(int key, bool onMainWindow) {
  static const std::vector<int> none;
  for (const KeyShortcut& shortcut : Shortcuts())
    if (shortcut.key == key) return onMainWindow && shortcut.screensOnly ? none : shortcut.buttons;
  return none;
}

int CommandForKey(int key) {
  for (const KeyShortcut& shortcut : Shortcuts())
    if (shortcut.key == key) return shortcut.command;
  return 0;
}

char CharacterOfKey(int key) {
  for (const TypingKey& typing : TypingKeys())
    if (typing.key == key) return typing.character;
  return 0;
}

int MenuItemForKey(int keyCombination) {
  for (const MenuKey& key : MenuKeys())
    if (key.keyCombination == keyCombination) return key.menuItem;
  return 0;
}

std::string_view KeyTextOfMenuItem(int menuItem) {
  for (const MenuKey& key : MenuKeys())
    if (key.menuItem == menuItem) return key.name;
  return {};
}

int KeyNamed(std::string_view name) {
  for (const KeyShortcut& shortcut : Shortcuts())
    if (shortcut.name == name) return shortcut.key;
  for (const MenuKey& key : MenuKeys())
    if (key.name == name) return key.keyCombination;
  for (const TypingKey& typing : TypingKeys())
    if (typing.name == name) return typing.key;
  return 0;
}

std::vector<std::string_view> KeyNames() {
  std::vector<std::string_view> names;
  for (const KeyShortcut& shortcut : Shortcuts()) names.push_back(shortcut.name);
  for (const MenuKey& key : MenuKeys()) names.push_back(key.name);
  for (const TypingKey& typing : TypingKeys())
    if (std::find(names.begin(), names.end(), typing.name) == names.end())
      names.push_back(typing.name);
  return names;
}

}  // namespace quintalis
