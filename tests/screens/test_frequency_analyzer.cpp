// Frequency Analyzer: the figures of every window against the built-in history, the drawn
// chart through the recording surface, the equal-counts guard, and a headless run.
#include <gtest/gtest.h>

#include <algorithm>

#include "history/builtin_history.h"
#include "history/windows.h"
#include "resources/command_ids.h"
#include "screens/frequency_analyzer.h"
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

// Checks the count chart at three levels: the computed figures, the text lines recorded when a
// screen paints, and a scripted run of the whole program. The figure tests call
// ComputeFrequencyFigures directly, while the paint tests reach the same numbers by pressing
// buttons on a ScreenHarness and reading pixel positions that follow from the scale. Each test
// builds its own history, harness or sandbox, so no test depends on another. Painting order
// matters in places, so positions in the recorded list are compared; a line that is absent gets
// the list's size as its index.
int IndexOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

// One row per window choice. maxNumber and minNumber each name a number holding the extreme count,
// so a tie with another number would not fail the test.
struct WindowCase {
  int choice;
  int max, maxNumber, min, minNumber, scale, labelStep;
  int ticks, firstTick, lastTick;
};

TEST(FrequencyFigures, EveryWindowOfTheBuiltinHistory) {
  const DrawHistory history(BuiltinDraws());
  // The expected scales equal 331 divided by the spread of counts, rounded down, and the ticks are
  // as many whole steps as fit in 331. For choice 1 the spread is 49 - 20 = 29, 331 / 29 gives 11,
  // and 30 ticks end at 330.
  const WindowCase cases[] = {
      {1, 49, 4, 20, 25, 11, 2, 30, 11, 330}, {2, 24, 4, 4, 25, 16, 2, 20, 16, 320},
      {3, 15, 4, 2, 25, 25, 1, 13, 25, 325},  {4, 9, 26, 1, 25, 41, 1, 8, 41, 328},
      {5, 5, 4, 0, 30, 66, 1, 5, 66, 330},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.choice);
    const FrequencyFigures f = ComputeFrequencyFigures(history, c.choice);
    EXPECT_EQ(f.max, c.max);
    EXPECT_EQ(f.counts[c.maxNumber], c.max);
    EXPECT_EQ(f.min, c.min);
    EXPECT_EQ(f.counts[c.minNumber], c.min);
    EXPECT_EQ(f.scale, c.scale);
    EXPECT_EQ(f.labelStep, c.labelStep);
    // Must stop the test on a wrong size, because front() and back() below are undefined on an
    // empty vector.
    ASSERT_EQ(static_cast<int>(f.tickHeights.size()), c.ticks);
    EXPECT_EQ(f.tickHeights.front(), c.firstTick);
    EXPECT_EQ(f.tickHeights.back(), c.lastTick);
    int total = 0;
    for (int n = 1; n <= 35; ++n) total += f.counts[n];
    // Every draw adds five numbers, so the 35 counts must sum to five times the window's length.
    EXPECT_EQ(total, 5 * WindowLength[c.choice]);
  }
}

TEST(FrequencyFigures, EqualCountsGetTheFullScaleInsteadOfADivisionByZero) {
  const FrequencyFigures f = ComputeFrequencyFigures(DrawHistory(EachNumberOnce()), 1);
  EXPECT_EQ(f.max, 1);
  EXPECT_EQ(f.min, 1);
  EXPECT_EQ(f.scale, 331);
  EXPECT_EQ(f.labelStep, 1);
  EXPECT_EQ(f.tickHeights, std::vector<int>{331});
}

