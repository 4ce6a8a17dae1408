#include "store/store_session.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <variant>

#include "history/builtin_history.h"
#include "store/history_file.h"
#include "store/input_file.h"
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

// A folder, FIFO, device or link where the backup goes is never replaced, and says so plainly.
std::optional<std::string> BackupPlaceProblem(const std::string& backup) {
  struct stat st;
  if (::lstat(backup.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return std::nullopt;
  const std::string what =
      S_ISLNK(st.st_mode) ? "is a symbolic link" : NotRegularText(st.st_mode, "regular file");
  return "the previous store cannot be kept as " + backup + ", which " + what +
         "; rename or remove it and try again";
}

// "300 MiB", or "2000 bytes" below a mebibyte.
std::string SizeText(std::uint64_t bytes) {
  if (bytes < (1u << 20)) return std::to_string(bytes) + " bytes";
  return std::to_string(bytes >> 20) + " MiB";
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
  seen_.reset();
  storeHoldsMore_ = false;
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
  const std::vector<Draw>& now = unchanged ? stored_ : theirs;
  // The usual save (the store holds what this copy's history grew from) writes this copy's
  // history as it is; anything else is merged first, against what this copy has seen.
  std::optional<std::vector<Draw>> merged;
  if (&now != &Seen() && now != Seen()) {
    std::variant<std::vector<Draw>, MergeConflict> result = MergeSave(Seen(), now, Seen(), archive);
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
  if (std::optional<std::string> error = RefuseTooLarge(result)) return error;
  if (!unchanged) soundStoreThere = othersKept;
  // The backup of the store as it is now is written first and put in place only once
  // the store was replaced: a save that fails leaves the earlier backup alone.
  std::optional<StoreReplacement> backup;
  if (backupNextSave_ && soundStoreThere) {
    if (std::optional<std::string> error = BackupPlaceProblem(file + ".bak")) return error;
    // A store that lies there as this copy read it, to the last byte, is its own backup
    // under a second name: nothing is formatted and written again. Where the file system
    // cannot link, the backup is written from the draws.
    if (unchanged && stamp_.hashed) {
      backup.emplace(file + ".bak", StoreReplacement::LinkOf{file}, writeOptions_);
      if (backup->Error()) backup.reset();
    }
    if (!backup) backup.emplace(file + ".bak", now, writeOptions_);
    if (backup->Error())
      return "the backup " + file + ".bak could not be written: " + *backup->Error();
  }
  StoreWriteResult written = ReplaceHistoryStore(file, result, writeOptions_);
  if (written.error) return written.error;
  if (backup) {
    const StoreWriteResult kept = backup->Commit();
    if (kept.error)
      report.notices.push_back(
          "the draws were saved, but the previous store could not be kept as " + file +
          ".bak: " + *kept.error);
    else
      report.notices.push_back("the previous store was kept as " + file + ".bak");
  }
  if (othersKept && theirs != result)
    report.notices.push_back("the store " + file +
                             " was changed by another copy of the program (or another "
                             "program) since this copy read it; those changes were kept and "
                             "this copy's put on top of them, and this copy shows them from "
                             "the main window on.");
  report.warning = std::move(written.unflushed);
  stamp_ = written.stamp;
  badStoreInPlace_ = false;
  storeHoldsMore_ = merged && *merged != archive;
  if (!storeHoldsMore_) {
    seen_.reset();  // the copy's history is the store's now
  } else if (!seen_) {
    seen_ = std::move(stored_);  // until the copy takes the merged history in
  }
  // Copied into the room it has, so that a save of a large history allocates nothing.
  if (merged)
    stored_ = std::move(*merged);
  else
    stored_.assign(archive.begin(), archive.end());
  return std::nullopt;
}

std::optional<std::vector<Draw>> StoreSession::TakeInStore(const std::vector<Draw>& held) {
  if (!location_.saves || location_.path.empty()) return std::nullopt;
  const ResolvedPath file = ResolveStoreLinks(location_.path);
  if (file.error) return std::nullopt;
  if (!StillAsSeen(file.path, stamp_)) {
    StoreContents contents = ReadHistoryStore(file.path);
    // A store gone or bad since is left to the next save, which writes or moves it aside.
    if (contents.problem) return std::nullopt;
    if (!seen_) seen_ = std::move(stored_);
    stored_ = std::move(contents.draws);
    stamp_ = contents.stamp;
    badStoreInPlace_ = false;
  }
  // Taken in only when that loses nothing of the copy's own: every draw it changed since
  // it last took the store in is in the store as it holds it.
  std::variant<std::vector<Draw>, MergeConflict> merged = MergeSave(Seen(), stored_, Seen(), held);
  const std::vector<Draw>* together = std::get_if<std::vector<Draw>>(&merged);
  if (!together || *together != stored_) return std::nullopt;
  seen_.reset();
  storeHoldsMore_ = false;
  if (stored_ == held) return std::nullopt;
  return stored_;
}

bool StoreSession::StoreLooksChanged() const {
  if (storeHoldsMore_) return true;
  if (!location_.saves || location_.path.empty()) return false;
  const ResolvedPath file = ResolveStoreLinks(location_.path);
  return !file.error && !SameFileAndTimes(StampOfStore(file.path, false), stamp_);
}

std::optional<std::string> StoreSession::RefuseTooLarge(const std::vector<Draw>& draws) const {
  // Most histories are far below the limit: only one near it is measured.
  if (HistoryCsvBytesAtMost(draws.size()) <= writeOptions_.mostBytes) return std::nullopt;
  const std::uint64_t bytes = HistoryCsvBytes(draws);
  if (bytes <= writeOptions_.mostBytes) return std::nullopt;
  return "the store would grow to " + SizeText(bytes) + ", past the " +
         SizeText(writeOptions_.mostBytes) +
         " that the program reads at its start, so nothing was written";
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
  // The folders made are the user's alone, as the draws in them are; folders that exist
  // keep their mode.
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
      return "cannot create the folder " + made.string() + ": " + std::strerror(errno);
  }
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
  return "; " + std::string(kHistoryKeptBeside) + unsavedFile_ +
         " (open it with --history to see it)";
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
