/*
 * Turns typed text into a checked set of numbers, and a set's finished figures into a table of
 * plain text. ReadNumberSet splits the text and stops at the first fault with a message that
 * quotes it. CheckTableText builds each row by handing TableRow a small function that formats one
 * window's cell, so headings, counts and chances share the same columns. Nothing is computed about
 * the draws here, and no state is kept between calls.
 */
#include "app/startup/check_text.h"

#include <algorithm>
#include <charconv>

#include "draw/number_text.h"
#include "history/schedule.h"
#include "store/input_file.h"

namespace quintalis {

namespace {
constexpr int kLabelWidth = 10, kColumnWidth = 8;

// Neighbouring separators give empty pieces, which are skipped: "3, 8" yields "3" and "8". The
// views point into `text`, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find_first_of(" ,\t", start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

std::string LevelLabel(int level) {
  return "Match " + std::to_string(level);
}

std::string DateText(const DrawHistory& history, int index) {
  return index == kNoDraw ? "never" : SelectedDateText(history.DateOfDraw(index));
}

// One row of the count table: the label, then one right-aligned column per window.
template <typename Cell>
std::string TableRow(const std::string& label, const CheckFigures& f, Cell cell) {
  // `cell` gets the window and its index, because the heading row needs only the index and the
  // figure rows only the window.
  std::string row = PadRight(label, kLabelWidth);
  for (int w = 0; w < kCheckWindows; ++w) row += cell(f.windows[w], w);
  return row + "\n";
}

// The numbers of a draw, the matched ones in brackets: "  [1]  20  [21]", digits aligned.
std::string DrawNumbersText(const Draw& draw, const std::vector<int>& set) {
  std::string text;
  for (Number n : draw.numbers) {
    const bool matched = std::find(set.begin(), set.end(), n) != set.end();
    const std::string number = std::to_string(n);
    // Both forms take five characters, for 7 "  [7]" and "   7 ", so the digits stay in line.
    text += matched ? std::string(4 - number.size() - 1, ' ') + "[" + number + "]"
                    : IntText(n, 4) + " ";
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
}
}  // namespace

std::optional<std::string> ReadNumberSet(std::string_view text, std::vector<Number>& set) {
  set.clear();
  const std::vector<std::string_view> words = Words(text);
  if (words.empty()) return "no numbers in " + QuotedField(text);
  if (words.size() > static_cast<size_t>(kNumbersPerDraw))
    return "more than five numbers in " + QuotedField(text);
  for (std::string_view word : words) {
    int n = 0;
    // The number must use up the word, so "12x" and "3.5" fail, as does "+3", since from_chars
    // takes no plus sign.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (error != std::errc() || end != word.data() + word.size() || n < kLowestNumber ||
        n > kHighestNumber)
      return QuotedField(word) + " is not a number from 1 to 35 (in " + QuotedField(text) + ")";
    if (std::find(set.begin(), set.end(), n) != set.end())
      return std::to_string(n) + " is given twice in " + QuotedField(text);
    // After an error the set still holds the numbers read before it, so callers should use it only
    // on nullopt.
    set.push_back(static_cast<Number>(n));
  }
  return std::nullopt;
}

std::string CheckTableText(const DrawHistory& history, const CheckFigures& f) {
  std::string text = "Numbers: " + PickedSetText(f.set) + "\n";
  text += TableRow("Window", f, [](const CheckWindow&, int w) {
    // The padding is an unsigned difference, so a heading must not be longer than kColumnWidth.
    return std::string(kColumnWidth - std::string_view(kCheckWindowHeadings[w]).size(), ' ') +
           kCheckWindowHeadings[w];
  });
  text += TableRow("Draws", f,
                   [](const CheckWindow& w, int) { return IntText(w.draws, kColumnWidth); });
  // The rows depend on the size of the set, and the same levels are used again for the last
  // matches below.
  const std::vector<int> levels = ShownLevels(static_cast<int>(f.set.size()));
  for (int level : levels) {
    text += TableRow(LevelLabel(level), f, [level](const CheckWindow& w, int) {
      return IntText(w.matched[level], kColumnWidth);
    });
    text += TableRow("  chance", f, [level](const CheckWindow& w, int) {
      return FixedText(w.expected[level], 2, kColumnWidth);
    });
  }
  text += "Last draw that matched:\n";
  for (int level : levels)
    text += "  " + PadRight(LevelLabel(level), kLabelWidth) +
            DateText(history, f.lastMatch[level]) + "\n";
  text += "Latest draws with 3 or more matches:";
  text += f.latestHits.empty() ? " none\n" : "\n";
  for (int index : f.latestHits)
    text += "  " + PadRight(DateText(history, index), kHitDateWidth) +
            DrawNumbersText(history.ArchiveDraw(index), f.set) + "\n";
  return text;
}

}  // namespace quintalis
