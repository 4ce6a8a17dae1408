// Where the user's store lives and what happens to it during one run: the load at start
// (the store when present and sound, else the built-in draws) and every later save. A bad
// store is never half-loaded or overwritten: it is moved aside before the first save.
// It reports in words and shows nothing itself; the program decides where the words go.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/history_store.h"

namespace quintalis {

struct StoreLocation {
  std::string path;           // the store file; empty when there is none
  bool saves = true;          // false: the built-in draws only, nothing is read or saved
  bool createFolder = false;  // the user's data folder is made at the first save
  std::string unavailable;    // why there is no store path, when `saves` and no path
};

// $XDG_DATA_HOME/quintalis/history.csv (an absolute XDG_DATA_HOME only), else
// $HOME/.local/share/quintalis/history.csv. Either variable may be null.
StoreLocation UserStoreLocation(const char* xdgDataHome, const char* home);
StoreLocation NamedStoreLocation(const std::string& path);
StoreLocation BuiltinOnlyLocation();

struct SaveReport {
  std::vector<std::string> notices;  // things done on the way (a bad store moved aside)
  std::optional<std::string> error;  // why the history was not saved; the store is unchanged
};

class StoreSession {
 public:
  explicit StoreSession(StoreLocation location) : location_(std::move(location)) {}

  const StoreLocation& Location() const { return location_; }
  // The draws to start from: the store's when it exists and is sound, else the built-in.
  std::vector<Draw> Load();
  // What was wrong with the store at load; nothing when it was sound or absent.
  const std::optional<StoreProblem>& LoadProblem() const { return loadProblem_; }
  // Writes the whole history as the new store (nothing with the built-in draws only).
  SaveReport Save(const std::vector<Draw>& archive);
  // True once a save of this run failed.
  bool SaveFailed() const { return saveFailed_; }

 private:
  std::optional<std::string> PrepareFolder() const;
  std::optional<std::string> MoveBadStoreAside(SaveReport& report);

  StoreLocation location_;
  std::optional<StoreProblem> loadProblem_;
  bool badStoreInPlace_ = false;  // the refused store still lies at the store's path
  bool saveFailed_ = false;
};

// The text for the user when the store was refused at load.
std::string LoadProblemText(const StoreProblem& problem);

}  // namespace quintalis
