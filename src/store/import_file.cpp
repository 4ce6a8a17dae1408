// Results files read whole through the import reader: a regular file of at most the store's
// size limit or standard input, read in pieces; a stream; a text in memory (a pasted table).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <new>

#include "store/import_reader.h"
#include "store/input_file.h"

namespace quintalis {

namespace {

// Pieces are cut at this size wherever it falls, so a line of the table may be split between two
// calls of Feed.
constexpr size_t kReadPieceBytes = 256 * 1024;
constexpr std::string_view kStandardInput = "-";

}  // namespace

ImportFile ParseImportText(std::istream& in, const std::string& fileName,
                           const ImportChoices& choices) {
  ImportTextReader reader(fileName, choices);
  std::string piece(kReadPieceBytes, '\0');
  // A short last piece makes read fail but still has a count, so gcount decides whether it is fed.
  // A stream of 600 KiB gives pieces of 256, 256 and 88 KiB, and the next read, with a count of 0,
  // ends the loop.
  while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0)
    reader.Feed(std::string_view(piece.data(), static_cast<size_t>(in.gcount())));
  // Reaching the end sets only the end and fail bits; the bad bit means a real read error, and the
  // part read so far is then dropped.
  if (in.bad()) return ImportFile::Refused(fileName, "the file could not be read to its end");
  return reader.Finish();
}

ImportFile ParseImportString(std::string_view text, const std::string& fileName,
                             const ImportChoices& choices) {
  // The text's size is known here and given to the reader in advance; an empty text feeds nothing
  // and goes straight to Finish.
  ImportTextReader reader(fileName, choices, text.size());
  for (size_t at = 0; at < text.size(); at += kReadPieceBytes)
    reader.Feed(text.substr(at, kReadPieceBytes));
  return reader.Finish();
}

namespace {

ImportFile Refused(const std::string& name, std::string what) {
  return ImportFile::Refused(name, std::move(what));
}

// Reads `fd` to its end in pieces; at most kMaxStoreBytes.
ImportFile ReadDescriptor(int fd, const std::string& name, const ImportChoices& choices,
                          std::size_t expectedBytes) {
  // The descriptor is only borrowed: closing it is left to ReadImportFile, which must not happen
  // for standard input.
  ImportTextReader reader(name, choices, expectedBytes);
  std::string piece(kReadPieceBytes, '\0');
  std::size_t total = 0;
  for (;;) {
    const ssize_t got = ::read(fd, piece.data(), piece.size());
    // A signal interrupted the read before any byte came, so it is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0)
      return Refused(name, std::string("cannot be read to its end: ") + std::strerror(errno));
    // A pipe or terminal may give fewer bytes than asked for, so only a count of 0 means the end.
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
    // Counted while reading because standard input has no size beforehand and a file may grow
    // after its stat. The check stands before Feed, so the reader never gets more than the limit.
    if (total > kMaxStoreBytes)
      return Refused(name, "is larger than 256 MiB, more than any file of draws holds");
    reader.Feed(std::string_view(piece.data(), static_cast<size_t>(got)));
  }
  return reader.Finish();
}

}  // namespace

ImportFile ReadImportFile(const std::string& path, const ImportChoices& choices) {
  try {
    // The expected size is 0 because it is not known here.
    if (path == kStandardInput) return ReadDescriptor(STDIN_FILENO, "standard input", choices, 0);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
      return Refused(path, std::string("cannot be read: ") + std::strerror(errno));
    // Other kinds of file are not opened at all, since opening a named pipe could wait for a
    // writer.
    const int fd = S_ISREG(st.st_mode) ? OpenRegularFile(path, st) : -1;
    // S_ISREG is tested first because errno says nothing of a file that was never opened.
    if (fd < 0)
      return Refused(path, S_ISREG(st.st_mode) && errno != EINVAL
                               ? std::string("cannot be read: ") + std::strerror(errno)
                               : NotRegularText(st.st_mode, "file of draws"));
    // Refuses a file too large by its stat before any of it is read; exactly the limit is still
    // accepted.
    if (static_cast<std::size_t>(st.st_size) > kMaxStoreBytes) {
      ::close(fd);
      return Refused(path, "is larger than 256 MiB, more than any file of draws holds");
    }
    // The size from stat is only an expectation: ReadDescriptor reads on until the end, whatever
    // the size was.
    ImportFile file = ReadDescriptor(fd, path, choices, static_cast<std::size_t>(st.st_size));
    ::close(fd);
    return file;
  } catch (const std::bad_alloc&) {
    return Refused(path, "there is not enough memory to read it");
  }
}

// The view is of a literal and stays valid for the whole run. Keep the text in step with the
// header names and date forms the import reads.
std::string_view AcceptedImportForms() {
  return "One draw a line: a date and the five numbers 1..35 in any order, in five fields or in\n"
         "one (\"08 15 16 23 25\", \"8-15-16-23-25\"), other columns (draw number, bonus, "
         "jackpot)\n"
         "ignored. CSV with quotes, or fields separated by semicolons, tabs or blanks; UTF-8 or\n"
         "UTF-16. Columns are found by header names (Date, Winning Numbers, Ball 1..5) or by\n"
         "their look; --columns names them. Dates: 1997-02-17 (a time after it is ignored),\n"
         "2/17/1997, 17/2/1997, 17-2-1997, 17.2.1997, 17-Feb-1997, 17 February 1997,\n"
         "February 17, 1997 (a weekday before it may stand), or year, month and day columns;\n"
         "day or month first is decided by the file's dates, else by --date-order.\n"
         "Examples:  Draw Date,Winning Numbers        Date;N1;N2;N3;N4;N5\n"
         "           02/17/1997,08 15 16 23 25        17.02.1997;8;15;16;23;25\n"
         "           index,date,n1,n2,n3,n4,n5 (the store's own form)\n"
         "Each date must be a draw date; a line repeated is read once.\n";
}

}  // namespace quintalis
