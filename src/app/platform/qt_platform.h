// The windows on a Qt desktop: one top-level frame (frame_window.h) whose caption, menu bar
// and keys (key_shortcuts.h) follow the topmost window; under it one client widget per open
// window (640 by 440, a persistent image painted by the window's paint), with its push
// buttons. Paints run when the event loop is idle, or at once through FlushPaints (the
// script runner); each is a drawing pass (paint_pass.h) that can also be written to a
// drawing log. Dialogs and the questions before work is lost are asked here.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/platform/frame_window.h"
#include "shell/desktop.h"
#include "shell/platform.h"
class QAction;
class QPushButton;

namespace quintalis {

class ClientWidget;
class FileActions;
class LongWorkRunner;
class KeyShortcuts;

class QtPlatform : public QObject, public Platform {
 public:
  // `factory` builds the screens; tests may give windows of their own.
  explicit QtPlatform(AppState& state, ScreenFactory factory = nullptr);
  ~QtPlatform() override;

  Desktop& GetDesktop() { return *desktop_; }
  QMainWindow& Frame() { return *frame_; }
  // Writes every drawing pass to `path` from now on; false when the file cannot be opened.
  bool RecordOperations(const std::string& path);
  // Builds and opens the main window.
  void Start();

  // Runs every pending paint now.
  void FlushPaints();
  // A repaint of the topmost window as far as the window: erased and painted, then the
  // event loop run until Qt's paint event has shown what the pass drew, so that no repaint
  // merges into the next (a script's `repaint`, and the benchmark of it). False when that
  // paint event did not come within a second.
  bool RepaintUntilShown();
  ClientWidget* ClientOf(const AnalyzerWindow& window) const;
  ClientWidget* ClientOf(WindowHandle window) const;
  // The action of menu item `id` in the menu bar as it stands, or nullptr; the menus of
  // windows underneath, waiting for their deletion, are no longer in it.
  QAction* MenuAction(int id) const;
  QDialog* OpenDialog() const { return dialog_; }
  const std::string& OpenDialogName() const { return dialogName_; }
  bool QuitRequested() const { return quitRequested_; }
  // A command or paint failed; it was reported on standard error (and in a message box
  // once the window is shown to a user, see ShowFailuresInWindow).
  bool CommandFailedOnce() const { return failed_; }
  void ShowFailuresInWindow(bool show) { showFailures_ = show; }
  // Whether a user is there to answer the questions before work is lost; without one
  // (headless runs) nothing is asked and the program goes on as if nothing were at stake.
  void AskBeforeLosingWork(bool ask) { askBeforeLosingWork_ = ask; }
  // A user watches the windows (not a headless run): dialogs may ask for files.
  bool Interactive() const { return showFailures_; }
  FileActions& Files() { return *files_; }
  // Paints the window, its immediate redraws included, into `surface` instead of its
  // client image; nothing is written to the drawing log.
  void PaintInto(AnalyzerWindow& window, Surface& surface);
  // The right-click menu over a screen's drawing: its File items.
  void ShowContextMenu(WindowHandle window, const QPoint& globalPosition);

  // Platform
  void WindowOpened(AnalyzerWindow& window) override;
  void WindowClosed(AnalyzerWindow& window) override;
  void Invalidate(AnalyzerWindow& window, Rect area, bool erase) override;
  std::unique_ptr<Surface> WindowSurface(AnalyzerWindow& window, int commandId) override;
  void RunDialog(std::string_view resourceName, AnalyzerWindow& parent) override;
  void MenusChanged() override;
  void Quit() override;
  UnsavedEntryAnswer AskUnsavedEntry(bool canBeSaved) override;
  UnstoredDrawsAnswer AskUnstoredDraws(const std::string& problem) override;
  bool SaveHistoryElsewhere(const DrawHistory& history) override;
  void CommandFailed(const std::string& what) override;
  void RunFileCommand(int id, AnalyzerWindow& window) override;
  // Off the window thread with a progress dialog when a user watches; at once in a
  // headless run, so that a script sees the result on its next line.
  void RunLongWork(AnalyzerWindow& window, LongWork job) override;

  // What the window shows now, in words and figures; empty once it has closed.
  std::string DescriptionOf(WindowHandle window) const;
  // Called by a client widget to paint its window into its image; nothing once it closed.
  void PaintWindow(WindowHandle window);
  // Does what the key (with its modifiers, as keyboard.h names them) does on the topmost
  // window, as its shortcut would; false when it stands for nothing there.
  bool PressKey(int key);
  // Text after every window's caption in the frame's title (" (built-in draws, not saved)").
  void SetCaptionNote(std::string note) { captionNote_ = std::move(note); }
  // The frame's caption again, after the history it names changed.
  void RefreshCaption() { RebuildFrame(); }
  // Runs `work` whenever the last screen closed and the main window is on top again, once
  // the command that closed it is done.
  void WhenMainWindowUncovered(std::function<void()> work) { mainUncovered_ = std::move(work); }

 private:
  void RebuildFrame();
  void SchedulePaint();

  AppState& state_;
  std::unique_ptr<FrameWindow> frame_;
  std::unique_ptr<Desktop> desktop_;
  KeyShortcuts* keys_ = nullptr;  // owned by the frame
  std::map<WindowHandle, ClientWidget*> clients_;
  std::ofstream ops_;
  bool paintScheduled_ = false;
  bool painting_ = false;  // a paint is running: a second one must wait for the next turn
  QPointer<QDialog> dialog_;
  std::string dialogName_;
  std::string captionNote_;
  bool quitRequested_ = false;
  bool failed_ = false;
  bool showFailures_ = false;
  bool askBeforeLosingWork_ = false;
  Surface* capture_ = nullptr;  // the picture being painted, while PaintInto runs
  std::unique_ptr<FileActions> files_;
  std::unique_ptr<LongWorkRunner> longWork_;
  std::function<void()> mainUncovered_;
};

}  // namespace quintalis
