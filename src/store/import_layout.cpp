#include "store/import_layout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "history/calendar.h"
#include "history/draw.h"
#include "store/import_dates.h"

namespace quintalis {

namespace {

constexpr std::string_view kRoleNames[] = {"ignored", "date", "numbers", "year",
                                           "month",   "day",  "index"};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A header name in lower case with every run of other characters as one blank.
std::string NormalName(std::string_view name) {
  std::string normal;
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (!normal.empty() && normal.back() != ' ' && IsDigit(c) != IsDigit(normal.back()))
        normal += ' ';  // "ball1" reads as "ball 1"
      normal += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!normal.empty() && normal.back() != ' ') {
      normal += ' ';
    }
  }
  while (!normal.empty() && normal.back() == ' ') normal.pop_back();
  return normal;
}

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<ColumnRole> RoleOfHeaderName(std::string_view raw) {
  const std::string name = NormalName(raw);
  if (name.empty()) return std::nullopt;
  if (OneOf(name, {"date", "draw date", "data", "fecha", "datum", "date of draw", "drawdate",
                   "draw date time", "date drawn", "result date", "results date"}))
    return ColumnRole::Date;
  if (OneOf(name, {"winning numbers", "numbers", "results", "result", "winning number",
                   "numbers drawn", "drawn numbers", "winning numbers drawn", "balls",
                   "main numbers", "numeros", "numbers in order"}))
    return ColumnRole::Numbers;
  // One number each: n1..n5, ball 1..5, number 1..5, bola1..5 and the like.
  const size_t blank = name.rfind(' ');
  if (blank != std::string::npos && name.size() == blank + 2 && name.back() >= '1' &&
      name.back() <= '5' &&
      OneOf(std::string_view(name).substr(0, blank),
            {"n", "ball", "number", "bola", "num", "no", "numero", "nr", "b", "winning number",
             "drawn number", "drawn ball"}))
    return ColumnRole::Numbers;
  if (name == "year") return ColumnRole::Year;
  if (name == "month") return ColumnRole::Month;
  if (name == "day") return ColumnRole::Day;
  if (name == "index") return ColumnRole::Index;
  if (OneOf(
          name,
          {"bonus",     "bonus ball", "bonus number", "extra",    "extra ball", "multiplier",
           "megaplier", "power play", "jackpot",      "prize",    "prizes",     "draw number",
           "draw",      "draw no",    "draw nr",      "concurso", "ball set",   "machine",
           "game",      "weekday",    "day of week",  "winners",  "sales",      "estimated jackpot",
           "notes",     "id"}))
    return ColumnRole::Ignored;
  return std::nullopt;
}

// What the fields of one column look like over the first lines.
struct ColumnShape {
  int filled = 0;
  int dates = 0;
  int numberLists = 0;     // fields of whole numbers only
  int inRange = 0;         // fields whose numbers are all 1..35
  int numbersInField = 0;  // how many numbers its first field holds
  bool counter = true;     // single numbers that go up or down by one a line (a draw number)
};

ColumnShape ShapeOf(const std::vector<std::vector<std::string_view>>& rows, size_t column) {
  ColumnShape shape;
  std::vector<int> numbers;
  int previous = -1, step = 0;
  for (const auto& row : rows) {
    if (column >= row.size() || row[column].empty()) continue;
    const std::string_view field = row[column];
    ++shape.filled;
    if (ReadDateField(field).fault == DateFault::None) {
      ++shape.dates;
      shape.counter = false;
      continue;
    }
    if (!ReadNumbersOfField(field, numbers) || numbers.empty()) {
      shape.counter = false;
      continue;
    }
    ++shape.numberLists;
    if (shape.numberLists == 1) shape.numbersInField = static_cast<int>(numbers.size());
    if (std::all_of(numbers.begin(), numbers.end(),
                    [](int n) { return n >= kLowestNumber && n <= kHighestNumber; }))
      ++shape.inRange;
    if (numbers.size() != 1) shape.counter = false;
    if (shape.counter && previous >= 0) {
      const int now = numbers[0] - previous;
      if ((now != 1 && now != -1) || (step != 0 && now != step)) shape.counter = false;
      step = now;
    }
    previous = numbers[0];
  }
  if (shape.filled < 3) shape.counter = false;  // two numbers a line apart prove nothing
  return shape;
}

