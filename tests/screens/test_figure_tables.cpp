// Figure tables: the CSV form (quoting), and every screen's table in the shape its header
// gives, with values that agree with what the screen draws.
#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "shell/figure_table.h"
#include "support/fixture_draws.h"
#include "support/screen_harness.h"

namespace quintalis {
namespace {

using testing::ScreenHarness;

TEST(FigureCsv, QuotesOnlyCellsThatNeedIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"12", "12"},       {"Past 208 Draws", "Past 208 Draws"},
      {"a,b", "\"a,b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {" 7", "\" 7\""},   {"two\nlines", "\"two\nlines\""},
      {"", ""},
  };
  for (const auto& [cell, written] : cases) {
    const FigureTable table{{"h"}, {{cell}}};
    EXPECT_EQ(FigureCsvText(table), std::string("h\n") + written + "\n") << cell;
  }
  EXPECT_EQ(FigureCsvText({{"a", "b"}, {{"1", "2"}, {"3", "4"}}}), "a,b\n1,2\n3,4\n");
}

// How to reach each screen from the main window, as a user does.
struct Road {
  const char* name;
  std::vector<int> buttons;
  size_t rows;
};

const Road kRoads[] = {
    {"Frequency Analyzer", {cmFrequencyAnalyses}, 35},
    {"Regression Analyzer", {cmRegressionAnalyses}, 5},
    {"Conjunction Analyzer", {cmConjunctionAnalyses}, 35},
    {"'OVERDUE' Chart", {cmOverdueChart}, 35},
    {"Frequency Chart - Select Date", {cmFrequencyChart}, 1},
    {"Patterns", {cmPatterns}, 208},
    {"Enter New or Change Old Data - Select Date", {cmEnterOrChangeData}, 1},
    {"Archives - Trend Graph Select Date", {cmArchivesAndTrend}, 1},
    {"Skipping Habit Table", {cmSkippingHabitTable}, 100},
    {"Random Numbers Generator", {cmRandomGenerator}, 1},
    {"Frequency Chart", {cmFrequencyChart, cmOpenView}, 35},
    {"Trend Graph", {cmArchivesAndTrend, cmOpenView}, 455},
    {"Enter New Data", {cmEnterOrChangeData, cmOpenView}, 1},
};

TEST(FigureTables, EveryScreenHasARowPerFigureInItsHeadersShape) {
  ScreenHarness h;
  EXPECT_FALSE(h.Top().Figures().has_value());  // the main window shows no figures
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.name);
    ScreenHarness screen;
    for (int id : road.buttons) screen.Button(id);
    ASSERT_EQ(screen.Top().Caption(), road.name);
    const std::optional<FigureTable> table = screen.Top().Figures();
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->rows.size(), road.rows);
    for (const auto& row : table->rows) EXPECT_EQ(row.size(), table->header.size());
  }
}

TEST(FigureTables, CountsOfAHistoryWithEachNumberOnce) {
  ScreenHarness h(testing::EachNumberOnce());
  h.Button(cmFrequencyAnalyses);
  const FigureTable table = *h.Top().Figures();
  EXPECT_EQ(table.header, (std::vector<std::string>{"number", "count in the last 208 draws"}));
  for (int n = 1; n <= 35; ++n)
    EXPECT_EQ(table.rows[n - 1], (std::vector<std::string>{std::to_string(n), "1"}));
}

// Each header names the draws its counts cover, as the screen's buttons and menus chose
// them; the Trend Graph gives the plotted level alone, not its pixel row.
TEST(FigureTables, HeadersNameTheirWindow) {
  struct Case {
    std::vector<int> buttons;
    int menuItem;  // 0 for none
    std::vector<std::string> header;
  };
  const Case cases[] = {
      {{cmFrequencyAnalyses, cm52Draws}, 0, {"number", "count in the last 52 draws"}},
      {{cmConjunctionAnalyses, cm13Draws}, 0, {"number", "count with 1 in the last 13 draws"}},
      {{cmSkippingHabitTable}, 0, {"number", "gap", "count in the last 208 draws"}},
      {{cmSkippingHabitTable}, cmSinceFirstDraw, {"number", "gap", "count since the first draw"}},
      {{cmArchivesAndTrend, cmOpenView}, 0, {"number", "draw", "date", "drawn", "level"}},
  };
  for (const Case& c : cases) {
    ScreenHarness h;
    for (int id : c.buttons) h.Button(id);
    if (c.menuItem) h.Menu(c.menuItem);
    EXPECT_EQ(h.Top().Figures()->header, c.header) << h.Top().Caption();
  }
}

TEST(FigureTables, ShortHistoryPatternsListOnlyItsDraws) {
  ScreenHarness h(testing::EachNumberOnce());
  h.Button(cmPatterns);
  const FigureTable table = *h.Top().Figures();
  ASSERT_EQ(table.rows.size(), 7u);
  EXPECT_EQ(table.rows.front(),
            (std::vector<std::string>{"202", "0", "1992-04-11", "1", "2", "3", "4", "5"}));
  EXPECT_EQ(table.rows.back()[0], "208");
}

TEST(FigureTables, CheckNumbersGivesItsCountTableForThePickedSet) {
  ScreenHarness h;
  h.Menu(cmCheckNumbers);
  ASSERT_EQ(h.Top().Code(), Screen::CheckNumbers);
  EXPECT_TRUE(h.Top().Figures()->rows.empty());  // nothing picked yet
  h.State().CheckSelection = {1, 10, 21, 26, 30};
  const FigureTable table = *h.Top().Figures();
  EXPECT_EQ(table.header, (std::vector<std::string>{"window", "draws", "matches", "draws matched",
                                                    "chance", "last matched", "numbers"}));
  ASSERT_EQ(table.rows.size(), 6u * 4u);  // six windows, levels 5 to 2
  EXPECT_EQ(table.rows[0][0], "All");
  EXPECT_EQ(table.rows[0][1], "455");
  EXPECT_EQ(table.rows[0][2], "5");
  EXPECT_EQ(table.rows[4][0], "208");
  EXPECT_EQ(table.rows[23][2], "2");
  // The last draw at each level, as the screen dates it, within each window that reaches it.
  const std::vector<std::string> allThree = {"All",        "455",          "3", "4", "6.10",
                                             "1996-09-04", "1 10 21 26 30"};
  EXPECT_EQ(table.rows[2], allThree);
  EXPECT_EQ(table.rows[0][5], "");  // never five
  EXPECT_EQ(table.rows[3][5], "1997-01-11");
  EXPECT_EQ(table.rows[22][3], "0");  // no three in the latest 13 draws
  EXPECT_EQ(table.rows[22][5], "");
}

}  // namespace
}  // namespace quintalis
