// libFuzzer target of the import reader. Whatever the bytes, it must not crash, leak or
// hang, and what it keeps must make sense: valid draws placed on real draw indices, on
// lines of the file, every line it names one of the file's, and a screenful of faults at most.
// Read by their own dates the draws are real dates, one draw a date, every draw the schedule
// places among them, and a new history made of them has increasing dates.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "history/draw_history.h"
#include "store/import_plan.h"
#include "store/import_reader.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();  // libFuzzer saves the input that got here
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quintalis;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  // The first byte also picks an order of day and month, as the user may choose one.
  const ImportChoices choices{{},
                              size > 0 && (data[0] & 1) ? DateOrder::DayFirst : DateOrder::Unknown};
  const ImportFile file = ParseImportText(in, "fuzz.csv", choices);
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  Require(!file.draws.empty() || !file.errors.empty());
  for (const ImportedDraw& draw : file.draws) {
    Require(IsValidDraw(draw.draw));
    Require(draw.index >= 0);
    Require(draw.line >= 1 && draw.line <= lines);
  }
  for (const StoreProblem& error : file.errors) Require(error.line >= 0 && error.line <= lines);
  // Faults are kept by kind: never more than a screenful of them.
  Require(file.errors.size() <= 21);
  Require(file.preview.rows.size() <= 12);
  Require(!file.Dated().empty() || !file.DatedErrors().empty());
  // The schedule places draws past the year 9999 too, which no history of own dates holds.
  const auto withinOwnDates =
      std::count_if(file.draws.begin(), file.draws.end(),
                    [](const ImportedDraw& d) { return d.date.year <= 9999; });
  Require(static_cast<std::ptrdiff_t>(file.Dated().size()) >= withinOwnDates);
  for (const ImportedDraw& draw : file.Dated()) {
    Require(IsValidDraw(draw.draw) && IsCalendarDate(draw.date));
    Require(draw.line >= 1 && draw.line <= lines);
  }
  const NewHistoryPlan plan = PlanNewHistory(file);
  if (plan.CanReplace()) {
    Require(plan.archive.size() == file.Dated().size());
    for (std::size_t i = 1; i < plan.archive.size(); ++i)
      Require(DayOfDrawAt(plan.archive[i], static_cast<int>(i)) >
              DayOfDrawAt(plan.archive[i - 1], static_cast<int>(i) - 1));
    DrawHistory history(plan.archive);  // takes them as they are
  }
  return 0;
}
