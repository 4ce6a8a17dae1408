// The one top-level frame on the desktop: a fixed-size window whose caption and menu bar
// show the window on top, with the client widgets in its centre. It turns the window
// manager's close (the close button, Alt+F4) into a request, keeps its size when asked for
// full screen, and builds the menu bar from a menu resource. What a menu item or a close
// means is for the caller.
#pragma once

#include <QMainWindow>
#include <functional>

#include "shell/analyzer_window.h"

class QAction;
class QMenu;

namespace quintalis {

class Desktop;
struct MenuItem;
struct MenuResource;

class FrameWindow : public QMainWindow {
 public:
  FrameWindow();

  // Runs on the frame's close unless the program is ending (see Closing).
  void OnCloseRequest(std::function<void()> request) { closeRequest_ = std::move(request); }
  // From now on a close closes the frame itself.
  void Closing() { closing_ = true; }

  // The menu bar of `menu` for `window` (nothing for a window without one); each item
  // chooses its command through `desktop`. Items with a key show it beside their text.
  void ShowMenus(const MenuResource* menu, Desktop& desktop, WindowHandle window);
  // The action of menu item `id` in the menu bar as it stands, or nullptr.
  QAction* MenuAction(int id) const;
  // Every action of the menu bar that chooses a command, pop-ups descended.
  QList<QAction*> CommandActions() const;
  // Opens the menu bar's pop-up `index` (-1: the last, Help); false without pop-ups.
  bool OpenMenu(int index);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  std::function<void()> closeRequest_;
  bool closing_ = false;
};

// The File items of `popup` into `menu` (the right-click menu over a screen's drawing).
void AddMenuItems(QMenu& menu, const MenuItem& popup, Desktop& desktop, WindowHandle window);

}  // namespace quintalis
