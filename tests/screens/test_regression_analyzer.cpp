// Regression Analyzer: the five windows' figures and lines against the built-in history, the
// drawn screen through the recording surface, the flat-record rows, number changes, headless.
#include <gtest/gtest.h>

#include <algorithm>

#include "history/builtin_history.h"
#include "resources/command_ids.h"
#include "screens/regression_analyzer.h"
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

// Follows one number through five windows of the latest 208, 104, 52, 26 and 13 draws, from
// computed texts and lines to the painted screen and the commands that change the number.
// ComputeRegressionFigures works from a history and a number alone, so its rows are checked
// without a screen; the paint tests then look for the same texts and coordinates in the recorded
// operations. The button tests check that a new number is stored, that the chart area is
// invalidated and that the next paint shows it. Rows are indexed 1 to 5, from the longest window
// to the shortest. Text widths and padding are part of the expected values.
struct RowCase {
  int window;
  const char* factor;
  const char* correlation;
  const char* squared;
  const char* frequency;
  // The x values follow from the window: draw n stands at 3 * n + 6, so the last 104 draws begin
  // at n = 105, x 321, and the last 13 at n = 196, x 594. The lines of all five windows end at
  // 629.
  ChartLine line;
};

// Number 1 in the built-in history; it was not drawn in the last 13 draws. Window 4's line
// starts at 104: 270 e = -23.08 is truncated toward zero to -23, not down to -24.
const RowCase kNumberOneRows[] = {
    {1, "  -0.03", " -0.0054", "{ 0.003%}", "13.46%", {9, 295, 629, 297}},
    {2, "  -1.51", " -0.1261", "{ 1.589%}", "15.38%", {321, 220, 629, 263}},
    {3, "  -6.40", " -0.2664", "{ 7.094%}", "15.38%", {477, 140, 629, 229}},
    {4, " -12.99", " -0.3657", "{13.370%}", " 7.69%", {555, 104, 629, 195}},
    {5, "   0.00", "  --.---", "{--.---%}", " 0.00%", {594, 161, 629, 161}},
};

TEST(RegressionFigures, NumberOneInEveryWindowOfTheBuiltinHistory) {
  const RegressionFigures f = ComputeRegressionFigures(DrawHistory(BuiltinDraws()), 1);
  // 28 hits in 208 draws give the 13.46% of window 1.
  EXPECT_EQ(std::count(f.hits.begin(), f.hits.end(), true), 28);
  for (const RowCase& c : kNumberOneRows) {
    SCOPED_TRACE(c.window);
    const RegressionRow& row = f.rows[c.window];
    EXPECT_EQ(row.factorText, c.factor);
    EXPECT_EQ(row.correlationText, c.correlation);
    EXPECT_EQ(row.squaredText, c.squared);
    EXPECT_EQ(row.frequencyText, c.frequency);
    EXPECT_EQ(row.line, c.line);
    // With no hit in 13 draws the record is constant and has no correlation. The optional stays
    // empty and the texts show dashes, yet the factor is still 0.00 and a level line is still
    // drawn.
    EXPECT_EQ(row.correlation.has_value(), c.window != 5);
  }
}

// Thirteen draws all holding number 1: the latest window's record does not vary.
std::vector<Draw> ThirteenDrawsOfNumberOne() {
  std::vector<Draw> draws;
  for (int d = 0; d < 13; ++d) {
    Draw draw;
    // The second number runs from 2 to 14, which keeps the five numbers distinct and ascending in
    // every draw.
    draw.numbers = {1, static_cast<Number>(2 + d), 20, 21, 22};
    draws.push_back(draw);
  }
  return draws;
}

TEST(RegressionFigures, ANumberInEveryDrawOfAWindowShowsDashesAndAFlatLine) {
  const RegressionFigures f = ComputeRegressionFigures(DrawHistory(ThirteenDrawsOfNumberOne()), 1);
  const RegressionRow& latest = f.rows[5];
  // A record of nothing but hits is as constant as one without hits, so it ends in the same dashes
  // and the same level line at y 161; only the frequency tells the two apart.
  EXPECT_FALSE(latest.correlation.has_value());
  EXPECT_EQ(latest.correlationText, "  --.---");
  EXPECT_EQ(latest.squaredText, "{--.---%}");
  EXPECT_EQ(latest.factorText, "   0.00");
  EXPECT_EQ(latest.frequencyText, "100.00%");
  EXPECT_EQ(latest.line, (ChartLine{594, 161, 629, 161}));
  // The history holds just 13 draws, but the window still counts 26 places, the earlier ones as
  // misses: 13 / 26 is 50.00%, and the step from misses to hits gives a correlation.
  EXPECT_TRUE(f.rows[4].correlation.has_value());  // half of the 26 draws: a rising record
  EXPECT_EQ(f.rows[4].frequencyText, "50.00%");
}

