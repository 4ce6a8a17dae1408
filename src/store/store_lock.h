// The lock that one save of a store holds while it checks and replaces the store, so that
// two copies of the program never replace it at the same moment: an flock on the file
// STORE.lock beside it, removed again when the save is done. The system releases the lock
// when its holder ends, however it ends.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace quintalis {

class StoreLock {
 public:
  // Waits up to `patience` for a lock that another save holds.
  StoreLock(const std::string& storeFile, std::chrono::milliseconds patience);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // Why the lock could not be taken; nothing when it is held.
  const std::optional<std::string>& Error() const { return error_; }

  static std::string LockFileOf(const std::string& storeFile) { return storeFile + ".lock"; }

 private:
  bool TryOnce();

  std::string path_;
  int fd_ = -1;
  std::optional<std::string> error_;
};

}  // namespace quintalis
