/*
 * Connects the desktop's windows to Qt widgets: WindowOpened and WindowClosed keep one client per
 * window in clients_, and RebuildFrame then makes the frame's title, menus and keys follow the
 * topmost one. Invalidate marks an area and SchedulePaint queues a single timer, whose FlushPaints
 * paints the topmost window through PaintWindow. painting_ keeps passes from nesting, and capture_
 * diverts redraws while PaintInto takes a picture. Message boxes about failures and the final quit
 * are posted to the event loop, so that the current call finishes first.
 */
#include "app/platform/qt_platform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <iostream>

#include "app/files/file_actions.h"
#include "app/platform/client_widget.h"
#include "app/platform/dialog_view.h"
#include "app/platform/key_shortcuts.h"
#include "app/platform/leave_questions.h"
#include "app/platform/long_work_runner.h"
#include "app/platform/paint_pass.h"
#include "app/platform/text_scale.h"
#include "resources/dialogs.h"
#include "resources/menus.h"
#include "screens/screen_description.h"
#include "screens/screen_factory.h"
#include "shell/leaving.h"
#include "shell/main_window.h"

namespace quintalis {

// The desktop receives *this while clients_ and the members after it are still unconstructed, so
// its constructor may keep the reference but must not call back. An empty factory falls back to
// CreateScreenWindow.
QtPlatform::QtPlatform(AppState& state, ScreenFactory factory)
    : state_(state),
      frame_(std::make_unique<FrameWindow>()),
      desktop_(std::make_unique<Desktop>(state, *this,
                                         factory ? std::move(factory) : CreateScreenWindow)) {
  KeepTextScale();
  frame_->OnCloseRequest([this] { CloseTopmostWindow(*desktop_); });
  keys_ = new KeyShortcuts(*frame_, *desktop_, [this](int id) -> QPushButton* {
    ClientWidget* client = desktop_->Windows().empty() ? nullptr : ClientOf(desktop_->Topmost());
    return client ? client->Button(id) : nullptr;
  });
  files_ = std::make_unique<FileActions>(*this, state_);
}

// The runner holds the frame and calls into the desktop, so it goes before both. While the frame
// is torn down desktop_ is already null, which PaintWindow and DescriptionOf test for.
QtPlatform::~QtPlatform() {
  longWork_.reset();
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
}

bool QtPlatform::PressKey(int key) {
  if (desktop_->Windows().empty() || dialog_) return false;
  return keys_->Press(key);
}

QAction* QtPlatform::MenuAction(int id) const {
  return frame_->MenuAction(id);
}

ClientWidget* QtPlatform::ClientOf(const AnalyzerWindow& window) const {
  return ClientOf(window.Handle());
}

ClientWidget* QtPlatform::ClientOf(WindowHandle window) const {
  auto it = clients_.find(window);
  return it == clients_.end() ? nullptr : it->second;
}

void QtPlatform::WindowOpened(AnalyzerWindow& window) {
  auto* client = new ClientWidget(*this, window, frame_->centralWidget());
  // The windows underneath are covered from now on: their pixels become the new window's.
  for (auto& [handle, covered] : clients_) covered->HandPixelsTo(*client);
  // Entered only after the loop above, so that the new client is not told to hand its pixels to
  // itself.
  clients_[window.Handle()] = client;
  client->MarkForPaint(kWholeClient, true);
  RebuildFrame();
  SchedulePaint();
}

// Relies on the desktop having taken the window off its list already: Topmost is then the window
// underneath, and an empty list means that the last one closed.
void QtPlatform::WindowClosed(AnalyzerWindow& window) {
  ClientWidget* closed = ClientOf(window);
  if (closed) {
    closed->hide();
    // Deletion waits for the event loop, so a handler of this widget that led to the closing can
    // still return, and its pixels can still be handed on below.
    closed->deleteLater();
  }
  clients_.erase(window.Handle());
  // The window underneath is uncovered: it is erased and repaints, in the closed one's pixels.
  if (!desktop_->Windows().empty()) {
    ClientWidget* uncovered = ClientOf(desktop_->Topmost());
    if (closed && uncovered) closed->HandPixelsTo(*uncovered);
    Invalidate(desktop_->Topmost(), kWholeClient, true);
  }
  RebuildFrame();
  if (desktop_->Windows().size() == 1 && mainUncovered_) desktop_->WhenIdle(mainUncovered_);
}

void QtPlatform::Invalidate(AnalyzerWindow& window, Rect area, bool erase) {
  if (ClientWidget* client = ClientOf(window)) {
    client->MarkForPaint(area, erase);
    SchedulePaint();
  }
}

// Several invalidations in one turn share one timer, which fires once control is back in the event
// loop.
void QtPlatform::SchedulePaint() {
  if (paintScheduled_) return;
  paintScheduled_ = true;
  QTimer::singleShot(0, this, [this] { FlushPaints(); });
}

void QtPlatform::FlushPaints() {
  // Cleared before painting, so that an Invalidate made during the paint can schedule the next
  // one. After a direct call the timer already queued still fires, and finds nothing pending
  // unless something was marked since.
  paintScheduled_ = false;
  if (desktop_->Windows().empty()) return;
  // Only the topmost window is visible; covered windows paint when they are uncovered.
  AnalyzerWindow& top = desktop_->Topmost();
  ClientWidget* client = ClientOf(top);
  if (client && client->PaintPending()) PaintWindow(top.Handle());
}

bool QtPlatform::RepaintUntilShown() {
  if (desktop_->Windows().empty()) return true;
  AnalyzerWindow& top = desktop_->Topmost();
  ClientWidget* client = ClientOf(top);
  if (!client) return true;
  Invalidate(top, kWholeClient, true);
  const QDeadlineTimer deadline(1000);
  // The first processEvents calls let the timer run FlushPaints; the later ones let Qt's paint
  // event show the result. Both flags must be clear, since a finished pass may not be on the
  // screen yet.
  while (client->PaintPending() || client->ShowPending()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents();
  }
  return true;
}

std::string QtPlatform::DescriptionOf(WindowHandle handle) const {
  const AnalyzerWindow* window = desktop_ ? desktop_->Find(handle) : nullptr;
  return window ? DescribeScreen(window->Code(), state_) : "";
}

void QtPlatform::PaintWindow(WindowHandle handle) {
  AnalyzerWindow* window = desktop_ ? desktop_->Find(handle) : nullptr;
  ClientWidget* client = ClientOf(handle);
  // A call made during another paint returns before BeginPaint and leaves the client as it is.
  if (!window || !client || painting_) return;
  client->BeginPaint();
  painting_ = true;
  // The lambda captures locals by reference and painting_ is cleared right after it, so this needs
  // Dispatch to run it before returning. The surface lives inside, so the pass ends while
  // painting_ is still set.
  desktop_->Dispatch([&] {
    PassSurface surface(*client, ops_.is_open() ? &ops_ : nullptr,
                        "pass paint " + std::to_string(CodeOf(window->Code())));
    window->Paint(surface);
  });
  painting_ = false;
}

// Returns nullptr for a window without a client, so callers must check. For command 12 on a screen
// of code 3 the pass is named "pass redraw 12 3".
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
  // Set only for the length of this paint: the pointer does not own the surface, and WindowSurface
  // would otherwise go on drawing into a finished picture.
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
  // exec runs its own event loop, in which the window may close; window must not be used after it.
  menu.exec(globalPosition);
}

