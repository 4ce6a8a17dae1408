// What the window framework asks of the platform that shows its windows: client areas with
// buttons and menus, repainting, surfaces for immediate redraws, modal dialogs, the end.
// The Qt application implements it; tests of the framework may use a fake.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "draw/surface.h"
#include "shell/geometry.h"

namespace quintalis {

class AnalyzerWindow;
class DrawHistory;

// What the user answers when leaving a screen or ending the program would drop an entry
// that has not been saved.
enum class UnsavedEntryAnswer { Save, Discard, Cancel };
// Work that takes seconds (a wheel's search). `work` touches no window and no state, so that
// it may run on another thread; `done` runs afterwards where the windows live.
struct LongWork {
  std::string title;  // what the progress says is going on
  std::function<void()> work;
  std::function<int()> permille;  // how far the work is, 0..1000, asked while it runs
  std::function<void()> cancel;   // asks the work to stop soon
  std::function<void()> done;
};

// What the user answers when the program would end with draws the store does not hold.
enum class UnstoredDrawsAnswer { TryAgain, SaveElsewhere, QuitAnyway, Cancel };

class Platform {
 public:
  virtual ~Platform() = default;

  // The window was constructed: show it with its buttons and menu above its parent.
  virtual void WindowOpened(AnalyzerWindow& window) = 0;
  // The window goes away; its parent is uncovered and repaints.
  virtual void WindowClosed(AnalyzerWindow& window) = 0;
  // Marks an area of the window for repainting; `erase` clears it to the background first.
  virtual void Invalidate(AnalyzerWindow& window, Rect area, bool erase) = 0;
  // A surface on the window's client area for an immediate redraw by command `commandId`.
  virtual std::unique_ptr<Surface> WindowSurface(AnalyzerWindow& window, int commandId) = 0;
  // Runs the named dialog resource modally with `parent` as its parent.
  virtual void RunDialog(std::string_view resourceName, AnalyzerWindow& parent) = 0;
  // Greyed items may have changed.
  virtual void MenusChanged() = 0;
  // The main window is closed: the program ends.
  virtual void Quit() = 0;
  // Questions before work is lost. A platform without a user to ask goes on as if nothing
  // were at stake: the entry is dropped, the program ends. An entry that cannot be saved
  // as it is (`canBeSaved` false) is only dropped or kept: Save is no answer then.
  virtual UnsavedEntryAnswer AskUnsavedEntry(bool canBeSaved) {
    (void)canBeSaved;
    return UnsavedEntryAnswer::Discard;
  }
  // `problem` says why the store does not hold every draw.
  virtual UnstoredDrawsAnswer AskUnstoredDraws(const std::string& problem) {
    (void)problem;
    return UnstoredDrawsAnswer::QuitAnyway;
  }
  // Writes the whole history to a file the user chooses; false when nothing was written.
  virtual bool SaveHistoryElsewhere(const DrawHistory& history) {
    (void)history;
    return false;
  }
  // A File menu command for `window` (import, export, picture, figures, print): the files,
  // dialogs, clipboard and printer it needs are the platform's.
  virtual void RunFileCommand(int id, AnalyzerWindow& window) = 0;
  // Runs long work for `window`. A platform with a user shows its progress with Cancel and
  // keeps the windows answering meanwhile; this one runs it at once, from start to end.
  virtual void RunLongWork(AnalyzerWindow& window, LongWork job) {
    (void)window;
    job.work();
    job.done();
  }
  // A command or paint failed with an error nothing handled (`what` says which); the
  // state is as the failing step left it.
  virtual void CommandFailed(const std::string& what) = 0;
};

}  // namespace quintalis
