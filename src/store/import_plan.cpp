#include "store/import_plan.h"

#include <algorithm>

#include "history/draw_calendar.h"

namespace quintalis {

namespace {

constexpr size_t kListedDiffering = 20;

std::string Counted(size_t count, const std::string& one, const std::string& many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string NumbersText(const Draw& draw) {
  std::string text;
  for (Number n : draw.numbers) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

std::string DrawWithDate(int index) {
  return "draw " + std::to_string(index) + " (" + LongDateText(CalendarDateOfDraw(index)) + ")";
}

std::string RangeText(int first, int last) {
  if (first == last) return DrawWithDate(first);
  return "draws " + std::to_string(first) + " to " + std::to_string(last) + " (" +
         LongDateText(CalendarDateOfDraw(first)) + " to " + LongDateText(CalendarDateOfDraw(last)) +
         ")";
}

// The first hole between the stored draws and the new ones, if there is one.
std::optional<std::string> FindGap(int storedCount, const std::vector<ImportedDraw>& added) {
  int expected = storedCount;
  for (const ImportedDraw& draw : added) {
    if (draw.index != expected) {
      return RangeText(expected, draw.index - 1) + (draw.index - expected == 1 ? " is" : " are") +
             " missing: new draws must continue the history (its latest is " +
             DrawWithDate(storedCount - 1) + ") without a hole";
    }
    ++expected;
  }
  return std::nullopt;
}

}  // namespace

bool ImportPlan::CanImport() const {
  return errors.empty() && !gap && (differing.empty() || replaceDiffering);
}

bool ImportPlan::ChangesHistory() const {
  return CanImport() && (!added.empty() || !differing.empty());
}

ImportPlan PlanImport(const std::vector<Draw>& stored, ImportFile file, bool replaceDiffering) {
  ImportPlan plan;
  plan.fileName = file.name;
  plan.errors = std::move(file.errors);
  plan.replaceDiffering = replaceDiffering;
  plan.drawsInFile = static_cast<int>(file.draws.size());
  plan.repeatedLines = file.repeatedLines;
  const int storedCount = static_cast<int>(stored.size());
  // The new draws gathered at the front of the file's own vector, which becomes `added`.
  size_t added = 0;
  for (ImportedDraw& draw : file.draws) {
    if (draw.index >= storedCount)
      file.draws[added++] = draw;
    else if (stored[draw.index] == draw.draw)
      ++plan.equal;
    else
      plan.differing.push_back({draw, stored[draw.index]});
  }
  file.draws.resize(added);
  plan.added = std::move(file.draws);
  auto byIndex = [](const ImportedDraw& a, const ImportedDraw& b) { return a.index < b.index; };
  std::sort(plan.added.begin(), plan.added.end(), byIndex);
  std::sort(plan.differing.begin(), plan.differing.end(),
            [&](const DifferingDraw& a, const DifferingDraw& b) {
              return byIndex(a.imported, b.imported);
            });
  plan.gap = FindGap(storedCount, plan.added);
  return plan;
}

std::vector<Draw> ApplyImport(std::vector<Draw> stored, const ImportPlan& plan) {
  if (!plan.CanImport()) return stored;
  for (const DifferingDraw& d : plan.differing) stored[d.imported.index] = d.imported.draw;
  for (const ImportedDraw& draw : plan.added) stored.push_back(draw.draw);
  return stored;
}

std::string ImportReportText(const ImportPlan& plan) {
  std::string text = "Import from " + plan.fileName + ": " +
                     Counted(plan.drawsInFile, "draw read", "draws read") + ".\n";
  if (plan.repeatedLines > 0)
    text += "  " + Counted(plan.repeatedLines, "line repeats", "lines repeat") +
            " the date and numbers of an earlier line and " +
            (plan.repeatedLines == 1 ? "was" : "were") + " read once\n";
  text += "  " + Counted(plan.added.size(), "draw", "draws") + " to add";
  if (!plan.added.empty())
    text += ": " + RangeText(plan.added.front().index, plan.added.back().index);
  text += "\n  " + Counted(plan.equal, "draw", "draws") + " already stored and equal\n";
  text += "  " + Counted(plan.differing.size(), "draw differs", "draws differ") +
          " from the stored ones" + (plan.differing.empty() ? "\n" : ":\n");
  for (size_t i = 0; i < plan.differing.size() && i < kListedDiffering; ++i) {
    const DifferingDraw& d = plan.differing[i];
    text += "    " + DrawWithDate(d.imported.index) + ", line " + std::to_string(d.imported.line) +
            ": stored " + NumbersText(d.stored) + ", in the file " + NumbersText(d.imported.draw) +
            "\n";
  }
  if (plan.differing.size() > kListedDiffering)
    text += "    and " + std::to_string(plan.differing.size() - kListedDiffering) + " more\n";
  text += "  " + Counted(plan.errors.size(), "error", "errors") + "\n";
  if (plan.gap) text += "  " + *plan.gap + "\n";

  if (!plan.errors.empty())
    text += "Nothing can be imported: the file has errors.\n";
  else if (plan.gap)
    text += "Nothing can be imported: the new draws leave a hole in the history.\n";
  else if (!plan.differing.empty() && !plan.replaceDiffering)
    text +=
        "Nothing can be imported unless the differing draws are replaced by those of the "
        "file.\n";
  else if (!plan.ChangesHistory())
    text += "Nothing to import: the history holds every draw of the file already.\n";
  else
    text += "Ready to import: " + Counted(plan.added.size(), "draw", "draws") + " added, " +
            std::to_string(plan.replaceDiffering ? plan.differing.size() : 0) + " replaced.\n";
  return text;
}

std::string ImportErrorText(const ImportPlan& plan, size_t limit) {
  std::string text;
  for (size_t i = 0; i < plan.errors.size() && i < limit; ++i) text += plan.errors[i].Text() + "\n";
  if (plan.errors.size() > limit)
    text +=
        plan.fileName + ": and " + std::to_string(plan.errors.size() - limit) + " more errors\n";
  return text;
}

}  // namespace quintalis
