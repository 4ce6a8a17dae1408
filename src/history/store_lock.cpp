/*
 * Holds an exclusive flock on a lock file for the object's lifetime; the constructor retries until
 * it gets the lock, meets an error or runs out of patience, and a failure leaves error_ set and
 * fd_ at -1.
 */
#include "history/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace quintalis {

StoreLock::StoreLock(const std::string& storeFile, std::chrono::milliseconds patience) {
  const std::string path = LockFileOf(storeFile);
  // The lock belongs to the open file, so a program started by exec that inherited the descriptor
  // would keep it held; O_CLOEXEC prevents that.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd_ < 0) {
    error_ = "cannot open the lock file " + path + ": " + std::strerror(errno);
    return;
  }
  // Polled rather than waited for, so that a stopped holder cannot hold this copy forever.
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK && errno != EINTR) {
      error_ = "cannot lock " + path + ": " + std::strerror(errno);
      break;
    }
    // Checked after the attempt, so even zero patience tries once.
    if (std::chrono::steady_clock::now() >= giveUp) {
      error_ = "another copy of the program has held the lock " + path + " for " +
               std::to_string(patience.count() / 1000) + " seconds";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::close(fd_);
  fd_ = -1;
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace quintalis
