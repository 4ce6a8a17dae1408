/*
 * Holds the key table and the lookups over it: by key combination, by name and by menu item. Each
 * lookup walks the rows from the top and takes the first that fits, so a key or a name must not
 * occur twice. The order of the rows is also the order in which KeyNames lists them. KeyShortcuts
 * builds an action from each row and keeps the row's address.
 */
#include "app/platform/keyboard.h"

#include <Qt>

namespace quintalis {

namespace {
// Qt keeps the modifier bits clear of the key codes, so or-ing the two loses nothing and
// KeyShortcuts::PassOn can split them again with the modifier mask.
constexpr int Ctrl(Qt::Key key) {
  return static_cast<int>(Qt::ControlModifier) | static_cast<int>(key);
}

// The row has no ids and no command, so when the window refuses the character, Run returns false
// and the shortcut hands the key to the focused widget.
KeyBinding Typing(std::string_view name, Qt::Key key, char character) {
  return {name, key, KeyDoes::Type, {}, false, {}, character};
}
}  // namespace

const std::vector<KeyBinding>& KeyTable() {
  // The fields are positional: in the Left row the 0 is `types` and the last value is `command`.
  // ChooseMenuItem and Quit rows need at least one id, as do PressButton rows without a command,
  // because ids.front() is read for them.
  static const std::vector<KeyBinding> table = {
      {"Escape", Qt::Key_Escape, KeyDoes::PressButton, {cmExit, cmExitView}},
      // On the entry screen, which has no step buttons, they move the draw's date a day.
      {"Left",
       Qt::Key_Left,
       KeyDoes::PressButton,
       {cmOneDrawBack},
       false,
       {Screen::EnterNewData},
       0,
       cmEntryDayEarlier},
      {"Right",
       Qt::Key_Right,
       KeyDoes::PressButton,
       {cmOneDrawAhead},
       false,
       {Screen::EnterNewData},
       0,
       cmEntryDayLater},
      {"PageUp", Qt::Key_PageUp, KeyDoes::PressButton, {cmEightDrawsBack}},
      {"PageDown", Qt::Key_PageDown, KeyDoes::PressButton, {cmEightDrawsAhead}},
      {"Home", Qt::Key_Home, KeyDoes::PressButton, {cmFirstEnteredDraw}},
      {"End", Qt::Key_End, KeyDoes::PressButton, {cmLastEnteredDraw}},
      // The screens that change the tested number by a click take the keys as well.
      {"Up",
       Qt::Key_Up,
       KeyDoes::PressButton,
       {cmNumberUp},
       false,
       {Screen::ConjunctionAnalyzer, Screen::Patterns}},
      {"Down",
       Qt::Key_Down,
       KeyDoes::PressButton,
       {cmNumberDown},
       false,
       {Screen::ConjunctionAnalyzer, Screen::Patterns}},
      // The main button of a screen that has one, when the window does not take the key as
      // typed; the save does nothing until the entry is valid, as its button does.
      {"Return",
       Qt::Key_Return,
       KeyDoes::PressButton,
       {cmOpenView, cmSaveNewData, cmNewRandomNumbers},
       true,
       {},
       '\n'},
      {"Enter",
       Qt::Key_Enter,
       KeyDoes::PressButton,
       {cmOpenView, cmSaveNewData, cmNewRandomNumbers},
       true,
       {},
       '\n'},
      {"F1", Qt::Key_F1, KeyDoes::OpenOwnHelp},
      {"F10", Qt::Key_F10, KeyDoes::OpenMenuBar},
      {"Ctrl+K", Ctrl(Qt::Key_K), KeyDoes::ChooseMenuItem, {cmCheckNumbers}},
      {"Ctrl+N", Ctrl(Qt::Key_N), KeyDoes::ChooseMenuItem, {cmEnterNextDraw}},
      {"Ctrl+I", Ctrl(Qt::Key_I), KeyDoes::ChooseMenuItem, {cmImportDraws}},
      {"Ctrl+Shift+V",
       Ctrl(Qt::Key_V) | static_cast<int>(Qt::ShiftModifier),
       KeyDoes::ChooseMenuItem,
       {cmPasteDraws}},
      {"Ctrl+Q", Ctrl(Qt::Key_Q), KeyDoes::Quit, {cmQuit}},
      {"Ctrl+S", Ctrl(Qt::Key_S), KeyDoes::ChooseMenuItem, {cmSavePicture}},
      {"Ctrl+C", Ctrl(Qt::Key_C), KeyDoes::ChooseMenuItem, {cmCopyPicture}},
      {"Ctrl+E", Ctrl(Qt::Key_E), KeyDoes::ChooseMenuItem, {cmExportFigures}},
      {"Ctrl+P", Ctrl(Qt::Key_P), KeyDoes::ChooseMenuItem, {cmPrint}},
      Typing("0", Qt::Key_0, '0'),
      Typing("1", Qt::Key_1, '1'),
      Typing("2", Qt::Key_2, '2'),
      Typing("3", Qt::Key_3, '3'),
      Typing("4", Qt::Key_4, '4'),
      Typing("5", Qt::Key_5, '5'),
      Typing("6", Qt::Key_6, '6'),
      Typing("7", Qt::Key_7, '7'),
      Typing("8", Qt::Key_8, '8'),
      Typing("9", Qt::Key_9, '9'),
      Typing("Space", Qt::Key_Space, ' '),
      Typing("Backspace", Qt::Key_Backspace, '\b'),
  };
  return table;
}

// The modifiers must match exactly: Ctrl+V finds no row although Ctrl+Shift+V has one.
const KeyBinding* KeyBindingFor(int keys) {
  for (const KeyBinding& binding : KeyTable())
    if (binding.keys == keys) return &binding;
  return nullptr;
}

// The test of `does` comes before ids.front() because rows such as F1 have no ids, and front() on
// an empty list is undefined.
std::string_view KeyTextOfMenuItem(int menuItem) {
  for (const KeyBinding& binding : KeyTable())
    if ((binding.does == KeyDoes::ChooseMenuItem || binding.does == KeyDoes::Quit) &&
        binding.ids.front() == menuItem)
      return binding.name;
  return {};
}

// The name must match in full and in case: "ctrl+k" gives 0. No row has the key 0, so
// KeyBindingFor(0) finds nothing.
int KeyNamed(std::string_view name) {
  for (const KeyBinding& binding : KeyTable())
    if (binding.name == name) return binding.keys;
  return 0;
}

std::vector<std::string_view> KeyNames() {
  std::vector<std::string_view> names;
  for (const KeyBinding& binding : KeyTable()) names.push_back(binding.name);
  return names;
}

}  // namespace quintalis
