// Files written where the user pointed (exports, pictures, figures, the store's own path):
// the target is found through its symbolic links only as far as the kernel's rule for
// protected links allows, only a regular file is ever replaced (a folder, FIFO or device is
// refused at once, never opened, so nothing blocks), and new content is written whole
// beside the target and renamed over it, every write, flush and close checked: a file is
// either replaced completely or left as it was. Paths are bytes, passed on unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quintalis {

// The file `path` names through any chain of symbolic links; a dangling link names the
// file to be created. A link in a world-writable sticky folder (such as /tmp) is followed
// only when the user or the folder's owner owns it; another's is refused, as are loops.
struct WriteTarget {
  std::string path;
  std::optional<std::string> error;
};
WriteTarget ResolveWriteTarget(const std::string& path);

// Why nothing may be written at `target` (a resolved path): it is there and is no regular
// file. Nothing when it is a regular file or absent.
std::optional<std::string> NotWritableThere(const std::string& target);

// Replaces the file at `path` (through its links, as above) by `bytes`; with `flush` the
// new file is on disk before it takes the old one's place. Returns what went wrong,
// naming the file; the old file is then as it was.
std::optional<std::string> ReplaceFileWhole(const std::string& path, std::string_view bytes,
                                            bool flush = true);

}  // namespace quintalis
