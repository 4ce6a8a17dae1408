#include "app/platform/frame_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTimer>

#include "app/platform/keyboard.h"
#include "draw/qt_fonts.h"
#include "resources/menus.h"
#include "shell/desktop.h"
#include "shell/geometry.h"

namespace quintalis {

namespace {

// Puts the menus after a separator at the right end of the menu bar (the Help pop-up).
class MenuBarStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_DrawMenuBarSeparator) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QAction* FindMenuAction(const QList<QAction*>& actions, int id) {
  for (QAction* action : actions) {
    if (action->menu()) {
      if (QAction* found = FindMenuAction(action->menu()->actions(), id)) return found;
    } else if (action->data().isValid() && action->data().toInt() == id) {
      return action;
    }
  }
  return nullptr;
}

}  // namespace

// The menu's actions name their window by handle: a menu waiting for its deletion after its
// window closed chooses nothing.
void AddMenuItems(QMenu& menu, const MenuItem& popup, Desktop& desktop, WindowHandle window) {
  bool hasChoices = false;
  for (const MenuItem& item : popup.items) {
    if (!item.items.empty()) {
      AddMenuItems(*menu.addMenu(QString::fromStdString(item.text)), item, desktop, window);
      continue;
    }
    if (item.id == kSeparator) {
      menu.addSeparator();
      continue;
    }
    // A key that chooses the item stands beside it, after a tab, as menus show shortcuts.
    const std::string_view key = KeyTextOfMenuItem(item.id);
    const std::string text = key.empty() ? item.text : item.text + "\t" + std::string(key);
    QAction* action = menu.addAction(QString::fromStdString(text));
    action->setData(item.id);
    const int id = item.id;
    QObject::connect(action, &QAction::triggered, &menu,
                     [&desktop, window, id] { desktop.ChooseMenuItem(window, id); });
    const AnalyzerWindow* owner = desktop.Find(window);
    if (const std::optional<bool> mark = owner ? owner->MenuMark(id) : std::nullopt) {
      action->setCheckable(true);
      action->setChecked(*mark);
      hasChoices = true;
    }
  }
  // The current choice changes by buttons, keys and clicks too: its mark is set anew each
  // time the pop-up opens.
  if (hasChoices)
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu, &desktop, window] {
      const AnalyzerWindow* owner = desktop.Find(window);
      if (!owner) return;
      for (QAction* action : menu.actions())
        if (action->isCheckable())
          action->setChecked(owner->MenuMark(action->data().toInt()).value_or(false));
    });
}

FrameWindow::FrameWindow() {
  // The customize hint makes the window system keep to these buttons: a frame of fixed
  // size has no maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  auto* style = new MenuBarStyle;
  style->setParent(this);
  menuBar()->setStyle(style);
  menuBar()->setNativeMenuBar(false);
  auto* area = new QWidget;
  area->setFixedSize(kClientWidth, kClientHeight);
  // The push buttons are part of every picture of a window: their captions use a built-in font.
  area->setFont(WidgetFont());
  setCentralWidget(area);
  // The frame is exactly the client area, the menu bar and the caption: never resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FrameWindow::closeEvent(QCloseEvent* event) {
  if (closing_) {
    QMainWindow::closeEvent(event);
    return;
  }
  // The close button (or Alt+F4) closes the screen on top, not the whole frame; the frame
  // itself goes only when the program ends.
  event->ignore();
  if (!QApplication::activeModalWidget() && closeRequest_) closeRequest_();
}

// A fixed window made full screen would sit in a corner of a black screen: it stays as it
// is, and the window manager is told so.
void FrameWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowFullScreen)) return;
  QTimer::singleShot(0, this, [this] {
    if (windowState() & Qt::WindowFullScreen) setWindowState(windowState() & ~Qt::WindowFullScreen);
  });
}

void FrameWindow::ShowMenus(const MenuResource* menu, Desktop& desktop, WindowHandle window) {
  QMenuBar* bar = menuBar();
  for (QMenu* old : bar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
    old->deleteLater();
  bar->clear();
  if (!menu) return;
  if (!menu->file.items.empty())
    AddMenuItems(*bar->addMenu(QString::fromStdString(menu->file.text)), menu->file, desktop,
                 window);
  for (size_t i = 0; i < menu->popups.size(); ++i) {
    if (i + 1 == menu->popups.size()) bar->addSeparator();  // Help goes to the right end
    QMenu* popup = bar->addMenu(QString::fromStdString(menu->popups[i].text));
    AddMenuItems(*popup, menu->popups[i], desktop, window);
  }
}

QAction* FrameWindow::MenuAction(int id) const {
  return FindMenuAction(menuBar()->actions(), id);
}

QList<QAction*> FrameWindow::CommandActions() const {
  QList<QAction*> actions;
  for (QAction* action : menuBar()->findChildren<QAction*>())
    if (action->data().isValid()) actions.push_back(action);
  return actions;
}

bool FrameWindow::OpenMenu(int index) {
  QList<QAction*> menus;
  for (QAction* action : menuBar()->actions())
    if (action->menu()) menus.push_back(action);
  if (menus.isEmpty()) return false;
  menuBar()->setActiveAction(index < 0 ? menus.back() : menus.at(index));
  return true;
}

}  // namespace quintalis
