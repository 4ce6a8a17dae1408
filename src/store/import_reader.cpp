#include "store/import_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <unordered_map>
#include <unordered_set>

#include "history/calendar.h"
#include "history/date_text.h"
#include "history/schedule.h"
#include "store/import_faults.h"
#include "store/import_table.h"
#include "store/input_file.h"

namespace quintalis {

namespace {

// The lines the layout is found from, and how many of them the preview shows.
constexpr size_t kSampleLines = 200;
constexpr size_t kSampleBytes = 256 * 1024;
constexpr size_t kPreviewRows = 12;

std::optional<int> WholeNumber(std::string_view field) {
  if (field.empty() || field.size() > 9) return std::nullopt;
  int value = 0;
  for (const char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  return text;
}

std::string ScheduleMismatch(const CalendarDate& date) {
  const int next = FirstDrawOnOrAfter(date);
  std::string text = "the date " + LongDateText(date) + " is not a draw date: ";
  if (next == 0) return text + "the first draw was on " + LongDateText(CalendarDateOfDraw(0));
  return text + "the draws before and after it were on " +
         LongDateText(CalendarDateOfDraw(next - 1)) + " and " +
         LongDateText(CalendarDateOfDraw(next));
}

std::string CountText(int count) {
  return std::to_string(count) + (count == 1 ? " number" : " numbers") + " where a draw has five";
}

// Dates are placed in the order of the file, which is nearly always the order of the
// schedule one way or the other: the draw after or before the last one placed is tried
// first, so that a file costs one date computation a line instead of a search.
class DatePlacer {
 public:
  std::optional<int> IndexOf(const CalendarDate& date) {
    if (last_ >= 0) {
      if (date == lastDate_) return last_;
      for (const int guess : {last_ + 1, last_ - 1}) {
        if (guess < 0) continue;
        const CalendarDate at = CalendarDateOfDraw(guess);
        if (at == date) return Keep(guess, at);
      }
    }
    const std::optional<int> index = DrawIndexOn(date);
    if (index) Keep(*index, date);
    return index;
  }

 private:
  int Keep(int index, const CalendarDate& date) {
    last_ = index;
    lastDate_ = date;
    return index;
  }
  int last_ = -1;
  CalendarDate lastDate_;
};

// One bit a draw index: whether a draw of the file has it already.
class IndexBits {
 public:
  // True when `index` was set before.
  bool TestAndSet(int index) {
    const size_t word = static_cast<size_t>(index) / 64;
    if (word >= bits_.size()) bits_.resize(std::max(word + 1, bits_.size() * 2), 0);
    const std::uint64_t bit = std::uint64_t{1} << (index % 64);
    const bool was = (bits_[word] & bit) != 0;
    bits_[word] |= bit;
    return was;
  }

 private:
  std::vector<std::uint64_t> bits_;
};

}  // namespace

struct ImportTextReader::State {
  std::string fileName;
  ImportChoices choices;
  std::size_t expectedBytes = 0;
  TextDecoder decoder;
  std::string pending;  // decoded text not yet cut into records: the one text buffer
  size_t scanned = 0;   // of `pending`, already looked at for a line end
  int quotes = 0;       // in pending[0, scanned)
  int lineNumber = 0;   // of the last line end passed
  int recordLine = 1;   // the line the pending record starts on

  // Until the layout is known, the first lines wait here.
  bool layoutKnown = false;
  std::vector<std::pair<int, std::string>> sample;
  size_t sampleBytes = 0;
  bool seenFirstLine = false;

  ImportPreview preview;
  ColumnRoles roles;
  bool failed = false;   // the file as a whole cannot be read: nothing more to do
  FaultLog faults;       // of the draws placed on the built-in schedule
  FaultLog datedFaults;  // of the draws by their own dates, when they are kept apart
  std::vector<ImportedDraw> dated;
  bool apart = false;  // the draws by their own dates differ from those on the schedule

