#include "app/platform/qt_platform.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <iostream>

#include "app/platform/client_widget.h"
#include "app/platform/dialog_view.h"
#include "app/files/file_actions.h"
#include "app/platform/keyboard.h"
#include "app/platform/leave_questions.h"
#include "draw/qt_surface.h"
#include "draw/recording_surface.h"
#include "resources/menus.h"
#include "screens/screen_description.h"
#include "screens/screen_factory.h"
#include "shell/leaving.h"
#include "shell/main_window.h"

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

// Hands every operation on to another surface, with a text colour of its own.
class ForwardingSurface : public Surface {
 public:
  explicit ForwardingSurface(Surface& target) : target_(target) {}
  void DrawLine(int x1, int y1, int x2, int y2, PenStyle s, int w, Colour c) override {
    target_.DrawLine(x1, y1, x2, y2, s, w, c);
  }
  void DrawFilledBox(int l, int t, int r, int b, int w, Colour c) override {
    target_.DrawFilledBox(l, t, r, b, w, c);
  }
  void DrawFrame(int x1, int y1, int x2, int y2, int w, Colour c) override {
    target_.DrawFrame(x1, y1, x2, y2, w, c);
  }
  void DrawRoundRect(int l, int t, int r, int b, int ew, int eh, Colour p, Colour br) override {
    target_.DrawRoundRect(l, t, r, b, ew, eh, p, br);
  }
  void BlitBitmap(int x, int y, const Bitmap& bitmap) override { target_.BlitBitmap(x, y, bitmap); }

 protected:
  void DrawText(int x, int y, Colour colour, std::string_view chars) override {
    target_.SetTextColour(colour);
    target_.TextOut(x, y, chars);
  }

 private:
  Surface& target_;
};

// One drawing pass on a client image: the pixels, and the log lines only when recording
// (formatting them costs as much as painting).
class PassSurface : public ForwardingSurface {
 public:
  PassSurface(ClientWidget& client, std::ofstream* ops, const std::string& header)
      : ForwardingSurface(ops ? static_cast<Surface&>(tee_) : pixels_),
        client_(client),
        painter_(&client.Image()),
        pixels_(painter_, ScreenFont()),
        recorder_(log_),
        tee_(pixels_, recorder_),
        ops_(ops) {
    if (client.PictureSource())
      pixels_.UseReadyImage(*client.PictureSource(), client.ReadyPicture());
    if (ops_) log_.Add(header);
  }
  ~PassSurface() override {
    painter_.end();
    if (ops_) {
      for (const std::string& line : log_.Lines()) *ops_ << line << '\n';
      ops_->flush();
    }
    client_.update();
    client_.DescriptionChanged();
  }

 private:
  ClientWidget& client_;
  QPainter painter_;
  QtSurface pixels_;
  DrawingLog log_;
  RecordingSurface recorder_;
  TeeSurface tee_;
  std::ofstream* ops_;
};

// The menu's actions name their window by handle: a menu waiting for its deletion after its
// window closed chooses nothing.
void AddMenuItems(QMenu& menu, const MenuItem& popup, Desktop& desktop, WindowHandle window) {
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
  }
}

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

QtPlatform::QtPlatform(AppState& state, ScreenFactory factory)
    : state_(state),
      frame_(std::make_unique<QMainWindow>()),
      desktop_(std::make_unique<Desktop>(state, *this,
                                         factory ? std::move(factory) : CreateScreenWindow)) {
  // The customize hint makes the window system keep to these buttons: a frame of fixed
  // size has no maximise button.
  frame_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint);
  auto* style = new MenuBarStyle;
  style->setParent(frame_.get());
  frame_->menuBar()->setStyle(style);
  frame_->menuBar()->setNativeMenuBar(false);
  auto* area = new QWidget;
  area->setFixedSize(kClientWidth, kClientHeight);
  // The push buttons are part of every picture of a window: their captions use a built-in font.
  area->setFont(WidgetFont());
  frame_->setCentralWidget(area);
  // The frame is exactly the client area, the menu bar and the caption: never resized.
  frame_->layout()->setSizeConstraint(QLayout::SetFixedSize);
  files_ = std::make_unique<FileActions>(*this, state_);
}

