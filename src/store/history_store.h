// The user's store of draws on disk: reading a store CSV (index,date,n1,n2,n3,n4,n5) with a
// check of every line and bounds on what it may cost, writing the whole store atomically
// through any symbolic links, and moving a bad store aside. Only regular files are read or
// replaced. It does not decide where the store lives, when it is saved, or what to do
// about another writer (see store_session.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/draw.h"
#include "history/schedule.h"

namespace quintalis {

// A store is refused beyond these sizes, so that no file can make a load take all memory.
// 256 MiB holds about seven million draws; a draw line is about 35 characters.
inline constexpr std::size_t kMaxStoreBytes = std::size_t{256} << 20;
inline constexpr std::size_t kMaxStoreLineLength = 1024;

// The problem told of a store beyond kMaxStoreBytes.
std::string StoreTooLargeText();

// What is wrong with a store, and where: line 0 stands for the file as a whole.
struct StoreProblem {
  std::string file;
  int line = 0;
  std::string what;

  // "FILE:LINE: what", or "FILE: what" for the whole file.
  std::string Text() const;
};

// What a store file was when it was read or written: enough to tell later whether another
// writer has replaced or changed it since.
struct StoreStamp {
  bool exists = false;   // false also when it could not even be looked at
  bool regular = false;  // a regular file (only those are read or replaced)
  bool hashed = false;   // `hash` covers its whole content
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modifiedNs = 0;  // modification time in nanoseconds
  std::uint64_t hash = 0;
  friend bool operator==(const StoreStamp&, const StoreStamp&) = default;
};

// The draws of a store, or the first problem found in it (then `draws` is empty).
struct StoreContents {
  std::vector<Draw> draws;
  std::optional<StoreProblem> problem;
  StoreStamp stamp;         // of the file read (ReadHistoryStore only)
  bool unreadable = false;  // it could not be opened or read, so nothing is known of it
};

// Checks every line: the header, seven fields, indices 0, 1, 2... without a gap, each date
// YYYY-MM-DD and later than the one before (a draw dated as the built-in schedule dates its
// index keeps no date of its own), five distinct numbers 1..35 in ascending order, at least
// one draw. A UTF-8 byte-order mark, Windows line ends, blanks at the end of a line and
// blank lines at the end of the file are accepted. `fileName` only names the file in a
// problem; a quoted field is cut short and its control characters escaped.
StoreContents ParseHistoryText(std::string_view text, const std::string& fileName);
StoreContents ParseHistoryCsv(std::istream& in, const std::string& fileName);

// The same check on a text fed piece by piece as it is read, so that a large store is never
// held whole: each line is checked once its line end has come. Only the draws are kept.
class StoreTextReader {
 public:
  // `expectedBytes`, the file's size when known, sets aside room for its draws at once.
  StoreTextReader(std::string fileName, std::size_t expectedBytes);
  // False once a problem was found; what follows need not be fed.
  bool Feed(std::string_view piece);
  // The draws, or the first problem; the reader is used up.
  StoreContents Finish();

 private:
  bool Lines(std::string_view text);
  bool Line(std::string_view raw);
  bool KeepPartial(std::string_view part);
  bool Refuse(int line, std::string what);

  std::string fileName_;
  std::vector<Draw> draws_;
  std::optional<StoreProblem> problem_;
  std::string partial_;  // the start of a line whose end has not come yet
  std::size_t bytes_ = 0;
  int lineNumber_ = 0;  // of the last whole line read; line 1 is the header
  int firstBlank_ = 0;  // a blank line is harmless only when nothing but blank lines follows
  IsoDateSequence dates_;
  std::optional<DayNumber> previousDay_;  // of the last draw read
};
// Reads a regular file only (a folder, FIFO or device is refused without being opened for
// reading, so nothing blocks), of at most kMaxStoreBytes.
StoreContents ReadHistoryStore(const std::string& path);

// The stamp of the file at `path` now, its content hashed only when `withHash`; a file that
// is not there has a stamp that does not exist.
StoreStamp StampOfStore(const std::string& path, bool withHash);

// The file a store path names, through any chain of symbolic links (a dangling link names
// the file to be created); an error when the links loop, or for a link that another user
// planted in a shared sticky folder (see output_file.h).
struct ResolvedPath {
  std::string path;
  std::optional<std::string> error;
};
ResolvedPath ResolveStoreLinks(const std::string& path);

struct StoreWriteOptions {
  bool syncToDisk = true;  // false skips both flushes, to measure the rest of a save
  // A save that would make the store larger than a start reads is refused before anything
  // is written; a test lowers it.
  std::uint64_t mostBytes = kMaxStoreBytes;
  // The folder's flush after the rename; a test replaces it to make it fail.
  int (*flushFolder)(int fd) = nullptr;
};

struct StoreWriteResult {
  std::optional<std::string> error;      // nothing was replaced: the old store is as it was
  std::optional<std::string> unflushed;  // the new store is in place, but the folder's
                                         // flush failed: a power cut might still undo it
  StoreStamp stamp;                      // of the new store
};

// A new version of the regular file `target` (no link is followed here), written completely
// beside it and flushed, which Commit renames into place; removed again unless committed.
// A backup is made so and put in place only once the store itself was replaced, so that a
// failed save leaves the earlier backup as it was.
class StoreReplacement {
 public:
  StoreReplacement(const std::string& target, const std::vector<Draw>& archive,
                   const StoreWriteOptions& options);
  // The regular file `file` as it lies now, as the new version: a second name (a hard link)
  // of it, so nothing is formatted, written or flushed again. Error() when the file system
  // cannot link; the stamp is not hashed.
  struct LinkOf {
    const std::string& file;
  };
  StoreReplacement(const std::string& target, LinkOf source, const StoreWriteOptions& options);
  ~StoreReplacement();
  StoreReplacement(const StoreReplacement&) = delete;
  StoreReplacement& operator=(const StoreReplacement&) = delete;
  // Why the new version could not be written; then Commit changes nothing.
  const std::optional<std::string>& Error() const { return result_.error; }
  StoreWriteResult Commit();

 private:
  std::string target_, temporary_;
  StoreWriteOptions options_;
  StoreWriteResult result_;
};

// Replaces the regular file `target` (no link is followed here) by `archive`: a temporary
// file in the same folder, flushed to disk, renamed over the old store, then the folder
// flushed. A crash at any moment leaves the old store or the new one.
StoreWriteResult ReplaceHistoryStore(const std::string& target, const std::vector<Draw>& archive,
                                     const StoreWriteOptions& options = {});
// The same through the links at `path`; returns what went wrong, or nothing on success.
std::optional<std::string> WriteHistoryStore(const std::string& path,
                                             const std::vector<Draw>& archive);

// Removes the temporary files that writers of this store (and of its backup) left when
// they were killed mid-save (their process no longer runs); a live writer's file is left alone.
void RemoveAbandonedTemporaries(const std::string& path);

// "history.csv.bad-YYYYMMDD-HHMMSS" for a store found bad at local time `when`.
std::string BadStoreName(const std::string& path, std::time_t when);

struct MoveAsideResult {
  std::string movedTo;  // the new name, empty when nothing was moved
  std::optional<std::string> error;
};

// Renames a bad store to its BadStoreName (with "-2", "-3"... when that name is taken; an
// existing file is never replaced). A store that no longer exists is nothing to move.
// Through a symbolic link the file it names is moved; the link stays.
MoveAsideResult MoveStoreAside(const std::string& path, std::time_t when);

}  // namespace quintalis