  std::vector<ImportedDraw> draws;  // the month-first reading of an open date until Finish
  std::vector<bool> openOrder;      // whether each draw's date is of open order
  std::vector<int> statedIndex;     // the store form's index of each draw, when it has one
  bool hasIndex = false;
  // The columns of each role, found once from `roles` (a line is read a million times).
  std::optional<size_t> dateColumn, indexColumn;
  std::vector<size_t> numberColumns;

  // The evidence on day and month order.
  int dayFirstLine = 0, monthFirstLine = 0;
  std::string dayFirstField, monthFirstField;
  int twoWaysLine = 0;  // the first date that reads as two different dates
  std::string twoWaysField;

  std::vector<std::string_view> fields;
  std::string scratch;
  std::vector<int> numbers;

  void Feed(std::string_view bytes);
  void TakeRecords(bool atEnd);
  void Record(std::string_view record, int line);
  void DecideLayout();
  void ReadRecord(std::string_view record, int line);
  bool ReadPlainRecord(std::string_view record, int line);
  void Keep(const ImportedDraw& draw, bool openOrderDate, int index);
  bool ReadDate(int line, WrittenDate& date);
  bool ReadNumbers(int line, Draw& draw);
  ImportFile Finish();
  void PlaceDates(ImportFile& file, DateOrder order);
  void PlaceByOwnDates(ImportFile& file);
  void DropRepeats(ImportFile& file, const std::unordered_set<int>& repeated);
  DateOrder DecideOrder(ImportFile& file);
  std::optional<size_t> ColumnOf(ColumnRole role) const {
    const auto it = std::find(roles.begin(), roles.end(), role);
    if (it == roles.end()) return std::nullopt;
    return static_cast<size_t>(it - roles.begin());
  }
};

void ImportTextReader::State::Feed(std::string_view bytes) {
  if (failed) return;
  decoder.Feed(bytes, pending);
  if (decoder.Encoding() == TextEncoding::Binary) {
    failed = true;
    faults.Add(FaultKind::Layout, 0, 0, [] { return std::string(NotATextTableText()); });
    pending.clear();
    return;
  }
  TakeRecords(false);
}

// Cuts the pending text into records at line ends outside quotes.
void ImportTextReader::State::TakeRecords(bool atEnd) {
  size_t start = 0;
  for (;;) {
    const void* found = scanned < pending.size()
                            ? std::memchr(pending.data() + scanned, '\n', pending.size() - scanned)
                            : nullptr;
    const size_t end = found ? static_cast<const char*>(found) - pending.data() : pending.size();
    quotes += static_cast<int>(std::count(pending.begin() + scanned, pending.begin() + end, '"'));
    if (!found) {
      scanned = end;
      break;
    }
    ++lineNumber;
    scanned = end + 1;
    if (quotes % 2 == 1) continue;  // a quoted field goes on on the next line
    Record(std::string_view(pending).substr(start, end - start), recordLine);
    if (failed) return;
    start = scanned;
    quotes = 0;
    recordLine = lineNumber + 1;
  }
  if (atEnd && start < pending.size()) {
    if (quotes % 2 == 1)
      faults.Add(FaultKind::Unclosed, 0, recordLine, [] {
        return std::string(
            "a quoted field that is not closed: its quote runs to the end of the "
            "file; close it with a second quote");
      });
    else
      Record(std::string_view(pending).substr(start), recordLine);
    start = pending.size();
  }
  pending.erase(0, start);
  scanned -= start;
}

void ImportTextReader::State::Record(std::string_view record, int line) {
  record = Trimmed(record);
  if (record.empty()) return;
  if (layoutKnown) return ReadRecord(record, line);
  sample.emplace_back(line, std::string(record));
  sampleBytes += record.size();
  if (sample.size() >= kSampleLines || sampleBytes >= kSampleBytes) DecideLayout();
}

void ImportTextReader::State::DecideLayout() {
  layoutKnown = true;
  std::vector<std::string> lines;
  for (const auto& [line, text] : sample) lines.push_back(text);
  preview.separator = FindSeparator(lines);
  // The fields of every sampled line (each with its own buffer, kept while the layout is
  // found).
  std::vector<std::vector<std::string>> split;
  for (const std::string& text : lines) {
    SplitRecord(text, preview.separator, fields, scratch);
    if (preview.separator == ' ') JoinWordDates(fields, text);
    split.emplace_back(fields.begin(), fields.end());
  }
  const auto views = [](const std::vector<std::string>& strings) {
    return std::vector<std::string_view>(strings.begin(), strings.end());
  };
  size_t firstRow = 0;
  std::vector<std::string_view> header;
  if (!split.empty() && IsHeaderLine(views(split[0]))) {
    preview.header = split[0];
    header = views(split[0]);
    firstRow = 1;
  }
  std::vector<std::vector<std::string_view>> rows;
  for (size_t i = firstRow; i < split.size(); ++i) rows.push_back(views(split[i]));
  for (size_t i = firstRow; i < split.size() && preview.rows.size() < kPreviewRows; ++i)
    preview.rows.push_back(split[i]);
  if (!choices.roles.empty()) {
    roles = choices.roles;
  } else if (!rows.empty()) {
    const FoundLayout found = FindLayout(header, rows);
    roles = found.roles;
    if (found.problem) {
      failed = true;
      faults.Add(FaultKind::Layout, 0, 0, [&] { return *found.problem; });
    }
  }
  preview.roles = roles;
  hasIndex = ColumnOf(ColumnRole::Index).has_value();
  dateColumn = ColumnOf(ColumnRole::Date);
  indexColumn = ColumnOf(ColumnRole::Index);
  for (size_t c = 0; c < roles.size(); ++c)
    if (roles[c] == ColumnRole::Numbers) numberColumns.push_back(c);
  if (expectedBytes > 0 && sampleBytes > 0 && !failed) {
    // Room for the draws at once, from the length of the first lines.
    const size_t perLine = std::max<size_t>(8, sampleBytes / sample.size());
    draws.reserve(expectedBytes / perLine + expectedBytes / perLine / 16 + 16);
  }
  std::vector<std::pair<int, std::string>> waiting;
  waiting.swap(sample);
  for (size_t i = firstRow; i < waiting.size() && !failed; ++i)
    ReadRecord(waiting[i].second, waiting[i].first);
}

bool ImportTextReader::State::ReadDate(int line, WrittenDate& date) {
  const auto fieldAt = [&](std::optional<size_t> column) -> std::string_view {
    return column && *column < fields.size() ? fields[*column] : std::string_view();
  };
  if (dateColumn) {
    const std::string_view field = fieldAt(dateColumn);
    if (field.empty()) {
      faults.Add(FaultKind::NoDate, 0, line, [] { return std::string("no date"); });
      return false;
    }
    const DateRead read = ReadDateField(field);
    if (read.fault == DateFault::TwoDigitYear) {
      faults.Add(FaultKind::TwoDigitYear, 0, line,
                 [&] { return "date " + QuotedField(field) + " has a two-digit year"; });
      return false;
    }
    if (read.fault != DateFault::None) {
      faults.Add(FaultKind::DateForm, 0, line,
                 [&] { return "date " + QuotedField(field) + " is not in a form read here"; });
      return false;
    }
    date = read.date;
  } else {
    // Year, month and day in three columns.
    int parts[3] = {};
    const ColumnRole order[3] = {ColumnRole::Year, ColumnRole::Month, ColumnRole::Day};
    for (int i = 0; i < 3; ++i) {
      const std::string_view field = fieldAt(ColumnOf(order[i]));
      std::optional<int> value = WholeNumber(field);
      if (!value && i == 1) {
        if (const std::optional<int> named = MonthOfName(field)) value = named;
      }
      if (!value || (i == 0 && field.size() < 4)) {
        faults.Add(FaultKind::DateForm, 0, line, [&] {
          return std::string(RoleName(order[i])) + " " + QuotedField(field) +
                 " is no whole number" + (i == 0 ? " of four digits or more" : "");
        });
        return false;
      }
      parts[i] = *value;
    }
    date = {parts[0], parts[1], parts[2], false};
  }
  if (date.openOrder) {
    const auto field = [&] { return QuotedField(fieldAt(ColumnOf(ColumnRole::Date))); };
    if (date.month > 12 && dayFirstLine == 0) {
      dayFirstLine = line;
      dayFirstField = field();
    }
    if (date.day > 12 && monthFirstLine == 0) {
      monthFirstLine = line;
      monthFirstField = field();
    }
    if (date.month != date.day && twoWaysLine == 0) {
      twoWaysLine = line;
      twoWaysField = QuotedField(fieldAt(ColumnOf(ColumnRole::Date)));
    }
  }
  return true;
}

bool ImportTextReader::State::ReadNumbers(int line, Draw& draw) {
  int count = 0;
  std::array<int, kNumbersPerDraw> found{};
  for (const size_t c : numberColumns) {
    const std::string_view field = c < fields.size() ? fields[c] : std::string_view();
    // One or two digits, as most fields of numbers are, read at once.
    if (!field.empty() && field.size() <= 2 && field[0] >= '0' && field[0] <= '9' &&
        (field.size() == 1 || (field[1] >= '0' && field[1] <= '9'))) {
      const int n = field.size() == 1 ? field[0] - '0' : (field[0] - '0') * 10 + (field[1] - '0');
      if (count < kNumbersPerDraw) found[count] = n;
      ++count;
      continue;
    }
    if (!ReadNumbersOfField(field, numbers)) {
      faults.Add(FaultKind::NotANumber, 0, line,
                 [&] { return "number " + QuotedField(field) + " is not a whole number"; });
      return false;
    }
    for (const int n : numbers) {
      if (count < kNumbersPerDraw) found[count] = n;
      ++count;
    }
  }
  if (count != kNumbersPerDraw) {
    faults.Add(FaultKind::NumberCount, std::min(count, 99), line, [&] { return CountText(count); });
    return false;
  }
  std::uint64_t seen = 0;  // one bit a number, for repeats
  for (int j = 0; j < kNumbersPerDraw; ++j) {
    const int value = found[j];
    if (value < kLowestNumber || value > kHighestNumber) {
      faults.Add(FaultKind::NumberRange, 0, line, [&] {
        return value < 0 ? std::string("a number of more than nine digits is outside 1..35")
                         : "number " + std::to_string(value) + " is outside 1..35";
      });
      return false;
    }
    const std::uint64_t bit = std::uint64_t{1} << value;
    if ((seen & bit) != 0) {
      faults.Add(FaultKind::NumberTwice, 0, line,
                 [&] { return "number " + std::to_string(value) + " appears twice"; });
      return false;
    }
    seen |= bit;
  }
  // The numbers in ascending order, as the bits hold them.
  for (int j = 0; j < kNumbersPerDraw; ++j, seen &= seen - 1)
    draw.numbers[j] = static_cast<Number>(std::countr_zero(seen));
  return true;
}

// The line as most files of draws write every line, read in one pass without cutting it
// into fields first: unquoted, without blanks, an ISO date, numbers of one or two digits
// (and the store form's index). False, with nothing kept, for anything else: the general
// reading then takes the line and names what is wrong with it.
bool ImportTextReader::State::ReadPlainRecord(std::string_view record, int line) {
  const char separator = preview.separator;
  if (separator == ' ') return false;
  size_t at = 0;  // where the next field starts; past the end once the last was read
  bool more = true;
  ImportedDraw draw;
  int index = -1, count = 0;
  std::uint64_t seen = 0;
  bool dated = false;
  for (size_t c = 0; c < roles.size() && more; ++c) {
    size_t fieldEnd = at;
    while (fieldEnd < record.size() && record[fieldEnd] != separator) ++fieldEnd;
    const std::string_view field = record.substr(at, fieldEnd - at);
    switch (roles[c]) {
      case ColumnRole::Ignored:
        if (field.find('"') != std::string_view::npos) return false;
        break;
      case ColumnRole::Date: {
        const std::optional<WrittenDate> iso = IsoDate(field);
        if (!iso) return false;
        draw.date = {iso->year, iso->month, iso->day};
        dated = true;
        break;
      }
      case ColumnRole::Numbers: {
        if (field.empty() || field.size() > 2 || field[0] < '0' || field[0] > '9') return false;
        int n = field[0] - '0';
        if (field.size() == 2) {
          if (field[1] < '0' || field[1] > '9') return false;
          n = n * 10 + (field[1] - '0');
        }
        if (n < kLowestNumber || n > kHighestNumber) return false;
        const std::uint64_t bit = std::uint64_t{1} << n;
        if ((seen & bit) != 0) return false;
        seen |= bit;
        ++count;
        break;
      }
      case ColumnRole::Index: {
        const std::optional<int> value = WholeNumber(field);
        if (!value) return false;
        index = *value;
        break;
      }
      default:
        return false;  // year, month and day columns
    }
    more = fieldEnd < record.size();
    at = fieldEnd + 1;
  }
  // Fields past the roles are not read; any quote among them needs the general reading.
  if (more && record.substr(at).find('"') != std::string_view::npos) return false;
  if (!dated || count != kNumbersPerDraw) return false;
  for (int j = 0; j < kNumbersPerDraw; ++j, seen &= seen - 1)
    draw.draw.numbers[j] = static_cast<Number>(std::countr_zero(seen));
  draw.line = line;
  Keep(draw, false, index);
  return true;
}

void ImportTextReader::State::Keep(const ImportedDraw& draw, bool openOrderDate, int index) {
  // A quarter more at a time: doubling would hold twice the draws while they move.
  if (draws.size() == draws.capacity()) draws.reserve(draws.size() + draws.size() / 4 + 1024);
  draws.push_back(draw);
  openOrder.push_back(openOrderDate);
  if (hasIndex) statedIndex.push_back(index);
}

void ImportTextReader::State::ReadRecord(std::string_view record, int line) {
  if (ReadPlainRecord(record, line)) return;
  SplitRecord(record, preview.separator, fields, scratch);
  if (preview.separator == ' ') JoinWordDates(fields, record);
  WrittenDate date;
  if (!ReadDate(line, date)) return;
  int index = -1;
  if (hasIndex) {
    const std::string_view field = *indexColumn < fields.size() ? fields[*indexColumn] : "";
    const std::optional<int> value = WholeNumber(field);
    if (!value) {
      faults.Add(FaultKind::Index, 0, line,
                 [&] { return "index " + QuotedField(field) + " is not a whole number"; });
      return;
    }
    index = *value;
  }
  ImportedDraw draw;
  if (!ReadNumbers(line, draw.draw)) return;
  draw.line = line;
  draw.date = {date.year, date.month, date.day};
  Keep(draw, date.openOrder, index);
}

DateOrder ImportTextReader::State::DecideOrder(ImportFile& file) {
  if (choices.dateOrder != DateOrder::Unknown) return choices.dateOrder;
  if (dayFirstLine != 0 && monthFirstLine != 0) {
    const int later = std::max(dayFirstLine, monthFirstLine);
    faults.Add(FaultKind::DateOrder, 0, later, [&] {
      const bool dayFirstEarlier = dayFirstLine < monthFirstLine;
      const std::string dayFirst =
          "line " + std::to_string(dayFirstLine) + " writes " + dayFirstField + " day first";
      const std::string monthFirst =
          "line " + std::to_string(monthFirstLine) + " writes " + monthFirstField + " month first";
      return dayFirstEarlier ? dayFirst + " but " + monthFirst : monthFirst + " but " + dayFirst;
    });
    return dayFirstLine < monthFirstLine ? DateOrder::DayFirst : DateOrder::MonthFirst;
  }
  if (dayFirstLine != 0) return DateOrder::DayFirst;
  if (monthFirstLine != 0) return DateOrder::MonthFirst;
  if (twoWaysLine != 0) {
    file.preview.dateOrderOpen = true;
    faults.Add(FaultKind::OpenDateOrder, 0, 0, [&] {
      return "every date of the file reads day first as well as month first (line " +
             std::to_string(twoWaysLine) + ": " + twoWaysField +
             "): say which with --date-order dmy (day first) or mdy (month first), or choose "
             "it in the import dialog";
    });
    return DateOrder::Unknown;
  }
  return DateOrder::MonthFirst;
}

namespace {

// A date of any year from 1 on: the store writes five-digit years once its history is long.
bool IsDateOfAnyYear(const CalendarDate& date) {
  return date.year >= 1 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= DaysInMonth(date.year, date.month);
}

}  // namespace

void ImportTextReader::State::PlaceDates(ImportFile& file, DateOrder order) {
  // The dates as the file's order of day and month reads them; a date that does not exist is
  // wrong however the draws are placed.
  size_t valid = 0;
  for (size_t i = 0; i < draws.size(); ++i) {
    ImportedDraw draw = draws[i];
    if (openOrder[i] && order == DateOrder::DayFirst) std::swap(draw.date.month, draw.date.day);
    if (hasIndex) draw.statedIndex = statedIndex[i];
    if (!IsDateOfAnyYear(draw.date)) {
      const bool twoWays = openOrder[i];
      const CalendarDate date = draw.date;
      faults.Add(FaultKind::NoSuchDate, 0, draw.line, [&] {
        std::string text = date.month < 1 || date.month > 12
                               ? "there is no month " + std::to_string(date.month)
                               : "there is no day " + std::to_string(date.day) + " in " +
                                     std::string(MonthName(date.month)) + " " +
                                     std::to_string(date.year);
        if (twoWays)
          text += order == DateOrder::DayFirst ? " (the file's dates read day first)"
                                               : " (the file's dates read month first)";
        return text;
      });
      continue;
    }
    draws[valid++] = draw;
  }
  draws.resize(valid);
  std::vector<bool>().swap(openOrder);
  std::vector<int>().swap(statedIndex);
  datedFaults = faults;

  // Placed on the built-in schedule. The draws by their own dates are the same until a line
  // is off the schedule: only then are they kept apart.
  DatePlacer placer;
  IndexBits seen;
  std::unordered_set<int> repeated;
  const auto keepApart = [&] {
    if (!apart) dated.assign(draws.begin(), draws.end());
    apart = true;
  };
  size_t kept = 0;
  for (size_t i = 0; i < draws.size(); ++i) {
    ImportedDraw draw = draws[i];
    if (draw.date.year > 9999) keepApart();  // no history of its own dates reaches so far
    const std::optional<int> index = placer.IndexOf(draw.date);
    if (!index) {
      keepApart();
      faults.Add(FaultKind::NotADrawDate, 0, draw.line,
                 [&] { return ScheduleMismatch(draw.date); });
      continue;
    }
    if (draw.statedIndex && *draw.statedIndex != *index) {
      keepApart();
      faults.Add(FaultKind::Index, 1, draw.line, [&] {
        char iso[kIsoDateMaxLength];
        const int length = FormatIsoDate(draw.date, iso);
        return "index " + std::to_string(*draw.statedIndex) + " does not match the date '" +
               std::string(iso, length) + "', which is the date of draw " + std::to_string(*index);
      });
      continue;
    }
    draw.index = *index;
    if (seen.TestAndSet(*index)) repeated.insert(*index);
    draws[kept++] = draw;
  }
  draws.resize(kept);
  if (!repeated.empty()) DropRepeats(file, repeated);
  if (apart) PlaceByOwnDates(file);
}

// The draws by their own dates: one draw a date (a line given again read once), in the
// years 1..9999 that a history of its own dates holds.
void ImportTextReader::State::PlaceByOwnDates(ImportFile& file) {
  std::unordered_map<DayNumber, size_t> first;
  size_t kept = 0;
  int repeatedLines = 0;
  for (size_t i = 0; i < dated.size(); ++i) {
    const ImportedDraw draw = dated[i];
    if (draw.date.year > 9999) {
      datedFaults.Add(FaultKind::NoSuchDate, 1, draw.line, [&] {
        return "the date " + LongDateText(draw.date) +
               " lies past the year 9999, the last a history of its own dates holds";
      });
      continue;
    }
    const auto [it, inserted] = first.emplace(DayNumberOf(draw.date), kept);
    if (!inserted) {
      const ImportedDraw& earlier = dated[it->second];
      if (earlier.draw == draw.draw) {
        ++repeatedLines;
      } else {
        datedFaults.Add(FaultKind::SecondDraw, 0, draw.line, [&] {
          return "a second draw for " + LongDateText(draw.date) + " (first on line " +
                 std::to_string(earlier.line) + ") with other numbers";
        });
      }
      continue;
    }
    dated[kept++] = draw;
  }
  dated.resize(kept);
  file.repeatedLines = std::max(file.repeatedLines, repeatedLines);
}

// A date given again with the same numbers is read once; with other numbers it is an error.
void ImportTextReader::State::DropRepeats(ImportFile& file,
                                          const std::unordered_set<int>& repeated) {
  std::unordered_map<int, size_t> first;  // index -> place of its first draw in `draws`
  size_t kept = 0;
  for (size_t i = 0; i < draws.size(); ++i) {
    const ImportedDraw& draw = draws[i];
    if (repeated.count(draw.index) != 0) {
      const auto [it, inserted] = first.emplace(draw.index, kept);
      if (!inserted) {
        const ImportedDraw& earlier = draws[it->second];
        if (earlier.draw == draw.draw) {
          ++file.repeatedLines;
        } else {
          faults.Add(FaultKind::SecondDraw, 0, draw.line, [&] {
            return "a second draw for " + LongDateText(draw.date) + " (draw " +
                   std::to_string(draw.index) + ", first on line " + std::to_string(earlier.line) +
                   ") with other numbers";
          });
        }
        continue;
      }
    }
    draws[kept++] = draw;
  }
  draws.resize(kept);
}

ImportFile ImportTextReader::State::Finish() {
  ImportFile file;
  file.name = fileName;
  if (!failed) {
    decoder.Finish(pending);
    if (decoder.Encoding() == TextEncoding::Binary) {
      failed = true;
      faults.Add(FaultKind::Layout, 0, 0, [] { return std::string(NotATextTableText()); });
    }
  }
  if (!failed) TakeRecords(true);
  if (!layoutKnown && !failed) DecideLayout();
  std::string().swap(pending);
  file.preview = preview;
  if (!failed) {
    const DateOrder order = DecideOrder(file);
    file.preview.dateOrder = order;
    if (order != DateOrder::Unknown)
      PlaceDates(file, order);
    else
      draws.clear();
  }
  if (faults.Empty() && draws.empty())
    faults.Add(FaultKind::Layout, 1, 0, [] { return std::string("the file holds no draws"); });
  file.errors = faults.Problems(fileName);
  file.draws = std::move(draws);
  file.datedAsDraws = !apart;
  if (apart) {
    if (datedFaults.Empty() && dated.empty())
      datedFaults.Add(FaultKind::Layout, 1, 0,
                      [] { return std::string("the file holds no draws"); });
    file.datedErrors = datedFaults.Problems(fileName);
    file.dated = std::move(dated);
  }
  return file;
}

ImportTextReader::ImportTextReader(std::string fileName, ImportChoices choices,
                                   std::size_t expectedBytes)
    : state_(std::make_unique<State>()) {
  state_->fileName = std::move(fileName);
  state_->choices = std::move(choices);
  state_->expectedBytes = expectedBytes;
}

ImportTextReader::~ImportTextReader() = default;

void ImportTextReader::Feed(std::string_view bytes) {
  try {
    state_->Feed(bytes);
  } catch (const std::bad_alloc&) {
    state_->failed = true;
    state_->draws = {};
    state_->pending = {};
    state_->faults.Add(FaultKind::Layout, 2, 0,
                       [] { return std::string("there is not enough memory to read it"); });
  }
}

ImportFile ImportTextReader::Finish() {
  const std::string name = state_->fileName;
  try {
    return state_->Finish();
  } catch (const std::bad_alloc&) {
    state_.reset();
    return ImportFile::Refused(name, "there is not enough memory to read it");
  }
}

}  // namespace quintalis
