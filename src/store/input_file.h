// Files that come from outside (the store, a file of draws to import): only regular files
// are read, opened without blocking, so that a folder, FIFO or device is refused at once by
// name; and how a message quotes a bad field from such a file. It knows nothing of what the
// files hold.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quintalis {

// Why a file of `mode` is not read: "is a named pipe (FIFO), not a KIND".
std::string NotRegularText(mode_t mode, std::string_view kind);

// Opens a regular file for reading; -1 with errno set (EINVAL when it is no regular file).
int OpenRegularFile(const std::string& path, struct stat& st);

// The whole of a regular file of at most `limit` bytes, or why it was not read (a text that
// follows the file's name).
struct InputText {
  std::string text;
  std::optional<std::string> error;
};
InputText ReadRegularFile(const std::string& path, std::size_t limit, std::string_view kind);

// A field as a message quotes it: at most a short prefix, every byte outside printable
// ASCII escaped, so that no file can put terminal escapes or a megabyte into a message.
std::string QuotedField(std::string_view text);

}  // namespace quintalis
