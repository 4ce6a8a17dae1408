/*
 * Converts between typed number lists and numbers or tickets: the reader stops at the first bad
 * word, and the writer accepts its tickets unchecked.
 */
#include "wheels/wheel_text.h"

#include <algorithm>
#include <charconv>

#include "history/draw.h"

namespace quintalis {

std::optional<std::string> ReadNumberList(std::string_view text, std::vector<int>& numbers) {
  numbers.clear();
  std::size_t at = 0;
  while (at < text.size()) {
    // No separator left gives npos, cut to the text's size; at then becomes size + 1 and the loop
    // ends.
    const std::size_t end = std::min(text.find_first_of(" ,\t", at), text.size());
    const std::string_view word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    int n = 0;
    const auto [last, error] = std::from_chars(word.data(), word.data() + word.size(), n);
    // from_chars stops after the 2 of "2x" without an error, so last must also reach the word's
    // end.
    if (error != std::errc() || last != word.data() + word.size() || n < kLowestNumber ||
        n > kHighestNumber)
      return "'" + std::string(word) + "' is not a number from 1 to 35";
    if (std::find(numbers.begin(), numbers.end(), n) != numbers.end())
      return std::to_string(n) + " is given twice";
    numbers.push_back(n);
  }
  return std::nullopt;
}

std::string TicketLinesText(const std::vector<Ticket>& tickets) {
  std::string text;
  for (const Ticket& t : tickets) {
    for (std::size_t i = 0; i < t.size(); ++i) text += (i ? " " : "") + std::to_string(t[i]);
    text += "\n";
  }
  return text;
}

}  // namespace quintalis