bool Mostly(int count, int of) {
  return of > 0 && count * 10 >= of * 9;
}

std::string ColumnsText(const std::vector<size_t>& columns) {
  std::string text;
  for (size_t i = 0; i < columns.size(); ++i)
    text += (i == 0                    ? ""
             : i + 1 == columns.size() ? " and "
                                       : ", ") +
            std::to_string(columns[i] + 1);
  return text;
}

using OpenRoles = std::vector<std::optional<ColumnRole>>;

bool Has(const OpenRoles& roles, ColumnRole role) {
  return std::find(roles.begin(), roles.end(), role) != roles.end();
}

void FindDateColumn(OpenRoles& roles, const std::vector<ColumnShape>& shapes) {
  if (Has(roles, ColumnRole::Date) || Has(roles, ColumnRole::Year)) return;
  for (size_t c = 0; c < roles.size(); ++c) {
    if (!roles[c] && Mostly(shapes[c].dates, shapes[c].filled)) {
      roles[c] = ColumnRole::Date;
      return;
    }
  }
}

// The columns of numbers still open, until the draw has its five numbers; an error when
// more columns could hold them.
std::optional<std::string> FindNumberColumns(OpenRoles& roles,
                                             const std::vector<ColumnShape>& shapes) {
  int numbers = 0;
  for (size_t c = 0; c < roles.size(); ++c)
    if (roles[c] == ColumnRole::Numbers) numbers += std::max(1, shapes[c].numbersInField);
  if (numbers >= kNumbersPerDraw) return std::nullopt;
  std::vector<size_t> candidates, open;
  int found = 0;
  for (size_t c = 0; c < roles.size(); ++c) {
    const ColumnShape& s = shapes[c];
    if (roles[c] || s.filled == 0) continue;
    open.push_back(c);
    if (!Mostly(s.numberLists, s.filled) || s.inRange * 2 <= s.filled) continue;
    // A field of all five numbers makes the draw alone.
    if (numbers == 0 && s.numbersInField == kNumbersPerDraw) {
      roles[c] = ColumnRole::Numbers;
      return std::nullopt;
    }
    candidates.push_back(c);
    found += s.numbersInField;
  }
  // A draw number that counts the lines is no winning number.
  if (numbers + found > kNumbersPerDraw) {
    std::vector<size_t> kept;
    for (const size_t c : candidates) {
      if (shapes[c].counter) {
        roles[c] = ColumnRole::Ignored;
        found -= shapes[c].numbersInField;
      } else {
        kept.push_back(c);
      }
    }
    candidates = kept;
  }
  if (numbers + found > kNumbersPerDraw) {
    // Every column that could hold numbers is shown so, for the user to take the extra out.
    for (const size_t c : candidates) roles[c] = ColumnRole::Numbers;
    std::vector<size_t> extra;
    int counted = numbers;
    for (const size_t c : candidates) {
      counted += shapes[c].numbersInField;
      if (counted > kNumbersPerDraw) extra.push_back(c);
    }
    return "column" + std::string(extra.size() == 1 ? " " : "s ") + ColumnsText(extra) + " hold" +
           (extra.size() == 1 ? "s" : "") +
           " numbers from 1 to 35 as well as the columns before: which hold the draw's five "
           "numbers cannot be told; name them (the import dialog's column roles, or --columns, "
           "such as --columns date=1,numbers=2-6)";
  }
  // Bad fields among few lines may hide a column's shape: a draw's five numbers in exactly
  // the five columns left are taken so, and each bad field is named on its line.
  if (numbers + found < kNumbersPerDraw && numbers == 0 && open.size() == kNumbersPerDraw)
    candidates = open;
  for (const size_t c : candidates) roles[c] = ColumnRole::Numbers;
  return std::nullopt;
}

int NumbersOfRoles(const OpenRoles& roles, const std::vector<ColumnShape>& shapes) {
  int numbers = 0;
  for (size_t c = 0; c < roles.size(); ++c)
    if (roles[c] == ColumnRole::Numbers) numbers += std::max(1, shapes[c].numbersInField);
  return numbers;
}

