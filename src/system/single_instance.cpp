#include "system/single_instance.h"

#include "system/raise_channel.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quintalis {

namespace {
// The user's runtime folder, or a name of the user's own in /tmp.
std::string RuntimePathFor(const std::string& suffix) {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
    return std::string(runtime) + "/quintalis" + suffix;
  return "/tmp/quintalis-" + std::to_string(getuid()) + suffix;
}
std::string LockPath() {
  return RuntimePathFor(".lock");
}
}  // namespace

std::string InstanceSocketPath() {
  const std::optional<std::string> folder = PrivateRuntimeFolder();
  return folder ? *folder + "/quintalis.socket" : std::string();
}

SingleInstanceLock::SingleInstanceLock() {
  fd_ = open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // Without a lock file we cannot tell; the program then runs rather than refusing.
  if (fd_ < 0) {
    acquired_ = true;
    return;
  }
  // In the shared /tmp fallback another user could plant the file and hold it; only a lock
  // file of our own, a plain file, can keep the program from starting.
  struct stat info {};
  if (fstat(fd_, &info) != 0 || info.st_uid != geteuid() || !S_ISREG(info.st_mode)) {
    acquired_ = true;
    return;
  }
  acquired_ = flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

SingleInstanceLock::~SingleInstanceLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace quintalis
