// The file half of history_store.h: reading only regular files, the atomic replacement,
// symbolic links, moving aside and the leftovers of killed writers. The text itself is
// checked in store_text.cpp.
#include "store/history_store.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>

#include "store/content_hash.h"
#include "store/history_file.h"
#include "store/input_file.h"
#include "store/output_file.h"

namespace quintalis {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryInfix = ".tmp-";  // STORE.tmp-PID-N beside the store
constexpr std::size_t kReadPieceBytes = 1 << 20;

std::string SystemError(const std::string& action, const std::string& path) {
  return "cannot " + action + " " + path + ": " + std::strerror(errno);
}

StoreContents Refused(const std::string& file, std::string what, const StoreStamp& stamp = {}) {
  StoreContents refused;
  refused.problem = StoreProblem{file, 0, std::move(what)};
  refused.stamp = stamp;
  return refused;
}

StoreContents Unreadable(const std::string& file, std::string what, const StoreStamp& stamp = {}) {
  StoreContents refused = Refused(file, std::move(what), stamp);
  refused.unreadable = true;
  return refused;
}

// Why a file that is not a regular file is no store.
std::string NotAStoreText(mode_t mode) {
  return NotRegularText(mode, "store file");
}

StoreStamp StampOf(const struct stat& st) {
  StoreStamp stamp;
  stamp.exists = true;
  stamp.regular = S_ISREG(st.st_mode);
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = static_cast<std::uint64_t>(st.st_size);
  stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return stamp;
}

class FileCloser {
 public:
  explicit FileCloser(int fd) : fd_(fd) {}
  ~FileCloser() { ::close(fd_); }
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;

 private:
  int fd_;
};

// Reads and checks the file a piece at a time; after a problem it reads on to the end only
// to hash it, so that a later save can tell whether this bad store is still the one there.
StoreContents ReadRegularStore(const std::string& path, const struct stat& looked) {
  if (static_cast<std::uint64_t>(looked.st_size) > kMaxStoreBytes)
    return Refused(path, StoreTooLargeText(), StampOf(looked));
  struct stat st;
  const int fd = OpenRegularFile(path, st);
  if (fd < 0)
    return Unreadable(path, "cannot be read: " + std::string(std::strerror(errno)),
                      StampOf(looked));
  FileCloser closer(fd);
  StoreTextReader reader(path, static_cast<std::size_t>(st.st_size));
  ContentHash hash;
  const auto piece = std::make_unique_for_overwrite<char[]>(kReadPieceBytes);
  std::size_t total = 0;
  for (bool checking = true;;) {
    const ssize_t got = ::read(fd, piece.get(), kReadPieceBytes);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Unreadable(path, SystemError("read to its end", "the file"), StampOf(st));
    if (got == 0) break;
    const std::string_view bytes(piece.get(), static_cast<std::size_t>(got));
    total += bytes.size();
    if (total > kMaxStoreBytes) return Refused(path, StoreTooLargeText(), StampOf(st));
    hash.Add(bytes);
    if (checking) checking = reader.Feed(bytes);
  }
  ::fstat(fd, &st);  // the stamp of what was read, however it changed on the way
  StoreContents contents = reader.Finish();
  contents.stamp = StampOf(st);
  contents.stamp.hash = hash.Value();
  contents.stamp.hashed = true;
  return contents;
}

// Opens a new temporary file beside the store; its name is unique to this process. It is
// removed again unless it was renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) {
    for (int attempt = 0;; ++attempt) {
      path_ = target + std::string(kTemporaryInfix) + std::to_string(::getpid()) + "-" +
              std::to_string(attempt);
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0 || errno != EEXIST) return;
    }
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!renamed_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Fd() const { return fd_; }
  const std::string& Path() const { return path_; }
  // Closes the file; false with errno set when the last of its data could not be written.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }
  // The file stays when this is destroyed: its new owner renames or removes it.
  void Keep() { renamed_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool renamed_ = false;
};

// The new store keeps the permissions of the one it replaces (a store made private stays so).
void KeepModeOf(const std::string& target, int fd) {
  struct stat old;
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
}