// A field of digits only, as a number (nullopt when longer than five digits).
std::optional<int> DigitsOf(std::string_view field) {
  if (field.empty() || field.size() > 5 || !std::all_of(field.begin(), field.end(), IsDigit))
    return std::nullopt;
  int value = 0;
  std::from_chars(field.data(), field.data() + field.size(), value);
  return value;
}

// One way of reading three adjacent columns as a date: where it starts and which part each
// column holds.
struct DatePartsReading {
  size_t first = 0;
  std::array<ColumnRole, 3> parts{};
  OpenRoles roles;      // the roles with the date's columns and the numbers' columns taken
  bool inOrder = true;  // the dates go only up or only down over the lines
};

// Whether every line reads as a date of the calendar in the columns `first` on, in the order
// `parts`; `inOrder` says whether the dates only rise or only fall.
bool ReadsAsDates(const std::vector<std::vector<std::string_view>>& rows, size_t first,
                  const std::array<ColumnRole, 3>& parts, bool& inOrder) {
  int rising = 0, falling = 0;
  std::array<int, 3> previous{};
  for (size_t r = 0; r < rows.size(); ++r) {
    if (first + 3 > rows[r].size()) return false;
    int year = 0, month = 0, day = 0;
    for (size_t i = 0; i < 3; ++i) {
      const std::string_view field = rows[r][first + i];
      const std::optional<int> value = DigitsOf(field);
      if (!value) return false;
      if (parts[i] == ColumnRole::Year) {
        if (field.size() < 4 || *value < 1) return false;  // 4 digits, or 5 as the store writes
        year = *value;
      } else {
        (parts[i] == ColumnRole::Month ? month : day) = *value;
      }
    }
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    const std::array<int, 3> date{year, month, day};
    if (r > 0) {
      rising += date > previous;
      falling += date < previous;
    }
    previous = date;
  }
  inOrder = rising == 0 || falling == 0;
  return !rows.empty();
}

// Month, day and year in three adjacent columns of whole numbers, when no column holds whole
// dates: each reading that gives a date on every line and leaves the draw's five numbers is a
// candidate, and when several are, the one whose dates go in order. When none or several
// remain, the roles of the first are taken (for the dialog to show) and the problem names the
// columns.
std::optional<std::string> FindDateParts(OpenRoles& roles, const std::vector<ColumnShape>& shapes,
                                         const std::vector<std::vector<std::string_view>>& rows) {
  if (Has(roles, ColumnRole::Date) || Has(roles, ColumnRole::Year) ||
      Has(roles, ColumnRole::Month) || Has(roles, ColumnRole::Day) || roles.size() < 3)
    return std::nullopt;
  constexpr std::array<ColumnRole, 3> kOrders[] = {
      {ColumnRole::Month, ColumnRole::Day, ColumnRole::Year},
      {ColumnRole::Day, ColumnRole::Month, ColumnRole::Year},
      {ColumnRole::Year, ColumnRole::Month, ColumnRole::Day}};
  std::vector<DatePartsReading> dated, candidates;
  for (size_t first = 0; first + 3 <= roles.size(); ++first) {
    if (roles[first] || roles[first + 1] || roles[first + 2]) continue;
    for (const auto& parts : kOrders) {
      DatePartsReading reading{first, parts, roles};
      if (!ReadsAsDates(rows, first, parts, reading.inOrder)) continue;
      for (size_t i = 0; i < 3; ++i) reading.roles[first + i] = parts[i];
      dated.push_back(reading);
      if (FindNumberColumns(reading.roles, shapes) ||
          NumbersOfRoles(reading.roles, shapes) != kNumbersPerDraw)
        continue;
      candidates.push_back(reading);
    }
  }
  if (dated.empty()) return std::nullopt;
  if (candidates.size() > 1) {
    std::vector<DatePartsReading> inOrder;
    for (const DatePartsReading& c : candidates)
      if (c.inOrder) inOrder.push_back(c);
    if (!inOrder.empty()) candidates = inOrder;
  }
  // With no reading that leaves five numbers, the first one's numbers are refused as they are.
  const DatePartsReading& taken = candidates.empty() ? dated.front() : candidates.front();
  for (size_t i = 0; i < 3; ++i) roles[taken.first + i] = taken.parts[i];
  if (candidates.size() <= 1) return std::nullopt;
  const DatePartsReading& other = candidates[1];
  const auto columns = [](size_t first) {
    return "columns " + std::to_string(first + 1) + " to " + std::to_string(first + 3);
  };
  const auto partsText = [](const DatePartsReading& r) {
    return std::string(RoleName(r.parts[0])) + ", " + std::string(RoleName(r.parts[1])) + " and " +
           std::string(RoleName(r.parts[2]));
  };
  ColumnRoles named;
  for (const auto& role : taken.roles) named.push_back(role.value_or(ColumnRole::Ignored));
  const bool sameColumns = other.first == taken.first;
  return columns(taken.first) + " read as " + partsText(taken) + " and " +
         (sameColumns ? std::string("also") : columns(other.first)) + " as " + partsText(other) +
         " on every line: " +
         (sameColumns ? "which is the day and which the month"
                      : "which hold the date and which the draw's numbers") +
         " cannot be told; name them (the import dialog's column roles, or --columns, such as "
         "--columns " +
         ColumnRolesText(named) + ")";
}

