#include "store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace quintalis {

StoreLock::StoreLock(const std::string& storeFile, std::chrono::milliseconds patience)
    : path_(LockFileOf(storeFile)) {
  // Polled rather than waited for, so that a stopped holder cannot hold this copy forever.
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  while (!TryOnce()) {
    if (error_) return;
    if (std::chrono::steady_clock::now() >= giveUp) {
      error_ = "another copy of the program has held the lock " + path_ + " for " +
               std::to_string(patience.count() / 1000) + " seconds";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// True once the lock is held; false to try again, or with error_ set to give up.
bool StoreLock::TryOnce() {
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    error_ = "cannot open the lock file " + path_ + ": " + std::strerror(errno);
    return false;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    // The holder before removes the file as it lets go: a lock on a removed file (or on
    // one since replaced) is no lock, so look again.
    struct stat held, named;
    if (::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino)
      return true;
  } else if (errno != EWOULDBLOCK && errno != EINTR) {
    error_ = "cannot lock " + path_ + ": " + std::strerror(errno);
  }
  ::close(fd_);
  fd_ = -1;
  return false;
}

StoreLock::~StoreLock() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());  // while still held, so that no one locks it in between
  ::close(fd_);             // closing releases the lock
}

}  // namespace quintalis
