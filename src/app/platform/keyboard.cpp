#include "app/platform/keyboard.h"

#include <Qt>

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
  return 0;
}

}  // namespace quintalis
