// The user's store of draws on disk: reading a store CSV (index,date,n1,n2,n3,n4,n5) with a
// check of every line, writing the whole store atomically, and moving a bad store aside.
// It does not decide where the store lives or when it is saved (see store_session.h).
#pragma once

#include <ctime>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "history/draw.h"

namespace quintalis {

// What is wrong with a store, and where: line 0 stands for the file as a whole.
struct StoreProblem {
  std::string file;
  int line = 0;
  std::string what;

  // "FILE:LINE: what", or "FILE: what" for the whole file.
  std::string Text() const;
};

// The draws of a store, or the first problem found in it (then `draws` is empty).
struct StoreContents {
  std::vector<Draw> draws;
  std::optional<StoreProblem> problem;
};

// Checks every line: the header, seven fields, indices 0, 1, 2... without a gap, each date
// as the draw schedule gives it, five distinct numbers 1..35 in ascending order, at least
// one draw. `fileName` only names the file in a problem.
StoreContents ParseHistoryCsv(std::istream& in, const std::string& fileName);
StoreContents ReadHistoryStore(const std::string& path);

// Replaces the store at `path` by `archive`: a temporary file in the same folder, flushed
// to disk, renamed over the old store, then the folder flushed. A crash at any moment
// leaves the old store or the new one. Returns what went wrong, or nothing on success.
std::optional<std::string> WriteHistoryStore(const std::string& path,
                                             const std::vector<Draw>& archive);

// Removes the temporary files that writers of this store left when they were killed
// mid-save (their process no longer runs); a live writer's file is left alone.
void RemoveAbandonedTemporaries(const std::string& path);

// "history.csv.bad-YYYYMMDD-HHMMSS" for a store found bad at local time `when`.
std::string BadStoreName(const std::string& path, std::time_t when);

struct MoveAsideResult {
  std::string movedTo;  // the new name, empty when nothing was moved
  std::optional<std::string> error;
};

// Renames a bad store to its BadStoreName (with "-2", "-3"... when that name is taken; an
// existing file is never replaced). A store that no longer exists is nothing to move.
MoveAsideResult MoveStoreAside(const std::string& path, std::time_t when);

}  // namespace quintalis
