/*
 * Formats draws, dates and window choices as the text cells and headers of figure tables. The
 * functions are independent of each other and keep no state.
 */
#include "screens/figure_cells.h"

#include "history/schedule.h"
#include "history/windows.h"

namespace quintalis {

std::string DrawDateCell(const DrawHistory& history, int drawIndex) {
  return IsoDateText(history.DateOfDraw(drawIndex));
}

std::vector<std::string> NumberCells(const Draw& draw) {
  std::vector<std::string> cells;
  for (Number n : draw.numbers) cells.push_back(std::to_string(n));
  return cells;
}

std::string TrimmedCell(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  // Blank or empty text has to leave here, as the length below needs a first non-blank character.
  // For "  8 " both searches give 2, so one character is kept.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> NumberHeader() {
  std::vector<std::string> header;
  for (int j = 1; j <= kNumbersPerDraw; ++j) header.push_back("n" + std::to_string(j));
  return header;
}

std::string WindowPhrase(int windowChoice) {
  // The bounds are checked before WindowLength is indexed, so choice 0 gets the whole-history
  // phrase.
  if (windowChoice >= 1 && windowChoice < static_cast<int>(WindowLength.size()))
    return "in the last " + std::to_string(WindowLength[windowChoice]) + " draws";
  return "since the first draw";
}

}  // namespace quintalis
