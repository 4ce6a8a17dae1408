/*
 * Measures a ticket's shape, compares each measure with the limits that are set, and thins a wheel
 * to the tickets that pass. ParseFilters fills the limits from text, PassesFilters applies them to
 * one ticket, and FilterWheel applies them to a whole wheel before CheckWheel counts what the kept
 * tickets still meet. A limit that is not set refuses no ticket.
 */
#include "wheels/ticket_filters.h"

#include <algorithm>
#include <charconv>

namespace quintalis {

namespace {
bool Within(int value, const std::optional<Range>& range) {
  return !range || (value >= range->low && value <= range->high);
}

// Needs ascending numbers, since only neighbours in the array are compared: 3 4 5 9 10 has runs of
// 3 and 2 and gives 3. A ticket without neighbours gives 1.
int LongestRun(const Ticket& t) {
  int longest = 1, run = 1;
  for (std::size_t i = 1; i < t.size(); ++i) {
    run = t[i] == t[i - 1] + 1 ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  return longest;
}

int MostInOneDecade(const Ticket& t) {
  // The tens digit is the index, so four counters hold numbers up to 39.
  int counts[4] = {};
  for (int n : t) ++counts[n / 10];
  return *std::max_element(std::begin(counts), std::end(counts));
}

std::string RangeText(const Range& r) {
  return r.low == r.high ? std::to_string(r.low)
                         : std::to_string(r.low) + "-" + std::to_string(r.high);
}

// The whole text must be one number: an empty text, "2x" or " 2" fails.
bool ReadInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// "60-120" or "2".
bool ReadRange(std::string_view text, Range& range) {
  // The first dash splits the text, so "-5" has an empty low end and is refused.
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) {
    if (!ReadInt(text, range.low)) return false;
    range.high = range.low;
  } else if (!ReadInt(text.substr(0, dash), range.low) ||
             !ReadInt(text.substr(dash + 1), range.high)) {
    return false;
  }
  return range.low <= range.high;
}
}  // namespace

bool PassesFilters(const Ticket& t, const TicketFilters& f) {
  int sum = 0, odd = 0, low = 0;
  for (int n : t) {
    sum += n;
    odd += n % 2;
    low += n <= kHighestLowNumber;
  }
  return Within(sum, f.sum) && Within(odd, f.odd) && Within(low, f.low) &&
         (!f.maxConsecutive || LongestRun(t) <= *f.maxConsecutive) &&
         (!f.maxPerDecade || MostInOneDecade(t) <= *f.maxPerDecade);
}

std::string FiltersText(const TicketFilters& f) {
  std::vector<std::string> parts;
  if (f.sum) parts.push_back("sum " + RangeText(*f.sum));
  if (f.odd) parts.push_back("odd " + RangeText(*f.odd));
  if (f.low) parts.push_back("low " + RangeText(*f.low));
  if (f.maxConsecutive)
    parts.push_back("at most " + std::to_string(*f.maxConsecutive) + " consecutive");
  if (f.maxPerDecade) parts.push_back("at most " + std::to_string(*f.maxPerDecade) + " a decade");
  if (parts.empty()) return "no filter";
  std::string text = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) text += ", " + parts[i];
  return text;
}

// Parts are stored in `f` as they are read: a repeated name keeps its last value, an empty text
// changes nothing, and after an error the parts before the bad one stay set.
std::optional<std::string> ParseFilters(std::string_view text, TicketFilters& f) {
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const std::size_t eq = part.find('=');
    const std::string_view name = part.substr(0, eq);
    // Without '=' the name is the whole part and the value is empty, which neither reader accepts.
    const std::string_view value = eq == std::string_view::npos ? "" : part.substr(eq + 1);
    Range range;
    int most = 0;
    // "odd=2" is stored as 2-2; "consecutive=0" is refused, as every ticket has a run of at least
    // 1.
    if ((name == "sum" || name == "odd" || name == "low") && ReadRange(value, range)) {
      (name == "sum" ? f.sum : name == "odd" ? f.odd : f.low) = range;
    } else if ((name == "consecutive" || name == "decade") && ReadInt(value, most) && most >= 1) {
      (name == "consecutive" ? f.maxConsecutive : f.maxPerDecade) = most;
    } else {
      return "bad filter '" + std::string(part) +
             "' (sum=A-B, odd=A-B, low=A-B, consecutive=N, decade=N)";
    }
  }
  return std::nullopt;
}

FilteredWheel FilterWheel(const std::vector<int>& numbers, const std::vector<Ticket>& tickets,
                          Guarantee guarantee, const TicketFilters& filters) {
  FilteredWheel result;
  for (const Ticket& t : tickets) {
    if (PassesFilters(t, filters))
      result.kept.push_back(t);
    else
      ++result.dropped;
  }
  // Checked against all the picked numbers, even ones no kept ticket holds; with no ticket kept,
  // every M-subset is unmet.
  result.check = CheckWheel(numbers, result.kept, guarantee);
  return result;
}

}  // namespace quintalis
