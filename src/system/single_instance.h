// Keeps a second copy of the program from starting while one runs: a lock on a file in the
// user's runtime directory, held for the life of the process and released by the system
// when the process ends, however it ends.
#pragma once

#include <optional>
#include <string>

namespace quintalis {

// The path of the local socket in the user's private folder on which the running copy
// listens for a second copy's request to bring its window to the front; empty when the
// user has no such folder.
std::string InstanceSocketPath();

// What the running copy wrote with TellHistory: its store's path, an empty text for the
// built-in draws alone, or nothing when it told nothing readable.
std::optional<std::string> RunningCopyHistory();

class SingleInstanceLock {
 public:
  SingleInstanceLock();
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False when another instance holds the lock.
  bool Acquired() const { return acquired_; }
  // Writes into the lock file which history this copy shows, for a second copy to read:
  // the store's path, or nothing for the built-in draws alone.
  void TellHistory(const std::optional<std::string>& storePath);

 private:
  int fd_ = -1;
  bool acquired_ = false;
};

}  // namespace quintalis
