// Figure tables: the CSV form (quoting), and every screen's table in the shape its header
// gives, with values that agree with what the screen draws.
#include <gtest/gtest.h>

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
    {"Frequency Analyzer", {1000}, 35},
    {"Regression Analyzer", {1001}, 5},
    {"Conjunction Analyzer", {1002}, 35},
    {"'OVERDUE' Chart", {1003}, 35},
    {"Frequency Chart - Select Date", {1004}, 1},
    {"Patterns", {1005}, 208},
    {"Enter New or Change Old Data - Select Date", {1006}, 1},
    {"Archives - Trend Graph Select Date", {1007}, 1},
    {"Skipping Habit Table", {1008}, 100},
    {"Random Numbers Generator", {1009}, 1},
    {"Frequency Chart", {1004, 1020}, 35},
    {"Trend Graph", {1007, 1020}, 455},
    {"Enter New Data", {1006, 1020}, 1},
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
  h.Button(1000);
  const FigureTable table = *h.Top().Figures();
  EXPECT_EQ(table.header, (std::vector<std::string>{"number", "count"}));
  for (int n = 1; n <= 35; ++n)
    EXPECT_EQ(table.rows[n - 1], (std::vector<std::string>{std::to_string(n), "1"}));
}

TEST(FigureTables, ShortHistoryPatternsListOnlyItsDraws) {
  ScreenHarness h(testing::EachNumberOnce());
  h.Button(1005);
  const FigureTable table = *h.Top().Figures();
  ASSERT_EQ(table.rows.size(), 7u);
  EXPECT_EQ(table.rows.front(),
            (std::vector<std::string>{"202", "0", "1992-04-11", "1", "2", "3", "4", "5"}));
  EXPECT_EQ(table.rows.back()[0], "208");
}

}  // namespace
}  // namespace quintalis