QtPlatform::~QtPlatform() {
  files_.reset();
  desktop_.reset();
  frame_.reset();
}

bool QtPlatform::RecordOperations(const std::string& path) {
  ops_.open(path, std::ios::out | std::ios::trunc);
  return ops_.is_open();
}

void QtPlatform::Start() {
  desktop_->Open(MakeMainWindow(*desktop_));
  frame_->show();
  // Before the buttons see them: a focused button would take the arrow keys for itself.
  qApp->installEventFilter(this);
}

bool QtPlatform::PressKey(int key) {
  if (desktop_->Windows().empty() || dialog_) return false;
  if (const int item = MenuItemForKey(key)) return ChooseMenuItemByKey(item);
  if (key == Qt::Key_F1) return OpenOwnHelp();
  if (key == Qt::Key_F10) return OpenMenu(0);
  if (const char typed = CharacterOfKey(key))
    if (desktop_->TypeCharacter(typed)) return true;
  ClientWidget* client = ClientOf(desktop_->Topmost());
  if (!client) return false;
  const bool onMainWindow = &desktop_->Topmost() == desktop_->MainWindow();
  for (int id : ButtonsForKey(key, onMainWindow)) {
    if (QPushButton* button = client->Button(id)) {
      button->click();
      return true;
    }
  }
  const int command = CommandForKey(key);
  if (command == 0) return false;
  bool handled = false;
  const WindowHandle top = desktop_->Topmost().Handle();
  desktop_->Dispatch([&] {
    if (AnalyzerWindow* window = desktop_->Find(top)) handled = window->HandleCommand(command);
  });
  return handled;
}

bool QtPlatform::ChooseMenuItemByKey(int item) {
  AnalyzerWindow& top = desktop_->Topmost();
  if (!top.Menu()) return false;
  const std::vector<int> items = CommandIdsOf(*top.Menu());
  const std::vector<int> fileItems = FileCommandIdsOf(*top.Menu());
  if (std::find(items.begin(), items.end(), item) == items.end() &&
      std::find(fileItems.begin(), fileItems.end(), item) == fileItems.end())
    return false;
  desktop_->ChooseMenuItem(top.Handle(), item);  // a greyed item does nothing
  return true;
}

bool QtPlatform::OpenOwnHelp() {
  AnalyzerWindow& top = desktop_->Topmost();
  const int help = top.Menu() ? OwnHelpCommand(*top.Menu()) : 0;
  if (!help) return OpenMenu(-1);  // the main menu's help: one item per screen, to pick from
  desktop_->ChooseMenuItem(top.Handle(), help);
  return true;
}

bool QtPlatform::OpenMenu(int index) {
  QList<QAction*> menus;
  for (QAction* action : frame_->menuBar()->actions())
    if (action->menu()) menus.push_back(action);
  if (menus.isEmpty()) return false;
  frame_->menuBar()->setActiveAction(index < 0 ? menus.back() : menus.at(index));
  return true;
}

bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
  // The frame's close button (or Alt+F4) closes the screen on top, not the whole frame; the
  // frame itself goes only when the program ends.
  if (watched == frame_.get() && event->type() == QEvent::Close && !quitRequested_) {
    event->ignore();
    if (!QApplication::activeModalWidget()) CloseTopmostWindow(*desktop_);
    return true;
  }
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == frame_.get() &&
      !QApplication::activePopupWidget() && !QApplication::activeModalWidget()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
      if (PressKey(key->key())) return true;
    if (key->modifiers() == Qt::ControlModifier)
      if (PressKey(static_cast<int>(Qt::ControlModifier) | key->key())) return true;
    if (key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
      if (PressKey(static_cast<int>(Qt::ControlModifier | Qt::ShiftModifier) | key->key()))
        return true;
  }
  return QObject::eventFilter(watched, event);
}

