/*
 * Gathers the faults found in a results file and turns them into a short list of problems to show.
 * Add folds a fault into the entry with the same kind and detail and grows that entry's line
 * ranges; Problems later sorts the entries, writes their lines through RangesText and appends the
 * advice of MendText. Ranges grow only at their end, so lines must be noted in rising order to be
 * listed in full. Problems leaves the log unchanged and can be called again after more faults.
 */
#include "store/import_faults.h"

#include <algorithm>

namespace quintalis {

namespace {

constexpr size_t kListedRanges = 6;
constexpr size_t kListedKinds = 20;  // a screenful with the report around it

// What to change, for each kind of fault.
std::string_view MendText(FaultKind kind) {
  switch (kind) {
    case FaultKind::Layout:
    case FaultKind::OpenDateOrder:
    case FaultKind::Unclosed:
      // Empty advice makes Problems end the text with the message itself.
      return "";
    case FaultKind::NoDate:
    case FaultKind::DateForm:
    case FaultKind::TwoDigitYear:
    case FaultKind::NoSuchDate:
      return "write dates such as 1997-02-17, 2/17/1997, 17.2.1997, 17-Feb-1997 or February 17, "
             "1997, with four-digit years";
    case FaultKind::DateOrder:
      return "write every date of the file day first or every date month first";
    case FaultKind::NotADrawDate:
      return "each draw must have the date of a draw of the schedule";
    case FaultKind::NotANumber:
    case FaultKind::NumberCount:
    case FaultKind::NumberRange:
    case FaultKind::NumberTwice:
      return "the numbers of a draw must be five distinct numbers from 1 to 35";
    case FaultKind::Index:
      return "the store's form numbers its draws from 0 in the order of their dates, as "
             "--dump-history writes them";
    case FaultKind::SecondDraw:
      return "keep one line for each date";
  }
  return "";
}

// Faults whose message is the same on every line they hit.
bool SameOnEveryLine(FaultKind kind) {
  // The count of numbers is the detail Add compares, so lines with four numbers and lines with six
  // have separate entries, each with one message that fits all its lines.
  return kind == FaultKind::NoDate || kind == FaultKind::NumberCount;
}

std::string RangesText(const std::vector<std::pair<int, int>>& ranges, std::int64_t lines,
                       std::int64_t listed) {
  // Two lines next to each other are listed as two; longer runs as "2 to 5001".
  std::vector<std::string> entries;
  for (const auto& [first, last] : ranges) {
    if (last > first + 1) {
      entries.push_back(std::to_string(first) + " to " + std::to_string(last));
    } else {
      entries.push_back(std::to_string(first));
      if (last > first) entries.push_back(std::to_string(last));
    }
  }
  std::string text = "lines ";
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) text += i + 1 == entries.size() && listed == lines ? " and " : ", ";
    text += entries[i];
  }
  if (listed < lines) text += " and " + std::to_string(lines - listed) + " more";
  return text;
}

}  // namespace

void FaultLog::Add(FaultKind kind, int detail, int line,
                   const std::function<std::string()>& message) {
  auto it = std::find_if(kinds_.begin(), kinds_.end(),
                         [&](const Kind& k) { return k.kind == kind && k.detail == detail; });
  if (it == kinds_.end()) {
    kinds_.push_back({kind, detail, message(), {}, 0});
    // The push_back may have moved the entries, so the iterator is taken afresh.
    it = kinds_.end() - 1;
  }
  ++it->lines;
  if (line <= 0) return;
  if (!it->ranges.empty() && it->ranges.back().last + 1 == line) {
    it->ranges.back().last = line;
  } else if (it->ranges.empty() || it->ranges.back().last < line) {
    if (it->ranges.size() < kListedRanges + 1) it->ranges.push_back({line, line});
  }
}

std::vector<StoreProblem> FaultLog::Problems(const std::string& fileName) const {
  std::vector<const Kind*> order;
  for (const Kind& kind : kinds_) order.push_back(&kind);
  auto firstLine = [](const Kind* k) { return k->ranges.empty() ? 0 : k->ranges.front().first; };
  // The stable sort keeps kinds with the same first line in the order they were noted.
  std::stable_sort(order.begin(), order.end(),
                   [&](const Kind* a, const Kind* b) { return firstLine(a) < firstLine(b); });
  std::vector<StoreProblem> problems;
  for (const Kind* k : order) {
    if (problems.size() == kListedKinds) {
      // With 23 entries, 20 are written and this closing one says "and 3 more kinds of fault".
      problems.push_back(
          {fileName, 0,
           "and " + std::to_string(kinds_.size() - kListedKinds) + " more kinds of fault"});
      break;
    }
    const std::string_view mend = MendText(k->kind);
    std::string what = k->message;
    int line = firstLine(k);
    // Several lines go into the text, so the problem's own line becomes 0; a fault of one line
    // keeps its number there.
    if (k->lines > 1 && !k->ranges.empty()) {
      // The ranges past the listed ones only count.
      std::vector<std::pair<int, int>> listed;
      std::int64_t listedLines = 0;
      for (size_t i = 0; i < k->ranges.size() && i < kListedRanges; ++i) {
        listed.emplace_back(k->ranges[i].first, k->ranges[i].last);
        listedLines += k->ranges[i].last - k->ranges[i].first + 1;
      }
      what = RangesText(listed, k->lines, listedLines) + ": " + what;
      if (!SameOnEveryLine(k->kind)) what += " (line " + std::to_string(line) + ") and the like";
      line = 0;
    }
    if (!mend.empty()) what += "; " + std::string(mend);
    problems.push_back({fileName, line, std::move(what)});
  }
  return problems;
}

}  // namespace quintalis
