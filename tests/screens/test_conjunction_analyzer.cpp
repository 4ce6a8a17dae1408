// Conjunction Analyzer: the figures against the built-in history, the click mapping, the
// drawn chart through the recording surface, the guards for small fixtures, a headless run.
#include <gtest/gtest.h>

#include <algorithm>

#include "history/builtin_history.h"
#include "resources/command_ids.h"
#include "screens/conjunction_analyzer.h"
#include "support/program_runner.h"
#include "support/screen_harness.h"
#include "support/screen_printer.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::Has;
using testing::Press;
using testing::ScreenHarness;
using testing::Starting;

// Checks the Conjunction Analyzer at four levels: the figures computed straight from a draw
// history, the mapping of a click to a number, the lines a painted screen records, and a scripted
// run of the whole program. The harness tests first open the screen by its button, then where
// needed set TestedNumber or press a window button, and then paint or click. Positions and colours
// are compared exactly, so moving an element of the chart means changing the expected lines with
// it. Hand-made draw lists replace the built-in history where a test needs counts that can be
// worked out on paper.
Draw MakeDraw(std::array<int, 5> numbers) {
  std::sort(numbers.begin(), numbers.end());
  Draw draw;
  for (int j = 0; j < 5; ++j) draw.numbers[j] = static_cast<Number>(numbers[j]);
  return draw;
}

// Seventeen draws of number 1 with four others each, every other number exactly twice.
std::vector<Draw> OneWithEveryOtherTwice() {
  // The 68 entries, 2 to 35 twice over, are cut into fours and give 17 draws. As 34 is not a
  // multiple of four, the ninth draw straddles the two passes with 34, 35, 2 and 3, which MakeDraw
  // sorts to 1, 2, 3, 34, 35. No draw holds a number twice.
  std::vector<int> others;
  for (int pass = 0; pass < 2; ++pass)
    for (int n = 2; n <= 35; ++n) others.push_back(n);
  std::vector<Draw> draws;
  for (std::size_t i = 0; i < others.size(); i += 4)
    draws.push_back(MakeDraw({1, others[i], others[i + 1], others[i + 2], others[i + 3]}));
  return draws;
}

// The bar of number n stands at x = 16n + 49, so number 1 is at 65 and number 35 at 609. It runs
// from the base at 355 to top; a top of 356 is the one-pixel stub of a number at the minimum.
std::string BarLine(int n, int top) {
  const std::string x = std::to_string(16 * n + 49);
  return "line " + x + " 355 " + x + " " + std::to_string(top) + " solid 3 00007F";
}

// maxNumber and minNumber each name one number whose count must equal max or min. A maxNumber of 0
// means that no number reaches max.
struct WindowCase {
  int choice, drawn, max, maxNumber, min, minNumber, scale, labelStep;
};

TEST(ConjunctionFigures, NumberOneInEveryWindowOfTheBuiltinHistory) {
  const DrawHistory history(BuiltinDraws());
  const WindowCase cases[] = {
      {1, 28, 6, 4, 1, 7, 63, 1}, {2, 16, 6, 20, 0, 7, 52, 1}, {3, 8, 3, 9, 0, 5, 105, 1},
      {4, 2, 1, 6, 0, 2, 317, 1}, {5, 0, 1, 0, 0, 2, 317, 1},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.choice);
    const ConjunctionFigures f = ComputeConjunctionFigures(history, c.choice, 1);
    EXPECT_EQ(f.drawn, c.drawn);
    // The tested number's own count is the number of draws it appears in. It stays out of max: in
    // the first window counts[1] is 28 while max is 6.
    EXPECT_EQ(f.counts[1], c.drawn);
    EXPECT_EQ(f.max, c.max);
    // In the fifth window number 1 is never drawn, so there are no shared draws to count, yet max
    // is 1. No number can be looked up for it.
    if (c.maxNumber) {
      EXPECT_EQ(f.counts[c.maxNumber], c.max);
    }
    EXPECT_EQ(f.min, c.min);
    EXPECT_EQ(f.counts[c.minNumber], c.min);
    // The scale is the 317 pixels of chart height divided by max - min, rounded down: 317 / (6 -
    // 1) gives 63, 317 / 6 gives 52 and 317 / 3 gives 105.
    EXPECT_EQ(f.scale, c.scale);
    EXPECT_EQ(f.labelStep, c.labelStep);
  }
  // In the widest window four numbers share the maximum and four the minimum. The paint test below
  // relies on those four minimum counts when it expects four stubs.
  const ConjunctionFigures f = ComputeConjunctionFigures(history, 1, 1);
  for (int n : {4, 14, 15, 20}) EXPECT_EQ(f.counts[n], 6) << n;
  for (int n : {7, 10, 25, 26}) EXPECT_EQ(f.counts[n], 1) << n;
}

TEST(ConjunctionFigures, OthersAllEquallyOftenChartAsASpanOfOne) {
  const ConjunctionFigures f =
      ComputeConjunctionFigures(DrawHistory(OneWithEveryOtherTwice()), 1, 1);
  EXPECT_EQ(f.drawn, 17);
  EXPECT_EQ(f.max, 2);
  EXPECT_EQ(f.min, 2);
  // With max equal to min the difference is 0, and dividing by it is not possible. The span counts
  // as 1, which gives the full 317 and a single tick at that height.
  EXPECT_EQ(f.scale, 317);
  EXPECT_EQ(f.tickHeights, std::vector<int>{317});
}

