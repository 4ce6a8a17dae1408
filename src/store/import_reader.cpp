#include "store/import_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include "history/draw_calendar.h"
#include "store/input_file.h"

namespace quintalis {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kDateForms = "YYYY-MM-DD, M/D/YYYY or D.M.YYYY";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A field as spreadsheets write it, possibly in double quotes.
std::string_view Unquoted(std::string_view field) {
  field = Trimmed(field);
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
    field = Trimmed(field.substr(1, field.size() - 2));
  return field;
}

// A semicolon or comma anywhere makes it the separator; otherwise runs of blanks and tabs.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  const char separator = line.find(';') != std::string_view::npos   ? ';'
                         : line.find(',') != std::string_view::npos ? ','
                                                                    : '\0';
  if (separator == '\0') {
    for (size_t at = line.find_first_not_of(kBlanks); at != std::string_view::npos;) {
      const size_t end = line.find_first_of(kBlanks, at);
      fields.push_back(line.substr(at, end - at));
      at = line.find_first_not_of(kBlanks, end);
    }
    return fields;
  }
  for (;;) {
    const size_t at = line.find(separator);
    fields.push_back(Unquoted(line.substr(0, at)));
    if (at == std::string_view::npos) return fields;
    line.remove_prefix(at + 1);
  }
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> WholeNumber(std::string_view field) {
  if (!AllDigits(field) || field.size() > 9) return std::nullopt;
  int value = 0;
  std::from_chars(field.data(), field.data() + field.size(), value);
  return value;
}

// Digits with '-', '/' or '.' between them: what a date looks like, whether or not it is one.
bool LooksLikeDate(std::string_view field) {
  if (field.empty() || !std::isdigit(static_cast<unsigned char>(field.front()))) return false;
  return field.find_first_of("-/.") != std::string_view::npos &&
         std::all_of(field.begin(), field.end(), [](char c) {
           return (c >= '0' && c <= '9') || c == '-' || c == '/' || c == '.';
         });
}

bool HasLetter(std::string_view line) {
  return std::any_of(line.begin(), line.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// A date read from one field: which form it had, and whether a slash date could also be read
// day first (both its first two parts are months).
struct ReadDate {
  CalendarDate date;
  bool slash = false;
  bool dayFirstToo = false;   // slash date that reads as another real date day first
  bool dayFirstOnly = false;  // slash date whose first part cannot be a month
  std::string error;
};

ReadDate ReadDateField(std::string_view field) {
  ReadDate read;
  const char separator = field.find('-') != std::string_view::npos   ? '-'
                         : field.find('/') != std::string_view::npos ? '/'
                                                                     : '.';
  const std::vector<std::string_view> parts = SplitAt(field, separator);
  const bool threeParts = parts.size() == 3 && std::all_of(parts.begin(), parts.end(), AllDigits);
  auto shortPart = [](std::string_view part) { return part.size() <= 2; };
  // Which part is the year, the month and the day, by the form.
  int year = 2, month = 1, day = 0;
  if (separator == '-') year = 0, month = 1, day = 2;
  if (separator == '/') year = 2, month = 0, day = 1;
  if (!threeParts || !shortPart(parts[month]) || !shortPart(parts[day]) ||
      (parts[year].size() != 4 && parts[year].size() != 2)) {
    read.error = "date " + QuotedField(field) + " is not in a form read here (" +
                 std::string(kDateForms) + ")";
    return read;
  }
  if (parts[year].size() == 2) {
    read.error = "date " + QuotedField(field) + " has a two-digit year: write it with four digits";
    return read;
  }
  read.date = {*WholeNumber(parts[year]), *WholeNumber(parts[month]), *WholeNumber(parts[day])};
  read.slash = separator == '/';
  if (read.slash) {
    const CalendarDate dayFirst{read.date.year, read.date.day, read.date.month};
    read.dayFirstOnly = !IsCalendarDate(read.date) && IsCalendarDate(dayFirst);
    read.dayFirstToo =
        read.date != dayFirst && IsCalendarDate(read.date) && IsCalendarDate(dayFirst);
  }
  if (read.dayFirstOnly) {
    read.error = "date " + QuotedField(field) +
                 " is written day first, but dates with slashes are read month first "
                 "(M/D/YYYY); write day-first dates as D.M.YYYY";
  } else if (!IsCalendarDate(read.date)) {
    read.error = "date " + QuotedField(field) + " does not exist";
  }
  return read;
}

std::string ScheduleMismatch(std::string_view field, const CalendarDate& date) {
  const int next = FirstDrawOnOrAfter(date);
  std::string text =
      "date " + QuotedField(field) + " (" + LongDateText(date) + ") is not a draw date: ";
  if (next == 0) return text + "the first draw was on " + LongDateText(CalendarDateOfDraw(0));
  return text + "the draws before and after it were on " +
         LongDateText(CalendarDateOfDraw(next - 1)) + " and " +
         LongDateText(CalendarDateOfDraw(next));
}

// Empty when the five fields make a draw, else what is wrong with them.
std::string ReadNumbers(const std::vector<std::string_view>& fields, Draw& draw) {
  if (fields.size() != kNumbersPerDraw)
    return std::to_string(fields.size()) + (fields.size() == 1 ? " number" : " numbers") +
           " where a draw has five";
  for (int j = 0; j < kNumbersPerDraw; ++j) {
    const std::optional<int> value = WholeNumber(fields[j]);
    if (!value) return "number " + QuotedField(fields[j]) + " is not a whole number";
    if (*value < kLowestNumber || *value > kHighestNumber)
      return "number " + std::to_string(*value) + " is outside 1..35";
    if (draw.Contains(*value)) return "number " + std::to_string(*value) + " appears twice";
    draw.numbers[j] = static_cast<Number>(*value);
  }
  std::sort(draw.numbers.begin(), draw.numbers.end());
  return {};
}

// One line read: a draw, or what is wrong with it.
struct LineResult {
  ImportedDraw draw;
  std::string error;          // of the line however it is placed
  std::string scheduleError;  // only when placed on the built-in schedule
  std::string numbersError;
  std::string repeatedError;  // placed on the built-in schedule
  std::string repeatedDateError;
  // What is wrong with the line placed on the schedule, or by its date alone.
  const std::string& OnSchedule() const {
    for (const std::string* e : {&error, &scheduleError, &numbersError, &repeatedError})
      if (!e->empty()) return *e;
    return error;
  }
  const std::string& ByDate() const {
    for (const std::string* e : {&error, &numbersError, &repeatedDateError})
      if (!e->empty()) return *e;
    return error;
  }
  std::string dateField;
  bool slashReadableDayFirst = false;
  bool slashDayFirstOnly = false;
};

LineResult ReadLine(std::string_view line, int lineNumber) {
  LineResult result;
  result.draw.line = lineNumber;
  std::vector<std::string_view> fields = SplitFields(line);
  if (std::any_of(fields.begin(), fields.end(), [](std::string_view f) { return f.empty(); })) {
    result.error = "an empty field (two separators with nothing between them)";
    return result;
  }
  const auto dates = std::count_if(fields.begin(), fields.end(), LooksLikeDate);
  if (dates != 1) {
    result.error = dates == 0 ? "no date (dates are written " + std::string(kDateForms) + ")"
                              : "more than one date on the line";
    return result;
  }
  const auto dateAt = std::find_if(fields.begin(), fields.end(), LooksLikeDate);
  result.dateField = std::string(*dateAt);
  // The store's own form: an index before the date, which must agree with the date.
  std::optional<int> statedIndex;
  if (fields.size() == 2 + kNumbersPerDraw && dateAt == fields.begin() + 1)
    statedIndex = WholeNumber(fields.front());
  const ReadDate date = ReadDateField(*dateAt);
  result.slashReadableDayFirst = date.dayFirstToo;
  result.slashDayFirstOnly = date.dayFirstOnly;
  if (!date.error.empty()) {
    result.error = date.error;
    return result;
  }
  result.draw.date = date.date;
  result.draw.statedIndex = statedIndex;
  const std::optional<int> index = DrawIndexOn(date.date);
  if (!index) {
    result.scheduleError = ScheduleMismatch(*dateAt, date.date);
  } else {
    result.draw.index = *index;
    if (statedIndex && *statedIndex != *index)
      result.scheduleError = "index " + std::to_string(*statedIndex) + " does not match the date " +
                             QuotedField(*dateAt) + ", which is the date of draw " +
                             std::to_string(*index);
  }
  std::vector<std::string_view> numbers;
  for (auto it = fields.begin(); it != fields.end(); ++it)
    if (it != dateAt && !(statedIndex && it == fields.begin())) numbers.push_back(*it);
  result.numbersError = ReadNumbers(numbers, result.draw.draw);
  return result;
}

// Lines without the byte-order mark, carriage returns and trailing blanks; blank lines are
// kept as empty so that line numbers stay those of the file.
std::vector<std::string_view> TextLines(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines = SplitAt(text, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (std::string_view& line : lines) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trimmed(line);
  }
  return lines;
}

// A file that writes some slash dates day first may write all of them so: every slash date
// that reads as two different dates is then ambiguous, and refused rather than guessed.
void RefuseAmbiguousSlashDates(std::vector<LineResult>& results) {
  const auto dayFirst = std::find_if(results.begin(), results.end(),
                                     [](const LineResult& r) { return r.slashDayFirstOnly; });
  if (dayFirst == results.end()) return;
  for (LineResult& result : results)
    if (result.slashReadableDayFirst)
      result.error = "date " + QuotedField(result.dateField) + " is ambiguous: line " +
                     std::to_string(dayFirst->draw.line) +
                     " writes a slash date day first, so this one may be day first too";
}

void RefuseRepeatedDates(std::vector<LineResult>& results) {
  std::map<int, int> firstLineOfIndex;
  std::map<CalendarDate, int> firstLineOfDate;
  for (LineResult& result : results) {
    if (result.ByDate().empty()) {
      const auto [it, inserted] = firstLineOfDate.emplace(result.draw.date, result.draw.line);
      if (!inserted)
        result.repeatedDateError = "a second draw for the date " + QuotedField(result.dateField) +
                                   " (first on line " + std::to_string(it->second) + ")";
    }
    if (!result.OnSchedule().empty()) continue;
    const auto [it, inserted] = firstLineOfIndex.emplace(result.draw.index, result.draw.line);
    if (!inserted)
      result.repeatedError = "a second draw for the date " + QuotedField(result.dateField) +
                             " (draw " + std::to_string(result.draw.index) + ", first on line " +
                             std::to_string(it->second) + ")";
  }
}

}  // namespace

ImportFile ParseImportText(std::istream& in, const std::string& fileName) {
  ImportFile file;
  file.name = fileName;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    file.errors.push_back({fileName, 0, "the file could not be read to its end"});
    file.datedErrors = file.errors;
    return file;
  }
  std::vector<LineResult> results;
  bool firstLine = true;
  const std::vector<std::string_view> lines = TextLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.empty()) continue;
    const std::vector<std::string_view> fields = SplitFields(line);
    const bool header =
        firstLine && HasLetter(line) && std::none_of(fields.begin(), fields.end(), LooksLikeDate);
    firstLine = false;
    if (!header) results.push_back(ReadLine(line, static_cast<int>(i) + 1));
  }
  RefuseAmbiguousSlashDates(results);
  RefuseRepeatedDates(results);
  for (const LineResult& result : results) {
    if (result.OnSchedule().empty())
      file.draws.push_back(result.draw);
    else
      file.errors.push_back({fileName, result.draw.line, result.OnSchedule()});
    if (result.ByDate().empty())
      file.dated.push_back(result.draw);
    else
      file.datedErrors.push_back({fileName, result.draw.line, result.ByDate()});
  }
  if (file.draws.empty() && file.errors.empty())
    file.errors.push_back({fileName, 0, "the file holds no draws"});
  if (file.dated.empty() && file.datedErrors.empty())
    file.datedErrors.push_back({fileName, 0, "the file holds no draws"});
  return file;
}

ImportFile ReadImportFile(const std::string& path) {
  const InputText input = ReadRegularFile(path, kMaxStoreBytes, "file of draws");
  if (input.error) return {path, {}, {{path, 0, *input.error}}, {}, {{path, 0, *input.error}}};
  std::istringstream in(input.text);
  return ParseImportText(in, path);
}

std::string_view AcceptedImportForms() {
  return "One draw a line: a date and five numbers 1..35 in any order, separated by commas,\n"
         "semicolons, tabs or blanks, or the store's own form index,date,n1,n2,n3,n4,n5.\n"
         "Dates: YYYY-MM-DD, M/D/YYYY (month first) or D.M.YYYY (day first); each must be\n"
         "a draw date. A header line, blank lines and a UTF-8 byte-order mark are skipped.\n";
}

}  // namespace quintalis
