// 'OVERDUE' Chart: scores, scale and bars against the built-in history, the drawn chart
// through the recording surface, the equal-scores guard and a never-drawn number on small
// fixtures, and a headless run.
#include <gtest/gtest.h>

#include <algorithm>

#include "history/builtin_history.h"
#include "resources/command_ids.h"
#include "screens/overdue_chart.h"
#include "support/fixture_draws.h"
#include "support/program_runner.h"
#include "support/screen_harness.h"
#include "support/screen_printer.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::EachNumberOnce;
using testing::Has;
using testing::Press;
using testing::ScreenHarness;
using testing::Starting;

// Checks the overdue figures on their own, then the picture painted from them, then a scripted run
// of the whole program. ComputeOverdueFigures gets a DrawHistory and its results are compared
// directly, while the paint tests open the screen with cmOverdueChart and compare the recorded
// drawing operations as text. A bar height h in the figures reappears on screen as a bar top at y
// 355 - h, except that height 0 is painted as a stub ending at 356. The expected text fixes
// positions, colours and order, so a change to the layout has to be repeated here.
Draw MakeDraw(int a, int b, int c, int d, int e) {
  Draw draw;
  draw.numbers = {static_cast<Number>(a), static_cast<Number>(b), static_cast<Number>(c),
                  static_cast<Number>(d), static_cast<Number>(e)};
  return draw;
}

// Takes the bar's top, not its height: number 25 with height 328 is BarLine(25, 355 - 328), a line
// at x 16 * 25 + 49 = 449 from 355 up to 27.
std::string BarLine(int n, int top) {
  const std::string x = std::to_string(16 * n + 49);
  return "line " + x + " 355 " + x + " " + std::to_string(top) + " solid 3 7F0000";
}

TEST(OverdueFigures, ScaleFactorAndEveryBarOfTheBuiltinHistory) {
  const OverdueFigures f = ComputeOverdueFigures(DrawHistory(BuiltinDraws()));
  EXPECT_NEAR(f.highest, 4.8283, 1e-4);
  EXPECT_EQ(f.scale, 68);
  EXPECT_DOUBLE_EQ(f.factor, 17.0);
  EXPECT_EQ(f.scores[4], 0.0);  // the highest weighted rate
  // Indexed by the number itself, so entry 0 belongs to no number. The tallest bar is number 25's:
  // 4.8283 * 68 = 328.3, kept as 328.
  const std::array<int, 36> heights = {0,   280, 288, 264, 0,   272, 264, 224, 92,  132, 176, 172,
                                       216, 192, 260, 236, 72,  196, 228, 120, 176, 200, 244, 208,
                                       244, 328, 84,  256, 272, 172, 292, 276, 252, 256, 240, 204};
  EXPECT_EQ(f.barHeights, heights);
}

TEST(OverdueFigures, EqualScoresGiveZeroBarsWithoutADivisionByZero) {
  const OverdueFigures f = ComputeOverdueFigures(DrawHistory(EachNumberOnce()));
  EXPECT_EQ(f.highest, 0.0);
  EXPECT_EQ(f.scale, 1);
  for (int n = 1; n <= 35; ++n) EXPECT_EQ(f.barHeights[n], 0) << n;
}

TEST(OverdueFigures, ANeverDrawnNumberIsTheColdest) {
  std::vector<Draw> draws;
  // Six draws cover 1 to 30 once each; the seventh adds 31 to 34 and repeats 1.
  for (int n = 1; n <= 26; n += 5) draws.push_back(MakeDraw(n, n + 1, n + 2, n + 3, n + 4));
  draws.push_back(MakeDraw(1, 31, 32, 33, 34));  // 35 is never drawn, 1 twice
  const OverdueFigures f = ComputeOverdueFigures(DrawHistory(draws));
  EXPECT_EQ(f.scores[1], 0.0);
  EXPECT_NEAR(f.highest, 10.0 / 7, 1e-12);  // two drawings at weight 5, divisor 7
  EXPECT_EQ(f.barHeights[35], 328);
  EXPECT_EQ(*std::max_element(f.barHeights.begin(), f.barHeights.end()), 328);
  // Numbers 2 to 34 were drawn once, so none of them may tie with 35.
  EXPECT_EQ(std::count(f.barHeights.begin(), f.barHeights.end(), 328), 1);
}

