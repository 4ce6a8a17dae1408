// Fairness Test: where it opens from, its buttons and help, the drawn table, verdicts and
// chart of the built-in history through the recording surface, the wrapping of verdicts,
// the figure table, and --fairness and a headless run of the real program.
#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "resources/menus.h"
#include "screens/draw_statistics.h"
#include "screens/fairness_test.h"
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

TEST(FairnessTestOpening, FromToolsWithItsButtonsMenuAndHelp) {
  ScreenHarness h;
  h.Menu(cmFairnessTest);
  EXPECT_EQ(h.State().ScreenState, Screen::FairnessTest);
  EXPECT_EQ(h.Top().Caption(), "Fairness Test");
  ASSERT_NE(h.Top().Menu(), nullptr);
  EXPECT_EQ(h.Top().Menu()->name, "menu_fairness");
  EXPECT_EQ(h.State().WindowChoice, kAllDrawsChoice);
  std::vector<int> ids;
  for (const PushButton& b : h.Top().Buttons()) ids.push_back(b.id);
  // The six windows and Exit are the only buttons. There is no measure to choose, since the screen
  // shows its three tests together.
  EXPECT_EQ(ids, (std::vector<int>{cmAllDraws, cm208Draws, cm104Draws, cm52Draws, cm26Draws,
                                   cm13Draws, cmExit}));
  h.Menu(cmFairnessTestHelp);
  EXPECT_EQ(h.Platform().dialogs, (std::vector<std::string>{"DIALOG_FAIRNESS"}));
  // The measure buttons of Draw Statistics do nothing here.
  h.GetDesktop().ChooseMenuItem(h.Top(), cmMeasureRepeats);
  // The command was sent straight to the window, as no button here carries it. The measure keeps
  // its starting value 0.
  EXPECT_EQ(h.State().StatisticsMeasure, 0);
  h.Button(cm208Draws);
  EXPECT_EQ(h.State().WindowChoice, 1);
  h.Button(cmAllDraws);
  EXPECT_EQ(h.State().WindowChoice, kAllDrawsChoice);
  h.Button(cmExit);
  EXPECT_EQ(h.State().ScreenState, Screen::MainMenu);
}

