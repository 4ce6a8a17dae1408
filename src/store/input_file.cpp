/*
 * Reads a regular file whole within a size limit, and words the reasons and quoted fields that
 * messages show. ReadRegularFile looks at the path first, opens it through OpenRegularFile, which
 * checks again what was really opened, and then gathers the bytes piece by piece. A failure comes
 * back as text in `error`, with `text` empty.
 */
#include "store/input_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quintalis {

namespace {
constexpr std::size_t kQuotedPrefix = 24;  // a quoted field shows at most this much of itself
}

std::string NotRegularText(mode_t mode, std::string_view kind) {
  const std::string what = S_ISDIR(mode)                    ? "is a folder"
                           : S_ISFIFO(mode)                 ? "is a named pipe (FIFO)"
                           : S_ISCHR(mode) || S_ISBLK(mode) ? "is a device"
                           : S_ISSOCK(mode)                 ? "is a socket"
                                                            : "is not a regular file, so";
  return what + ", not a " + std::string(kind);
}

// Looked at once opened, and opened without blocking, so that a FIFO swapped in between is
// refused too instead of waiting for a writer.
int OpenRegularFile(const std::string& path, struct stat& st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    // Set after the close, which may itself change errno; ReadRegularFile takes EINVAL to mean
    // that the opened file was refused.
    errno = EINVAL;
    return -1;
  }
  return fd;
}

InputText ReadRegularFile(const std::string& path, std::size_t limit, std::string_view kind) {
  InputText input;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    input.error = std::string("cannot be read: ") + std::strerror(errno);
    return input;
  }
  const int fd = S_ISREG(st.st_mode) ? OpenRegularFile(path, st) : -1;
  if (fd < 0) {
    // The mode is tested first because errno says nothing of the open when the path was no regular
    // file and OpenRegularFile was not called. When the second look refused the file, `st` holds
    // the mode fstat found, so a FIFO swapped in is named as one.
    input.error = S_ISREG(st.st_mode) && errno != EINVAL
                      ? std::string("cannot be read: ") + std::strerror(errno)
                      : NotRegularText(st.st_mode, kind);
    return input;
  }
  // The shift gives whole mebibytes, rounded down: a limit of 3000000 bytes reads as "2 MiB".
  const std::string tooLarge = "is larger than " + std::to_string(limit >> 20) +
                               " MiB, more than any " + std::string(kind) + " holds";
  if (static_cast<std::size_t>(st.st_size) > limit) {
    ::close(fd);
    input.error = tooLarge;
    return input;
  }
  char piece[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, piece, sizeof piece);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got < 0) input.error = std::string("cannot be read to its end: ") + std::strerror(errno);
      break;
    }
    // Counted again here because the file may grow after fstat. The test comes before the append,
    // so `text` stays within the limit; exactly `limit` bytes are accepted.
    if (input.text.size() + static_cast<std::size_t>(got) > limit) {
      input.error = tooLarge;
      break;
    }
    input.text.append(piece, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (input.error) input.text.clear();
  return input;
}

std::string QuotedField(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text.substr(0, kQuotedPrefix)) {
    // Unsigned, because a negative char would be widened with its sign and print as more than two
    // hex digits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '\\') {
      quoted += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, c == '\\' ? "\\\\" : "\\x%02X", byte);
      quoted += escape;
    }
  }
  // A text of 30 bytes shows its first 24, then "...' (30 characters)"; one of exactly 24 is shown
  // whole.
  if (text.size() > kQuotedPrefix)
    return quoted + "...' (" + std::to_string(text.size()) + " characters)";
  return quoted + "'";
}

}  // namespace quintalis
