/*
 * Turns the rows of the key table into Qt shortcuts on the frame and carries out what a row says
 * on the window on top. A triggered action goes to Run, and a key that Run did not take goes on
 * through PassOn to the focused widget; Press reaches Run without an action or that hand-over.
 * Does answers beforehand what Run would find and Enable sets the actions by it, so the two must
 * agree. The actions start disabled and stay so until Enable is called.
 */
#include "app/platform/key_shortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include "app/platform/frame_window.h"
#include "app/platform/keyboard.h"
#include "resources/menus.h"
#include "shell/desktop.h"
#include "shell/leaving.h"

namespace quintalis {

KeyShortcuts::KeyShortcuts(FrameWindow& frame, Desktop& desktop, ButtonOnTop buttonOnTop)
    : QObject(&frame), frame_(frame), desktop_(desktop), buttonOnTop_(std::move(buttonOnTop)) {
  for (const KeyBinding& binding : KeyTable()) {
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(binding.keys));
    // Before the focused push button sees them: it would take the arrow keys for itself.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false);
    // The lambda and the map keep the address of the row, which holds because KeyTable returns one
    // static table that is never changed.
    connect(action, &QAction::triggered, this, [this, &binding] {
      if (!Run(binding)) PassOn(binding);
    });
    frame_.addAction(action);
    actions_[&binding] = action;
  }
}

void KeyShortcuts::Enable() {
  for (const auto& [binding, action] : actions_) action->setEnabled(Does(*binding));
}

bool KeyShortcuts::Press(int keys) {
  const KeyBinding* binding = KeyBindingFor(keys);
  return binding && Run(*binding);
}

void KeyShortcuts::PassOn(const KeyBinding& binding) {
  QWidget* focused = QApplication::focusWidget();
  // With the focus in no widget, or in another window such as a dialog, the key is dropped.
  if (!focused || focused->window() != &frame_) return;
  const auto modifiers = Qt::KeyboardModifiers(binding.keys & Qt::KeyboardModifierMask);
  // A digit carries its character as text: "7" goes out as Key_7 with the text 7, Left as Key_Left
  // with none.
  QKeyEvent press(QEvent::KeyPress, binding.keys & ~Qt::KeyboardModifierMask, modifiers,
                  binding.types > ' ' ? QString(QChar(binding.types)) : QString());
  // Delivered as a key press is, shortcuts first: the key's own must not take it again.
  QAction* action = actions_.at(&binding);
  action->setEnabled(false);
  QApplication::sendEvent(focused, &press);
  action->setEnabled(true);
}

bool KeyShortcuts::MenuOnTopHolds(int item) const {
  const AnalyzerWindow& top = desktop_.Topmost();
  if (!top.Menu()) return false;
  const std::vector<int> items = CommandIdsOf(*top.Menu());
  const std::vector<int> fileItems = FileCommandIdsOf(*top.Menu());
  return std::find(items.begin(), items.end(), item) != items.end() ||
         std::find(fileItems.begin(), fileItems.end(), item) != fileItems.end();
}

// The ids are tried in order, so the first button found wins, and a command counts only when there
// is none. On the Enter New Data screen Left finds no cmOneDrawBack button, but the screen is in
// its list, so the result is command alone and Run sends cmEntryDayEarlier.
KeyShortcuts::PressTarget KeyShortcuts::PressedOnTop(const KeyBinding& binding) const {
  const AnalyzerWindow& top = desktop_.Topmost();
  if (binding.screensOnly && &top == desktop_.MainWindow()) return {};
  for (int id : binding.ids)
    if (QPushButton* button = buttonOnTop_(id)) return {button, false};
  const auto& screens = binding.commandWithoutButton;
  return {nullptr, std::find(screens.begin(), screens.end(), top.Code()) != screens.end()};
}

bool KeyShortcuts::Does(const KeyBinding& binding) const {
  if (desktop_.Windows().empty()) return false;
  // Whether the window takes what is typed is known only when it is typed.
  if (binding.types) return true;
  switch (binding.does) {
    case KeyDoes::Type:
      return false;
    case KeyDoes::PressButton: {
      const PressTarget target = PressedOnTop(binding);
      return target.button || target.command;
    }
    case KeyDoes::ChooseMenuItem:
      return MenuOnTopHolds(binding.ids.front());
    case KeyDoes::OpenOwnHelp:
    case KeyDoes::OpenMenuBar:
    case KeyDoes::Quit:
      return true;
  }
  return false;
}

bool KeyShortcuts::Run(const KeyBinding& binding) {
  if (desktop_.Windows().empty()) return false;
  // Typing comes first: Return presses the main button only when TypeCharacter refused the
  // newline.
  if (binding.types && desktop_.TypeCharacter(binding.types)) return true;
  AnalyzerWindow& top = desktop_.Topmost();
  switch (binding.does) {
    case KeyDoes::Type:
      return false;
    case KeyDoes::PressButton: {
      const PressTarget target = PressedOnTop(binding);
      if (target.button) {
        // click() does nothing on a disabled button, but the key still counts as taken and is not
        // passed on.
        target.button->click();
        return true;
      }
      if (!target.command) return false;
      // as a command without a control
      desktop_.SendCommand(binding.command ? binding.command : binding.ids.front());
      return true;
    }
    case KeyDoes::ChooseMenuItem:
      if (!MenuOnTopHolds(binding.ids.front())) return false;
      desktop_.ChooseMenuItem(top.Handle(), binding.ids.front());  // a greyed item does nothing
      return true;
    case KeyDoes::OpenOwnHelp:
      // The main menu's help has one item per screen, to pick from.
      if (const int help = top.Menu() ? OwnHelpCommand(*top.Menu()) : 0)
        desktop_.ChooseMenuItem(top.Handle(), help);
      else
        return frame_.OpenMenu(-1);
      return true;
    case KeyDoes::OpenMenuBar:
      return frame_.OpenMenu(0);
    case KeyDoes::Quit:
      RequestQuit(desktop_);
      return true;
  }
  return false;
}

}  // namespace quintalis
