/*
 * Writes the archive as CSV, a header and then one line a draw. FormatHistoryCsv fills one fixed
 * buffer and hands it to a sink whenever the next line might not fit; the two WriteHistoryCsv
 * overloads supply sinks for a stream and a file descriptor. HistoryCsvBytes counts the same text
 * without building it, so a change to FormatDrawLine's format must be made there too.
 */
#include "store/history_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <memory>
#include <ostream>

#include "history/schedule.h"

namespace quintalis {

namespace {

constexpr std::size_t kPieceBytes = 256 * 1024;
// Up to 20 digits of index, a comma, the date, a comma and two digits for each number, and the
// newline.
constexpr std::size_t kLongestLine = 20 + 1 + kIsoDateMaxLength + kNumbersPerDraw * 3 + 1;

char* FormatDrawLine(char* p, std::size_t index, const Draw& draw, IsoDateSequence& dates) {
  p = std::to_chars(p, p + 20, index).ptr;
  *p++ = ',';
  if (draw.ownDay == kOnSchedule) {
    const std::string_view date = dates.Of(static_cast<int>(index));
    p = std::copy(date.begin(), date.end(), p);
  } else {
    p += FormatIsoDate(CalendarDateOf(draw.ownDay), p);
  }
  for (const Number n : draw.numbers) {
    *p++ = ',';
    // No leading zero: 7 gives ",7" and 35 gives ",35". Two digits are the most this can write.
    if (n >= 10) *p++ = static_cast<char>('0' + n / 10);
    *p++ = static_cast<char>('0' + n % 10);
  }
  *p++ = '\n';
  return p;
}

}  // namespace

bool FormatHistoryCsv(const std::vector<Draw>& archive,
                      const std::function<bool(std::string_view)>& sink) {
  const std::unique_ptr<char[]> piece(new char[kPieceBytes]);
  char* p = piece.get();
  p = std::copy(kHistoryCsvHeader.begin(), kHistoryCsvHeader.end(), p);
  *p++ = '\n';
  IsoDateSequence dates;
  for (std::size_t i = 0; i < archive.size(); ++i) {
    // Checked before formatting, because FormatDrawLine does not test for the buffer's end.
    if (p + kLongestLine > piece.get() + kPieceBytes) {
      if (!sink(std::string_view(piece.get(), p - piece.get()))) return false;
      p = piece.get();
    }
    p = FormatDrawLine(p, i, archive[i], dates);
  }
  // The last piece holds at least the header, so an empty archive still reaches the sink once.
  return sink(std::string_view(piece.get(), p - piece.get()));
}

std::uint64_t HistoryCsvBytes(const std::vector<Draw>& archive) {
  std::uint64_t bytes = kHistoryCsvHeader.size() + 1;
  IsoDateSequence dates;
  std::size_t nextPowerOfTen = 10;
  std::uint64_t indexDigits = 1;
  for (std::size_t i = 0; i < archive.size(); ++i) {
    // Index 10 is the first with two digits; the next step is then at 100.
    if (i == nextPowerOfTen) {
      ++indexDigits;
      nextPowerOfTen *= 10;
    }
    const std::size_t dateLength = archive[i].ownDay == kOnSchedule
                                       ? dates.Of(static_cast<int>(i)).size()
                                       : IsoDateText(CalendarDateOf(archive[i].ownDay)).size();
    bytes += indexDigits + 1 + dateLength + 1;                           // ",date" and "\n"
    for (const Number n : archive[i].numbers) bytes += n >= 10 ? 3 : 2;  // ",NN"
  }
  return bytes;
}

std::uint64_t HistoryCsvBytesAtMost(std::size_t draws) {
  return kHistoryCsvHeader.size() + 1 + static_cast<std::uint64_t>(draws) * kLongestLine;
}

void WriteHistoryCsv(const std::vector<Draw>& archive, std::ostream& out) {
  FormatHistoryCsv(archive, [&out](std::string_view text) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out);
  });
}

bool WriteHistoryCsv(const std::vector<Draw>& archive, int fd) {
  return FormatHistoryCsv(archive, [fd](std::string_view text) { return WriteFully(fd, text); });
}

bool WriteFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    // Retrying on zero could loop forever, and a write of zero bytes sets no error, so one is set
    // for the caller.
    if (written == 0) {
      errno = EIO;
      return false;
    }
    // A write may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace quintalis
