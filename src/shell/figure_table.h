// A window's figures as a table of texts: a header and one row a figure, and its CSV form.
// Each screen fills its table from the same pure functions its paint draws from; this file
// only holds and writes tables.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quintalis {

struct FigureTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

// Comma-separated, a line a row after the header, lines ending in "\n". A cell holding a
// comma, a quote or a line break, or with a blank at either end, is quoted, its quotes doubled.
void WriteFigureCsv(const FigureTable& table, std::ostream& out);
std::string FigureCsvText(const FigureTable& table);

}  // namespace quintalis