// The writer's process id in "STORE.tmp-PID-N", or 0 when `name` is not such a file.
pid_t WriterOfTemporary(std::string_view name, std::string_view storeName) {
  if (name.substr(0, storeName.size()) != storeName) return 0;
  name.remove_prefix(storeName.size());
  if (name.substr(0, kTemporaryInfix.size()) != kTemporaryInfix) return 0;
  name.remove_prefix(kTemporaryInfix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || name.size() == dash + 1) return 0;
  const std::string_view attempt = name.substr(dash + 1), pid = name.substr(0, dash);
  auto digits = [](std::string_view s) { return s.find_first_not_of("0123456789") == s.npos; };
  if (pid.empty() || !digits(pid) || !digits(attempt) || pid.size() > 9) return 0;
  return static_cast<pid_t>(std::stol(std::string(pid)));
}

std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

std::optional<std::string> FlushFolderOf(const std::string& path, int (*flush)(int)) {
  const std::string folder = FolderOf(path);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return SystemError("open the folder", folder);
  const bool flushed = (flush ? flush(fd) : ::fsync(fd)) == 0 || errno == EINVAL;  // some
  const int savedErrno = errno;  // file systems cannot flush a folder, and need not
  ::close(fd);
  errno = savedErrno;
  if (!flushed) return SystemError("flush the folder", folder);
  return std::nullopt;
}

// Renames `from` to `to` unless `to` exists; false with errno EEXIST when it does.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: check first (a save holds the store's lock).
  struct stat existing;
  if (::lstat(to.c_str(), &existing) == 0) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

StoreContents ReadHistoryStore(const std::string& path) {
  try {
    struct stat looked;
    if (::stat(path.c_str(), &looked) != 0)
      return Unreadable(path, "cannot be read: " + std::string(std::strerror(errno)));
    if (!S_ISREG(looked.st_mode))
      return Refused(path, NotAStoreText(looked.st_mode), StampOf(looked));
    return ReadRegularStore(path, looked);
  } catch (const std::bad_alloc&) {
    return Unreadable(path, "there is not enough memory to read it");
  }
}

StoreStamp StampOfStore(const std::string& path, bool withHash) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return {};
  StoreStamp stamp = StampOf(st);
  if (!stamp.regular || !withHash) return stamp;
  const int fd = OpenRegularFile(path, st);
  if (fd < 0) return stamp;
  FileCloser closer(fd);
  ContentHash hash;
  std::uint64_t size = 0;
  char piece[16 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, piece, sizeof piece);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return stamp;
    if (got == 0) break;
    hash.Add(std::string_view(piece, static_cast<std::size_t>(got)));
    size += static_cast<std::uint64_t>(got);
  }
  ::fstat(fd, &st);
  stamp = StampOf(st);
  if (size != stamp.size) return stamp;  // it changed while it was read: not hashed
  stamp.hash = hash.Value();
  stamp.hashed = true;
  return stamp;
}

ResolvedPath ResolveStoreLinks(const std::string& path) {
  WriteTarget target = ResolveWriteTarget(path);
  return {std::move(target.path), std::move(target.error)};
}

