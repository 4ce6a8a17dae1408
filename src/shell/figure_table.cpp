/*
 * Writes a figure table as CSV, header first; FigureCsvText collects in memory what WriteFigureCsv
 * sends to a stream.
 */
#include "shell/figure_table.h"

#include <ostream>
#include <sstream>

namespace quintalis {

namespace {

std::string CsvCell(const std::string& cell) {
  const bool quoted = cell.find_first_of(",\"\n\r") != std::string::npos ||
                      (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
  if (!quoted) return cell;
  std::string text = "\"";
  // The cell a"b comes out as "a""b", outer quotes included.
  for (char c : cell) text += c == '"' ? std::string("\"\"") : std::string(1, c);
  return text + "\"";
}

void WriteRow(const std::vector<std::string>& row, std::ostream& out) {
  // The comma goes before each cell but the first, so an empty row gives just a line end.
  for (size_t i = 0; i < row.size(); ++i) out << (i ? "," : "") << CsvCell(row[i]);
  out << '\n';
}

}  // namespace

void WriteFigureCsv(const FigureTable& table, std::ostream& out) {
  WriteRow(table.header, out);
  for (const auto& row : table.rows) WriteRow(row, out);
}

std::string FigureCsvText(const FigureTable& table) {
  std::ostringstream out;
  WriteFigureCsv(table, out);
  return out.str();
}

}  // namespace quintalis
