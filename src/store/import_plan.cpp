/*
 * Sorts the draws read from a file into those that continue the held history, those it already has
 * and those that contradict it, then puts the outcome into words or carries it out. PlanImport
 * picks the way of placing from the stored draws: a single draw with a date of its own sends the
 * whole file through PlanByDate, otherwise the schedule's indexes decide and FindGap looks for a
 * hole. ApplyImport writes the plan into a history, which must be the one it was planned against,
 * since the plan's indexes point into it. PlanNewHistory ignores the held draws and numbers the
 * file's draws from 0.
 */
#include "store/import_plan.h"

#include <algorithm>

#include "history/draw_calendar.h"
#include "history/draw_history.h"

namespace quintalis {

namespace {

// The report lists this many differing draws in full and gives the rest as a count.
constexpr size_t kListedDiffering = 20;

// Only a count of exactly 1 takes the singular, so zero reads "0 draws".
std::string Counted(size_t count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The text is empty just before the first number, which is how the separating blank is left out
// there: "3 8 15 16 35".
std::string NumbersText(const Draw& draw) {
  std::string text;
  for (Number n : draw.numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

// Plan texts name a draw by its index and the built-in schedule's date of it, or, for a
// history of its own dates, by the date the plan gives it.
struct DateNamer {
  // Borrowed, not owned: the vector must outlive the namer. Null means the dates of the built-in
  // schedule.
  const std::vector<Draw>* stored = nullptr;  // the history of its own dates, if any

  // With a stored history the index must lie inside it, as it is not checked. A draw still to be
  // added therefore cannot be named this way.
  CalendarDate Of(int index) const {
    if (!stored) return CalendarDateOfDraw(index);
    return CalendarDateOf(DayOfDrawAt((*stored)[index], index));
  }
};

std::string DrawWithDate(const DateNamer& dates, int index) {
  return "draw " + std::to_string(index) + " (" + LongDateText(dates.Of(index)) + ")";
}

// Both ends belong to the range: 7 and 9 give "draws 7 to 9", while 7 and 7 give the shorter form
// for one draw.
std::string RangeText(const DateNamer& dates, int first, int last) {
  if (first == last) return DrawWithDate(dates, first);
  return "draws " + std::to_string(first) + " to " + std::to_string(last) + " (" +
         LongDateText(dates.Of(first)) + " to " + LongDateText(dates.Of(last)) + ")";
}

// A draw of the file as the report names it: by its own date when placed by date.
std::string ImportedWithDate(const ImportPlan& plan, const ImportedDraw& draw) {
  const CalendarDate date = plan.byDate ? draw.date : CalendarDateOfDraw(draw.index);
  return "draw " + std::to_string(draw.index) + " (" + LongDateText(date) + ")";
}

// Needs a non-empty `added` in index order, because the first and last elements stand for the
// whole range. By date, the days come from the draws themselves, which are not in the stored
// history yet.
std::string AddedRangeText(const ImportPlan& plan) {
  const ImportedDraw& first = plan.added.front();
  const ImportedDraw& last = plan.added.back();
  if (plan.added.size() == 1) return ImportedWithDate(plan, first);
  const DateNamer schedule;
  const CalendarDate from = plan.byDate ? first.date : schedule.Of(first.index);
  const CalendarDate to = plan.byDate ? last.date : schedule.Of(last.index);
  return "draws " + std::to_string(first.index) + " to " + std::to_string(last.index) + " (" +
         LongDateText(from) + " to " + LongDateText(to) + ")";
}

// Leaves out ownDay, which the reader does not fill in for a draw of the file, so comparing it
// would say nothing about the numbers.
bool SameNumbers(const Draw& a, const Draw& b) {
  return a.numbers == b.numbers;
}

// The usual number of days between two draws: the middle of the last pauses.
DayNumber UsualSpacing(const std::vector<DayNumber>& days) {
  // Looking back from the latest draw lets the recent rhythm decide when a game has changed its
  // draw days. `days` must not be empty, or size() - 1 wraps around; PlanImport plans by date only
  // for a history with draws.
  constexpr std::size_t kPausesLooked = 100;
  std::vector<DayNumber> pauses;
  for (std::size_t i = days.size() - 1; i > 0 && pauses.size() < kPausesLooked; --i)
    pauses.push_back(days[i] - days[i - 1]);
  if (pauses.empty()) return 7;  // a single draw: a week is a game's usual longest pause
  // The middle value is not moved by a few long breaks, as an average would be. With an even count
  // it is the upper of the two: pauses 3, 4, 3 and 7 give 4.
  std::nth_element(pauses.begin(), pauses.begin() + pauses.size() / 2, pauses.end());
  return pauses[pauses.size() / 2];
}

constexpr int kLongPauseFactor = 3;  // a pause this many times the usual one is told

// Needs a non-empty history in ascending date order. Draws on a stored date are settled at once;
// those after the last one wait in `later`, as their indexes depend on all of them being in date
// order.
void PlanByDate(const std::vector<Draw>& stored, const ImportFile& file, ImportPlan& plan) {
  plan.byDate = true;
  plan.errors = file.DatedErrors();
  plan.drawsInFile = static_cast<int>(file.Dated().size());
  // One day for each stored draw, so a position here is also a draw index. The binary search below
  // relies on the days ascending.
  std::vector<DayNumber> days;
  days.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i)
    days.push_back(DayOfDrawAt(stored[i], static_cast<int>(i)));
  std::vector<ImportedDraw> later;
  std::vector<StoreProblem> placementErrors;
  for (const ImportedDraw& draw : file.Dated()) {
    const DayNumber day = DayNumberOf(draw.date);
    // Finds the first stored day not before this one. With stored days 10, 17 and 24, day 17 hits
    // draw 1 and is compared, day 20 stops at draw 2 without matching and is an error, and day 30
    // reaches the end and is a new draw.
    const auto at = std::lower_bound(days.begin(), days.end(), day);
    const int index = static_cast<int>(at - days.begin());
    std::string error;
    if (at == days.end()) {
      later.push_back(draw);
    } else if (*at == day) {
      ImportedDraw placed = draw;
      placed.index = index;
      // A wrong stated index is an error before the numbers are looked at, so such a draw counts
      // neither as equal nor as differing.
      if (draw.statedIndex && *draw.statedIndex != index)
        error = "index " + std::to_string(*draw.statedIndex) + " does not match the date " +
                IsoDateText(draw.date) + ", which is the date of draw " + std::to_string(index);
      else if (SameNumbers(stored[index], draw.draw))
        ++plan.equal;
      else
        plan.differing.push_back({placed, stored[index]});
    } else {
      // The namer takes the stored dates because this history does not follow the schedule. Index
      // 0 means there is no earlier draw to name.
      const DateNamer named{&stored};
      error = "date " + IsoDateText(draw.date) + " (" + LongDateText(draw.date) + ") lies " +
              (index == 0 ? "before the first stored draw, " + DrawWithDate(named, 0)
                          : "between the stored " + DrawWithDate(named, index - 1) + " and " +
                                DrawWithDate(named, index)) +
              ": new draws must come after the latest, " +
              DrawWithDate(named, static_cast<int>(stored.size()) - 1);
    }
    if (!error.empty()) placementErrors.push_back({file.name, draw.line, error});
  }
  // The file may run newest first, but indexes are handed out by date.
  std::sort(later.begin(), later.end(),
            [](const ImportedDraw& a, const ImportedDraw& b) { return a.date < b.date; });
  // Measured on the stored draws alone, so pauses inside the file do not shift the yardstick they
  // are held against.
  const DayNumber usual = UsualSpacing(days);
  DayNumber before = days.back();
  for (ImportedDraw& draw : later) {
    // Every later draw is added, even one whose stated index is wrong, so that one bad index does
    // not shift the numbers of those after it. With 3 stored draws the new ones become 3, 4 and so
    // on, which is why no gap can arise here.
    draw.index = static_cast<int>(stored.size() + plan.added.size());
    if (draw.statedIndex && *draw.statedIndex != draw.index)
      placementErrors.push_back({file.name, draw.line,
                                 "index " + std::to_string(*draw.statedIndex) + " where the date " +
                                     IsoDateText(draw.date) + " makes it draw " +
                                     std::to_string(draw.index)});
    const DayNumber day = DayNumberOf(draw.date);
    // With a usual spacing of 3 days, a pause of 9 passes and one of 10 is told. The first new
    // draw is measured from the last stored one.
    if (day - before > kLongPauseFactor * usual)
      plan.warnings.push_back("no draws between " + LongDateText(CalendarDateOf(before)) + " and " +
                              LongDateText(draw.date));
    before = day;
    plan.added.push_back(draw);
  }
  // The reader's errors go in first and the sort is stable, so errors on the same line keep that
  // order while the list follows the file.
  plan.errors.insert(plan.errors.end(), placementErrors.begin(), placementErrors.end());
  std::stable_sort(plan.errors.begin(), plan.errors.end(),
                   [](const StoreProblem& a, const StoreProblem& b) { return a.line < b.line; });
}

// The first hole between the stored draws and the new ones, if there is one.
std::optional<std::string> FindGap(int storedCount, const std::vector<ImportedDraw>& added) {
  // `added` must be sorted by index without repeats. With 100 stored draws and new ones 100, 101
  // and 104, the walk stops at 104 expecting 102 and names draws 102 to 103; later holes are not
  // told.
  int expected = storedCount;
  const DateNamer schedule;
  for (const ImportedDraw& draw : added) {
    if (draw.index != expected) {
      return RangeText(schedule, expected, draw.index - 1) +
             (draw.index - expected == 1 ? " is" : " are") +
             " missing: new draws must continue the history (its latest is " +
             DrawWithDate(schedule, storedCount - 1) + ") without a hole";
    }
    ++expected;
  }
  return std::nullopt;
}

}  // namespace

bool ImportPlan::CanImport() const {
  return errors.empty() && !gap && (differing.empty() || replaceDiffering);
}

// A file whose draws are all stored already can be imported yet changes nothing. Differing draws
// count here because CanImport has already required the choice to replace them.
bool ImportPlan::ChangesHistory() const {
  return CanImport() && (!added.empty() || !differing.empty());
}

ImportPlan PlanImport(const std::vector<Draw>& stored, ImportFile file, bool replaceDiffering) {
  ImportPlan plan;
  plan.fileName = file.name;
  plan.replaceDiffering = replaceDiffering;
  // An empty history counts as on the schedule, so a first import is placed by the schedule and
  // must start at draw 0 or leave a gap.
  const bool onSchedule = std::all_of(stored.begin(), stored.end(),
                                      [](const Draw& d) { return d.ownDay == kOnSchedule; });
  if (!onSchedule && !stored.empty()) {
    PlanByDate(stored, file, plan);
    return plan;
  }
  // True when the file has errors on the schedule but none once its draws are read by their own
  // dates. It has to be worked out before the errors are moved away on the next step.
  plan.offScheduleOnly = !file.errors.empty() && file.DatedErrors().empty();
  plan.errors = std::move(file.errors);
  plan.drawsInFile = static_cast<int>(file.draws.size());
  plan.repeatedLines = file.repeatedLines;
  const int storedCount = static_cast<int>(stored.size());
  // The new draws gathered at the front of the file's own vector, which becomes `added`.
  size_t added = 0;
  // `added` never runs ahead of the draw being read, so no unread draw is overwritten. With 100
  // stored draws, file indexes 98, 100, 99, 101 leave 100 and 101 at the front.
  for (ImportedDraw& draw : file.draws) {
    if (draw.index >= storedCount)
      file.draws[added++] = draw;
    else if (stored[draw.index] == draw.draw)
      ++plan.equal;
    else
      plan.differing.push_back({draw, stored[draw.index]});
  }
  // Cuts off what is left behind the gathered draws; those have been counted as equal or copied
  // into `differing` by now.
  file.draws.resize(added);
  plan.added = std::move(file.draws);
  auto byIndex = [](const ImportedDraw& a, const ImportedDraw& b) { return a.index < b.index; };
  std::sort(plan.added.begin(), plan.added.end(), byIndex);
  std::sort(plan.differing.begin(), plan.differing.end(),
            [&](const DifferingDraw& a, const DifferingDraw& b) {
              return byIndex(a.imported, b.imported);
            });
  // Has to follow the sort, since a file running newest first would otherwise look like a hole.
  plan.gap = FindGap(storedCount, plan.added);
  return plan;
}

// Takes the history by value and hands it back unchanged when the plan cannot be imported, so
// there is no half-done import.
std::vector<Draw> ApplyImport(std::vector<Draw> stored, const ImportPlan& plan) {
  if (!plan.CanImport()) return stored;
  for (const DifferingDraw& d : plan.differing)
    stored[d.imported.index].numbers = d.imported.draw.numbers;  // the stored date stays
  // The size grows with each draw appended, so each gets the next index; without a gap that is the
  // index the plan gave it.
  for (const ImportedDraw& draw : plan.added)
    stored.push_back(DatedDraw(draw.draw, static_cast<int>(stored.size()), DayNumberOf(draw.date)));
  return stored;
}

// A stated index is checked against the draw's place in date order, counted from 0, not against
// the schedule.
NewHistoryPlan PlanNewHistory(const ImportFile& file) {
  NewHistoryPlan plan;
  plan.fileName = file.name;
  plan.errors = file.DatedErrors();
  std::vector<ImportedDraw> draws = file.Dated();
  std::sort(draws.begin(), draws.end(),
            [](const ImportedDraw& a, const ImportedDraw& b) { return a.date < b.date; });
  for (const ImportedDraw& draw : draws) {
    const int index = static_cast<int>(plan.archive.size());
    if (draw.statedIndex && *draw.statedIndex != index)
      plan.errors.push_back({file.name, draw.line,
                             "index " + std::to_string(*draw.statedIndex) + " where the date " +
                                 IsoDateText(draw.date) + " makes it draw " +
                                 std::to_string(index)});
    // Added even when its stated index was wrong, so the draws after it are still counted
    // correctly and get no errors of their own from it.
    plan.archive.push_back(DatedDraw(draw.draw, index, DayNumberOf(draw.date)));
  }
  std::stable_sort(plan.errors.begin(), plan.errors.end(),
                   [](const StoreProblem& a, const StoreProblem& b) { return a.line < b.line; });
  // An archive is handed out only without errors, so a caller cannot pick up a partial history.
  if (!plan.errors.empty()) plan.archive.clear();
  return plan;
}

std::string NewHistoryReportText(const NewHistoryPlan& plan, int heldDraws) {
  std::string text = "New history from " + plan.fileName + ":\n";
  if (plan.CanReplace()) {
    // CanReplace has made sure the archive is not empty, which front() and back() below need.
    const int last = static_cast<int>(plan.archive.size()) - 1;
    text += "  " + Counted(plan.archive.size(), "draw", "draws") + ", " +
            LongDateText(CalendarDateOf(DayOfDrawAt(plan.archive.front(), 0))) + " to " +
            LongDateText(CalendarDateOf(DayOfDrawAt(plan.archive.back(), last))) + "\n";
    return text + "Ready to replace the whole history (" + Counted(heldDraws, "draw", "draws") +
           " now) by these draws on their own dates; the store as it is now is kept as its "
           "backup.\n";
  }
  text += "  " + Counted(plan.errors.size(), "error", "errors") + "\n";
  return text + "Nothing can be replaced: the file has errors.\n";
}

std::string ImportReportText(const ImportPlan& plan) {
  std::string text = "Import from " + plan.fileName + ": " +
                     Counted(plan.drawsInFile, "draw read", "draws read") + ".\n";
  if (plan.repeatedLines > 0)
    text += "  " + Counted(plan.repeatedLines, "line repeats", "lines repeat") +
            " the date and numbers of an earlier line and " +
            (plan.repeatedLines == 1 ? "was" : "were") + " read once\n";
  text += "  " + Counted(plan.added.size(), "draw", "draws") + " to add";
  if (!plan.added.empty()) text += ": " + AddedRangeText(plan);
  text += "\n  " + Counted(plan.equal, "draw", "draws") + " already stored and equal\n";
  text += "  " + Counted(plan.differing.size(), "draw differs", "draws differ") +
          " from the stored ones" + (plan.differing.empty() ? "\n" : ":\n");
  // With 25 differing draws, 20 are listed here and the line after the loop says "and 5 more".
  for (size_t i = 0; i < plan.differing.size() && i < kListedDiffering; ++i) {
    const DifferingDraw& d = plan.differing[i];
    text += "    " + ImportedWithDate(plan, d.imported) + ", line " +
            std::to_string(d.imported.line) + ": stored " + NumbersText(d.stored) +
            ", in the file " + NumbersText(d.imported.draw) + "\n";
  }
  if (plan.differing.size() > kListedDiffering)
    text += "    and " + std::to_string(plan.differing.size() - kListedDiffering) + " more\n";
  text += "  " + Counted(plan.errors.size(), "error", "errors") + "\n";
  if (plan.gap) text += "  " + *plan.gap + "\n";
  for (const std::string& warning : plan.warnings) text += "  " + warning + "\n";

  // Stands apart from the chain below, so a plan with errors gets this sentence and may also get
  // the advice on dates or the one about a hole. The chain itself gives the first reason that
  // fits, and "Ready" comes last, once nothing stands in the way.
  if (!plan.errors.empty()) text += "Nothing can be imported: the file has errors.\n";
  if (plan.offScheduleOnly)
    text +=
        "The file's dates are not all draw dates of the built-in game. To make its draws the "
        "history on their own dates, use --new-history FILE (File > New History from "
        "File...).\n";
  else if (plan.gap)
    text += "Nothing can be imported: the new draws leave a hole in the history.\n";
  else if (!plan.differing.empty() && !plan.replaceDiffering)
    text +=
        "Nothing can be imported unless the differing draws are replaced by those of the "
        "file.\n";
  else if (!plan.ChangesHistory()) {
    // A file with errors was said above to import nothing; its draws are not all stored.
    if (plan.errors.empty())
      text += "Nothing to import: the history holds every draw of the file already.\n";
  } else
    text += "Ready to import: " + Counted(plan.added.size(), "draw", "draws") + " added, " +
            std::to_string(plan.replaceDiffering ? plan.differing.size() : 0) + " replaced.\n";
  return text;
}

// No errors give an empty text. With 130 errors and a limit of 100, there are 100 lines and then
// "and 30 more errors".
std::string ErrorListText(const std::string& fileName, const std::vector<StoreProblem>& errors,
                          size_t limit) {
  std::string text;
  for (size_t i = 0; i < errors.size() && i < limit; ++i) text += errors[i].Text() + "\n";
  if (errors.size() > limit)
    text += fileName + ": and " + std::to_string(errors.size() - limit) + " more errors\n";
  return text;
}

}  // namespace quintalis
