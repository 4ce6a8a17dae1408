/*
 * Builds the phrases for dates, counts and numbers that screen descriptions share. Each function
 * makes a new string from its arguments and keeps no state.
 */
#include "screens/description_text.h"

#include <cstdio>

#include "history/schedule.h"

namespace quintalis {

bool IsRecentWindowChoice(int choice) {
  return choice >= 1 && choice <= 5;
}

bool IsTestableNumber(int n) {
  return n >= kLowestNumber && n <= kHighestNumber;
}

std::string SpokenDate(const DrawHistory& history, int archiveIndex) {
  std::string text = SelectedDateText(history.DateOfDraw(archiveIndex));
  // The search resumes where the blank was erased, so three blanks in a row shrink to one.
  for (auto at = text.find("  "); at != std::string::npos; at = text.find("  ", at))
    text.erase(at, 1);
  return text;
}

std::string DecimalText(double value, int decimals) {
  // snprintf cuts a longer text at 31 characters rather than overrunning the buffer.
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string CountListText(const NumberCounts& counts, int leftOut) {
  std::string list;
  for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
    // The default leftOut of 0 is below the lowest number, so it skips nothing.
    if (n == leftOut) continue;
    if (!list.empty()) list += ", ";
    list += std::to_string(n) + ": " + std::to_string(counts[n]);
  }
  return list;
}

std::string ExtremesText(const NumberCounts& counts, int leftOut) {
  const CountExtremes e = ExtremesOf(counts, leftOut);
  return "Most " + std::to_string(e.max) + ", least " + std::to_string(e.min) + ".";
}

std::string NumberListText(const NumberSet& numbers) {
  std::string list;
  for (Number n : numbers) {
    if (n == 0) continue;
    if (!list.empty()) list += ", ";
    list += std::to_string(n);
  }
  return list.empty() ? "none" : list;
}

}  // namespace quintalis
