// The running copy keeps up with its store: when another copy, a command-line import or an
// editor changes the file, or a save of this copy put its draws on top of another's, the
// copy takes the store's history in, at once while the main window is on top, else once it
// is on top again. Nothing the copy holds unsaved is dropped (see StoreSession::TakeInStore);
// it shows nothing itself.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace quintalis {

struct AppState;
class QtPlatform;
class StoreSession;

class StoreFollower : public QObject {
 public:
  StoreFollower(AppState& state, StoreSession& store, QtPlatform& platform);

  // The store may have changed: takes it in now or as soon as the main window is on top.
  void Check();
  // Follows `store` from now on instead ("Open History...").
  void Follow(StoreSession& store);

 private:
  void Watch();
  bool MainWindowOnTop() const;
  void TakeIn();

  AppState& state_;
  StoreSession* store_;
  QtPlatform& platform_;
  QFileSystemWatcher watcher_;
  QTimer retry_;  // while a modal dialog holds the main window
};

}  // namespace quintalis