// Fills the roles left open (nullopt) from the fields' shapes.
std::optional<std::string> FillByShape(OpenRoles& roles,
                                       const std::vector<std::vector<std::string_view>>& rows,
                                       bool headerless) {
  std::vector<ColumnShape> shapes;
  for (size_t c = 0; c < roles.size(); ++c) shapes.push_back(ShapeOf(rows, c));
  FindDateColumn(roles, shapes);
  std::optional<std::string> dateProblem = FindDateParts(roles, shapes, rows);
  // The store's own form without its header: index, date and five numbers.
  if (headerless && roles.size() == 2 + kNumbersPerDraw && roles[1] == ColumnRole::Date &&
      Mostly(shapes[0].numberLists, shapes[0].filled) && shapes[0].numbersInField == 1) {
    roles[0] = ColumnRole::Index;
  }
  std::optional<std::string> problem = FindNumberColumns(roles, shapes);
  if (dateProblem) problem = dateProblem;
  for (auto& role : roles)
    if (!role) role = ColumnRole::Ignored;
  if (problem) return problem;
  if (!Has(roles, ColumnRole::Date) &&
      !(Has(roles, ColumnRole::Year) && Has(roles, ColumnRole::Month) &&
        Has(roles, ColumnRole::Day)))
    return std::string(
        "no column holds dates (dates are written such as 1997-02-17, 2/17/1997, "
        "17.2.1997, 17-Feb-1997 or February 17, 1997); name the date's column "
        "(the import dialog's column roles, or --columns date=N)");
  if (!Has(roles, ColumnRole::Numbers))
    return std::string(
        "no column holds the numbers of the draws; name them (the import "
        "dialog's column roles, or --columns numbers=N-M)");
  return std::nullopt;
}

}  // namespace

std::string_view RoleName(ColumnRole role) {
  return kRoleNames[static_cast<int>(role)];
}

std::optional<ColumnRole> RoleOfName(std::string_view name) {
  for (const ColumnRole role : kAllRoles)
    if (RoleName(role) == name) return role;
  if (name == "number" || name == "ignore")
    return name == "number" ? ColumnRole::Numbers : ColumnRole::Ignored;
  return std::nullopt;
}