TEST(OverduePaint, RatingAxisAndBarsOfTheBuiltinHistory) {
  ScreenHarness h;
  h.Button(cmOverdueChart);
  const auto lines = h.Paint();
  ASSERT_GE(lines.size(), 73u);
  EXPECT_EQ(lines[0], "box 1 1 637 439 3 FF0000");
  EXPECT_EQ(lines[1], "line 38 357 630 357 solid 3 007F00");
  EXPECT_EQ(lines[2], "text 61 363 FFFF00 \" \"");
  EXPECT_EQ(lines[3], "text 61 376 FFFF00 \"1\"");
  // Index 72 follows the frame, the base line and 35 labels of two stacked characters each: 2 +
  // 70.
  EXPECT_EQ(lines[72], "line 40 5 40 356 solid 3 007F00");

  std::vector<std::string> axis = {"text 18 347 00007F \" 0\""};
  for (int i = 1; i <= 10; ++i) {
    // Ticks are 33 pixels apart and each label sits 8 above its tick; zero has a label but no
    // tick.
    const std::string y = std::to_string(355 - 33 * i);
    axis.push_back("line 36 " + y + " 39 " + y + " solid 1 0000FF");
    axis.push_back("text 18 " + std::to_string(347 - 33 * i) + " 00007F \"" + (i < 10 ? " " : "") +
                   std::to_string(i) + "\"");
  }
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 73, lines.begin() + 73 + 21), axis);

  EXPECT_TRUE(Has(lines, BarLine(4, 356)));
  // Bars start at x 65 or further right and ticks at 36, so this prefix finds just the dotted
  // guide lines.
  EXPECT_TRUE(Starting(lines, "line 45 ").size() == 34u);  // every bar but number 4's
  EXPECT_TRUE(Has(lines, BarLine(25, 27)));
  // A guide line runs one pixel above its bar's top, here 27 - 1, and ends at the bar's x.
  EXPECT_TRUE(Has(lines, "line 45 26 449 26 dot 1 FF00FF"));
  // Right to left: number 35's bar follows the axis, number 1's guide line ends the paint.
  EXPECT_EQ(lines[94], BarLine(35, 355 - 204));
  EXPECT_EQ(lines.back(), "line 45 74 65 74 dot 1 FF00FF");
  // 94 operations up to the end of the axis, then 35 bars and 34 guide lines.
  EXPECT_EQ(lines.size(), 94u + 35 + 34);
}

TEST(OverduePaint, EqualScoresDrawOnlyStubs) {
  ScreenHarness h(EachNumberOnce());
  h.Button(cmOverdueChart);
  const auto lines = h.Paint();
  EXPECT_TRUE(Starting(lines, "line 45 ").empty());
  for (int n = 1; n <= 35; ++n) EXPECT_TRUE(Has(lines, BarLine(n, 356))) << n;
}

TEST(OverdueHeadless, OpensOnTheChartAndExits) {
  testing::ProgramSandbox sandbox;
  const auto result =
      sandbox.Run({}, Press(cmOverdueChart) + "state\n" + Press(cmExit) + "state\n", true);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find(testing::ScreenStateLine(Screen::OverdueChart) + "\n"),
            std::string::npos);
  EXPECT_NE(result.out.find(testing::ScreenStateLine(Screen::MainMenu) + "\n"), std::string::npos);
  EXPECT_TRUE(Has(result.ops, "line 449 355 449 27 solid 3 7F0000"));
  EXPECT_TRUE(Has(result.ops, "text 18 17 00007F \"10\""));
}

}  // namespace
}  // namespace quintalis
