/*
 * Closing the topmost window and quitting both settle unsaved work through one shared question.
 * Closing the main window becomes a quit request, which waits for the desktop to be idle, runs the
 * check and calls the platform's Quit only when it agrees. A dispatched save may close its window,
 * so windows are found again by handle afterwards.
 */
#include "shell/leaving.h"

#include "shell/desktop.h"

namespace quintalis {

namespace {

// The topmost window holding unsaved work, or nullptr.
AnalyzerWindow* WindowWithUnsavedWork(const Desktop& desktop) {
  const auto& windows = desktop.Windows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if ((*it)->HoldsUnsavedWork()) return *it;
  return nullptr;
}

// Asks about `window`'s unsaved work and saves it when asked to; false when cancelled.
bool SettleUnsavedWork(Desktop& desktop, AnalyzerWindow& window) {
  // Taken before the question, so that the save can look the window up again and do nothing if it
  // has gone.
  const WindowHandle handle = window.Handle();
  const bool canBeSaved = window.UnsavedWorkCanBeSaved();
  UnsavedEntryAnswer answer = desktop.GetPlatform().AskUnsavedEntry(canBeSaved);
  // Save is no valid answer for an entry that cannot be saved; taking it as Cancel keeps the
  // entry.
  if (answer == UnsavedEntryAnswer::Save && !canBeSaved) answer = UnsavedEntryAnswer::Cancel;
  switch (answer) {
    case UnsavedEntryAnswer::Cancel:
      return false;
    case UnsavedEntryAnswer::Discard:
      return true;
    case UnsavedEntryAnswer::Save:
      desktop.Dispatch([&] {
        if (AnalyzerWindow* still = desktop.Find(handle)) still->SaveWorkAndLeave();
      });
      return true;
  }
  return false;
}

}  // namespace

void CloseTopmostWindow(Desktop& desktop) {
  if (desktop.Windows().empty()) return;
  AnalyzerWindow& top = desktop.Topmost();
  if (&top == desktop.MainWindow()) {
    RequestQuit(desktop);
    return;
  }
  const WindowHandle handle = top.Handle();
  if (top.HoldsUnsavedWork()) {
    if (!SettleUnsavedWork(desktop, top)) return;
    if (!desktop.Find(handle)) return;  // saved, and left as its save button leaves
  }
  // An id of 0 means there is no exit button, and nothing is pressed.
  if (const int exit = top.ExitButton()) desktop.PressButton(handle, exit);
}

bool MayQuit(Desktop& desktop) {
  if (AnalyzerWindow* window = WindowWithUnsavedWork(desktop))
    if (!SettleUnsavedWork(desktop, *window)) return false;
  AppState& state = desktop.State();
  // Read again after each answer: a retry that clears it ends the loop, while a failed retry or an
  // unwritten file leads to the question again.
  while (state.historyNotStored) {
    switch (desktop.GetPlatform().AskUnstoredDraws(*state.historyNotStored)) {
      case UnstoredDrawsAnswer::TryAgain:
        desktop.Dispatch([&] {
          if (state.historyChanged) state.historyChanged(state.history);
        });
        if (!state.historyChanged) return true;  // nothing could ever store them
        break;
      case UnstoredDrawsAnswer::SaveElsewhere:
        if (desktop.GetPlatform().SaveHistoryElsewhere(state.history)) return true;
        break;
      case UnstoredDrawsAnswer::QuitAnyway:
        return true;
      case UnstoredDrawsAnswer::Cancel:
        return false;
    }
  }
  return true;
}

void RequestQuit(Desktop& desktop) {
  desktop.WhenIdle([&desktop] {
    if (MayQuit(desktop)) desktop.GetPlatform().Quit();
  });
}

}  // namespace quintalis
