// Where the user's store lives and what happens to it during one run: the load at start
// (the store when present and sound, else the built-in draws) and every later save. A bad
// store is never half-loaded or overwritten: it is moved aside before the first save.
// Another writer (a second copy, an editor) is noticed at each save, under the store's
// lock: this copy's changes go on top of the other's when that is unambiguous, else the
// save is refused and this copy's history kept in a file beside the store.
// It reports in words and shows nothing itself; the program decides where the words go.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "store/history_store.h"

namespace quintalis {

struct StoreLocation {
  std::string path;           // the store file; empty when there is none
  bool saves = true;          // false: the built-in draws only, nothing is read or saved
  bool createFolder = false;  // the store's folder is made at the first save
  std::string unavailable;    // why there is no store path, when `saves` and no path
};

// $XDG_DATA_HOME/quintalis/history.csv (an absolute XDG_DATA_HOME only), else
// $HOME/.local/share/quintalis/history.csv. Either variable may be null.
StoreLocation UserStoreLocation(const char* xdgDataHome, const char* home);
StoreLocation NamedStoreLocation(const std::string& path);
StoreLocation BuiltinOnlyLocation();

struct SaveReport {
  std::vector<std::string> notices;  // things done on the way (a bad store moved aside,
                                     // another copy's changes kept)
  std::optional<std::string> warning;  // saved, but not all is well (the folder not flushed)
  std::optional<std::string> error;  // why the history was not saved; the store is unchanged
};

class StoreSession {
 public:
  explicit StoreSession(StoreLocation location) : location_(std::move(location)) {}
  StoreSession(StoreLocation location, StoreWriteOptions writeOptions)
      : location_(std::move(location)), writeOptions_(writeOptions) {}

  const StoreLocation& Location() const { return location_; }
  // The draws to start from: the store's when it exists and is sound, else the built-in.
  std::vector<Draw> Load();
  // What was wrong with the store at load; nothing when it was sound or absent.
  const std::optional<StoreProblem>& LoadProblem() const { return loadProblem_; }
  // Writes the whole history as the new store (nothing with the built-in draws only).
  SaveReport Save(const std::vector<Draw>& archive);
  // Save after keeping the store as it was at BackupPath() (in the store's form), which an
  // earlier backup gives way to. A store that does not exist yet, or that cannot be used
  // (it is moved aside instead), leaves no backup.
  SaveReport SaveKeepingBackup(const std::vector<Draw>& archive);
  // "history.csv.bak" beside the store "history.csv"; empty without a store path.
  std::string BackupPath() const;
  // How long a save waits for another copy's save to finish.
  void SetLockPatience(std::chrono::milliseconds patience) { lockPatience_ = patience; }
  // True once a save of this run failed.
  bool SaveFailed() const { return saveFailed_; }

 private:
  std::optional<std::string> PrepareFolder() const;
  std::optional<std::string> SaveLocked(const std::string& file, const std::vector<Draw>& archive,
                                        SaveReport& report);
  std::optional<std::string> ReadChangedStore(const std::string& file, std::vector<Draw>& theirs,
                                              bool& othersKept, SaveReport& report);
  std::optional<std::string> MoveBadStoreAside(const std::string& file, SaveReport& report);
  std::optional<std::string> KeepBackup(const std::string& file, const std::vector<Draw>& draws,
                                        SaveReport& report);
  std::string KeepUnsaved(const std::string& file, const std::vector<Draw>& archive);

  StoreLocation location_;
  StoreWriteOptions writeOptions_;
  std::chrono::milliseconds lockPatience_{15000};
  std::optional<StoreProblem> loadProblem_;
  bool badStoreInPlace_ = false;  // the refused store (a regular file) still lies there
  bool saveFailed_ = false;
  bool backupNextSave_ = false;  // SaveKeepingBackup is saving
  // The store as this copy last read or wrote it: its stamp, and the draws it held (the
  // draws this copy started from when it was absent or bad).
  StoreStamp stamp_;
  std::vector<Draw> stored_;
  // This copy's history at its last save, when that differs from `stored_` (after another
  // copy's changes were kept); it tells which draws this copy changed since.
  std::optional<std::vector<Draw>> mineAtLastSave_;
  std::string unsavedFile_;  // where this copy's refused history was kept, once it was
};

// The text for the user when the store was refused at load.
std::string LoadProblemText(const StoreProblem& problem);

}  // namespace quintalis
