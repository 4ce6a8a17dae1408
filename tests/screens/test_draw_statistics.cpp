// Draw Statistics: where it opens from, its buttons and help, the measure and window
// choices, the drawn screen through the recording surface on a small history, its figure
// table, and --stats and a headless run of the real program.
#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "resources/menus.h"
#include "screens/draw_statistics.h"
#include "screens/draw_statistics_figures.h"
#include "support/fixture_draws.h"
#include "support/program_runner.h"
#include "support/screen_harness.h"
#include "support/screen_printer.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::Has;
using testing::ScreenHarness;
using testing::Starting;

std::vector<std::string> ButtonLines(AnalyzerWindow& window) {
  std::vector<std::string> buttons;
  for (const PushButton& b : window.Buttons())
    buttons.push_back(std::to_string(b.id) + " " + b.caption + " " + std::to_string(b.x) + " " +
                      std::to_string(b.y) + " " + std::to_string(b.width) + " " +
                      std::to_string(b.height));
  return buttons;
}

TEST(DrawStatisticsOpening, FromToolsWithItsButtonsMenuAndHelp) {
  ScreenHarness h;
  AnalyzerWindow& main = *h.GetDesktop().MainWindow();
  EXPECT_FALSE(h.GetDesktop().IsGreyed(main, cmDrawStatistics));
  h.State().WindowChoice = 3;
  h.Menu(cmDrawStatistics);
  EXPECT_EQ(h.State().ScreenState, Screen::DrawStatistics);
  EXPECT_EQ(h.Top().Caption(), "Draw Statistics");
  ASSERT_NE(h.Top().Menu(), nullptr);
  EXPECT_EQ(h.Top().Menu()->name, "menu_stats");
  EXPECT_EQ(h.State().WindowChoice, kAllDrawsChoice);  // it opens on all draws
  EXPECT_TRUE(h.GetDesktop().IsGreyed(main, cmDrawStatistics));
  EXPECT_TRUE(h.GetDesktop().IsGreyed(main, cmFairnessTest));
  EXPECT_EQ(
      ButtonLines(h.Top()),
      (std::vector<std::string>{
          "4150 Odd 7 352 78 38", "4151 Low 85 352 78 38", "4152 Sum 163 352 78 38",
          "4153 Consecutive 241 352 78 38", "4154 Decades 319 352 78 38",
          "4155 Last Digits 397 352 78 38", "4156 Largest Gap 475 352 78 38",
          "4157 Repeats 553 352 79 38", "4144 All Draws 7 395 89 40", "717 208 Draws 96 395 89 40",
          "718 104 Draws 185 395 89 40", "719 52 Draws 274 395 89 40", "720 26 Draws 363 395 89 40",
          "721 13 Draws 452 395 89 40", "1013 Exit 541 395 91 40"}));
  h.Menu(cmDrawStatisticsHelp);
  EXPECT_EQ(h.Platform().dialogs, (std::vector<std::string>{"DIALOG_STATS"}));
  h.Button(cmExit);
  EXPECT_EQ(h.State().ScreenState, Screen::MainMenu);
  EXPECT_TRUE(h.GetDesktop().GreyedItems(main).empty());
  // While another screen is open the item does nothing.
  h.Button(cmFrequencyAnalyses);
  h.GetDesktop().ChooseMenuItem(main, cmDrawStatistics);
  EXPECT_EQ(h.State().ScreenState, Screen::FrequencyAnalyzer);
}

