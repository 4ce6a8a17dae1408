#include "app/platform/key_shortcuts.h"

#include <QAction>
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
    connect(action, &QAction::triggered, this, [this, &binding] { Run(binding); });
    frame_.addAction(action);
    actions_[&binding] = action;
  }
}

void KeyShortcuts::Enable() {
  for (const auto& [binding, action] : actions_) action->setEnabled(Does(*binding));
}

bool KeyShortcuts::Press(int keys) {
  const KeyBinding* binding = KeyBindingFor(keys);
  if (!binding || !Does(*binding)) return false;
  Run(*binding);
  return true;
}

bool KeyShortcuts::MenuOnTopHolds(int item) const {
  const AnalyzerWindow& top = desktop_.Topmost();
  if (!top.Menu()) return false;
  const std::vector<int> items = CommandIdsOf(*top.Menu());
  const std::vector<int> fileItems = FileCommandIdsOf(*top.Menu());
  return std::find(items.begin(), items.end(), item) != items.end() ||
         std::find(fileItems.begin(), fileItems.end(), item) != fileItems.end();
}

bool KeyShortcuts::Does(const KeyBinding& binding) const {
  if (desktop_.Windows().empty()) return false;
  const AnalyzerWindow& top = desktop_.Topmost();
  const bool onMainWindow = &top == desktop_.MainWindow();
  switch (binding.does) {
    case KeyDoes::PressButton: {
      if (onMainWindow && binding.screensOnly) return false;
      for (int id : binding.ids)
        if (buttonOnTop_(id)) return true;
      const auto& screens = binding.commandWithoutButton;
      return std::find(screens.begin(), screens.end(), top.Code()) != screens.end();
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

void KeyShortcuts::Run(const KeyBinding& binding) {
  if (!Does(binding)) return;
  AnalyzerWindow& top = desktop_.Topmost();
  switch (binding.does) {
    case KeyDoes::PressButton:
      for (int id : binding.ids)
        if (QPushButton* button = buttonOnTop_(id)) {
          button->click();
          return;
        }
      desktop_.SendCommand(binding.ids.front());  // as a command without a control
      return;
    case KeyDoes::ChooseMenuItem:
      desktop_.ChooseMenuItem(top.Handle(), binding.ids.front());  // a greyed item does nothing
      return;
    case KeyDoes::OpenOwnHelp:
      // The main menu's help has one item per screen, to pick from.
      if (const int help = top.Menu() ? OwnHelpCommand(*top.Menu()) : 0)
        desktop_.ChooseMenuItem(top.Handle(), help);
      else
        frame_.OpenMenu(-1);
      return;
    case KeyDoes::OpenMenuBar:
      frame_.OpenMenu(0);
      return;
    case KeyDoes::Quit:
      RequestQuit(desktop_);
      return;
  }
}

}  // namespace quintalis