QAction* QtPlatform::MenuAction(int id) const {
  return FindMenuAction(frame_->menuBar()->actions(), id);
}

ClientWidget* QtPlatform::ClientOf(const AnalyzerWindow& window) const {
  return ClientOf(window.Handle());
}

ClientWidget* QtPlatform::ClientOf(WindowHandle window) const {
  auto it = clients_.find(window);
  return it == clients_.end() ? nullptr : it->second;
}

void QtPlatform::WindowOpened(AnalyzerWindow& window) {
  // The windows underneath are covered from now on; given back first, their pixels make
  // room for the new window's.
  for (auto& [handle, covered] : clients_) covered->ReleaseImage();
  auto* client = new ClientWidget(*this, window, frame_->centralWidget());
  clients_[window.Handle()] = client;
  client->MarkForPaint(kWholeClient, true);
  RebuildFrame();
  SchedulePaint();
}

void QtPlatform::WindowClosed(AnalyzerWindow& window) {
  if (ClientWidget* client = ClientOf(window)) {
    client->hide();
    client->deleteLater();
  }
  clients_.erase(window.Handle());
  // The window underneath is uncovered: it is erased and repaints.
  if (!desktop_->Windows().empty()) Invalidate(desktop_->Topmost(), kWholeClient, true);
  RebuildFrame();
  if (desktop_->Windows().size() == 1 && mainUncovered_) desktop_->WhenIdle(mainUncovered_);
}

void QtPlatform::Invalidate(AnalyzerWindow& window, Rect area, bool erase) {
  if (ClientWidget* client = ClientOf(window)) {
    client->MarkForPaint(area, erase);
    SchedulePaint();
  }
}

void QtPlatform::SchedulePaint() {
  if (paintScheduled_) return;
  paintScheduled_ = true;
  QTimer::singleShot(0, this, [this] { FlushPaints(); });
}

void QtPlatform::FlushPaints() {
  paintScheduled_ = false;
  if (desktop_->Windows().empty()) return;
  // Only the topmost window is visible; covered windows paint when they are uncovered.
  AnalyzerWindow& top = desktop_->Topmost();
  ClientWidget* client = ClientOf(top);
  if (client && client->PaintPending()) PaintWindow(top.Handle());
}

std::string QtPlatform::DescriptionOf(WindowHandle handle) const {
  const AnalyzerWindow* window = desktop_ ? desktop_->Find(handle) : nullptr;
  return window ? DescribeScreen(window->Code(), state_) : "";
}

void QtPlatform::PaintWindow(WindowHandle handle) {
  AnalyzerWindow* window = desktop_ ? desktop_->Find(handle) : nullptr;
  ClientWidget* client = ClientOf(handle);
  if (!window || !client || painting_) return;
  client->BeginPaint();
  painting_ = true;
  desktop_->Dispatch([&] {
    PassSurface surface(*client, ops_.is_open() ? &ops_ : nullptr,
                        "pass paint " + std::to_string(CodeOf(window->Code())));
    window->Paint(surface);
  });
  painting_ = false;
}

std::unique_ptr<Surface> QtPlatform::WindowSurface(AnalyzerWindow& window, int commandId) {
  // While a picture is taken, the paint's last step draws into the picture as well.
  if (capture_) return std::make_unique<ForwardingSurface>(*capture_);
  ClientWidget* client = ClientOf(window);
  if (!client) return nullptr;
  return std::make_unique<PassSurface>(
      *client, ops_.is_open() ? &ops_ : nullptr,
      "pass redraw " + std::to_string(commandId) + " " + std::to_string(CodeOf(window.Code())));
}

void QtPlatform::PaintInto(AnalyzerWindow& window, Surface& surface) {
  if (painting_) return;
  capture_ = &surface;
  painting_ = true;
  desktop_->Dispatch([&] { window.Paint(surface); });
  painting_ = false;
  capture_ = nullptr;
}