TEST(FrequencyPaint, DrawsThe208DrawChartInItsOrder) {
  ScreenHarness h;
  h.Button(cmFrequencyAnalyses);
  const auto lines = h.Paint();
  // Guards the fixed indices up to 73: two frame lines, two digit texts for each of 35 numbers,
  // then the vertical axis and the title.
  ASSERT_GE(lines.size(), 74u);
  EXPECT_EQ(lines[0], "box 1 1 637 439 3 FF0000");
  EXPECT_EQ(lines[1], "line 38 357 630 357 solid 3 007F00");
  EXPECT_EQ(lines[2], "text 61 363 FFFF00 \" \"");
  EXPECT_EQ(lines[3], "text 61 376 FFFF00 \"1\"");
  EXPECT_EQ(lines[70], "text 605 363 FFFF00 \"3\"");
  EXPECT_EQ(lines[71], "text 605 376 FFFF00 \"5\"");
  EXPECT_EQ(lines[72], "line 40 5 40 356 solid 3 007F00");
  EXPECT_EQ(lines[73], "text 500 5 7F0000 \"Past 208 Draws\"");

  // Ticks for 21..50: even values labelled with a long tick, odd ones a short tick only.
  EXPECT_TRUE(Has(lines, "line 37 344 39 344 solid 1 7F007F"));  // 21 at height 11
  // A label sits 8 pixels above its tick: 22 is two steps of 11 above 355, so its tick is at 333
  // and its text at 325.
  EXPECT_TRUE(Has(lines, "text 8 325 00007F \" 22\""));
  EXPECT_TRUE(Has(lines, "line 35 333 39 333 solid 1 7F007F"));
  EXPECT_TRUE(Has(lines, "text 8 17 00007F \" 50\""));  // past the largest count 49
  EXPECT_TRUE(Has(lines, "line 35 25 39 25 solid 1 7F007F"));
  EXPECT_FALSE(Has(lines, "text 8 336 00007F \" 21\""));
  EXPECT_EQ(Starting(lines, "text 8 ").size(), 16u);  // 15 labels and the foot label
  EXPECT_TRUE(Has(lines, "text 8 350 00007F \" 20\""));

  // Number 4: the tallest bar with its guide; number 25: the stub without one.
  EXPECT_TRUE(Has(lines, "line 113 355 113 36 solid 3 7F007F"));
  EXPECT_TRUE(Has(lines, "line 41 36 113 36 dot 1 FF00FF"));
  EXPECT_TRUE(Has(lines, "line 449 355 449 356 solid 3 7F007F"));
  EXPECT_TRUE(Starting(lines, "line 41 356 449").empty());
  // Guides start at x 41, one for each number except 25, whose count is the minimum.
  EXPECT_EQ(Starting(lines, "line 41 ").size(), 34u);
  // Right to left: the bar of 35 comes first, the bar of 1 last.
  EXPECT_LT(IndexOf(lines, Starting(lines, "line 609 355 609 ").front()),
            IndexOf(lines, Starting(lines, "line 65 355 65 ").front()));
}

TEST(FrequencyPaint, The13DrawWindowLabelsEveryTickFromTheFootZero) {
  ScreenHarness h;
  h.Button(cmFrequencyAnalyses);
  h.Button(cm13Draws);
  const auto lines = h.Paint();
  EXPECT_TRUE(Has(lines, "text 500 5 7F0000 \"Past 13 Draws\""));
  const std::vector<std::string> labels = Starting(lines, "text 8 ");
  const std::vector<std::string> expected = {
      "text 8 281 00007F \"  1\"", "text 8 215 00007F \"  2\"", "text 8 149 00007F \"  3\"",
      "text 8 83 00007F \"  4\"",  "text 8 17 00007F \"  5\"",  "text 8 350 00007F \"  0\""};
  // Comparing whole vectors also fixes the order: ticks from the lowest up, then the foot label.
  EXPECT_EQ(labels, expected);
  EXPECT_TRUE(Starting(lines, "line 37 ").empty());  // no short ticks
  EXPECT_TRUE(Has(lines, "line 35 289 39 289 solid 1 7F007F"));
}

TEST(FrequencyPaint, EqualCountsDrawOnlyStubs) {
  ScreenHarness h(EachNumberOnce());
  h.Button(cmFrequencyAnalyses);
  const auto lines = h.Paint();
  EXPECT_TRUE(Starting(lines, "line 41 ").empty());
  for (int n = 1; n <= 35; ++n) {
    // Bars stand 16 pixels apart, from x 65 for number 1 to 609 for number 35.
    const std::string x = std::to_string(16 * n + 49);
    EXPECT_TRUE(Has(lines, "line " + x + " 355 " + x + " 356 solid 3 7F007F")) << n;
  }
  // The single tick is 331 pixels up, at 24, and stands for one more than the shared count of 1.
  EXPECT_TRUE(Has(lines, "text 8 16 00007F \"  2\""));
  EXPECT_TRUE(Has(lines, "text 8 350 00007F \"  1\""));
}

TEST(FrequencyHeadless, WindowButtonsRepaintTheChosenWindow) {
  testing::ProgramSandbox sandbox;
  const auto result = sandbox.Run(
      {}, Press(cmFrequencyAnalyses) + Press(cm52Draws) + "state\n" + Press(cm208Draws) + "state\n",
      true);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find(testing::ScreenStateLine(Screen::FrequencyAnalyzer) +
                            "\nTestedNumber=1\nWindowChoice=3\n"),
            std::string::npos);
  EXPECT_NE(result.out.find("WindowChoice=1\n"), std::string::npos);
  EXPECT_TRUE(Has(result.ops, "text 500 5 7F0000 \"Past 52 Draws\""));
  EXPECT_TRUE(Has(result.ops, "text 8 350 00007F \"  2\""));  // the 52-draw foot label
  // Two titles are expected: one from opening the screen and one from pressing the 208-draw button
  // after the 52-draw view.
  EXPECT_EQ(Starting(result.ops, "text 500 5 7F0000 \"Past 208 Draws\"").size(), 2u);
}

}  // namespace
}  // namespace quintalis