TEST(ConjunctionClick, AreaAndColumns) {
  // Columns are 16 pixels wide from x = 60: 75 is the last pixel of number 1, 76 the first of
  // number 2, and 619 the last of number 35. Rows 31 and 392 are the outermost that count. Each
  // limit is paired with the pixel just beyond it.
  const struct {
    int x, y;
    std::optional<int> number;
  } cases[] = {
      {60, 200, 1},
      {75, 200, 1},
      {76, 200, 2},
      {619, 200, 35},
      {60, 31, 1},
      {60, 392, 1},
      {59, 200, std::nullopt},
      {620, 200, std::nullopt},
      {100, 30, std::nullopt},
      {100, 393, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(ConjunctionNumberAt(c.x, c.y), c.number);
    ScreenHarness h;
    h.Button(cmConjunctionAnalyses);
    // No click in the table lands on 9, so a value still at 9 afterwards shows that the click was
    // ignored.
    h.State().TestedNumber = 9;
    // Clearing the list drops whatever opening the screen recorded, so that the count below
    // belongs to the click alone.
    h.Platform().invalidated.clear();
    h.Click(c.x, c.y);
    EXPECT_EQ(h.State().TestedNumber, c.number.value_or(9));
    EXPECT_EQ(h.Platform().invalidated.size(), c.number ? 1u : 0u);
    if (c.number) {
      EXPECT_EQ(h.Platform().invalidated[0], "3 3 3 637 394 keep");
    }
  }
}

TEST(ConjunctionPaint, NumberOneInThe208DrawWindow) {
  ScreenHarness h;
  h.Button(cmConjunctionAnalyses);
  const auto lines = h.Paint();
  EXPECT_EQ(lines[0], "box 1 1 637 439 3 FF0000");
  EXPECT_TRUE(Has(lines, "text 61 376 FFFF00 \"1\""));  // the tested number in yellow
  EXPECT_TRUE(Has(lines, "text 77 376 7F0000 \"2\""));
  EXPECT_TRUE(Has(lines, "text 230 5 7F0000 \"Past 208 Draws\""));
  const std::vector<std::string> header = {
      "text 480 5 FFFF00 \" 1\"", "text 558 5 FFFF00 \" 28\"", "text 420 5 7F007F \"Number:\"",
      "text 510 5 7F007F \"Drawn:\"", "text 590 5 7F007F \"Times\""};
  const auto at = std::find(lines.begin(), lines.end(), header[0]);
  ASSERT_NE(at, lines.end());
  // The five header lines must follow each other directly, the two yellow values before the three
  // captions. The ASSERT above keeps the range from being built from the end iterator.
  EXPECT_EQ(std::vector<std::string>(at, at + 5), header);

  // Labels are 63 pixels apart, the scale of this window. The label of the minimum, 1, is written
  // last, at the fixed height 348.
  const std::vector<std::string> labels = {
      "text 8 284 7F007F \"  2\"", "text 8 221 7F007F \"  3\"", "text 8 158 7F007F \"  4\"",
      "text 8 95 7F007F \"  5\"",  "text 8 32 7F007F \"  6\"",  "text 8 348 7F007F \"  1\""};
  EXPECT_EQ(Starting(lines, "text 8 "), labels);
  // Ticks rise from the base by whole multiples of the scale: 355 - 63 = 292 for a count of 2, up
  // to 355 - 5 * 63 = 40 for 6. Each lies 8 pixels below the top of its label, and the minimum has
  // no tick.
  const std::vector<std::string> ticks = {
      "line 36 292 40 292 solid 1 7F007F", "line 36 229 40 229 solid 1 7F007F",
      "line 36 166 40 166 solid 1 7F007F", "line 36 103 40 103 solid 1 7F007F",
      "line 36 40 40 40 solid 1 7F007F"};
  EXPECT_EQ(Starting(lines, "line 36 "), ticks);

  EXPECT_TRUE(Starting(lines, "line 65 ").empty());  // no bar for the tested number
  EXPECT_TRUE(Has(lines, BarLine(4, 40)));
  // A dotted guide runs from the axis to the bar at the height of its top, ending at the bar's own
  // x: 16 * 4 + 49 = 113.
  EXPECT_TRUE(Has(lines, "line 44 40 113 40 dot 1 FF00FF"));
  // Number 7 has the minimum count of 1, so it gets a stub and no dotted guide.
  EXPECT_TRUE(Has(lines, BarLine(7, 356)));
  EXPECT_TRUE(Starting(lines, "line 44 356 ").empty());
  EXPECT_EQ(Starting(lines, "line 44 ").size(), 30u);  // 34 bars, 4 of them stubs
  // Right to left: number 35's bar first, number 2's last.
  const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    // 609 is the x of number 35's bar, and 81 in the next search is that of number 2.
    return l.rfind("line 609 355 ", 0) == 0;
  });
  const auto last = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("line 81 355 ", 0) == 0;
  });
  EXPECT_LT(first, last);
}