// Why `target` may not be replaced by a store (a folder, a FIFO, a device), or nothing.
static std::optional<std::string> NotReplaceable(const std::string& target) {
  struct stat existing;
  if (::lstat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
    return target + " " + NotAStoreText(existing.st_mode) + ", and is left as it is";
  return std::nullopt;
}

StoreReplacement::StoreReplacement(const std::string& target, const std::vector<Draw>& archive,
                                   const StoreWriteOptions& options)
    : target_(target), options_(options) {
  if (auto refused = NotReplaceable(target)) {
    result_.error = std::move(*refused);
    return;
  }
  try {
    TemporaryFile temporary(target);
    if (temporary.Fd() < 0) {
      result_.error = SystemError("create a temporary file beside", target);
      return;
    }
    KeepModeOf(target, temporary.Fd());
    ContentHash hash;
    bool written = FormatHistoryCsv(archive, [&](std::string_view piece) {
      hash.Add(piece);
      return WriteFully(temporary.Fd(), piece);
    });
    if (written && options.syncToDisk) written = ::fsync(temporary.Fd()) == 0;
    struct stat st;
    if (written) written = ::fstat(temporary.Fd(), &st) == 0;
    int failure = errno;
    if (!temporary.Close() && written) {
      written = false;
      failure = errno;
    }
    errno = failure;
    if (!written) {
      result_.error = SystemError("write", temporary.Path());
      return;
    }
    temporary_ = temporary.Path();
    temporary.Keep();
    result_.stamp = StampOf(st);
    result_.stamp.hash = hash.Value();
    result_.stamp.hashed = true;
  } catch (const std::bad_alloc&) {
    result_.error = "there is not enough memory to write the store " + target;
  }
}

StoreReplacement::StoreReplacement(const std::string& target, LinkOf source,
                                   const StoreWriteOptions& options)
    : target_(target), options_(options) {
  if (auto refused = NotReplaceable(target)) {
    result_.error = std::move(*refused);
    return;
  }
  // Named as a writer's temporary, so that a killed writer's link is cleaned away as well.
  for (int attempt = 0;; ++attempt) {
    const std::string name = target + std::string(kTemporaryInfix) + std::to_string(::getpid()) +
                             "-" + std::to_string(attempt);
    if (::link(source.file.c_str(), name.c_str()) == 0) {
      temporary_ = name;
      break;
    }
    if (errno != EEXIST) {
      result_.error = SystemError("link " + source.file + " as", name);
      return;
    }
  }
  struct stat st;
  if (::stat(temporary_.c_str(), &st) == 0) result_.stamp = StampOf(st);
}

StoreReplacement::~StoreReplacement() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

StoreWriteResult StoreReplacement::Commit() {
  if (result_.error) return result_;
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    result_.error = SystemError("rename the new store over", target_);
    return result_;
  }
  temporary_.clear();
  if (!options_.syncToDisk) return result_;
  if (const std::optional<std::string> error = FlushFolderOf(target_, options_.flushFolder))
    result_.unflushed = "the new store " + target_ + " is in place, but " + *error +
                        ", so a power failure might still undo this save";
  return result_;
}

StoreWriteResult ReplaceHistoryStore(const std::string& target, const std::vector<Draw>& archive,
                                     const StoreWriteOptions& options) {
  return StoreReplacement(target, archive, options).Commit();
}

std::optional<std::string> WriteHistoryStore(const std::string& path,
                                             const std::vector<Draw>& archive) {
  const ResolvedPath target = ResolveStoreLinks(path);
  if (target.error) return target.error;
  StoreWriteResult result = ReplaceHistoryStore(target.path, archive);
  if (result.error) return result.error;
  return result.unflushed;
}

void RemoveAbandonedTemporaries(const std::string& path) {
  const ResolvedPath resolved = ResolveStoreLinks(path);
  if (resolved.error) return;
  const fs::path store = resolved.path;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(FolderOf(resolved.path), error)) {
    // The store's own temporaries and those of its backup (an import killed mid-save).
    const std::string name = entry.path().filename().string(),
                      storeName = store.filename().string();
    pid_t writer = WriterOfTemporary(name, storeName);
    if (writer == 0) writer = WriterOfTemporary(name, storeName + ".bak");
    if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), error);
  }
}

std::string BadStoreName(const std::string& path, std::time_t when) {
  std::tm local{};
  ::localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return path + ".bad-" + stamp;
}

MoveAsideResult MoveStoreAside(const std::string& path, std::time_t when) {
  const ResolvedPath resolved = ResolveStoreLinks(path);
  if (resolved.error) return {{}, resolved.error};
  const std::string& file = resolved.path;
  const std::string base = BadStoreName(file, when);
  for (int suffix = 1;; ++suffix) {
    const std::string name = suffix == 1 ? base : base + "-" + std::to_string(suffix);
    if (RenameWithoutReplacing(file, name)) {
      FlushFolderOf(file, nullptr);  // the rename is done; the save after it flushes again
      return {name, std::nullopt};
    }
    if (errno == ENOENT) return {};
    if (errno != EEXIST) return {{}, SystemError("move the bad store aside:", file)};
  }
}

}  // namespace quintalis
