// What an import would do: added, equal and differing draws, errors and holes decide
// whether anything changes; differing draws are replaced only by explicit choice.
#include <gtest/gtest.h>

#include <sstream>

#include "history/builtin_history.h"
#include "history/schedule.h"
#include "store/import_plan.h"

namespace quintalis {
namespace {

// Copies draws 0 to count - 1, so FirstDraws(400) is a history whose latest draw is 399 and whose
// next index is 400. The range is taken unchecked: count must lie between 0 and the size of the
// built-in history.
std::vector<Draw> FirstDraws(int count) {
  const std::vector<Draw>& builtin = BuiltinDraws();
  return {builtin.begin(), builtin.begin() + count};
}

// The built-in draws first..last in the store's own form.
std::string StoreLines(int first, int last) {
  std::ostringstream text;
  for (int i = first; i <= last; ++i) {
    // No header is written, so in text that starts at draw 0, draw i stands on line i + 1. The
    // line numbers expected below rest on this.
    text << i;
    text << ',' << IsoDateText(ScheduledDateOfDraw(i));
    // The cast makes the stream print digits even if Number is a character-sized type.
    for (Number n : BuiltinDraws()[i].numbers) text << ',' << int(n);
    text << '\n';
  }
  return text.str();
}

// The name given here is the one that reports and error texts quote, so the expected strings below
// depend on it.
ImportFile Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseImportText(in, "new.csv");
}

TEST(ImportPlan, NewDrawsContinuingTheHistoryAreAdded) {
  // The file overlaps the 400 stored draws completely and goes on to draw 454, which gives 400
  // equal draws and 455 - 400 = 55 new ones.
  const ImportFile file = Parse(StoreLines(0, 454));
  const ImportPlan plan = PlanImport(FirstDraws(400), file, false);
  EXPECT_TRUE(plan.CanImport());
  EXPECT_TRUE(plan.ChangesHistory());
  EXPECT_EQ(plan.added.size(), 55u);
  EXPECT_EQ(plan.equal, 400);
  EXPECT_EQ(ApplyImport(FirstDraws(400), plan), BuiltinDraws());
  EXPECT_EQ(ImportReportText(plan),
            "Import from new.csv: 455 draws read.\n"
            "  55 draws to add: draws 400 to 454 (Monday October 14, 1996 to Monday February 17, "
            "1997)\n"
            "  400 draws already stored and equal\n"
            "  0 draws differ from the stored ones\n"
            "  0 errors\n"
            "Ready to import: 55 draws added, 0 replaced.\n");
}

TEST(ImportPlan, AHoleBeforeTheNewDrawsChangesNothing) {
  // The stored history ends at draw 399 and the file starts at 402, so draws 400 and 401 are in
  // neither.
  const ImportPlan plan = PlanImport(FirstDraws(400), Parse(StoreLines(402, 410)), false);
  EXPECT_FALSE(plan.CanImport());
  // Must be an ASSERT: the next check dereferences gap.
  ASSERT_TRUE(plan.gap);
  EXPECT_EQ(*plan.gap,
            "draws 400 to 401 (Monday October 14, 1996 to Wednesday October 16, 1996) are "
            "missing: new draws must continue the history (its latest is draw 399 (Saturday "
            "October 12, 1996)) without a hole");
  // Applying a plan that cannot be imported gives back the stored history as it was.
  EXPECT_EQ(ApplyImport(FirstDraws(400), plan), FirstDraws(400));
  // Old draws alone leave no hole.
  EXPECT_TRUE(PlanImport(FirstDraws(400), Parse(StoreLines(10, 20)), false).CanImport());
}

TEST(ImportPlan, DifferingDrawsAreReplacedOnlyByChoice) {
  std::vector<Draw> stored = FirstDraws(455);
  // The built-in numbers of draw 17 are 2 6 15 24 33, so this makes the file differ from the
  // stored draws at exactly one index.
  stored[17] = Draw{{1, 2, 3, 4, 5}};
  const ImportFile file = Parse(StoreLines(0, 454));
  const ImportPlan kept = PlanImport(stored, file, false);
  EXPECT_FALSE(kept.CanImport());
  ASSERT_EQ(kept.differing.size(), 1u);
  EXPECT_EQ(kept.differing[0].imported.index, 17);
  EXPECT_EQ(kept.differing[0].imported.line, 18);
  EXPECT_EQ(ApplyImport(stored, kept), stored);
  const std::string report = ImportReportText(kept);
  EXPECT_NE(report.find("  1 draw differs from the stored ones:\n"
                        "    draw 17 (Saturday August 8, 1992), line 18: stored 1 2 3 4 5, in the "
                        "file 2 6 15 24 33\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("Nothing can be imported unless the differing draws are replaced"),
            std::string::npos);

  // Same input as above; only the last argument, which allows replacing, turns the refusal into a
  // change.
  const ImportPlan replaced = PlanImport(stored, file, true);
  EXPECT_TRUE(replaced.ChangesHistory());
  EXPECT_EQ(ApplyImport(stored, replaced), BuiltinDraws());
}

TEST(ImportPlan, OneBadLineChangesNothing) {
  std::string text = StoreLines(0, 454);
  // The leading newline ties the match to an index at the start of a line, and + 1 keeps that
  // newline. The date stays that of draw 300, so index and date contradict each other.
  text.replace(text.find("\n300,") + 1, 3, "299");  // draw 300's line claims index 299
  // Replacing is allowed here, so differing draws cannot be what blocks the import; the error
  // alone does.
  const ImportPlan plan = PlanImport(FirstDraws(400), Parse(text), true);
  EXPECT_FALSE(plan.CanImport());
  EXPECT_FALSE(plan.ChangesHistory());
  ASSERT_EQ(plan.errors.size(), 1u);
  EXPECT_EQ(plan.errors[0].line, 301);
  // Draws 400 to 454 are sound and would continue the history, yet none of them is added.
  EXPECT_EQ(ApplyImport(FirstDraws(400), plan), FirstDraws(400));
  EXPECT_NE(ImportReportText(plan).find("Nothing can be imported: the file has errors."),
            std::string::npos);
  // Nor does it claim that the history holds the file's draws already: line 301's is not.
  EXPECT_EQ(ImportReportText(plan).find("Nothing to import"), std::string::npos)
      << ImportReportText(plan);
  EXPECT_EQ(ImportErrorText(plan),
            "new.csv:301: index 299 does not match the date '1996-02-24', "
            "which is the date of draw 300; the store's form numbers its draws from 0 in the "
            "order of their dates, as --dump-history writes them\n");
}

TEST(ImportPlan, AFileOfStoredDrawsHasNothingToDo) {
  const ImportPlan plan = PlanImport(FirstDraws(455), Parse(StoreLines(0, 454)), false);
  // Being importable and changing something are separate answers: nothing stands in the way here,
  // but there is no draw to add or replace.
  EXPECT_TRUE(plan.CanImport());
  EXPECT_FALSE(plan.ChangesHistory());
  EXPECT_NE(ImportReportText(plan).find("Nothing to import"), std::string::npos);
}

TEST(ImportPlan, ErrorListsAreCut) {
  ImportFile file;
  file.name = "x.csv";
  for (int line = 1; line <= 5; ++line) file.errors.push_back({"x.csv", line, "bad"});
  // The limit of 2 prints the first two of the five errors and counts the other 5 - 2 = 3 in a
  // closing line.
  EXPECT_EQ(ImportErrorText(PlanImport({}, file, false), 2),
            "x.csv:1: bad\nx.csv:2: bad\nx.csv: and 3 more errors\n");
}

}  // namespace
}  // namespace quintalis