std::optional<std::string> ParseColumnRoles(std::string_view text, ColumnRoles& roles) {
  constexpr int kMostColumns = 1000;
  roles.clear();
  const auto bad = [&](std::string_view what) {
    return "--columns: " + std::string(what) +
           " (write ROLE=COLUMNS, such as date=1,numbers=3-7; roles: date, numbers, year, "
           "month, day, index, ignored)";
  };
  if (text.empty()) return bad("no columns named");
  for (;;) {
    const size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    const size_t equals = item.find('=');
    if (equals == std::string_view::npos) return bad("'" + std::string(item) + "' has no '='");
    const std::optional<ColumnRole> role = RoleOfName(item.substr(0, equals));
    if (!role) return bad("unknown role '" + std::string(item.substr(0, equals)) + "'");
    const std::string_view range = item.substr(equals + 1);
    const size_t dash = range.find('-');
    int first = 0, last = 0;
    const std::string_view a = range.substr(0, dash);
    const std::string_view b = dash == std::string_view::npos ? a : range.substr(dash + 1);
    const auto number = [](std::string_view text, int& value) {
      return !text.empty() && text.size() <= 4 &&
             std::from_chars(text.data(), text.data() + text.size(), value).ptr ==
                 text.data() + text.size();
    };
    if (!number(a, first) || !number(b, last) || first < 1 || last < first || last > kMostColumns)
      return bad("'" + std::string(range) + "' is no column or range of columns from 1");
    if (roles.size() < static_cast<size_t>(last)) roles.resize(last, ColumnRole::Ignored);
    for (int c = first; c <= last; ++c) {
      if (roles[c - 1] != ColumnRole::Ignored && *role != ColumnRole::Ignored)
        return bad("column " + std::to_string(c) + " is named twice");
      roles[c - 1] = *role;
    }
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  const auto has = [&](ColumnRole r) {
    return std::find(roles.begin(), roles.end(), r) != roles.end();
  };
  if (!has(ColumnRole::Numbers)) return bad("no column of numbers");
  if (!has(ColumnRole::Date) &&
      !(has(ColumnRole::Year) && has(ColumnRole::Month) && has(ColumnRole::Day)))
    return bad("no date column (date=N, or year, month and day)");
  return std::nullopt;
}

std::string ColumnRolesText(const ColumnRoles& roles) {
  std::string text;
  for (size_t c = 0; c < roles.size();) {
    size_t end = c + 1;
    while (end < roles.size() && roles[end] == roles[c]) ++end;
    if (roles[c] != ColumnRole::Ignored) {
      text +=
          (text.empty() ? "" : ",") + std::string(RoleName(roles[c])) + "=" + std::to_string(c + 1);
      if (end - c > 1) text += "-" + std::to_string(end);
    }
    c = end;
  }
  return text;
}

bool IsHeaderLine(const std::vector<std::string_view>& fields) {
  bool letter = false;
  for (const std::string_view field : fields) {
    if (ReadDateField(field).fault == DateFault::None) return false;
    letter = letter || std::any_of(field.begin(), field.end(), [](char c) {
               return std::isalpha(static_cast<unsigned char>(c));
             });
  }
  return letter;
}

std::vector<std::optional<ColumnRole>> RolesOfHeader(const std::vector<std::string_view>& names) {
  std::vector<std::optional<ColumnRole>> roles;
  for (const std::string_view name : names) roles.push_back(RoleOfHeaderName(name));
  return roles;
}

FoundLayout FindLayout(const std::vector<std::string_view>& header,
                       const std::vector<std::vector<std::string_view>>& rows) {
  size_t width = header.size();
  for (const auto& row : rows) width = std::max(width, row.size());
  std::vector<std::optional<ColumnRole>> roles = RolesOfHeader(header);
  roles.resize(width);
  FoundLayout found;
  found.problem = FillByShape(roles, rows, header.empty());
  for (const auto& role : roles) found.roles.push_back(role.value_or(ColumnRole::Ignored));
  return found;
}

bool ReadNumbersOfField(std::string_view field, std::vector<int>& numbers) {
  // A switch rather than a search: this runs for every character of a million lines.
  const auto between = [](char c) {
    return c == ' ' || c == '\t' || c == '-' || c == ',' || c == '/';
  };
  numbers.clear();
  size_t at = 0;
  for (;;) {
    while (at < field.size() && between(field[at])) ++at;
    if (at == field.size()) return true;
    size_t end = at;
    int value = 0;
    while (end < field.size() && IsDigit(field[end])) {
      if (end - at < 9) value = value * 10 + (field[end] - '0');
      ++end;
    }
    if (end == at || (end < field.size() && !between(field[end]))) return false;
    numbers.push_back(end - at <= 9 ? value : -1);
    at = end;
  }
}

}  // namespace quintalis