TEST(DrawStatisticsButtons, MeasureAndWindowChoices) {
  ScreenHarness h;
  h.Menu(cmDrawStatistics);
  h.Button(cmMeasureRepeats);
  EXPECT_EQ(h.State().StatisticsMeasure, 7);
  h.Button(cm52Draws);
  EXPECT_EQ(h.State().WindowChoice, 3);
  h.Button(cmMeasureOdd + 2);
  EXPECT_EQ(h.State().StatisticsMeasure, 2);
  h.Button(cmAllDraws);
  EXPECT_EQ(h.State().WindowChoice, kAllDrawsChoice);
  EXPECT_EQ(h.Platform().invalidated.size(), 4u);
  // Each repaint shows the chosen measure and window.
  h.Button(cmMeasureOdd + 6);
  h.Button(cm13Draws);
  const std::vector<std::string> lines = h.Paint();
  EXPECT_TRUE(Has(lines, "text 12 8 00007F \"Largest gap between neighbouring numbers\""));
  EXPECT_TRUE(Has(lines, "text 550 8 7F0000 \"Past 13 Draws\""));
  // Repeats count 454 pairs over all 455 draws; the title names the window's draws.
  h.Button(cmMeasureRepeats);
  h.Button(cmAllDraws);
  EXPECT_TRUE(Has(h.Paint(), "text 550 8 7F0000 \"All 455 Draws\""));
  // A history shorter than a window names the draws it has.
  ScreenHarness shortHistory(testing::ThirtyDraws());
  shortHistory.Menu(cmDrawStatistics);
  shortHistory.Button(cm104Draws);
  EXPECT_TRUE(Has(shortHistory.Paint(), "text 550 8 7F0000 \"Past 30 Draws\""));
}

TEST(DrawStatisticsPaint, OddNumbersOfThirtyDraws) {
  ScreenHarness h(testing::ThirtyDraws());
  h.Menu(cmDrawStatistics);
  const std::vector<std::string> lines = h.Paint();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "box 1 1 637 439 3 FF0000");
  EXPECT_EQ(lines[1], "text 12 8 00007F \"Odd numbers in a draw\"");
  EXPECT_EQ(lines[2], "text 556 8 7F0000 \"All 30 Draws\"");
  // 22 draws hold two odd numbers (the 21 of 30..34 and 1 2 3 4 6), 8 hold three. Chance
  // times 30: C(18,k) C(17,5-k) / C(35,5), 3.96 for one odd number, 10.26 for three.
  const std::vector<std::string> figures = {
      "text 12 224 00007F \"Value    \"", "text 66 224 00007F \"    0    1    2    3    4    5\"",
      "text 12 240 7F007F \"Observed \"", "text 66 240 7F007F \"    0    0   22    8    0    0\"",
      "text 12 256 0000FF \"Expected \"", "text 66 256 0000FF \"  0.6  4.0  9.6 10.3  4.8  0.8\"",
  };
  for (const std::string& line : figures) EXPECT_TRUE(Has(lines, line)) << line;
  // The pairs: six slots of 97 pixels, bars 24 wide; 22 draws is the tallest, 150 pixels,
  // and 8 draws 54.
  EXPECT_TRUE(Has(lines, "line 273 196 273 46 solid 24 7F007F"));
  EXPECT_TRUE(Has(lines, "line 370 196 370 142 solid 24 7F007F"));
  EXPECT_EQ(Starting(lines, "line").size() - Starting(lines, "line 35 ").size(), 2u + 2);
  EXPECT_TRUE(Has(lines, "frame 93 193 116 196 1 00007F"));  // 0.57 expected draws: 3 pixels
  EXPECT_EQ(Starting(lines, "frame").size(), 6u);
  // The count axis steps by 5 up to 22.
  EXPECT_TRUE(Has(lines, "text 12 189 00007F \"   0\""));
  EXPECT_TRUE(Has(lines, "text 12 53 00007F \"  20\""));
}

TEST(DrawStatisticsPaint, ManyValuesTakeSeveralBlocksAndBinsTheirFirstValue) {
  ScreenHarness h;
  h.Menu(cmDrawStatistics);
  h.Button(cmMeasureOdd + 6);  // largest gap: 31 values
  std::vector<std::string> lines = h.Paint();
  EXPECT_EQ(Starting(lines, "text 12 224 00007F \"Value").size(), 1u);
  EXPECT_EQ(Starting(lines, "text 12 278 00007F \"Value").size(), 1u);  // the second block
  EXPECT_EQ(Starting(lines, "frame").size(), 31u);
  h.Button(cmMeasureOdd + 2);  // sum: "100-109" is too wide for its slot under the chart
  lines = h.Paint();
  EXPECT_TRUE(Has(lines, "text 377 202 00007F \"100\""));
  EXPECT_TRUE(Starting(lines, "text 365 202").empty());  // where "100-109" would stand
}

