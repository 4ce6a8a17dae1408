/*
 * Follows a path through its symbolic links to the place it stands for and replaces the file there
 * by a temporary one. ReplaceFileWhole asks ResolveWriteTarget, then NotWritableThere, and creates
 * the temporary only when neither objects. The rename is the last step, reached once writing, the
 * flush if asked for, and closing have succeeded; a failure after the temporary was created
 * removes it. An empty optional means success, and SystemError words the current errno, so errno
 * must still be the one of the failed call.
 */
#include "store/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "store/history_file.h"
#include "store/input_file.h"

namespace quintalis {

namespace fs = std::filesystem;

namespace {

constexpr int kMostLinksFollowed = 40;  // as the kernel itself follows

// A bare name such as "out.csv" has an empty parent path, which stat would not find, so the
// current folder stands in for it.
std::string FolderOf(const fs::path& path) {
  const fs::path folder = path.parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// The kernel's protected-links rule, applied here because the program resolves links
// itself: in a world-writable sticky folder a link counts only when its owner is the user
// or the folder's owner, so that no other user can point the program's writes elsewhere.
std::optional<std::string> LinkMayBeFollowed(const fs::path& link, const struct stat& linked) {
  struct stat folder;
  if (::stat(FolderOf(link).c_str(), &folder) != 0) return std::nullopt;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  if (!shared || linked.st_uid == ::geteuid() || linked.st_uid == folder.st_uid)
    return std::nullopt;
  return link.string() + " is a symbolic link that another user owns in the shared folder " +
         FolderOf(link) + "; it is not followed";
}

std::string SystemError(const std::string& action, const std::string& path) {
  return "cannot " + action + " " + path + ": " + std::strerror(errno);
}

}  // namespace

WriteTarget ResolveWriteTarget(const std::string& path) {
  fs::path current = path;
  // The limit is inclusive: 40 links can be followed, and the last round is left to find that the
  // path reached is no link. A 41st link ends in the error below, as does a loop.
  for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
    struct stat st;
    // A failed lstat ends the search too, which is how the absent target of a dangling link is
    // returned as the file to create.
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {current.string(), {}};
    if (std::optional<std::string> refused = LinkMayBeFollowed(current, st)) return {{}, refused};
    std::error_code error;
    const fs::path target = fs::read_symlink(current, error);
    if (error) return {{}, "cannot follow the link " + current.string() + ": " + error.message()};
    // A relative target counts from the link's own folder: /a/b/link pointing to ../c becomes
    // /a/b/../c.
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return {{}, "cannot follow the link " + path + ": too many levels of symbolic links"};
}

std::optional<std::string> NotWritableThere(const std::string& target) {
  struct stat st;
  if (::lstat(target.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return std::nullopt;
  return target + " " + NotRegularText(st.st_mode, "regular file") + "; nothing was written";
}

std::optional<std::string> ReplaceFileWhole(const std::string& path, std::string_view bytes,
                                            bool flush) {
  const WriteTarget target = ResolveWriteTarget(path);
  if (target.error) return target.error;
  if (std::optional<std::string> refused = NotWritableThere(target.path)) return refused;
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    // Beside the target, so that the rename stays within one file system. O_EXCL refuses a name
    // already taken, and the next attempt number is tried: after ".tmp-812-0" comes ".tmp-812-1".
    temporary = target.path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return SystemError("write", target.path);
  }
  struct stat old;  // a file replaced keeps its permissions
  // The umask cuts the mode given to open but not the one given to fchmod. A new file keeps what
  // the umask left of 0666.
  if (::stat(target.path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
    ::fchmod(fd, old.st_mode & 07777);
  bool written = WriteFully(fd, bytes);
  if (written && flush) written = ::fsync(fd) == 0;
  // Saved now because close and unlink may change errno. A failed close is reported only when
  // nothing failed before it, so the message names the first cause.
  int failure = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    failure = errno;
  }
  if (written && std::rename(temporary.c_str(), target.path.c_str()) == 0) return std::nullopt;
  // Still `written` here means that the rename was what failed.
  if (written) failure = errno;
  ::unlink(temporary.c_str());
  errno = failure;
  return SystemError("write", target.path);
}

}  // namespace quintalis