TEST(RegressionPaint, NumberOneOnTheBuiltinHistory) {
  ScreenHarness h;
  h.Button(cmRegressionAnalyses);
  const auto lines = h.Paint();
  const std::vector<std::string> head = {
      "box 1 1 637 439 3 FF0000",          "text 230 375 7F0000 \"Frequency and Regression Chart\"",
      "text 10 3 00007F \"Tested Draws\"", "text 7 375 00007F \"<-208 Draws Back\"",
      "text 569 375 00007F \"Present->\"", "text 500 3 00007F \"Tested Number:\"",
      "text 610 3 FFFF00 \" 1\"",          "line 9 368 9 371 solid 2 00007F"};
  ASSERT_GE(lines.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
  // One tick for each of the 208 draws, one tall line for each of the 28 hits, and the five
  // regression lines.
  EXPECT_EQ(Starting(lines, "line ").size(), 208u + 28 + 5);
  EXPECT_TRUE(Has(lines, "line 630 368 630 371 solid 2 00007F"));
  const RegressionFigures f = ComputeRegressionFigures(h.State().history, 1);
  for (int n = 1; n <= 208; ++n) {
    const std::string x = std::to_string(3 * n + 6);
    // Comparing with the flag checks both directions: a hit must have its line at 3 * n + 6, and a
    // miss must not have one.
    EXPECT_EQ(Has(lines, "line " + x + " 365 " + x + " 95 solid 2 7F007F"), f.hits[n]) << n;
  }

  // The order here is the order of painting, not left to right: the correlation texts at x 280 to
  // 370 come before the factor at 130. The {14.29%} is the frequency expected by chance, 5 / 35.
  const std::vector<std::string> firstRow = {
      "text 10 18 0000FF \"Past 208 Draws\"", "text 280 18 0000FF \"Cor=\"",
      "text 310 18 0000FF \" -0.0054\"",      "text 370 18 0000FF \"{ 0.003%}\"",
      "text 130 18 0000FF \"Reg.Factor=\"",   "text 205 18 0000FF \"  -0.03\"",
      "text 470 18 0000FF \"Freq=\"",         "text 510 18 0000FF \"13.46%\"",
      "text 570 18 0000FF \"{14.29%}\"",      "line 9 295 629 297 solid 3 0000FF"};
  const auto at = std::find(lines.begin(), lines.end(), firstRow[0]);
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(std::vector<std::string>(at, at + firstRow.size()), firstRow);
  const std::vector<std::string> regressionLines = {
      "line 9 295 629 297 solid 3 0000FF", "line 321 220 629 263 solid 3 007F00",
      "line 477 140 629 229 solid 3 7F7F7F", "line 555 104 629 195 solid 3 FF0000",
      "line 594 161 629 161 solid 3 FF00FF"};
  std::vector<std::string> widthThree;
  for (const std::string& line : lines)
    if (line.find(" solid 3 ") != std::string::npos && line.rfind("line ", 0) == 0)
      widthThree.push_back(line);
  // Equality of the whole list also fixes the order from window 1 to window 5, which decides which
  // line lies on top where they cross.
  EXPECT_EQ(widthThree, regressionLines);
  EXPECT_TRUE(Has(lines, "text 10 78 FF00FF \"Past 13 Draws\""));
  EXPECT_TRUE(Has(lines, "text 310 78 FF00FF \"  --.---\""));
  EXPECT_EQ(lines.back(), regressionLines.back());
}

TEST(RegressionPaint, FullFrequencyLosesItsPercentSign) {
  ScreenHarness h(ThirteenDrawsOfNumberOne());
  h.Button(cmRegressionAnalyses);
  h.State().TestedNumber = 1;
  const auto lines = h.Paint();
  // The figures keep "100.00%", but the screen shows six characters, which "50.00%" just fills.
  // Rows are 15 pixels apart, so window 5 is at y 78 and window 4 at 63.
  EXPECT_TRUE(Has(lines, "text 510 78 FF00FF \"100.00\""));
  EXPECT_TRUE(Has(lines, "text 510 63 FF0000 \"50.00%\""));
  EXPECT_EQ(Starting(lines, "line ").size(), 208u + 13 + 5);
}

TEST(RegressionButtons, NumberUpAndDownWrapAndRepaint) {
  // The first two cases wrap at the ends of 1 to 35; the last one picks a number directly through
  // its menu command.
  const struct {
    int from, command, to;
  } cases[] = {{35, cmNumberUp, 1},
               {1, cmNumberDown, 35},
               {7, cmNumberUp, 8},
               {7, cmNumberDown, 6},
               {3, TestNumberCommand(29), 29}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    ScreenHarness h;
    h.Button(cmRegressionAnalyses);
    h.State().TestedNumber = c.from;
    // Cleared so that the comparison below sees just what the command itself invalidates.
    h.Platform().invalidated.clear();
    if (c.command == cmNumberUp || c.command == cmNumberDown)
      h.Button(c.command);
    else
      h.Menu(c.command);
    EXPECT_EQ(h.State().TestedNumber, c.to);
    EXPECT_EQ(h.Platform().invalidated, std::vector<std::string>{"2 3 3 637 394 keep"});
    // Numbers below 10 are padded to two characters.
    EXPECT_TRUE(Has(h.Paint(), "text 610 3 FFFF00 \"" + std::string(c.to < 10 ? " " : "") +
                                   std::to_string(c.to) + "\""));
  }
}

TEST(RegressionHeadless, NumberButtonsChangeTheTestedNumber) {
  testing::ProgramSandbox sandbox;
  // The run starts at number 1, so one step down wraps to 35 and two steps up pass 1 and reach 2.
  const auto result = sandbox.Run({},
                                  Press(cmRegressionAnalyses) + Press(cmNumberDown) + "state\n" +
                                      Press(cmNumberUp) + Press(cmNumberUp) + "state\n",
                                  true);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // TestedNumber is printed directly after the screen's line, so one search ties the value to this
  // screen.
  EXPECT_NE(
      result.out.find(testing::ScreenStateLine(Screen::RegressionAnalyzer) + "\nTestedNumber=35\n"),
      std::string::npos);
  EXPECT_NE(
      result.out.find(testing::ScreenStateLine(Screen::RegressionAnalyzer) + "\nTestedNumber=2\n"),
      std::string::npos);
  EXPECT_TRUE(Has(result.ops, "text 610 3 FFFF00 \"35\""));
  EXPECT_TRUE(Has(result.ops, "text 610 3 FFFF00 \" 2\""));
  EXPECT_TRUE(Has(result.ops, "line 9 295 629 297 solid 3 0000FF"));  // number 1 at the start
}

}  // namespace
}  // namespace quintalis
