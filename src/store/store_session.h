// Where the user's store lives and what happens to it during one run: the load at start
// (the store when present and sound, else the built-in draws) and every later save. A bad
// store is never half-loaded or overwritten: it is moved aside before the first save.
// Another writer (a second copy, an editor) is noticed at each save, under the store's
// lock: this copy's changes go on top of the other's when that is unambiguous, else the
// save is refused and this copy's history kept in a file beside the store. What a save
// merged in (and what another writer stored meanwhile) the copy takes in with TakeInStore.
// It reports in words and shows nothing itself; the program decides where the words go.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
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
  std::vector<std::string> notices;    // things done on the way (a bad store moved aside,
                                       // another copy's changes kept)
  std::optional<std::string> warning;  // saved, but not all is well (the folder not flushed)
  std::optional<std::string> error;    // why the history was not saved; the store is unchanged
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
  // True after a save put this copy's changes on top of another writer's: the store holds
  // draws that the copy's history lacks, for TakeInStore.
  bool StoreHoldsMore() const { return storeHoldsMore_; }
  // The store's history, for the copy to hold instead of `held`, when it differs from
  // `held` and holds every change of `held` (nothing the copy holds is lost by taking it);
  // nothing otherwise (the store is absent or bad, or `held` has changes it lacks, which
  // the next save merges). From then on, saves count the other writer's draws as seen.
  std::optional<std::vector<Draw>> TakeInStore(const std::vector<Draw>& held);
  // True when the store file is no longer the one this copy last read or wrote, as far as
  // its metadata tells (cheap: nothing is read), or when StoreHoldsMore.
  bool StoreLooksChanged() const;

 private:
  std::optional<std::string> PrepareFolder() const;
  std::optional<std::string> SaveLocked(const std::string& file, const std::vector<Draw>& archive,
                                        SaveReport& report);
  const std::vector<Draw>& Seen() const { return seen_ ? *seen_ : stored_; }
  std::optional<std::string> ReadChangedStore(const std::string& file, std::vector<Draw>& theirs,
                                              bool& othersKept, SaveReport& report);
  std::optional<std::string> MoveBadStoreAside(const std::string& file, SaveReport& report);
  std::string KeepUnsaved(const std::string& file, const std::vector<Draw>& archive);
  // Why `draws` cannot be the store: a store past the size that a start reads is refused.
  std::optional<std::string> RefuseTooLarge(const std::vector<Draw>& draws) const;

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
  // The history the copy's own history grew from: what it loaded or last took in. Every
  // draw where the copy's history differs from it is this copy's change; every draw where
  // the store differs from it is another writer's, which this copy has not seen. A save
  // compares against it, so a draw another writer stored is never overwritten unseen.
  // Unset while it equals `stored_`, which spares a copy of a large history.
  std::optional<std::vector<Draw>> seen_;
  bool storeHoldsMore_ = false;
  std::string unsavedFile_;  // where this copy's refused history was kept, once it was
};

// The words of a refused save's text that name the file beside the store holding this
// copy's history: its draws are not lost when the program ends.
inline constexpr std::string_view kHistoryKeptBeside = "this copy's history is kept in ";

// The text for the user when the store was refused at load.
std::string LoadProblemText(const StoreProblem& problem);

}  // namespace quintalis