TEST(DrawStatisticsFigures, EveryMeasureAtEveryWindow) {
  ScreenHarness h;
  h.Menu(cmDrawStatistics);
  const std::optional<FigureTable> table = h.Top().Figures();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->header, (std::vector<std::string>{"measure", "value", "window", "draws",
                                                     "observed", "expected"}));
  // 6 + 6 + 16 + 5 + 4 + 4 + 31 + 6 values, each at six windows.
  ASSERT_EQ(table->rows.size(), 78u * 6);
  EXPECT_EQ(table->rows[0], (std::vector<std::string>{"odd", "0", "all", "455", "10", "0.0191"}));
  EXPECT_EQ(table->rows[6], (std::vector<std::string>{"odd", "0", "208", "208", "4", "0.0191"}));
  const std::vector<std::string> repeatsAll = {"repeats", "0", "all", "454"};
  const std::vector<std::string> last = {"repeats", "5", "13", "13", "0", "0.0000"};
  EXPECT_EQ(table->rows.back(), last);
  bool found = false;
  for (const auto& row : table->rows)
    if (row[0] == "sum" && row[1] == "80-89" && row[2] == "all") {
      found = true;
      EXPECT_EQ(row[5], "0.1755");
    }
  EXPECT_TRUE(found);
  // Every window's counts add up to its draws.
  for (size_t first = 0; first < table->rows.size();) {
    long long total = 0;
    size_t end = first;
    while (end < table->rows.size() && table->rows[end][0] == table->rows[first][0] &&
           table->rows[end][2] == table->rows[first][2])
      total += std::stoll(table->rows[end++][4]);
    EXPECT_EQ(total, std::stoll(table->rows[first][3])) << table->rows[first][0];
    first = end;
  }
}

// The real program: --stats prints the figure table; the screen opens from the menu.
TEST(DrawStatisticsHeadless, StatsOptionAndTheScreen) {
  testing::ProgramSandbox sandbox;
  const testing::ProgramResult r = sandbox.Run({"--builtin", "--stats"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> out = testing::Lines(r.out);
  ASSERT_EQ(out.size(), 1u + 78 * 6);
  EXPECT_EQ(out[0], "measure,value,window,draws,observed,expected");
  EXPECT_EQ(out[1], "odd,0,all,455,10,0.0191");
  EXPECT_TRUE(Has(out, "consecutive,0,all,455,231,0.5234"));
  EXPECT_TRUE(Has(out, "sum,80-89,all,455,85,0.1755"));

  const testing::ProgramResult both = sandbox.Run({"--builtin", "--stats", "--fairness"});
  EXPECT_EQ(both.exitCode, 2);
  EXPECT_NE(both.err.find("--stats and --fairness exclude each other"), std::string::npos);
  EXPECT_EQ(sandbox.Run({"--stats", "--check", "1 2"}).exitCode, 2);

  const testing::ProgramResult screen =
      sandbox.Run({"--builtin"},
                  "item 4140\nmenu 4140\nstate\nwindows\nbutton 4157\nbutton 721\nfigures " +
                      sandbox.Home() + "/stats.csv\nkey Escape\nstate\n",
                  true);
  ASSERT_EQ(screen.exitCode, 0) << screen.err;
  const std::vector<std::string> lines = testing::Lines(screen.out);
  EXPECT_TRUE(Has(lines, "item 4140 menum enabled"));
  EXPECT_EQ(Starting(lines, "ScreenState="),
            (std::vector<std::string>{"ScreenState=16", "ScreenState=0"}));
  EXPECT_TRUE(Has(lines, "window 16 \"Draw Statistics\" menu menu_stats"));
  EXPECT_TRUE(Has(screen.ops, "text 12 8 00007F \"Numbers repeated from the draw before\""));
  EXPECT_TRUE(Has(screen.ops, "text 550 8 7F0000 \"Past 13 Draws\""));
  EXPECT_EQ(sandbox.ReadFile(sandbox.Home() + "/stats.csv"), r.out);
}

}  // namespace
}  // namespace quintalis
