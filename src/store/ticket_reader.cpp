/*
 * Turns a text of lottery tickets, one per line, into sorted sets of five numbers, or into
 * messages naming the file and line at fault. ReadTicketFile gets the text and ParseTicketText
 * walks its lines, handing each that is neither blank nor a header to ReadTicket, which splits it
 * with Fields and checks the numbers. The result is all or nothing: one bad line empties the
 * tickets, while reading goes on so that further faults are told too.
 */
#include "store/ticket_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "store/input_file.h"

namespace quintalis {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kMostBytes = 16 * 1024 * 1024;
constexpr std::size_t kMostErrors = 100;  // a wrong file is told in part, not in megabytes

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A field as spreadsheets write it, possibly in double quotes.
std::string_view Unquoted(std::string_view field) {
  field = Trimmed(field);
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
    field = Trimmed(field.substr(1, field.size() - 2));
  return field;
}

// As the import reader splits: a semicolon or comma anywhere makes it the separator;
// otherwise runs of blanks and tabs.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  // A semicolon wins over a comma, so "1;2,3" gives the fields "1" and "2,3".
  const char separator = line.find(';') != std::string_view::npos   ? ';'
                         : line.find(',') != std::string_view::npos ? ','
                                                                    : '\0';
  if (separator == '\0') {
    for (std::size_t at = line.find_first_not_of(" \t"); at != std::string_view::npos;) {
      const std::size_t end = line.find_first_of(" \t", at);
      fields.push_back(Unquoted(line.substr(at, end - at)));
      // After the last field `end` is npos, and a search from there finds nothing, which ends the
      // loop.
      at = line.find_first_not_of(" \t", end);
    }
    return fields;
  }
  for (;;) {
    const std::size_t at = line.find(separator);
    // Empty fields count here: "1,2,3,4,5," has six and is refused.
    fields.push_back(Unquoted(line.substr(0, at)));
    if (at == std::string_view::npos) return fields;
    line.remove_prefix(at + 1);
  }
}

bool HasLetter(std::string_view line) {
  return std::any_of(line.begin(), line.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// What is wrong with the line as a ticket, or "" with `ticket` filled.
std::string ReadTicket(std::string_view line, std::array<int, 5>& ticket) {
  const std::vector<std::string_view> fields = Fields(line);
  if (fields.size() != 5)
    return "a ticket needs 5 numbers, this line has " + std::to_string(fields.size());
  for (std::size_t i = 0; i < 5; ++i) {
    int n = 0;
    const std::string_view f = fields[i];
    const auto [end, error] = std::from_chars(f.data(), f.data() + f.size(), n);
    // The end check refuses trailing characters as in "7x"; "07" passes as 7.
    if (error != std::errc() || end != f.data() + f.size() || n < 1 || n > 35)
      return QuotedField(f) + " is not a number from 1 to 35";
    // Only the `i` places already filled are searched.
    if (std::find(ticket.begin(), ticket.begin() + i, n) != ticket.begin() + i)
      return std::to_string(n) + " is given twice";
    ticket[i] = n;
  }
  std::sort(ticket.begin(), ticket.end());
  return {};
}
}  // namespace

TicketLines ParseTicketText(std::string_view text, const std::string& fileName) {
  TicketLines result;
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  int number = 0;
  bool seenLine = false;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    // Blank and header lines count too, so messages give the line's true place in the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    // Only the first line that isn't blank can be a header; letters further down are an error.
    const bool header = !seenLine && HasLetter(line);
    seenLine = true;
    if (header) continue;
    std::array<int, 5> ticket{};
    const std::string problem = ReadTicket(line, ticket);
    if (problem.empty()) {
      result.tickets.push_back(ticket);
    } else if (result.errors.size() < kMostErrors) {
      result.errors.push_back(fileName + ":" + std::to_string(number) + ": " + problem);
    }
  }
  if (result.errors.empty() && result.tickets.empty())
    result.errors.push_back(fileName + ": holds no tickets");
  // Errors past the limit go unlisted, but the list is then not empty, so the tickets are still
  // dropped.
  if (!result.errors.empty()) result.tickets.clear();
  return result;
}

TicketLines ReadTicketFile(const std::string& path) {
  const InputText input = ReadRegularFile(path, kMostBytes, "ticket file");
  if (input.error) return {{}, {path + " " + *input.error}};
  return ParseTicketText(input.text, path);
}

}  // namespace quintalis
