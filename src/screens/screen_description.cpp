#include "screens/screen_description.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "history/schedule.h"
#include "screens/check_figures.h"
#include "history/windows.h"
#include "screens/conjunction_analyzer.h"
#include "screens/frequency_analyzer.h"
#include "screens/frequency_chart.h"
#include "screens/overdue_chart.h"
#include "screens/regression_analyzer.h"
#include "screens/skipping_habit.h"
#include "screens/trend_graph.h"

namespace quintalis {

namespace {

constexpr double kRatingPitch = 33;  // pixels of a bar per rating unit of the 'OVERDUE' axis

bool IsWindowChoice(int choice) {
  return choice >= 1 && choice <= 5;
}

bool IsNumber(int n) {
  return n >= kLowestNumber && n <= kHighestNumber;
}

// A text of the screens with the blanks that place it in its cells taken off.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// "Monday February  7, 1997" as it reads: the blanks that align the day taken off.
std::string DateOf(const AppState& s, int archiveIndex) {
  std::string text = SelectedDateText(s.history.DateOfDraw(archiveIndex));
  for (auto at = text.find("  "); at != std::string::npos; at = text.find("  ", at))
    text.erase(at, 1);
  return text;
}

std::string Decimal(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// "1: 28, 2: 23, ..., 35: 31", leaving out `leftOut`.
std::string CountList(const NumberCounts& counts, int leftOut = 0) {
  std::string list;
  for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
    if (n == leftOut) continue;
    if (!list.empty()) list += ", ";
    list += std::to_string(n) + ": " + std::to_string(counts[n]);
  }
  return list;
}

std::string Extremes(const NumberCounts& counts, int leftOut = 0) {
  const CountExtremes e = ExtremesOf(counts, leftOut);
  return "Most " + std::to_string(e.max) + ", least " + std::to_string(e.min) + ".";
}

std::string Numbers(const NumberSet& numbers) {
  std::string list;
  for (Number n : numbers) {
    if (n == 0) continue;
    if (!list.empty()) list += ", ";
    list += std::to_string(n);
  }
  return list.empty() ? "none" : list;
}

std::string FrequencyAnalyzer(const AppState& s) {
  if (!IsWindowChoice(s.WindowChoice)) return "";
  const FrequencyFigures f = ComputeFrequencyFigures(s.history, s.WindowChoice);
  return "How often each number was drawn in the last " +
         std::to_string(WindowLength[s.WindowChoice]) + " draws: " + CountList(f.counts) + ". " +
         Extremes(f.counts);
}

std::string RegressionAnalyzer(const AppState& s) {
  if (!IsNumber(s.TestedNumber)) return "";
  const RegressionFigures f = ComputeRegressionFigures(s.history, s.TestedNumber);
  std::string text = "Whether number " + std::to_string(s.TestedNumber) +
                     " is drawn more or less often, by least-squares regression.";
  for (int w = 1; w <= 5; ++w) {
    const RegressionRow& row = f.rows[w];
    text += " Last " + std::to_string(WindowLength[w]) + " draws: factor " +
            Trimmed(row.factorText) + ", correlation " +
            (row.correlation ? Trimmed(row.correlationText) : std::string("none")) +
            ", drawn in " + Trimmed(row.frequencyText) + " of them.";
  }
  return text;
}

std::string ConjunctionAnalyzer(const AppState& s) {
  if (!IsWindowChoice(s.WindowChoice) || !IsNumber(s.TestedNumber)) return "";
  const ConjunctionFigures f = ComputeConjunctionFigures(s.history, s.WindowChoice, s.TestedNumber);
  const std::string n = std::to_string(s.TestedNumber);
  return "How often every other number was drawn together with number " + n + " in the last " +
         std::to_string(WindowLength[s.WindowChoice]) + " draws, " + std::to_string(f.drawn) +
         " of which hold " + n + ": " + CountList(f.counts, s.TestedNumber) + ". " +
         Extremes(f.counts, s.TestedNumber);
}

std::string OverdueChart(const AppState& s) {
  const OverdueFigures f = ComputeOverdueFigures(s.history);
  std::string list;
  for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
    if (!list.empty()) list += ", ";
    list += std::to_string(n) + ": " + Decimal(f.barHeights[n] / kRatingPitch, 1);
  }
  return "Every number rated from 0, hot, to 10, cold, by a weighted drawing rate: " + list + ".";
}

std::string Patterns(const AppState& s) {
  if (!IsNumber(s.TestedNumber)) return "";
  int drawn = 0, latest = 0;
  for (int row = 1; row <= kRingSlots; ++row)
    if (s.history.RecentRow(row).Contains(s.TestedNumber)) {
      ++drawn;
      latest = row;
    }
  std::string text = "Where each number fell in the last " + std::to_string(kRingSlots) +
                     " draws, as a picture of marks. Number " + std::to_string(s.TestedNumber) +
                     " is marked: drawn " + std::to_string(drawn) + " times";
  if (latest > 0) {
    const int ago = kRingSlots - latest;
    text += ago == 0 ? ", in the latest draw" : ", last " + std::to_string(ago) + " draws ago";
  }
  return text + ".";
}

std::string SkippingHabit(const AppState& s) {
  if (!IsNumber(s.TestedNumber) || s.WindowChoice < 1 || s.WindowChoice > 6) return "";
  const GapCounts gaps = CountGaps(s.history, s.TestedNumber, s.WindowChoice);
  std::string list;
  for (int gap = 0; gap < kGapCounters; ++gap) {
    if (gaps[gap] == 0) continue;
    if (!list.empty()) list += ", ";
    list += std::to_string(gap) + (gap == kGapCounters - 1 ? " or more" : "") + ": " +
            std::to_string(gaps[gap]) + (gaps[gap] == 1 ? " time" : " times");
  }
  return "How many draws number " + std::to_string(s.TestedNumber) +
         " skipped between its drawings, " + Trimmed(SkippingCaption(s.WindowChoice)) +
         ". Draws skipped: " + (list.empty() ? "none" : list) + ".";
}

std::string RandomGenerator(const AppState& s) {
  NumberSet sorted = s.RandomSet;
  std::sort(sorted.begin(), sorted.end());
  return "Five random numbers: " + Numbers(sorted) + ".";
}

std::string DateSelection(const AppState& s, bool entry) {
  if (entry) {
    if (s.RecentSlot < 1 || s.RecentSlot > kRecentRows) return "";
    const int index = s.history.ArchiveIndexOfRow(s.RecentSlot);
    return "Choose the draw to enter or change. Chosen: " +
           (index >= 0 ? DateOf(s, index) + ", numbers " : std::string("numbers ")) +
           Numbers(s.history.RecentRow(s.RecentSlot).numbers) + ".";
  }
  if (s.SelectedDraw < 0 || s.SelectedDraw >= s.history.TotalDraws()) return "";
  return "Choose a draw by its date. Chosen: draw " + std::to_string(s.SelectedDraw + 1) + " of " +
         std::to_string(s.history.TotalDraws()) + ", " + DateOf(s, s.SelectedDraw) + ", numbers " +
         Numbers(s.history.ArchiveDraw(s.SelectedDraw).numbers) + ".";
}

std::string FrequencyChart(const AppState& s) {
  if (s.SelectedDraw < 0 || s.SelectedDraw >= s.history.TotalDraws()) return "";
  const NumberCounts counts = CountDrawings(s.history.DrawArchive(), s.SelectedDraw);
  return "How often each number was drawn from the first draw up to " + DateOf(s, s.SelectedDraw) +
         ": " + CountList(counts) + ". " + Extremes(counts);
}

std::string TrendGraph(const AppState& s) {
  if (!IsNumber(s.TestedNumber) || s.SelectedDraw < 0 ||
      s.SelectedDraw >= s.history.TotalDraws())
    return "";
  const int count = TrendDrawCount(s.history.TotalDraws(), s.ArchiveExtent, s.SelectedDraw);
  int drawn = 0;
  for (int i = s.SelectedDraw; i < s.SelectedDraw + count; ++i)
    if (s.history.ArchiveDraw(i).Contains(s.TestedNumber)) ++drawn;
  return "How the drawing frequency of number " + std::to_string(s.TestedNumber) +
         " developed over " + std::to_string(count) + " draws from " + DateOf(s, s.SelectedDraw) +
         ": drawn " + std::to_string(drawn) + " times.";
}

std::string EnterNewData(const AppState& s) {
  const int index = s.history.ArchiveIndexOfRow(s.RecentSlot);
  return "Enter the numbers of the draw" + (index >= 0 ? " of " + DateOf(s, index) : std::string()) +
         " by clicking them on the grid. Chosen: " + Numbers(s.EntrySelection) + ".";
}

// The set and, over all draws, how many matched at each level the screen shows.
std::string CheckNumbers(const AppState& s) {
  const CheckFigures f = CheckSet(s.history, s.CheckSelection, kListedHits);
  if (f.set.empty()) return "Pick up to five numbers on the grid to see how they would have done.";
  std::string text = "How the numbers ";
  for (std::size_t i = 0; i < f.set.size(); ++i)
    text += (i == 0 ? "" : ", ") + std::to_string(f.set[i]);
  const CheckWindow& all = f.windows[0];
  text += " would have done against all " + std::to_string(all.draws) + " draws:";
  const std::vector<int> levels = ShownLevels(static_cast<int>(f.set.size()));
  for (std::size_t i = 0; i < levels.size(); ++i)
    text += (i == 0 ? " " : ", ") + std::to_string(levels[i]) + " matched " +
            std::to_string(all.matched[levels[i]]) + " times, chance " +
            Decimal(all.expected[levels[i]], 2);
  return text + ".";
}

}  // namespace

std::string DescribeScreen(Screen code, const AppState& s) {
  switch (code) {
    case Screen::MainMenu:
      return "The main menu: the game's emblem and a button for each of the ten screens.";
    case Screen::FrequencyAnalyzer: return FrequencyAnalyzer(s);
    case Screen::RegressionAnalyzer: return RegressionAnalyzer(s);
    case Screen::ConjunctionAnalyzer: return ConjunctionAnalyzer(s);
    case Screen::OverdueChart: return OverdueChart(s);
    case Screen::Patterns: return Patterns(s);
    case Screen::SkippingHabit: return SkippingHabit(s);
    case Screen::RandomGenerator: return RandomGenerator(s);
    case Screen::FrequencyChartDate:
    case Screen::TrendGraphDate: return DateSelection(s, false);
    case Screen::EntryDate: return DateSelection(s, true);
    case Screen::FrequencyChart: return FrequencyChart(s);
    case Screen::TrendGraph: return TrendGraph(s);
    case Screen::EnterNewData: return EnterNewData(s);
    case Screen::CheckNumbers: return CheckNumbers(s);
  }
  return "";
}

}  // namespace quintalis