TEST(FairnessTestPaint, TheBuiltinHistoryTableVerdictsAndChart) {
  ScreenHarness h;
  h.Menu(cmFairnessTest);
  const std::vector<std::string> lines = h.Paint();
  // The comparison below takes the first 22 lines through iterators, so a shorter paint has to
  // stop the test here before it reads past the end.
  ASSERT_GE(lines.size(), 24u);
  // The table, each row right to left so that no column cuts the glyph before it.
  const std::vector<std::string> table = {
      "box 1 1 637 439 3 FF0000",
      "text 12 8 00007F \"Do the draws look like those of a fair game?\"",
      "text 550 8 7F0000 \"All 455 Draws\"",
      "text 12 28 00007F \"Test         Draws   Statistic   p-value   Test used\"",
      "text 270 44 7F007F \"chi-square x 34/30, 34 df\"",
      "text 192 44 0000FF \"    0.1484\"",
      "text 120 44 7F0000 \"     42.5785\"",
      "text 78 44 7F0000 \"    455\"",
      "text 12 44 00007F \"Frequency  \"",
      "text 270 60 7F007F \"binomial, Holm: number 29\"",
      "text 192 60 0000FF \"    0.5481\"",
      "text 120 60 7F0000 \"          47\"",
      "text 78 60 7F0000 \"    455\"",
      "text 12 60 00007F \"Numbers    \"",
      "text 270 76 7F007F \"chi-square, 3 df\"",
      "text 192 76 0000FF \"    0.4657\"",
      "text 120 76 7F0000 \"      2.5535\"",
      "text 78 76 7F0000 \"    454\"",
      "text 12 76 00007F \"Repeats    \"",
      "line 6 94 632 94 solid 1 0000FF",
      "text 12 100 00007F \"Frequency: No sign of bias (p = 0.15). With 455 draws this test would "
      "notice a number drawn about 1.6\"",
      "text 12 115 000000 \"times as often as the others (80% of the time).\"",
  };
  // Order counts as well as content. The factor in the Frequency row equals (35 - 1) / (35 - 5): a
  // draw holds five different numbers, which makes the counts vary less than independent picks
  // would. Repeats has 454 draws, since the first draw has none before it to compare with.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + table.size()), table);
  // Binomial(455, 1/7) has its 2.5% and 97.5% points at 51 and 80: dotted lines there.
  EXPECT_TRUE(Has(lines,
                  "text 12 250 00007F \"Draws of each number; expected 65.0 (line), 95% "
                  "of a fair game's counts 51 to 80 (dotted)\""));
  // The bars stand on 22, one band's width below the band, and reach 82 (number 4) at the
  // top: 88 pixels for 60 draws.
  const std::vector<std::string> chart = {
      "line 42 275 617 275 dot 1 FF00FF",   "line 42 318 617 318 dot 1 FF00FF",
      "line 42 297 617 297 solid 1 007F00", "text 24 268 00007F \"80\"",
      "text 24 311 00007F \"51\"",          "text 24 353 00007F \"22\"",
  };
  // A count c stands at y 360 - (c - 22) * 88 / 60. The expected 65 gives 43 * 88 / 60 = 63
  // pixels, so y 297; the band's ends 51 and 80 come out at 318 and 275. The base is 51 - 29 = 22,
  // as the band is 29 wide.
  for (const std::string& line : chart) EXPECT_TRUE(Has(lines, line)) << line;
  EXPECT_EQ(Starting(lines, "line 42 ").size(), 3u);  // the band and the expected count
  EXPECT_TRUE(Has(lines, "line 113 360 113 272 solid 5 FF0000"));  // 4: the tallest, red
  // Number 4 (81 draws) is above the band, 19 and 29 below it: red bars and labels.
  EXPECT_TRUE(Has(lines, "text 107 366 FF0000 \" 4\""));
  // Neighbouring numbers are 16 pixels apart. From number 4 at x 107, 19 is 15 steps on at 107 +
  // 240 = 347, and 29 is at 507.
  EXPECT_TRUE(Has(lines, "text 347 366 FF0000 \"19\""));
  EXPECT_TRUE(Has(lines, "text 507 366 FF0000 \"29\""));
  int numberLabels = 0;
  for (const std::string& line : lines) numberLabels += line.find(" 366 ") != std::string::npos;
  EXPECT_EQ(numberLabels, 35);
}

TEST(FairnessTestPaint, AnUnusualWindowShowsItsPValueInRed) {
  ScreenHarness h;
  h.Menu(cmFairnessTest);
  h.Button(cm208Draws);
  const std::vector<std::string> lines = h.Paint();
  // The p-value 0.0245 is drawn in FF0000, where 0.1484 over all draws has 0000FF. The statistic
  // beside it keeps its colour.
  EXPECT_TRUE(Has(lines, "text 192 44 FF0000 \"    0.0245\""));
  EXPECT_TRUE(Has(lines, "text 120 44 7F0000 \"     52.0679\""));
  // The title keeps its right edge. At six pixels a character, 14 characters start at 544 and 13
  // at 550, and both end at 628.
  EXPECT_TRUE(Has(lines, "text 544 8 7F0000 \"Past 208 Draws\""));
}

TEST(FairnessTestPaint, TooFewDrawsSayItAndDrawEmptyCells) {
  ScreenHarness h(std::vector<Draw>{testing::D(1, 2, 3, 4, 5)});
  h.Menu(cmFairnessTest);
  const std::vector<std::string> lines = h.Paint();
  EXPECT_TRUE(Has(lines, "text 12 76 00007F \"Repeats    \""));
  // A single draw has no draw before it, so this test has 0 to work on. Its row is drawn all the
  // same.
  EXPECT_TRUE(Has(lines, "text 78 76 7F0000 \"      0\""));
  EXPECT_EQ(Starting(lines, "text 12 ").back().substr(0, 12), "text 12 250 ");  // the chart's title
  bool said = false;
  for (const std::string& line : lines)
    said = said || line.find("\"Repeats: Too few draws to test.\"") != std::string::npos;
  EXPECT_TRUE(said);
}