TEST(ConjunctionPaint, NumberNotDrawnInTheWindowGivesTheEmptyChart) {
  ScreenHarness h;
  h.Button(cmConjunctionAnalyses);
  // The narrower window keeps the tested number 1, which has not been drawn in the last 13 draws.
  h.Button(cm13Draws);
  const auto lines = h.Paint();
  EXPECT_TRUE(Has(lines, "text 230 5 7F0000 \"Past 13 Draws\""));
  EXPECT_TRUE(Has(lines, "text 558 5 FFFF00 \"  0\""));
  EXPECT_TRUE(Has(lines, "text 590 5 7F007F \"Times\""));
  // All counts are 0, but the axis still runs from 0 to 1. The single step takes the full 317
  // pixels, so its tick is at 355 - 317 = 38 and its label 8 pixels higher.
  const std::vector<std::string> labels = {"text 8 30 7F007F \"  1\"", "text 8 348 7F007F \"  0\""};
  EXPECT_EQ(Starting(lines, "text 8 "), labels);
  EXPECT_EQ(Starting(lines, "line 36 "),
            std::vector<std::string>{"line 36 38 40 38 solid 1 7F007F"});
  EXPECT_TRUE(Starting(lines, "line 44 ").empty());
  for (int n = 2; n <= 35; ++n) EXPECT_TRUE(Has(lines, BarLine(n, 356))) << n;
}

TEST(ConjunctionPaint, OneDrawingReadsTimeAndOthersTimes) {
  const std::vector<Draw> draws = {MakeDraw({1, 2, 3, 4, 5}), MakeDraw({1, 2, 6, 7, 8}),
                                   MakeDraw({1, 9, 10, 11, 12})};
  // The fixture holds only three draws, fewer than the window covers. Number 35 is in none of
  // them, 3 in one, 2 in two and 1 in all three; only a count of exactly one takes the singular.
  const struct {
    int tested, drawn;
    const char* word;
  } cases[] = {{35, 0, "Times"}, {3, 1, "Time"}, {2, 2, "Times"}, {1, 3, "Times"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tested);
    ScreenHarness h(draws);
    h.Button(cmConjunctionAnalyses);
    h.State().TestedNumber = c.tested;
    const auto lines = h.Paint();
    EXPECT_TRUE(Has(lines, "text 558 5 FFFF00 \"  " + std::to_string(c.drawn) + "\""));
    EXPECT_TRUE(Has(lines, std::string("text 590 5 7F007F \"") + c.word + "\""));
  }
}

TEST(ConjunctionPaint, OthersAllEquallyOftenDrawOnlyStubs) {
  ScreenHarness h(OneWithEveryOtherTwice());
  h.Button(cmConjunctionAnalyses);
  h.State().TestedNumber = 1;
  const auto lines = h.Paint();
  EXPECT_TRUE(Has(lines, "text 558 5 FFFF00 \" 17\""));
  EXPECT_TRUE(Starting(lines, "line 44 ").empty());
  for (int n = 2; n <= 35; ++n) EXPECT_TRUE(Has(lines, BarLine(n, 356))) << n;
  // Both axis labels are still drawn although every count is 2: the span of one puts a 3 at the
  // top that no bar reaches.
  const std::vector<std::string> labels = {"text 8 30 7F007F \"  3\"", "text 8 348 7F007F \"  2\""};
  EXPECT_EQ(Starting(lines, "text 8 "), labels);
}

TEST(ConjunctionHeadless, ClickPicksTheNumberAndTheWindowButtonsKeepIt) {
  testing::ProgramSandbox sandbox;
  // The script clicks x = 76, the first pixel of number 2, and later x = 59, just left of the
  // columns. The second click must leave TestedNumber at 2 and cause no painting, which is why
  // three paint passes are expected and not four.
  const auto result = sandbox.Run({},
                                  Press(cmConjunctionAnalyses) + "click 76 200\nstate\n" +
                                      Press(cm26Draws) + "click 59 200\nstate\n",
                                  true);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find(testing::ScreenStateLine(Screen::ConjunctionAnalyzer) +
                            "\nTestedNumber=2\nWindowChoice=1\n"),
            std::string::npos);
  // The window button moves WindowChoice from 1 to 4 and leaves the tested number alone.
  EXPECT_NE(result.out.find(testing::ScreenStateLine(Screen::ConjunctionAnalyzer) +
                            "\nTestedNumber=2\nWindowChoice=4\n"),
            std::string::npos);
  EXPECT_TRUE(Has(result.ops, "text 480 5 FFFF00 \" 2\""));
  EXPECT_TRUE(Has(result.ops, "text 77 376 FFFF00 \"2\""));
  EXPECT_TRUE(Has(result.ops, "text 230 5 7F0000 \"Past 26 Draws\""));
  // Painted on opening, after the click and after the window button.
  EXPECT_EQ(Starting(result.ops, testing::PaintPass(Screen::ConjunctionAnalyzer)).size(), 3u);
}

}  // namespace
}  // namespace quintalis
