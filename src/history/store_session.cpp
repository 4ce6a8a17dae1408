/*
 * Chooses where the store lives, loads it or falls back to the built-in draws, and saves the whole
 * history. Load records a refused store in loadProblem_ and badStoreInPlace_; Save reads that flag
 * to decide whether a file must be moved aside first. Load therefore has to run before Save for a
 * bad store to be kept.
 */
#include "history/store_session.h"

#include <ctime>
#include <filesystem>

#include "history/builtin_history.h"

namespace quintalis {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStoreInDataFolder = "quintalis/history.csv";

bool IsSet(const char* variable) {
  return variable != nullptr && *variable != '\0';
}

}  // namespace

StoreLocation UserStoreLocation(const char* xdgDataHome, const char* home) {
  StoreLocation location;
  location.createFolder = true;
  // A relative XDG_DATA_HOME is passed over like an unset one, and HOME is tried next.
  if (IsSet(xdgDataHome) && fs::path(xdgDataHome).is_absolute())
    location.path = (fs::path(xdgDataHome) / kStoreInDataFolder).string();
  else if (IsSet(home))
    location.path = (fs::path(home) / ".local/share" / kStoreInDataFolder).string();
  else
    location.unavailable = "neither XDG_DATA_HOME nor HOME is set, so there is no place for it";
  return location;
}

StoreLocation NamedStoreLocation(const std::string& path) {
  // createFolder is false here, so saving to a named store in a folder that does not exist fails
  // instead of making the folder.
  return {path, true, false, {}};
}

StoreLocation BuiltinOnlyLocation() {
  return {{}, false, false, {}};
}

std::vector<Draw> StoreSession::Load() {
  // Cleared first, so that a repeated load does not keep the verdict of the one before.
  loadProblem_.reset();
  badStoreInPlace_ = false;
  std::error_code error;
  if (!location_.saves || location_.path.empty()) return BuiltinDraws();
  // A store that cannot even be looked at is read below, and refused with the reason.
  if (!fs::exists(location_.path, error) && !error) return BuiltinDraws();
  StoreContents contents = ReadHistoryStore(location_.path);
  if (!contents.problem) return std::move(contents.draws);
  loadProblem_ = std::move(contents.problem);
  // A bad file is moved aside at the first save; a folder in its place is never moved,
  // and the save then fails without touching it.
  badStoreInPlace_ = !fs::is_directory(location_.path, error);
  return BuiltinDraws();
}

SaveReport StoreSession::Save(const std::vector<Draw>& archive) {
  SaveReport report;
  if (!location_.saves) return report;
  if (location_.path.empty()) {
    report.error = "the draw history cannot be saved: " + location_.unavailable;
  } else {
    // Each step runs only if those before it succeeded. The bad store must be moved before the
    // write, whose rename would replace it, and leftovers are cleared only once the new store is
    // written.
    std::optional<std::string> error = PrepareFolder();
    if (!error && badStoreInPlace_) error = MoveBadStoreAside(report);
    if (!error) error = WriteHistoryStore(location_.path, archive);
    if (!error) RemoveAbandonedTemporaries(location_.path);
    if (error)
      report.error = "the draw history was not saved: " + *error + ". The store " + location_.path +
                     " is unchanged.";
  }
  // Stays true for the rest of the run, even if a later save succeeds.
  if (report.error) saveFailed_ = true;
  return report;
}

std::optional<std::string> StoreSession::PrepareFolder() const {
  const fs::path folder = fs::path(location_.path).parent_path();
  // A bare file name has no parent path, and the current folder needs no making.
  if (!location_.createFolder || folder.empty()) return std::nullopt;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "cannot create the folder " + folder.string() + ": " + error.message();
  return std::nullopt;
}

std::optional<std::string> StoreSession::MoveBadStoreAside(SaveReport& report) {
  const MoveAsideResult moved = MoveStoreAside(location_.path, std::time(nullptr));
  if (moved.error) return moved.error;
  badStoreInPlace_ = false;  // moved, or gone already
  if (!moved.movedTo.empty())
    report.notices.push_back("the unreadable store " + location_.path + " was moved to " +
                             moved.movedTo);
  return std::nullopt;
}

std::string LoadProblemText(const StoreProblem& problem) {
  return "the draw history store cannot be used: " + problem.Text() +
         "\nStarting from the built-in draws. The store is left as it is until the first "
         "save, which moves it aside.";
}

}  // namespace quintalis
