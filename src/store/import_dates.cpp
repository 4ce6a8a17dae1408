#include "store/import_dates.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>

namespace quintalis {

namespace {

constexpr std::array<std::string_view, 13> kMonths = {
    "",     "january", "february",  "march",   "april",    "may",     "june",
    "july", "august",  "september", "october", "november", "december"};
constexpr std::array<std::string_view, 7> kWeekdays = {"sunday",   "monday", "tuesday", "wednesday",
                                                       "thursday", "friday", "saturday"};
// Year digits beyond these are no year of any draw and would overflow an int.
constexpr size_t kMostYearDigits = 7;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// What may stand between the words of a date; a switch, since this runs for every character
// of a million dates.
bool IsDateSeparator(char c) {
  return c == ' ' || c == ',' || c == '-' || c == '/' || c == '.';
}
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

int Value(std::string_view digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

std::string Lower(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A full name, or its first three letters or more ("Sept", "Wed", "Thurs").
bool NamesWord(std::string_view lowerWord, std::string_view name) {
  return lowerWord.size() >= 3 && lowerWord.size() <= name.size() &&
         name.substr(0, lowerWord.size()) == lowerWord;
}

bool IsWeekday(std::string_view word) {
  const std::string lower = Lower(word);
  return std::any_of(kWeekdays.begin(), kWeekdays.end(),
                     [&](std::string_view name) { return NamesWord(lower, name); });
}

// A time of day after a date: "00:00:00.000", "12:00", "AM", "PM", "UTC", "Z".
bool IsTimeWord(std::string_view word) {
  if (word.find(':') != std::string_view::npos) return true;
  const std::string lower = Lower(word);
  return lower == "am" || lower == "pm" || lower == "utc" || lower == "gmt" || lower == "z";
}

// The field's words of letters or digits and the one character between each two of them
// (several blanks, or a comma and blanks, count as one blank); empty when something else
// stands between them.
struct Words {
  std::array<std::string_view, 4> word;
  std::array<char, 3> between{};
  int count = 0;
  bool ok = true;
};

Words SplitWords(std::string_view field) {
  Words words;
  size_t at = 0;
  while (at < field.size()) {
    size_t end = at;
    while (end < field.size() && (IsDigit(field[end]) || IsLetter(field[end]))) ++end;
    if (end == at || words.count == 4) {
      words.ok = false;
      return words;
    }
    words.word[words.count++] = field.substr(at, end - at);
    if (end == field.size()) break;
    // What separates this word from the next.
    size_t next = end;
    char separator = 0;
    while (next < field.size() && IsDateSeparator(field[next])) {
      const char c = field[next] == ',' ? ' ' : field[next];
      if (separator == 0 || separator == ' ')
        separator = c;
      else if (c != ' ')
        separator = '?';
      ++next;
    }
    if (separator == 0 || separator == '?' || next == field.size() || words.count == 4) {
      words.ok = false;
      return words;
    }
    words.between[words.count - 1] = separator;
    at = next;
  }
  words.ok = words.count > 0;
  return words;
}

// The field without a time of day after the date (ISO "T00:00:00" or blank-separated words).
std::string_view WithoutTime(std::string_view field) {
  if (std::none_of(field.begin(), field.end(),
                   [](char c) { return c == ' ' || c == 'T' || c == 't'; }))
    return field;
  if (field.size() > 10 && IsDigit(field[0]) && (field[10] == 'T' || field[10] == 't'))
    field = field.substr(0, 10);
  for (;;) {
    const size_t blank = field.find_last_of(' ');
    if (blank == std::string_view::npos || !IsTimeWord(field.substr(blank + 1))) break;
    field = field.substr(0, field.find_last_not_of(' ', blank) + 1);
  }
  // ISO date-times with more than four year digits: the 'T' after the day.
  const size_t t = field.find_first_of("Tt");
  if (t != std::string_view::npos && t > 0 && IsDigit(field[t - 1]) && t + 1 < field.size() &&
      IsDigit(field[t + 1]) && field.find(':', t) != std::string_view::npos)
    field = field.substr(0, t);
  return field;
}

DateRead Fault(DateFault fault) {
  DateRead read;
  read.fault = fault;
  return read;
}

DateRead YearOf(std::string_view digits, WrittenDate date) {
  if (digits.size() == 2) return Fault(DateFault::TwoDigitYear);
  if (digits.size() < 4 || digits.size() > kMostYearDigits) return Fault(DateFault::NoForm);
  date.year = Value(digits);
  return {date, DateFault::None};
}

DateRead NumericDate(const Words& w) {
  const std::string_view a = w.word[0], b = w.word[1], c = w.word[2];
  const char separator = w.between[0];
  if (separator != w.between[1] || separator == ' ') return Fault(DateFault::NoForm);
  // Year first: the ISO form with dashes only.
  if (a.size() >= 4) {
    if (separator != '-' || b.size() > 2 || c.size() > 2) return Fault(DateFault::NoForm);
    return YearOf(a, {0, Value(b), Value(c), false});
  }
  if (a.size() > 2 || b.size() > 2) return Fault(DateFault::NoForm);
  if (separator == '.') return YearOf(c, {0, Value(b), Value(a), false});
  return YearOf(c, {0, Value(a), Value(b), true});
}

DateRead NamedMonthDate(const Words& w) {
  const std::optional<int> first = MonthOfName(w.word[0]);
  const std::optional<int> second = MonthOfName(w.word[1]);
  // 17 February 1997, 17-Feb-1997 or February 17, 1997.
  const std::string_view day = first ? w.word[1] : w.word[0];
  const std::optional<int> month = first ? first : second;
  if (!month || !AllDigits(day) || day.size() > 2 || !AllDigits(w.word[2]))
    return Fault(DateFault::NoForm);
  return YearOf(w.word[2], {0, *month, Value(day), false});
}

}  // namespace

std::optional<int> MonthOfName(std::string_view word) {
  const std::string lower = Lower(word);
  for (int month = 1; month <= 12; ++month)
    if (NamesWord(lower, kMonths[month])) return month;
  return std::nullopt;
}

// The store's own form, YYYY-MM-DD, read at once.
std::optional<WrittenDate> IsoDate(std::string_view field) {
  if (field.size() != 10 || field[4] != '-' || field[7] != '-') return std::nullopt;
  for (const size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!IsDigit(field[i])) return std::nullopt;
  const auto two = [&](size_t at) { return (field[at] - '0') * 10 + (field[at + 1] - '0'); };
  return WrittenDate{two(0) * 100 + two(2), two(5), two(8), false};
}

DateRead ReadDateField(std::string_view field) {
  if (const std::optional<WrittenDate> iso = IsoDate(field)) return {*iso, DateFault::None};
  Words words = SplitWords(WithoutTime(field));
  if (!words.ok) return Fault(DateFault::NoForm);
  // A weekday before the date says nothing the date does not.
  if (words.count == 4 && IsWeekday(words.word[0])) {
    std::copy(words.word.begin() + 1, words.word.end(), words.word.begin());
    std::copy(words.between.begin() + 1, words.between.end(), words.between.begin());
    words.count = 3;
  }
  if (words.count != 3) return Fault(DateFault::NoForm);
  if (AllDigits(words.word[0]) && AllDigits(words.word[1]) && AllDigits(words.word[2]))
    return NumericDate(words);
  return NamedMonthDate(words);
}

bool LooksLikeDate(std::string_view field) {
  for (size_t i = 1; i + 1 < field.size(); ++i)
    if (std::string_view("-/.").find(field[i]) != std::string_view::npos && IsDigit(field[i - 1]) &&
        IsDigit(field[i + 1]))
      return true;
  for (size_t at = 0; at < field.size();) {
    size_t end = at;
    while (end < field.size() && IsLetter(field[end])) ++end;
    if (end > at && MonthOfName(field.substr(at, end - at))) return true;
    at = end + 1;
  }
  return false;
}

void JoinWordDates(std::vector<std::string_view>& fields, std::string_view record) {
  const auto inRecord = [&](std::string_view f) {
    return f.data() >= record.data() && f.data() + f.size() <= record.data() + record.size();
  };
  for (size_t i = 0; i < fields.size(); ++i) {
    const std::string_view word = fields[i].substr(0, fields[i].find_last_not_of(",.") + 1);
    if (word.empty() || !IsLetter(word[0]) || !MonthOfName(word)) continue;
    // The month's name is the first or second word of the date; a weekday may stand before.
    for (const size_t first : {i > 0 ? i - 1 : i, i}) {
      const size_t last = first + 2;
      if (last >= fields.size() || !inRecord(fields[first]) || !inRecord(fields[last])) continue;
      size_t start = first;
      if (start > 0 &&
          IsWeekday(fields[start - 1].substr(0, fields[start - 1].find_last_not_of(",") + 1)))
        --start;
      const char* begin = fields[start].data();
      const std::string_view joined(begin, fields[last].data() + fields[last].size() - begin);
      if (ReadDateField(joined).fault != DateFault::None) continue;
      fields[start] = joined;
      fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(start) + 1,
                   fields.begin() + static_cast<std::ptrdiff_t>(last) + 1);
      i = start;
      break;
    }
  }
}

CalendarDate DateIn(const WrittenDate& date, DateOrder order) {
  if (date.openOrder && order == DateOrder::DayFirst) return {date.year, date.day, date.month};
  return {date.year, date.month, date.day};
}

}  // namespace quintalis
