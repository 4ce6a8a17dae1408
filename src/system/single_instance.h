// Keeps a second copy of the program from starting while one runs: a lock on a file in the
// user's runtime directory, held for the life of the process and released by the system
// when the process ends, however it ends.
#pragma once

namespace quintalis {

class SingleInstanceLock {
 public:
  SingleInstanceLock();
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False when another instance holds the lock.
  bool Acquired() const { return acquired_; }

 private:
  int fd_ = -1;
  bool acquired_ = false;
};

}  // namespace quintalis
