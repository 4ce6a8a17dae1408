// The key table (keyboard.h) as Qt shortcuts of the frame: one action a key, active while
// the frame is the active window and no pop-up menu or dialog holds the keys. A key is a
// shortcut only where it can do something on the window on top; elsewhere, and where a key
// that types was not taken, the focused widget gets it as any other key. Enable follows the
// window stack; Press is the script's way to the same action.
#pragma once

#include <QObject>
#include <functional>
#include <map>

class QAction;
class QPushButton;

namespace quintalis {

class Desktop;
class FrameWindow;
struct KeyBinding;

class KeyShortcuts : public QObject {
 public:
  // The push button `id` of the window on top, or nullptr.
  using ButtonOnTop = std::function<QPushButton*(int id)>;
  KeyShortcuts(FrameWindow& frame, Desktop& desktop, ButtonOnTop buttonOnTop);

  // Makes each key a shortcut exactly where it does something on the window on top.
  void Enable();
  // Does what the key with its modifiers does on the window on top; false when it does
  // nothing there.
  bool Press(int keys);

 private:
  // Whether the key can do something on the window on top (typing may still be refused).
  bool Does(const KeyBinding& binding) const;
  // Does what the key does; false when nothing took it.
  bool Run(const KeyBinding& binding);
  // The key to the focused widget of the frame, as it would have had it without shortcuts.
  void PassOn(const KeyBinding& binding);
  bool MenuOnTopHolds(int item) const;
  // What a key that presses a button reaches on the window on top: one of its push
  // buttons, else the command itself on the screens that have no such button; neither
  // where the key does nothing.
  struct PressTarget {
    QPushButton* button = nullptr;
    bool command = false;
  };
  PressTarget PressedOnTop(const KeyBinding& binding) const;

  FrameWindow& frame_;
  Desktop& desktop_;
  ButtonOnTop buttonOnTop_;
  std::map<const KeyBinding*, QAction*> actions_;
};

}  // namespace quintalis