void QtPlatform::RunFileCommand(int id, AnalyzerWindow& window) {
  if (files_) files_->FromMenu(id, window.Handle());
}

void QtPlatform::RunLongWork(AnalyzerWindow& window, LongWork job) {
  if (!Interactive()) return Platform::RunLongWork(window, std::move(job));
  // Made at the first interactive job and kept for later ones. Results come back through Dispatch,
  // as paints do.
  if (!longWork_)
    longWork_ = std::make_unique<LongWorkRunner>(
        *frame_, [this](const std::function<void()>& done) { desktop_->Dispatch(done); });
  // The progress dialog is modal, so no second work should come while one runs; if one
  // does, it runs at once rather than leave its window waiting for a result.
  if (longWork_->Running()) return Platform::RunLongWork(window, std::move(job));
  longWork_->Run(std::move(job));
}

void QtPlatform::RunDialog(std::string_view resourceName, AnalyzerWindow& parent) {
  if (dialog_) return;
  dialogName_ = std::string(resourceName);
  dialog_ = CreateDialogView(FindDialog(resourceName), ClientOf(parent));
  // The dialog itself emits this signal, so it is deleted later, not here. Clearing dialog_ lets
  // RunDialog, PressKey and the context menu work again.
  QObject::connect(dialog_, &QDialog::finished, this, [this] {
    dialog_->deleteLater();
    dialog_ = nullptr;
    dialogName_.clear();
  });
  // Returns at once, unlike exec; dialog_ and dialogName_ therefore stay set until the finished
  // signal.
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
  // Must come before MenusChanged, which greys the actions of the menus shown here.
  frame_->ShowMenus(top.Menu(), *desktop_, top.Handle());
  keys_->Enable();
  MenusChanged();
}

void QtPlatform::MenusChanged() {
  if (desktop_->Windows().empty()) return;
  AnalyzerWindow& top = desktop_->Topmost();
  for (QAction* action : frame_->CommandActions())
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
  // A message box runs its own event loop, so it opens only after the failed command or paint has
  // unwound. With the frame as context, it is dropped if the frame goes first.
  QTimer::singleShot(0, frame_.get(),
                     [this, message] { QMessageBox::warning(frame_.get(), "Quintalis", message); });
}

UnsavedEntryAnswer QtPlatform::AskUnsavedEntry(bool canBeSaved) {
  if (!askBeforeLosingWork_) return Platform::AskUnsavedEntry(canBeSaved);
  return AskUnsavedEntryInBox(frame_.get(), canBeSaved);
}

UnstoredDrawsAnswer QtPlatform::AskUnstoredDraws(const std::string& problem) {
  if (!askBeforeLosingWork_) return Platform::AskUnstoredDraws(problem);
  return AskUnstoredDrawsInBox(frame_.get(), problem);
}

bool QtPlatform::SaveHistoryElsewhere(const DrawHistory& history) {
  // With nobody to ask, no file is chosen and the history counts as not saved.
  if (!askBeforeLosingWork_) return false;
  return SaveHistoryToChosenFile(frame_.get(), history);
}

void QtPlatform::Quit() {
  quitRequested_ = true;
  frame_->Closing();
  frame_->hide();
  // Posted, so the command that asked to quit can finish; it also works before the event loop has
  // started, when a direct quit would have no effect.
  QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
}

}  // namespace quintalis