void QtPlatform::ShowContextMenu(WindowHandle handle, const QPoint& globalPosition) {
  AnalyzerWindow* window = desktop_->Find(handle);
  if (!window || !window->Menu() || window->Code() == Screen::MainMenu || dialog_) return;
  QMenu menu;
  AddMenuItems(menu, window->Menu()->file, *desktop_, handle);
  menu.exec(globalPosition);
}

void QtPlatform::RunFileCommand(int id, AnalyzerWindow& window) {
  if (files_) files_->FromMenu(id, window.Handle());
}

void QtPlatform::RunDialog(std::string_view resourceName, AnalyzerWindow& parent) {
  if (dialog_) return;
  dialogName_ = std::string(resourceName);
  dialog_ = CreateDialogView(FindDialog(resourceName), ClientOf(parent));
  QObject::connect(dialog_, &QDialog::finished, this, [this] {
    dialog_->deleteLater();
    dialog_ = nullptr;
    dialogName_.clear();
  });
  dialog_->open();
}

void QtPlatform::RebuildFrame() {
  if (desktop_->Windows().empty()) return;
  AnalyzerWindow& top = desktop_->Topmost();
  for (auto& [window, client] : clients_) client->setVisible(window == top.Handle());
  if (ClientWidget* client = ClientOf(top)) client->raise();
  // A history of its own dates (not the built-in game's) is named by its first and last.
  const std::string historyNote =
      state_.history.FollowsSchedule()
          ? std::string()
          : " - history " + HistoryRangeText(state_.history.DrawArchive());
  frame_->setWindowTitle(QString::fromStdString(top.Caption() + historyNote + captionNote_));
  QMenuBar* bar = frame_->menuBar();
  for (QMenu* old : bar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
    old->deleteLater();
  bar->clear();
  if (const MenuResource* menu = top.Menu()) {
    if (!menu->file.items.empty())
      AddMenuItems(*bar->addMenu(QString::fromStdString(menu->file.text)), menu->file, *desktop_,
                   top.Handle());
    for (size_t i = 0; i < menu->popups.size(); ++i) {
      if (i + 1 == menu->popups.size()) bar->addSeparator();  // Help goes to the right end
      QMenu* popup = bar->addMenu(QString::fromStdString(menu->popups[i].text));
      AddMenuItems(*popup, menu->popups[i], *desktop_, top.Handle());
    }
  }
  MenusChanged();
}

void QtPlatform::MenusChanged() {
  if (desktop_->Windows().empty()) return;
  AnalyzerWindow& top = desktop_->Topmost();
  for (QAction* action : frame_->menuBar()->findChildren<QAction*>())
    if (action->data().isValid())
      action->setEnabled(!desktop_->IsGreyed(top, action->data().toInt()));
}

// The program goes on: the store is written only by whole-file replacement, so a failed
// command never leaves it half-written.
void QtPlatform::CommandFailed(const std::string& what) {
  failed_ = true;
  const std::string text = "the last command could not be finished: " + what;
  std::cerr << "quintalis: " << text << std::endl;
  if (!showFailures_) return;
  const QString message =
      QString::fromStdString("The last command could not be finished (" + what + ").");
  QTimer::singleShot(0, frame_.get(),
                     [this, message] { QMessageBox::warning(frame_.get(), "Quintalis", message); });
}

UnsavedEntryAnswer QtPlatform::AskUnsavedEntry() {
  if (!askBeforeLosingWork_) return Platform::AskUnsavedEntry();
  return AskUnsavedEntryInBox(frame_.get());
}

UnstoredDrawsAnswer QtPlatform::AskUnstoredDraws(const std::string& problem) {
  if (!askBeforeLosingWork_) return Platform::AskUnstoredDraws(problem);
  return AskUnstoredDrawsInBox(frame_.get(), problem);
}

bool QtPlatform::SaveHistoryElsewhere(const DrawHistory& history) {
  if (!askBeforeLosingWork_) return false;
  return SaveHistoryToChosenFile(frame_.get(), history);
}

void QtPlatform::Quit() {
  quitRequested_ = true;
  frame_->hide();
  QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
}

}  // namespace quintalis
