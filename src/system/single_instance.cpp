#include "system/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "system/raise_channel.h"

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

// The lock file's text: "store PATH\n" or "builtin\n".
constexpr std::string_view kStoreLine = "store ";
constexpr std::string_view kBuiltinLine = "builtin\n";
constexpr std::size_t kMostTold = 8192;
}  // namespace

void SingleInstanceLock::TellHistory(const std::optional<std::string>& storePath) {
  if (fd_ < 0 || !acquired_) return;
  const std::string text =
      storePath ? std::string(kStoreLine) + *storePath + "\n" : std::string(kBuiltinLine);
  if (text.size() > kMostTold || ftruncate(fd_, 0) != 0) return;
  // Only a hint for a second copy: a short write leaves a text it does not read.
  if (pwrite(fd_, text.data(), text.size(), 0) < 0) return;
}

std::optional<std::string> RunningCopyHistory() {
  const int fd = open(LockPath().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::string text(kMostTold, '\0');
  ssize_t got = -1;
  if (fstat(fd, &info) == 0 && info.st_uid == geteuid() && S_ISREG(info.st_mode))
    got = pread(fd, text.data(), text.size(), 0);
  close(fd);
  if (got <= 0) return std::nullopt;
  text.resize(static_cast<std::size_t>(got));
  if (text == kBuiltinLine) return std::string();
  if (text.size() <= kStoreLine.size() + 1 || text.rfind(kStoreLine, 0) != 0 || text.back() != '\n')
    return std::nullopt;
  return text.substr(kStoreLine.size(), text.size() - kStoreLine.size() - 1);
}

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
