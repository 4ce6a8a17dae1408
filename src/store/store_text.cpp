// The reading half of history_store.h that works on text alone: the check of every line.
#include <algorithm>
#include <array>
#include <charconv>
#include <istream>
#include <new>

#include "history/draw_history.h"
#include "history/schedule.h"
#include "store/history_file.h"
#include "store/history_store.h"
#include "store/input_file.h"

namespace quintalis {

namespace {

constexpr int kFieldsPerLine = 2 + kNumbersPerDraw;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

// Empty when the numbers make a draw, else what is wrong with them.
std::string CheckNumbers(const Fields& fields, Draw& draw) {
  for (int j = 0; j < kNumbersPerDraw; ++j) {
    const std::string_view field = fields.field[2 + j];
    const std::optional<int> value = WholeNumber(field);
    if (!value) return "number " + QuotedField(field) + " is not a whole number";
    if (*value < kLowestNumber || *value > kHighestNumber)
      return "number " + std::to_string(*value) + " is outside 1..35";
    if (draw.Contains(*value)) return "number " + std::to_string(*value) + " appears twice";
    draw.numbers[j] = static_cast<Number>(*value);
  }
  if (!IsValidDraw(draw)) return "the numbers are not in ascending order";
  return {};
}

// The date of a YYYY-MM-DD field that names a day of the calendar.
std::optional<CalendarDate> ReadIsoDate(std::string_view field) {
  if (field.size() != 10 || field[4] != '-' || field[7] != '-') return std::nullopt;
  const std::optional<int> year = WholeNumber(field.substr(0, 4));
  const std::optional<int> month = WholeNumber(field.substr(5, 2));
  const std::optional<int> day = WholeNumber(field.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  const CalendarDate date{*year, *month, *day};
  if (!IsCalendarDate(date)) return std::nullopt;
  return date;
}

// Empty when the date field dates draw `index`, which must come after `previousDay` (the
// day of the draw before it, when there is one), else what is wrong with it. A date that is
// the schedule's for the index is kept as no date of its own.
std::string CheckDrawDate(std::string_view field, int index, IsoDateSequence& dates,
                          const std::optional<DayNumber>& previousDay, Draw& draw) {
  DayNumber day = 0;
  if (field == dates.Of(index)) {
    draw.ownDay = kOnSchedule;
    day = dates.Day();
  } else {
    const std::optional<CalendarDate> date = ReadIsoDate(field);
    if (!date) return "date " + QuotedField(field) + " is not a date written YYYY-MM-DD";
    day = DayNumberOf(*date);
    draw.ownDay = static_cast<std::int32_t>(day);
  }
  if (previousDay && day <= *previousDay)
    return "date " + QuotedField(field) + " is not later than the date of draw " +
           std::to_string(index - 1) + " (" + IsoDateText(CalendarDateOf(*previousDay)) +
           "): the dates must increase from draw to draw";
  return {};
}

// Empty when the line is draw `index` of the store, else what is wrong with it.
std::string CheckDrawLine(std::string_view line, int index, IsoDateSequence& dates,
                          const std::optional<DayNumber>& previousDay, Draw& draw) {
  const Fields fields = SplitFields(line);
  if (fields.count < kFieldsPerLine)
    return std::to_string(std::max(0, fields.count - 2)) + " numbers where a draw has five";
  if (fields.count > kFieldsPerLine) return "extra fields after the five numbers";
  const std::optional<int> stated = WholeNumber(fields.field[0]);
  if (!stated) return "index " + QuotedField(fields.field[0]) + " is not a whole number";
  if (*stated != index)
    return "index " + std::to_string(*stated) + " where " + std::to_string(index) +
           " was expected (the indices must run 0, 1, 2... without a gap)";
  std::string what = CheckDrawDate(fields.field[1], index, dates, previousDay, draw);
  if (!what.empty()) return what;
  return CheckNumbers(fields, draw);
}

// Blanks at a line's end (and the carriage return of a Windows line end) mean nothing.
std::string_view WithoutTrailingBlanks(std::string_view line) {
  const std::size_t last = line.find_last_not_of(" \t\r");
  return last == std::string_view::npos ? std::string_view() : line.substr(0, last + 1);
}

// Reads one to `digits` decimal digits at `p`; nullptr when there are none or more.
const char* ReadDigits(const char* p, const char* end, int digits, int& value) {
  value = 0;
  const char* start = p;
  while (p != end && *p >= '0' && *p <= '9' && p - start < digits)
    value = value * 10 + (*p++ - '0');
  if (p == start || (p != end && *p >= '0' && *p <= '9')) return nullptr;
  return p;
}

// A line just as the program writes it ("12,1992-07-04,3,9,17,28,33" and its line end), read
// in one pass: its length with the line end, or 0 for any other line, which CheckDrawLine
// then reads and names the fault of. It accepts nothing that CheckDrawLine would refuse.
// The day of a date written YYYY-MM-DD at `p` (ten characters there), or none.
std::optional<DayNumber> WrittenDay(const char* p) {
  // The value of exactly `count` digits at `at`, or -1.
  auto digits = [](const char* at, int count) {
    int value = 0;
    for (const char* c = at; c != at + count; ++c) {
      if (*c < '0' || *c > '9') return -1;
      value = value * 10 + (*c - '0');
    }
    return value;
  };
  if (p[4] != '-' || p[7] != '-') return std::nullopt;
  const CalendarDate date{digits(p, 4), digits(p + 5, 2), digits(p + 8, 2)};
  if (!IsCalendarDate(date)) return std::nullopt;
  return DayNumberOf(date);
}

// `date` is the schedule's date of `index`; a line on another date gets it as its own.
std::size_t WrittenLineLength(std::string_view rest, int index, std::string_view date, Draw& draw) {
  const char* p = rest.data();
  const char* const end = p + rest.size();  // the digits read are bounded, so is the line
  int value = 0;
  p = ReadDigits(p, end, 9, value);
  if (!p || value != index || end - p < static_cast<std::ptrdiff_t>(date.size()) + 2 || *p++ != ',')
    return 0;
  if (std::string_view(p, date.size()) == date && p[date.size()] == ',') {
    draw.ownDay = kOnSchedule;
    p += date.size() + 1;
  } else {
    constexpr std::ptrdiff_t kWrittenDate = 10;  // YYYY-MM-DD
    if (end - p < kWrittenDate + 1 || p[kWrittenDate] != ',') return 0;
    const std::optional<DayNumber> day = WrittenDay(p);
    if (!day) return 0;
    draw.ownDay = static_cast<std::int32_t>(*day);
    p += kWrittenDate + 1;
  }
  int before = 0;
  for (int j = 0; j < kNumbersPerDraw; ++j) {
    p = ReadDigits(p, end, 2, value);
    if (!p || value <= before || value > kHighestNumber) return 0;  // ascending, so distinct
    draw.numbers[j] = static_cast<Number>(value);
    before = value;
    if (j + 1 < kNumbersPerDraw && (p == end || *p++ != ',')) return 0;
  }
  if (p != end && *p == '\r') ++p;
  if (p != end && *p != '\n') return 0;
  if (p != end) ++p;
  return static_cast<std::size_t>(p - rest.data());
}

std::string LineTooLongText() {
  return "the line is longer than " + std::to_string(kMaxStoreLineLength) +
         " characters (a draw line has about 35)";
}

std::string NotAHistoryText() {
  return "not a draw history: the first line must be '" + std::string(kHistoryCsvHeader) + "'";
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

StoreTextReader::StoreTextReader(std::string fileName, std::size_t expectedBytes)
    : fileName_(std::move(fileName)) {
  // A draw line has at least 23 characters, so this is room enough for all of them.
  draws_.reserve(std::min(expectedBytes, kMaxStoreBytes) / 23 + 1);
}

bool StoreTextReader::Refuse(int line, std::string what) {
  problem_ = StoreProblem{fileName_, line, std::move(what)};
  draws_ = {};
  return false;
}

bool StoreTextReader::Feed(std::string_view piece) {
  if (problem_) return false;
  bytes_ += piece.size();
  if (bytes_ > kMaxStoreBytes) return Refuse(0, StoreTooLargeText());
  try {
    const std::size_t lastEnd = piece.rfind('\n');
    if (lastEnd == std::string_view::npos) return KeepPartial(piece);
    std::string_view whole = piece.substr(0, lastEnd + 1);  // lines with their line ends
    if (!partial_.empty()) {  // the line begun in an earlier piece ends here
      const std::size_t end = whole.find('\n');
      if (!KeepPartial(whole.substr(0, end)) || !Line(partial_)) return false;
      whole.remove_prefix(end + 1);
      partial_.clear();
    }
    return Lines(whole) && KeepPartial(piece.substr(lastEnd + 1));
  } catch (const std::bad_alloc&) {
    return Refuse(0, "there is not enough memory to hold its draws");
  }
}

// The start of a line whose end is still to come, refused as soon as it is too long.
bool StoreTextReader::KeepPartial(std::string_view part) {
  if (partial_.size() + part.size() > kMaxStoreLineLength)
    return Refuse(lineNumber_ + 1, lineNumber_ == 0 ? NotAHistoryText() : LineTooLongText());
  partial_.append(part);
  return true;
}

// `text` is whole lines, each with its line end.
bool StoreTextReader::Lines(std::string_view text) {
  while (!text.empty()) {
    if (lineNumber_ > 0 && firstBlank_ == 0) {
      const int next = static_cast<int>(draws_.size());
      Draw written;
      const std::size_t length = WrittenLineLength(text, next, dates_.Of(next), written);
      // A date that is not later than the one before is read again with its fault named.
      const DayNumber day =
          written.ownDay == kOnSchedule ? dates_.Day() : DayNumber{written.ownDay};
      if (length > 0 && !(previousDay_ && *previousDay_ >= day)) {
        ++lineNumber_;
        previousDay_ = day;
        draws_.push_back(written);
        text.remove_prefix(length);
        continue;
      }
    }
    const std::size_t end = text.find('\n');
    if (!Line(text.substr(0, end))) return false;
    text.remove_prefix(end + 1);
  }
  return true;
}

// One line without its line end, checked with every fault named.
bool StoreTextReader::Line(std::string_view raw) {
  const int lineNumber = ++lineNumber_;
  if (lineNumber == 1) {
    if (raw.substr(0, kByteOrderMark.size()) == kByteOrderMark)
      raw.remove_prefix(kByteOrderMark.size());
    if (raw.size() > kMaxStoreLineLength || WithoutTrailingBlanks(raw) != kHistoryCsvHeader)
      return Refuse(1, NotAHistoryText());
    return true;
  }
  if (raw.size() > kMaxStoreLineLength) return Refuse(lineNumber, LineTooLongText());
  const std::string_view line = WithoutTrailingBlanks(raw);
  const int index = static_cast<int>(draws_.size());
  if (line.empty()) {
    if (firstBlank_ == 0) firstBlank_ = lineNumber;  // harmless if only blank lines follow
    return true;
  }
  if (firstBlank_ != 0)
    return Refuse(firstBlank_,
                  "an empty line where draw " + std::to_string(index) + " was expected");
  Draw draw;
  std::string what = CheckDrawLine(line, index, dates_, previousDay_, draw);
  if (!what.empty()) return Refuse(lineNumber, std::move(what));
  previousDay_ = DayOfDrawAt(draw, index);
  draws_.push_back(draw);
  return true;
}

StoreContents StoreTextReader::Finish() {
  if (problem_) {
  } else if (lineNumber_ == 0 && (partial_.empty() || partial_ == kByteOrderMark)) {
    Refuse(0, "the file is empty");
  } else if (!partial_.empty() && !Line(partial_)) {  // a last line without a line end
  } else if (draws_.empty()) {
    Refuse(0, "the store holds no draws");
  }
  StoreContents contents;
  contents.problem = std::move(problem_);
  contents.draws = std::move(draws_);
  return contents;
}

StoreContents ParseHistoryText(std::string_view text, const std::string& fileName) {
  StoreTextReader reader(fileName, text.size());
  reader.Feed(text);
  return reader.Finish();
}

}  // namespace quintalis
