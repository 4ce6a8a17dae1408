#include "app/startup/store_follower.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include "app/platform/qt_platform.h"
#include "shell/app_state.h"
#include "store/store_session.h"

namespace quintalis {

namespace {
constexpr int kRetryMs = 500;
}

StoreFollower::StoreFollower(AppState& state, StoreSession& store, QtPlatform& platform)
    : state_(state), store_(&store), platform_(platform) {
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, this, [this] { Check(); });
  // A save replaces the file by renaming a new one over it: the folder tells of that, and
  // the file's own watch goes with the old file, so both are watched and the file anew.
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { Check(); });
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { Check(); });
  platform_.WhenMainWindowUncovered([this] { Check(); });
  Watch();
}

void StoreFollower::Watch() {
  const std::string& path = store_->Location().path;
  if (!store_->Location().saves || path.empty()) return;
  const QString file = QFile::decodeName(QByteArray::fromStdString(path));
  const QString folder = QFileInfo(file).absolutePath();
  if (!watcher_.files().contains(file) && QFileInfo::exists(file)) watcher_.addPath(file);
  if (!watcher_.directories().contains(folder) && QFileInfo(folder).isDir())
    watcher_.addPath(folder);
}

void StoreFollower::Follow(StoreSession& store) {
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  store_ = &store;
  Watch();
}

bool StoreFollower::MainWindowOnTop() const {
  QtPlatform& platform = platform_;
  return state_.ScreenState == Screen::MainMenu && platform.GetDesktop().Windows().size() == 1 &&
         !platform.OpenDialog() && !QApplication::activeModalWidget();
}

void StoreFollower::Check() {
  Watch();
  if (!store_->StoreLooksChanged()) return;
  if (state_.ScreenState != Screen::MainMenu) return;  // when the last screen closes
  if (!MainWindowOnTop()) {
    retry_.start();  // a dialog or message box over the main window
    return;
  }
  TakeIn();
}

void StoreFollower::TakeIn() {
  std::optional<std::vector<Draw>> draws = store_->TakeInStore(state_.history.DrawArchive());
  if (!draws) return;
  state_.history = DrawHistory(std::move(*draws));
  state_.history.BuildRecentTable();
  state_.historyNotStored.reset();  // the store holds every draw the copy held
  platform_.RefreshCaption();       // which names a history of its own dates
}

}  // namespace quintalis
