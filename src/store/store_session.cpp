#include "store/store_session.h"

#include <ctime>
#include <filesystem>
#include <variant>

#include "history/builtin_history.h"
#include "store/store_lock.h"
#include "store/store_merge.h"

namespace quintalis {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStoreInDataFolder = "quintalis/history.csv";

bool IsSet(const char* variable) {
  return variable != nullptr && *variable != '\0';
}

// The same file, unchanged as far as its metadata tells (the content hash is checked apart).
bool SameFileAndTimes(const StoreStamp& a, const StoreStamp& b) {
  if (!a.exists || !b.exists) return a.exists == b.exists;
  return a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.modifiedNs == b.modifiedNs;
}

// True when the store at `file` is still the one this copy read or wrote: the same file,
// size and modification time, and the same content.
bool StillAsSeen(const std::string& file, const StoreStamp& seen) {
  const StoreStamp now = StampOfStore(file, false);
  if (!SameFileAndTimes(now, seen)) return false;
  if (!now.exists || !seen.hashed) return true;
  const StoreStamp hashed = StampOfStore(file, true);
  return hashed.hashed && hashed.hash == seen.hash && SameFileAndTimes(hashed, seen);
}

std::string NowStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

}  // namespace

StoreLocation UserStoreLocation(const char* xdgDataHome, const char* home) {
  StoreLocation location;
  location.createFolder = true;
  if (IsSet(xdgDataHome) && fs::path(xdgDataHome).is_absolute())
    location.path = (fs::path(xdgDataHome) / kStoreInDataFolder).string();
  else if (IsSet(home))
    location.path = (fs::path(home) / ".local/share" / kStoreInDataFolder).string();
  else
    location.unavailable = "neither XDG_DATA_HOME nor HOME is set, so there is no place for it";
  return location;
}

StoreLocation NamedStoreLocation(const std::string& path) {
  return {path, true, true, {}};  // its folder is made at the first save, as the user's is
}

StoreLocation BuiltinOnlyLocation() {
  return {{}, false, false, {}};
}

std::vector<Draw> StoreSession::Load() {
  loadProblem_.reset();
  badStoreInPlace_ = false;
  stamp_ = {};
  mineAtLastSave_.reset();
  stored_ = BuiltinDraws();
  if (!location_.saves || location_.path.empty()) return stored_;
  std::error_code error;
  // A store that cannot even be looked at is read below, and refused with the reason.
  if (!fs::exists(location_.path, error) && !error) return stored_;
  StoreContents contents = ReadHistoryStore(location_.path);
  stamp_ = contents.stamp;
  if (!contents.problem) {
    stored_ = std::move(contents.draws);
    return stored_;
  }
  loadProblem_ = std::move(contents.problem);
  // A bad file is moved aside at the first save; a folder, FIFO or device in its place is
  // never moved, and the save then fails without touching it.
  badStoreInPlace_ = stamp_.regular;
  return stored_;
}

SaveReport StoreSession::Save(const std::vector<Draw>& archive) {
  SaveReport report;
  if (!location_.saves) return report;
  std::optional<std::string> error;
  if (location_.path.empty()) {
    report.error = "the draw history cannot be saved: " + location_.unavailable;
    saveFailed_ = true;
    return report;
  }
  error = PrepareFolder();
  const ResolvedPath file = ResolveStoreLinks(location_.path);
  if (!error) error = file.error;
  if (!error) {
    const StoreLock lock(file.path, lockPatience_);
    error = lock.Error();
    if (!error) error = SaveLocked(file.path, archive, report);
  }
  if (!error) RemoveAbandonedTemporaries(location_.path);
  if (error) {
    report.error = "the draw history was not saved: " + *error;
    if (!report.error->ends_with('.'))
      *report.error += ". The store " + location_.path + " is unchanged.";
    saveFailed_ = true;
  }
  return report;
}

SaveReport StoreSession::SaveKeepingBackup(const std::vector<Draw>& archive) {
  backupNextSave_ = true;
  SaveReport report = Save(archive);
  backupNextSave_ = false;
  return report;
}

std::string StoreSession::BackupPath() const {
  return location_.path.empty() ? std::string() : location_.path + ".bak";
}

// Under the lock, just before the store is replaced: `draws` are what the store holds now.
std::optional<std::string> StoreSession::KeepBackup(const std::string& file,
                                                    const std::vector<Draw>& draws,
                                                    SaveReport& report) {
  const StoreWriteResult kept = ReplaceHistoryStore(file + ".bak", draws, writeOptions_);
  if (kept.error) return "the backup " + file + ".bak could not be written: " + *kept.error;
  report.notices.push_back("the previous store was kept as " + BackupPath());
  return std::nullopt;
}

