/*
 * Reads a draw store from CSV, replaces it on disk in one step, and renames a bad one out of the
 * way. Reading passes each line through checks that return an empty string when it is good and the
 * reason when it is not; the first reason ends the read and no draws come back. Writing builds the
 * whole text in memory, puts it in a temporary file beside the store and renames that over the
 * store. The system-call helpers report failure through errno, which must survive until
 * SystemError puts it into words.
 */
#include "history/history_store.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "history/history_file.h"
#include "history/schedule.h"

namespace quintalis {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "index,date,n1,n2,n3,n4,n5";
constexpr int kFieldsPerLine = 2 + kNumbersPerDraw;
constexpr std::string_view kTemporaryInfix = ".tmp-";  // STORE.tmp-PID-N beside the store

// N commas give N + 1 fields, so a trailing comma adds an empty field and an empty line gives one
// empty field. The views point into the caller's line and last only as long as it does.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const size_t comma = line.find(',');
    fields.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    line.remove_prefix(comma + 1);
  }
}

// A whole field of decimal digits, nothing else (no sign, no blanks).
std::optional<int> WholeNumber(std::string_view field) {
  // from_chars would accept a leading minus, so the first character is tested here. Leading zeros
  // pass ("07" is 7); a value too large for int comes back as an error and is refused.
  if (field.empty() || field.front() < '0' || field.front() > '9') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Empty when the numbers make a draw, else what is wrong with them.
std::string CheckNumbers(const std::vector<std::string_view>& fields, Draw& draw) {
  for (int j = 0; j < kNumbersPerDraw; ++j) {
    const std::string_view field = fields[2 + j];
    const std::optional<int> value = WholeNumber(field);
    if (!value) return "number " + Quoted(field) + " is not a whole number";
    if (*value < kLowestNumber || *value > kHighestNumber)
      return "number " + std::to_string(*value) + " is outside 1..35";
    // Tested before the number is stored, and before the order check below, so that 5,5 is
    // reported as a repeat and not as a wrong order.
    if (draw.Contains(*value)) return "number " + std::to_string(*value) + " appears twice";
    draw.numbers[j] = static_cast<Number>(*value);
  }
  if (!IsValidDraw(draw)) return "the numbers are not in ascending order";
  return {};
}

// Empty when the line is draw `index` of the store, else what is wrong with it.
std::string CheckDrawLine(std::string_view line, int index, Draw& draw) {
  if (line.empty()) return "an empty line where draw " + std::to_string(index) + " was expected";
  const std::vector<std::string_view> fields = SplitFields(line);
  if (static_cast<int>(fields.size()) < kFieldsPerLine) {
    // The first two fields are index and date: a line of four fields has 2 numbers, and a line
    // without a comma gives 1 - 2 = -1, shown as 0.
    const int numbers = std::max(0, static_cast<int>(fields.size()) - 2);
    return std::to_string(numbers) + " numbers where a draw has five";
  }
  if (static_cast<int>(fields.size()) > kFieldsPerLine)
    return "extra fields after the five numbers";
  const std::optional<int> stated = WholeNumber(fields[0]);
  if (!stated) return "index " + Quoted(fields[0]) + " is not a whole number";
  if (*stated != index)
    return "index " + std::to_string(*stated) + " where " + std::to_string(index) +
           " was expected (the indices must run 0, 1, 2... without a gap)";
  // The date is compared as text, so another spelling of the right day is refused too.
  const std::string scheduled = IsoDateText(DateOfDraw(index));
  if (fields[1] != scheduled)
    return "date " + Quoted(fields[1]) + " does not match the draw schedule (draw " +
           std::to_string(index) + " is on " + scheduled + ")";
  return CheckNumbers(fields, draw);
}

// The store is opened in binary mode, so a line ending in CR LF still carries its CR after
// getline. One CR is dropped.
std::string_view WithoutCarriageReturn(const std::string& line) {
  std::string_view view = line;
  if (!view.empty() && view.back() == '\r') view.remove_suffix(1);
  return view;
}

StoreContents Refused(const std::string& file, int line, std::string what) {
  return {{}, StoreProblem{file, line, std::move(what)}};
}

std::string SystemError(const std::string& action, const std::string& path) {
  return "cannot " + action + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
  // write may take only part of the bytes, so the loop goes on with the rest, and a call
  // interrupted by a signal is repeated. A result of 0 counts as failure, or the loop might never
  // end.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Opens a new temporary file beside the store; its name is unique to this process.
int OpenTemporary(const std::string& path, std::string& temporary) {
  // O_EXCL makes open fail on a name already in use, so a leftover from an earlier process with
  // the same id is stepped over, not overwritten: PID 812 tries .tmp-812-0, then .tmp-812-1. Any
  // other error ends the loop with -1 and errno set.
  for (int attempt = 0;; ++attempt) {
    temporary = path + std::string(kTemporaryInfix) + std::to_string(::getpid()) + "-" +
                std::to_string(attempt);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

// The new store keeps the permissions of the one it replaces (a store made private stays so).
void KeepModeOf(const std::string& target, int fd) {
  // With no old store the mode given by open stays. fchmod is not subject to the umask, so the old
  // bits carry over exactly; 07777 cuts off the file type.
  struct stat old;
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
}

// The writer's process id in "STORE.tmp-PID-N", or 0 when `name` is not such a file.
pid_t WriterOfTemporary(std::string_view name, std::string_view storeName) {
  // For the store history.csv, "history.csv.tmp-812-0" gives 812, while "history.csv.tmp-812"
  // lacks the second dash and gives 0.
  if (name.substr(0, storeName.size()) != storeName) return 0;
  name.remove_prefix(storeName.size());
  if (name.substr(0, kTemporaryInfix.size()) != kTemporaryInfix) return 0;
  name.remove_prefix(kTemporaryInfix.size());
  const size_t dash = name.find('-');
  if (dash == std::string_view::npos || !WholeNumber(name.substr(dash + 1))) return 0;
  const std::optional<int> pid = WholeNumber(name.substr(0, dash));
  return pid ? *pid : 0;
}

std::optional<std::string> SyncFolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().empty()
                                 ? std::string(".")
                                 : fs::path(path).parent_path().string();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return SystemError("open the folder", folder);
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot
  // close may change errno, and the message below must name the fsync failure.
  const int savedErrno = errno;
  ::close(fd);
  errno = savedErrno;
  if (!synced) return SystemError("flush the folder", folder);
  return std::nullopt;
}

// Writing through a symbolic link keeps the link and replaces the file it names.
std::string ResolvedStorePath(const std::string& path) {
  std::error_code error;
  if (fs::is_symlink(path, error)) {
    // Renaming over the link itself would replace the link. The resolved path also puts the
    // temporary file in the real file's folder, so the rename stays within one file system.
    const fs::path target = fs::weakly_canonical(path, error);
    if (!error) return target.string();
  }
  return path;
}

// Renames `from` to `to` unless `to` exists; false with errno EEXIST when it does.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: check first (one program, one thread).
  struct stat existing;
  // lstat does not follow links, so a dangling link also counts as a taken name. The errno set
  // here matches the one from renameat2, and the caller handles both ways alike.
  if (::lstat(to.c_str(), &existing) == 0) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::string StoreProblem::Text() const {
  if (line == 0) return file + ": " + what;
  return file + ":" + std::to_string(line) + ": " + what;
}

StoreContents ParseHistoryCsv(std::istream& in, const std::string& fileName) {
  std::string line;
  if (!std::getline(in, line)) return Refused(fileName, 0, "the file is empty");
  if (WithoutCarriageReturn(line) != kHeader)
    return Refused(fileName, 1,
                   "not a draw history: the first line must be '" + std::string(kHeader) + "'");
  StoreContents contents;
  // Draw i stands on line i + 2, after the header, and the number of draws accepted so far is the
  // index the next line must state.
  for (int lineNumber = 2; std::getline(in, line); ++lineNumber) {
    Draw draw;
    const int index = static_cast<int>(contents.draws.size());
    std::string what = CheckDrawLine(WithoutCarriageReturn(line), index, draw);
    if (!what.empty()) return Refused(fileName, lineNumber, std::move(what));
    contents.draws.push_back(draw);
  }
  // getline stops the loop at the end of the file and on a read error alike. Without this test a
  // store cut short by an error would pass as a shorter history.
  if (in.bad()) return Refused(fileName, 0, "the file could not be read to its end");
  if (contents.draws.empty()) return Refused(fileName, 0, "the store holds no draws");
  return contents;
}

StoreContents ReadHistoryStore(const std::string& path) {
  std::error_code error;
  // Tested first because opening a folder for reading can succeed, with the failure appearing only
  // at the first read.
  if (fs::is_directory(path, error)) return Refused(path, 0, "is a folder, not a store file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Refused(path, 0, std::string("cannot be read: ") + std::strerror(errno));
  return ParseHistoryCsv(in, path);
}

std::optional<std::string> WriteHistoryStore(const std::string& path,
                                             const std::vector<Draw>& archive) {
  std::ostringstream text;
  WriteHistoryCsv(archive, text);
  const std::string target = ResolvedStorePath(path);
  std::string temporary;
  const int fd = OpenTemporary(target, temporary);
  if (fd < 0) return SystemError("create a temporary file beside", target);
  KeepModeOf(target, fd);
  // The data must reach the disk before the rename; otherwise a crash could leave the store's name
  // on an incomplete file.
  bool written = WriteAll(fd, text.str()) && ::fsync(fd) == 0;
  int failure = written ? 0 : errno;
  // close can report a write error that was held back. The first failure is the one kept, since a
  // later call may overwrite errno.
  if (::close(fd) != 0 && written) {
    written = false;
    failure = errno;
  }
  if (!written) {
    errno = failure;
    // The message is built before unlink, which may change errno.
    std::string error = SystemError("write", temporary);
    ::unlink(temporary.c_str());
    return error;
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    std::string error = SystemError("rename the new store over", target);
    ::unlink(temporary.c_str());
    return error;
  }
  return SyncFolderOf(target);
}

void RemoveAbandonedTemporaries(const std::string& path) {
  // Resolved as in WriteHistoryStore, so the search covers the folder where the temporaries were
  // made.
  const fs::path store = ResolvedStorePath(path);
  const fs::path folder = store.parent_path().empty() ? fs::path(".") : store.parent_path();
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const pid_t writer =
        WriterOfTemporary(entry.path().filename().string(), store.filename().string());
    // Signal 0 sends nothing and only asks whether the process exists. ESRCH means it does not; a
    // process of another user gives EPERM, and its file stays. The test for > 0 matters because
    // kill with 0 addresses the caller's own process group.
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
  const std::string base = BadStoreName(path, when);
  for (int suffix = 1;; ++suffix) {
    const std::string name = suffix == 1 ? base : base + "-" + std::to_string(suffix);
    if (RenameWithoutReplacing(path, name)) {
      SyncFolderOf(path);  // the rename is done; a later save flushes the folder again
      return {name, std::nullopt};
    }
    // The store is already gone: both fields stay empty, which means nothing moved and no error.
    if (errno == ENOENT) return {};
    if (errno != EEXIST) return {{}, SystemError("move the bad store aside:", path)};
  }
}

}  // namespace quintalis
