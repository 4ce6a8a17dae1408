// Patterns: click bands, the marks and their highlight, and that a click or Number DN/UP
// redraws through cmRedrawPatterns without repainting the fixed parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/command_ids.h"
#include "screens/patterns.h"
#include "support/program_runner.h"
#include "support/screen_harness.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::Has;
using testing::Press;
using testing::ScreenHarness;
using testing::Starting;

const std::string kRedrawPass = testing::RedrawPass(cmRedrawPatterns, Screen::Patterns);

// A harness on the Patterns screen after its first paint, with `tested` indicated.
struct PatternsScreen {
  explicit PatternsScreen(int tested) {
    h.State().TestedNumber = tested;
    h.Button(cmPatterns);
    h.Paint();
  }
  ScreenHarness h;
};

std::string MarkLine(int row, int number, const std::string& colour) {
  const int x = PatternsColumnX(row), top = PatternsBandTop(number);
  return "box " + std::to_string(x) + " " + std::to_string(top) + " " + std::to_string(x + 1) +
         " " + std::to_string(top + 6) + " 1 " + colour;
}

TEST(PatternsClick, BandsPickTheirNumberAndOutsideClicksNeverDo) {
  struct Case {
    int y;
    int expected;  // 0: the click is ignored and the indicated number stays 20
  };
  const Case cases[] = {{34, 1}, {42, 1}, {43, 2},  {51, 2},  {340, 35}, {348, 35},
                        {33, 0}, {10, 0}, {349, 0}, {356, 0}, {420, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("y " + std::to_string(c.y));
    PatternsScreen screen(20);
    ScreenHarness& h = screen.h;
    h.Click(300, c.y);
    const std::vector<std::string> log = h.TakeLog();
    const int expected = c.expected == 0 ? 20 : c.expected;
    EXPECT_EQ(h.State().TestedNumber, expected);
    EXPECT_EQ(h.State().ClickX, 300);
    EXPECT_EQ(Has(log, kRedrawPass), c.expected != 0);
    EXPECT_TRUE(h.Platform().invalidated.empty());
    // An applied click is used up; an ignored one stays stored but is never applied,
    // so a later repaint cannot turn a click below the rows into a number beyond 35.
    EXPECT_EQ(h.State().ClickY, c.expected == 0 ? c.y : -1);
    h.Paint();
    EXPECT_EQ(h.State().TestedNumber, expected);
  }
}

TEST(PatternsClick, AClickRedrawsOnlyTheMarksAndTheIndicatedNumber) {
  PatternsScreen screen(25);
  ScreenHarness& h = screen.h;
  h.Click(5, 100);  // left of the marks, in the band of 8
  const std::vector<std::string> log = h.TakeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], kRedrawPass);
  EXPECT_EQ(log[1], "text 604 10 FFFF00 \" 8 \"");
  EXPECT_EQ(Starting(log, "box ").size(), 208u * 5);
  EXPECT_EQ(Starting(log, "box ").size(), log.size() - 2);  // no frame, ticks or labels
  EXPECT_TRUE(Has(log, MarkLine(208, 8, "FFFF00")));
  EXPECT_TRUE(Has(log, MarkLine(208, 25, "7F007F")));  // the old highlight is gone
}

TEST(PatternsPaint, FixedPartsThenTheMarksOfTheLatestColumn) {
  PatternsScreen screen(25);  // chosen on another screen, kept on opening
  const std::vector<std::string> lines = screen.h.Paint();
  ASSERT_GT(lines.size(), 214u);
  EXPECT_EQ(lines[0], "frame 1 1 636 438 3 7F00FF");
  EXPECT_EQ(lines[1], "line 8 357 8 363 solid 1 7F0000");
  EXPECT_EQ(lines[208], "line 629 357 629 363 solid 1 7F0000");
  const std::vector<std::string> texts = {
      "text 7 370 00007F \"<-208 Draws Back\"", "text 569 370 00007F \"Present->\"",
      "text 270 370 0000FF \"Past 208 Draws\"", "text 480 10 7F0000 \"Indicated Number:\"",
      "text 604 10 FFFF00 \"25 \""};
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(lines[209 + i], texts[i]);

  // The latest draw, 8 15 16 23 25, in the rightmost column x 629.
  std::vector<std::string> latest;
  for (const std::string& line : Starting(lines, "box 629 ")) latest.push_back(line);
  const std::vector<std::string> expected = {
      MarkLine(208, 8, "7F007F"), MarkLine(208, 15, "7F007F"), MarkLine(208, 16, "7F007F"),
      MarkLine(208, 23, "7F007F"), MarkLine(208, 25, "FFFF00")};
  EXPECT_EQ(latest, expected);
  EXPECT_EQ(expected.back(), "box 629 253 630 259 1 FFFF00");
  EXPECT_EQ(Starting(lines, "box ").size(), 1040u);
}

TEST(PatternsPaint, IndicatedNumberIsAlwaysThreeCharactersWide) {
  const std::pair<int, std::string> cases[] = {{1, " 1 "}, {7, " 7 "}, {12, "12 "}, {35, "35 "}};
  for (const auto& [number, text] : cases) EXPECT_EQ(IndicatedNumberText(number), text);
}

TEST(PatternsPaint, ShortHistoryDrawsNoMarksForEmptyRows) {
  ScreenHarness h({Draw{{1, 2, 3, 4, 5}}, Draw{{6, 7, 8, 9, 10}}});
  h.Button(cmPatterns);
  const std::vector<std::string> boxes = Starting(h.Paint(), "box ");
  EXPECT_EQ(boxes.size(), 10u);
  EXPECT_TRUE(Has(boxes, MarkLine(208, 10, "7F007F")));
  EXPECT_TRUE(Has(boxes, MarkLine(207, 1, "FFFF00")));
}

TEST(PatternsCommands, NumberUpAndDownRedrawWithoutInvalidating) {
  PatternsScreen screen(35);
  ScreenHarness& h = screen.h;
  h.Button(cmNumberUp);
  EXPECT_EQ(h.State().TestedNumber, 1);
  std::vector<std::string> log = h.TakeLog();
  EXPECT_TRUE(Has(log, kRedrawPass));
  EXPECT_TRUE(Has(log, "text 604 10 FFFF00 \" 1 \""));
  h.Button(cmNumberDown);
  EXPECT_EQ(h.State().TestedNumber, 35);
  log = h.TakeLog();
  EXPECT_TRUE(Has(log, kRedrawPass));
  EXPECT_TRUE(Has(log, "text 604 10 FFFF00 \"35 \""));
  EXPECT_TRUE(h.Platform().invalidated.empty());
}

TEST(PatternsHeadless, ClicksInsideTheRowsPickAndOthersAreNeverApplied) {
  testing::ProgramSandbox sandbox;
  const testing::ProgramResult run = sandbox.Run(
      {}, Press(cmPatterns) + "click 10 349\nrepaint\nstate\nclick 10 100\nstate\n", true);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> out = testing::Lines(run.out);
  const std::vector<std::string> tested = Starting(out, "TestedNumber=");
  ASSERT_EQ(tested.size(), 2u);
  EXPECT_EQ(tested[0], "TestedNumber=1");  // below the rows, not applied by the repaint
  EXPECT_EQ(tested[1], "TestedNumber=8");
  EXPECT_TRUE(Has(run.ops, kRedrawPass));
  EXPECT_TRUE(Has(run.ops, "text 604 10 FFFF00 \" 8 \""));
}

}  // namespace
}  // namespace quintalis