// Words join a line while it stays within the width, and runs of blanks count as one. A word
// longer than the width gets a line of its own, uncut. In the last case "bias (p" would fit into
// ten characters, but "(p = 0.18" stays together and moves down as a whole.
TEST(FairnessTestText, VerdictsWrapAtBlanks) {
  EXPECT_EQ(WrapText("one two three four", 9),
            (std::vector<std::string>{"one two", "three", "four"}));
  EXPECT_EQ(WrapText("a verylongword b", 4), (std::vector<std::string>{"a", "verylongword", "b"}));
  EXPECT_EQ(WrapText("  spaced   out ", 20), (std::vector<std::string>{"spaced out"}));
  EXPECT_TRUE(WrapText("", 10).empty());
  // "p = 0.18" is never cut.
  EXPECT_EQ(WrapText("bias (p = 0.18 after", 10),
            (std::vector<std::string>{"bias", "(p = 0.18", "after"}));
}

TEST(FairnessTestFigures, EveryTestAtEveryWindow) {
  ScreenHarness h;
  h.Menu(cmFairnessTest);
  const std::optional<FigureTable> table = h.Top().Figures();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->header, (std::vector<std::string>{"test", "window", "draws", "statistic",
                                                     "p_value", "verdict"}));
  ASSERT_EQ(table->rows.size(), 18u);
  const char* const windows[] = {"all", "208", "104", "52", "26", "13"};
  const char* const tests[] = {"frequency", "numbers", "repeats"};
  for (size_t i = 0; i < table->rows.size(); ++i) {
    // Rows are grouped by test, with the six windows inside each. Row 7 has 7 / 6 = 1 and 7 % 6 =
    // 1: numbers at window 208.
    EXPECT_EQ(table->rows[i][0], tests[i / 6]);
    EXPECT_EQ(table->rows[i][1], windows[i % 6]);
  }
  // The cross-checks of a statistics package, to four decimals.
  EXPECT_EQ(table->rows[0][3], "42.5785");
  EXPECT_EQ(table->rows[0][4], "0.1484");
  EXPECT_EQ(table->rows[1][3], "52.0679");
  EXPECT_EQ(table->rows[1][4], "0.0245");
  EXPECT_EQ(table->rows[6][3], "47");  // the count of the number named in the verdict
  // Row 12 is the first of repeats, over all draws: 455 draws make 454 pairs.
  EXPECT_EQ(table->rows[12][2], "454");
}

TEST(FairnessTestHeadless, FairnessOptionAndTheScreen) {
  testing::ProgramSandbox sandbox;
  const testing::ProgramResult r = sandbox.Run({"--builtin", "--fairness"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> out = testing::Lines(r.out);
  // The header and 18 rows, so out[n] is row n - 1 of the figure table and out[7] is the first row
  // of numbers.
  ASSERT_EQ(out.size(), 19u);
  EXPECT_EQ(out[0], "test,window,draws,statistic,p_value,verdict");
  EXPECT_EQ(out[1],
            "frequency,all,455,42.5785,0.1484,No sign of bias (p = 0.15). With 455 draws this "
            "test would notice a number drawn about 1.6 times as often as the others (80% of "
            "the time).");
  EXPECT_EQ(out[2].substr(0, 33), "frequency,208,208,52.0679,0.0245,");
  // A verdict with a comma is quoted.
  EXPECT_EQ(out[7].substr(0, 30), "numbers,all,455,47,0.5481,\"No ");

  const testing::ProgramResult screen = sandbox.Run(
      {"--builtin"}, "menu 4142\nstate\nwindows\nbutton 721\nkey Escape\nstate\n", true);
  ASSERT_EQ(screen.exitCode, 0) << screen.err;
  const std::vector<std::string> lines = testing::Lines(screen.out);
  // The first state is printed after the menu item has opened the screen, the second after Escape
  // has led back to the main menu, which prints as 0.
  EXPECT_EQ(Starting(lines, "ScreenState="),
            (std::vector<std::string>{"ScreenState=17", "ScreenState=0"}));
  EXPECT_TRUE(Has(lines, "window 17 \"Fairness Test\" menu menu_fairness"));
  EXPECT_TRUE(Has(lines, "button 4144 7 395 89 40 \"All Draws\""));
  EXPECT_TRUE(Has(screen.ops, "text 550 8 7F0000 \"All 455 Draws\""));
  // The operations hold more than one paint: the opening one on all draws and the one after button
  // 721.
  EXPECT_TRUE(Has(screen.ops, "text 550 8 7F0000 \"Past 13 Draws\""));
}

}  // namespace
}  // namespace quintalis
