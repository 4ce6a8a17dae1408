// The reading half of history_store.h that works on text alone: the check of every line.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <istream>
#include <new>

#include "history/history_file.h"
#include "history/history_store.h"
#include "history/schedule.h"

namespace quintalis {

namespace {

constexpr int kFieldsPerLine = 2 + kNumbersPerDraw;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kQuotedPrefix = 24;  // a quoted field shows at most this much of itself

// The fields of a line; `count` goes one past seven when there are more.
struct Fields {
  std::array<std::string_view, kFieldsPerLine> field;
  int count = 0;
};

Fields SplitFields(std::string_view line) {
  Fields fields;
  for (;;) {
    const std::size_t comma = line.find(',');
    if (fields.count == kFieldsPerLine) {
      ++fields.count;
      return fields;
    }
    fields.field[fields.count++] = line.substr(0, comma);
    if (comma == std::string_view::npos) return fields;
    line.remove_prefix(comma + 1);
  }
}

// A whole field of decimal digits, nothing else (no sign, no blanks).
std::optional<int> WholeNumber(std::string_view field) {
  if (field.empty() || field.front() < '0' || field.front() > '9') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

// A field as a message quotes it: a short prefix, every byte outside printable ASCII
// escaped, so that no file can put terminal escapes or a megabyte into a message.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text.substr(0, kQuotedPrefix)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '\\') {
      quoted += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, c == '\\' ? "\\\\" : "\\x%02X", byte);
      quoted += escape;
    }
  }
  if (text.size() > kQuotedPrefix)
    return quoted + "...' (" + std::to_string(text.size()) + " characters)";
  return quoted + "'";
}

// Empty when the numbers make a draw, else what is wrong with them.
std::string CheckNumbers(const Fields& fields, Draw& draw) {
  for (int j = 0; j < kNumbersPerDraw; ++j) {
    const std::string_view field = fields.field[2 + j];
    const std::optional<int> value = WholeNumber(field);
    if (!value) return "number " + Quoted(field) + " is not a whole number";
    if (*value < kLowestNumber || *value > kHighestNumber)
      return "number " + std::to_string(*value) + " is outside 1..35";
    if (draw.Contains(*value)) return "number " + std::to_string(*value) + " appears twice";
    draw.numbers[j] = static_cast<Number>(*value);
  }
  if (!IsValidDraw(draw)) return "the numbers are not in ascending order";
  return {};
}

// Empty when the line is draw `index` of the store, else what is wrong with it.
std::string CheckDrawLine(std::string_view line, int index, Draw& draw) {
  const Fields fields = SplitFields(line);
  if (fields.count < kFieldsPerLine)
    return std::to_string(std::max(0, fields.count - 2)) + " numbers where a draw has five";
  if (fields.count > kFieldsPerLine) return "extra fields after the five numbers";
  const std::optional<int> stated = WholeNumber(fields.field[0]);
  if (!stated) return "index " + Quoted(fields.field[0]) + " is not a whole number";
  if (*stated != index)
    return "index " + std::to_string(*stated) + " where " + std::to_string(index) +
           " was expected (the indices must run 0, 1, 2... without a gap)";
  char scheduled[kIsoDateMaxLength];
  const std::string_view date(scheduled, FormatIsoDate(DateOfDraw(index), scheduled));
  if (fields.field[1] != date)
    return "date " + Quoted(fields.field[1]) + " does not match the draw schedule (draw " +
           std::to_string(index) + " is on " + std::string(date) + ")";
  return CheckNumbers(fields, draw);
}

// Blanks at a line's end (and the carriage return of a Windows line end) mean nothing.
std::string_view WithoutTrailingBlanks(std::string_view line) {
  const std::size_t last = line.find_last_not_of(" \t\r");
  return last == std::string_view::npos ? std::string_view() : line.substr(0, last + 1);
}

StoreContents Refused(const std::string& file, int line, std::string what) {
  StoreContents refused;
  refused.problem = StoreProblem{file, line, std::move(what)};
  return refused;
}

StoreContents TooLarge(const std::string& file) {
  return Refused(file, 0, StoreTooLargeText());
}

// Splits the text into lines, one at a time; a last line without a line end counts.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}
  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return true;
  }

 private:
  std::string_view rest_;
};

StoreContents ParseDrawLines(LineReader& lines, const std::string& fileName,
                             std::size_t expectedDraws) {
  StoreContents contents;
  contents.draws.reserve(expectedDraws);
  int firstBlank = 0;  // a blank line is harmless only when nothing but blank lines follows
  std::string_view raw;
  for (int lineNumber = 2; lines.Next(raw); ++lineNumber) {
    if (raw.size() > kMaxStoreLineLength)
      return Refused(fileName, lineNumber,
                     "the line is longer than " + std::to_string(kMaxStoreLineLength) +
                         " characters (a draw line has about 35)");
    const std::string_view line = WithoutTrailingBlanks(raw);
    const int index = static_cast<int>(contents.draws.size());
    if (line.empty()) {
      if (firstBlank == 0) firstBlank = lineNumber;
      continue;
    }
    if (firstBlank != 0)
      return Refused(fileName, firstBlank,
                     "an empty line where draw " + std::to_string(index) + " was expected");
    Draw draw;
    std::string what = CheckDrawLine(line, index, draw);
    if (!what.empty()) return Refused(fileName, lineNumber, std::move(what));
    contents.draws.push_back(draw);
  }
  if (contents.draws.empty()) return Refused(fileName, 0, "the store holds no draws");
  return contents;
}

}  // namespace

std::string StoreTooLargeText() {
  return "the file is larger than " + std::to_string(kMaxStoreBytes >> 20) +
         " MiB, the most a store may hold (about seven million draws)";
}

std::string StoreProblem::Text() const {
  if (line == 0) return file + ": " + what;
  return file + ":" + std::to_string(line) + ": " + what;
}

StoreContents ParseHistoryText(std::string_view text, const std::string& fileName) {
  if (text.size() > kMaxStoreBytes) return TooLarge(fileName);
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  LineReader lines(text);
  std::string_view header;
  if (!lines.Next(header)) return Refused(fileName, 0, "the file is empty");
  if (header.size() > kMaxStoreLineLength || WithoutTrailingBlanks(header) != kHistoryCsvHeader)
    return Refused(fileName, 1,
                   "not a draw history: the first line must be '" +
                       std::string(kHistoryCsvHeader) + "'");
  try {
    return ParseDrawLines(lines, fileName, std::count(text.begin(), text.end(), '\n'));
  } catch (const std::bad_alloc&) {
    return Refused(fileName, 0, "there is not enough memory to hold its draws");
  }
}

StoreContents ParseHistoryCsv(std::istream& in, const std::string& fileName) {
  try {
    std::string text;
    char piece[64 * 1024];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
      if (text.size() + static_cast<std::size_t>(in.gcount()) > kMaxStoreBytes)
        return TooLarge(fileName);
      text.append(piece, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return Refused(fileName, 0, "the file could not be read to its end");
    return ParseHistoryText(text, fileName);
  } catch (const std::bad_alloc&) {
    return Refused(fileName, 0, "there is not enough memory to read it");
  }
}

}  // namespace quintalis
