// Reads a file of tickets: five distinct numbers 1..35 a line, in any order, separated by
// commas or semicolons (either one anywhere on the line makes it the separator) or else by
// blanks and tabs, possibly in double quotes; a byte order mark, empty
// lines and a first line with letters (a header) are skipped, as the import reader does.
// Every wrong line is reported with its number; nothing is kept from a file with errors.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quintalis {

struct TicketLines {
  std::vector<std::array<int, 5>> tickets;  // ascending numbers, in the order of the file
  std::vector<std::string> errors;          // "FILE:LINE: what is wrong"
};

// `fileName` only names the file in errors.
TicketLines ParseTicketText(std::string_view text, const std::string& fileName);
// A regular file of at most 16 MB; one that cannot be read gives a single error.
TicketLines ReadTicketFile(const std::string& path);

}  // namespace quintalis
