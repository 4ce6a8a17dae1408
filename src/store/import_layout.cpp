#include "store/import_layout.h"

#include <algorithm>
#include <cctype>
#include <charconv>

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

// Fills the roles left open (nullopt) from the fields' shapes.
std::optional<std::string> FillByShape(OpenRoles& roles,
                                       const std::vector<std::vector<std::string_view>>& rows,
                                       bool headerless) {
  std::vector<ColumnShape> shapes;
  for (size_t c = 0; c < roles.size(); ++c) shapes.push_back(ShapeOf(rows, c));
  FindDateColumn(roles, shapes);
  // The store's own form without its header: index, date and five numbers.
  if (headerless && roles.size() == 2 + kNumbersPerDraw && roles[1] == ColumnRole::Date &&
      Mostly(shapes[0].numberLists, shapes[0].filled) && shapes[0].numbersInField == 1) {
    roles[0] = ColumnRole::Index;
  }
  std::optional<std::string> problem = FindNumberColumns(roles, shapes);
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