// With the lock held: finds what the store holds now, puts this copy's changes on top
// and replaces it.
std::optional<std::string> StoreSession::SaveLocked(const std::string& file,
                                                    const std::vector<Draw>& archive,
                                                    SaveReport& report) {
  std::vector<Draw> theirs;
  bool othersKept = false;  // another writer's sound store lies there now
  const bool unchanged = StillAsSeen(file, stamp_);
  // Only a sound store that lies there now is worth a backup (see below).
  bool soundStoreThere = unchanged && stamp_.exists && stamp_.regular && !badStoreInPlace_;
  if (unchanged) {
    if (badStoreInPlace_)
      if (std::optional<std::string> error = MoveBadStoreAside(file, report)) return error;
  } else if (std::optional<std::string> error =
                 ReadChangedStore(file, theirs, othersKept, report)) {
    return error;
  }
  // The usual save (no one else wrote, nothing of this copy's was left over) writes this
  // copy's history as it is; anything else is merged first.
  std::optional<std::vector<Draw>> merged;
  if (!unchanged || mineAtLastSave_) {
    const std::vector<Draw>& mineBefore = mineAtLastSave_ ? *mineAtLastSave_ : stored_;
    std::variant<std::vector<Draw>, MergeConflict> result =
        MergeSave(stored_, unchanged ? stored_ : theirs, mineBefore, archive);
    if (const MergeConflict* conflict = std::get_if<MergeConflict>(&result)) {
      const std::string kept = KeepUnsaved(file, archive);
      return "another copy of the program (or another program) changed the store " + file +
             " since this copy read it, and " + conflict->what +
             ", so saving would lose one of them. The store keeps the other changes" + kept +
             "; quit this copy and start it again to see the store as it is now.";
    }
    merged = std::move(std::get<std::vector<Draw>>(result));
  }
  const std::vector<Draw>& result = merged ? *merged : archive;
  if (!unchanged) soundStoreThere = othersKept;
  if (backupNextSave_ && soundStoreThere)
    if (std::optional<std::string> error = KeepBackup(file, unchanged ? stored_ : theirs, report))
      return error;
  StoreWriteResult written = ReplaceHistoryStore(file, result, writeOptions_);
  if (written.error) return written.error;
  if (othersKept && theirs != result)
    report.notices.push_back("the store " + file +
                             " was changed by another copy of the program (or another "
                             "program) since this copy read it; those changes were kept and "
                             "this copy's put on top of them. Start the program again to see "
                             "them all.");
  report.warning = std::move(written.unflushed);
  stamp_ = written.stamp;
  badStoreInPlace_ = false;
  if (!merged || *merged == archive)
    mineAtLastSave_.reset();
  else
    mineAtLastSave_ = archive;
  // Copied into the room it has, so that a save of a large history allocates nothing.
  if (merged)
    stored_ = std::move(*merged);
  else
    stored_.assign(archive.begin(), archive.end());
  return std::nullopt;
}

// The store changed since this copy saw it: what it holds now, in `theirs`. A store that is
// now bad is moved aside (nothing sound is lost) and counts as this copy's starting draws.
std::optional<std::string> StoreSession::ReadChangedStore(const std::string& file,
                                                          std::vector<Draw>& theirs,
                                                          bool& othersKept, SaveReport& report) {
  badStoreInPlace_ = false;  // whatever was refused at load is no longer what lies there
  const StoreStamp now = StampOfStore(file, false);
  if (!now.exists) {
    theirs = stored_;  // removed since: written anew from this copy's draws
    return std::nullopt;
  }
  StoreContents contents = ReadHistoryStore(file);
  if (!contents.problem) {
    theirs = std::move(contents.draws);
    othersKept = true;
    return std::nullopt;
  }
  if (contents.unreadable || !contents.stamp.regular) return contents.problem->Text();
  report.notices.push_back("the store was replaced since this copy read it, by one that " +
                           std::string("cannot be used: ") + contents.problem->Text());
  if (std::optional<std::string> error = MoveBadStoreAside(file, report)) return error;
  theirs = stored_;
  return std::nullopt;
}

std::optional<std::string> StoreSession::PrepareFolder() const {
  const fs::path folder = fs::path(location_.path).parent_path();
  if (!location_.createFolder || folder.empty()) return std::nullopt;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "cannot create the folder " + folder.string() + ": " + error.message();
  return std::nullopt;
}

std::optional<std::string> StoreSession::MoveBadStoreAside(const std::string& file,
                                                           SaveReport& report) {
  const MoveAsideResult moved = MoveStoreAside(file, std::time(nullptr));
  if (moved.error) return moved.error;
  badStoreInPlace_ = false;  // moved, or gone already
  if (!moved.movedTo.empty())
    report.notices.push_back("the unreadable store " + file + " was moved to " + moved.movedTo);
  return std::nullopt;
}

// Writes this copy's history beside the store (once a run, then replaced), so that a
// refused save loses nothing; returns the words that say where it is.
std::string StoreSession::KeepUnsaved(const std::string& file, const std::vector<Draw>& archive) {
  if (unsavedFile_.empty()) {
    const std::string base = file + ".unsaved-" + NowStamp();
    unsavedFile_ = base;
    for (int suffix = 2; fs::exists(fs::symlink_status(unsavedFile_)); ++suffix)
      unsavedFile_ = base + "-" + std::to_string(suffix);
  }
  const StoreWriteResult kept = ReplaceHistoryStore(unsavedFile_, archive, writeOptions_);
  if (kept.error) return " (this copy's history could not be kept beside it: " + *kept.error + ")";
  return "; this copy's history is kept in " + unsavedFile_ + " (open it with --history to see it)";
}

std::string LoadProblemText(const StoreProblem& problem) {
  std::string where = problem.line > 0 ? "line " + std::to_string(problem.line) : "the file";
  return "the draw history store cannot be used: " + problem.Text() +
         ".\nStarting from the built-in draws. The store is left as it is until the first "
         "save, which moves it aside (to " +
         problem.file + ".bad-DATE-TIME). To get its draws back, quit, mend " + where +
         " in a text editor and start the program again; once it was moved aside, mend the "
         "moved copy and open it with --history FILE, or import it with Import Draws... in "
         "the File menu (or --import FILE), which also names every wrong line of it at once.";
}

}  // namespace quintalis
