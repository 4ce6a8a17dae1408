// Trend Graph: the line's points against the built-in history and fixtures (kept exactly in
// tenths, cut at 600 draws), the count and date texts, the drawn screen through the recording
// surface, the number buttons, and a headless run through the date screen's buttons.
#include <gtest/gtest.h>

#include "history/builtin_history.h"
#include "history/schedule.h"
#include "resources/command_ids.h"
#include "screens/trend_graph.h"
#include "support/program_runner.h"
#include "support/screen_harness.h"
#include "support/screen_printer.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::Choose;
using testing::Has;
using testing::Press;
using testing::ScreenHarness;
using testing::Starting;

// `count` draws 1, 2, 3, 4, 5 in a row: number 6 is never drawn.
std::vector<Draw> SameDraw(int count) {
  return std::vector<Draw>(count, Draw{{1, 2, 3, 4, 5}});
}

// Opens the graph from the date screen, on the first draw or, with `latest`, the last one.
std::vector<std::string> PaintGraph(ScreenHarness& h, int number, bool latest = false) {
  // The number is set before the graph opens, and the start draw is chosen on the date screen
  // before cmOpenView, because the graph runs from the draw selected there.
  h.State().TestedNumber = number;
  h.Button(cmArchivesAndTrend);
  if (latest) h.Button(cmLastEnteredDraw);
  h.Button(cmOpenView);
  return h.Paint();
}

struct EndPointCase {
  // startDraw is an index into the archive from 0, so 454 is the 455th draw. points is one more
  // than the draws shown, for the starting point before the first of them.
  int startDraw, number, points;
  TrendPoint last;
};

// Each draw moves the line one pixel right; a miss adds 11 tenths to y and a hit takes off 66.
// Number 4 is hit in 82 of 455 draws: 2200 + 373 * 11 - 82 * 66 = 891 tenths, shown as 89, at x =
// 7 + 455 = 462. Six misses cancel one hit, so a number drawn once in seven draws, the average for
// 5 of 35, stays level.
TEST(TrendPoints, EndPointsOfTheBuiltinHistory) {
  const std::vector<Draw> archive = BuiltinDraws();
  const EndPointCase cases[] = {
      {0, 1, 456, {462, 281}},
      {0, 4, 456, {462, 89}},
      {454, 8, 2, {8, 213}},
      {454, 1, 2, {8, 221}},
  };
  for (const EndPointCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.startDraw) + " " + std::to_string(c.number));
    const int n = TrendDrawCount(455, 455, c.startDraw);
    const std::vector<TrendPoint> points = TrendPoints(archive, c.startDraw, n, c.number);
    // Must stop the test on a mismatch, since front() and back() below need a point to read.
    ASSERT_EQ(static_cast<int>(points.size()), c.points);
    EXPECT_EQ(points.front(), (TrendPoint{7, 220}));
    EXPECT_EQ(points.back(), c.last);
  }
}

// Ten steps of 1.1 added up in binary floating point could end just under 231 and be cut to 230.
// Whole tenths give 2200 + 110 = 2310 exactly.
TEST(TrendPoints, TenMissesReachExactly231) {
  const std::vector<TrendPoint> points = TrendPoints(SameDraw(10), 0, 10, 6);
  EXPECT_EQ(points.back(), (TrendPoint{17, 231}));
  // A hit after them lifts the line 6.6 pixels from 231.0: 224.4 shows as 224.
  const std::vector<Draw> withHit = {SameDraw(10).front(), Draw{{6, 7, 8, 9, 10}}};
  // One miss, then one hit: 2200 + 11 - 66 = 2145 tenths. The result is 214, so the tenths are cut
  // off, not rounded.
  EXPECT_EQ(TrendPoints(withHit, 0, 2, 6).back(), (TrendPoint{9, 214}));
}

TEST(TrendPoints, DrawCountAndItsText) {
  EXPECT_EQ(TrendDrawCount(455, 455, 0), 455);
  EXPECT_EQ(TrendDrawCount(455, 455, 454), 1);
  // Around the limit of 600: 650 draws remain from index 50 and are cut, exactly 600 remain from
  // index 100, and 599 from index 101 are left as they are.
  EXPECT_EQ(TrendDrawCount(700, 700, 50), 600);
  EXPECT_EQ(TrendDrawCount(700, 700, 100), 600);
  EXPECT_EQ(TrendDrawCount(700, 700, 101), 599);
  EXPECT_EQ(TrendDrawCount(455, 500, 0), 455);  // never past the archive's end
  EXPECT_EQ(TrendCountText(455, 0), "455  Draws");
  // The singular has one blank after the number, the plural two.
  EXPECT_EQ(TrendCountText(455, 454), "1 Draw");
  EXPECT_EQ(TrendCountText(455, 453), "2  Draws");
  EXPECT_EQ(TrendCountText(601, 0), "600  Draws");
  EXPECT_EQ(TrendCountText(700, 0), "600  Draws");
}

// Grid lines lie 18 pixels apart around the zero line at y 220, so the ninth pair is at 220 - 162
// = 58 and 220 + 162 = 382. Plus is above, where y is smaller, and each label starts 8 pixels
// above its line.
TEST(TrendGraphPaint, FromTheFirstDrawInItsOrder) {
  ScreenHarness h;
  const auto lines = PaintGraph(h, 4);
  ASSERT_EQ(h.State().ScreenState, Screen::TrendGraph);
  ASSERT_GE(lines.size(), 48u);
  const std::vector<std::string> head(lines.begin(), lines.begin() + 11);
  const std::vector<std::string> expected = {
      "box 1 1 637 439 3 FF0000",
      "text 500 5 00007F \"Tested Number:\"",
      "text 94 5 00007F \"From:\"",
      "text 111 20 00007F \"To:\"",
      "text 10 5 7F007F \"455  Draws\"",
      "text 140 5 7F007F \"Saturday April 11, 1992\"",
      "text 140 20 7F007F \"Monday  February 17, 1997\"",
      "text 610 5 0000FF \" 4\"",
      "line 10 220 610 220 solid 1 0000FF",
      "text 624 212 0000FF \"0\"",
      "line 8 238 610 238 dot 1 FFFF00",
  };
  EXPECT_EQ(head, expected);
  EXPECT_EQ(lines[11], "line 8 202 610 202 dot 1 FFFF00");
  EXPECT_EQ(lines[12], "text 613 194 0000FF \"+ 1\"");
  EXPECT_EQ(lines[13], "text 616 230 0000FF \"- 1\"");
  EXPECT_TRUE(Has(lines, "line 8 382 610 382 dot 1 FFFF00"));
  EXPECT_TRUE(Has(lines, "line 8 58 610 58 dot 1 FFFF00"));
  EXPECT_TRUE(Has(lines, "text 613 50 0000FF \"+ 9\""));
  EXPECT_TRUE(Has(lines, "text 616 374 0000FF \"- 9\""));

  const std::vector<std::string> strokes = Starting(lines, "line ");
  // The graph is drawn after the grid, one stroke for each of the 455 draws, so its strokes are
  // the last 455.
  const std::vector<std::string> red(strokes.end() - 455, strokes.end());
  for (const std::string& stroke : red)
    EXPECT_NE(stroke.find(" solid 4 FF0000"), std::string::npos);
  EXPECT_EQ(red.front().rfind("line 7 220 8 ", 0), 0u);
  // The searched text is 22 characters long, so finding it at size() - 22 means the stroke ends
  // with it.
  EXPECT_EQ(red.back().find(" 462 89 solid 4 FF0000"), red.back().size() - 22);
  // One stroke only leaves the starting point: the graph is drawn once in a paint.
  EXPECT_EQ(Starting(lines, "line 7 220 ").size(), 1u);
}

TEST(TrendGraphPaint, FromTheLatestDrawOneStroke) {
  ScreenHarness h;
  const auto lines = PaintGraph(h, 8, true);
  ASSERT_EQ(h.State().SelectedDraw, 454);
  // Draw 455 holds number 8, so the single stroke is a hit: 2200 - 66 = 2134 tenths, shown as 213.
  // Start and end are the same draw, but the end date is written with two blanks after the
  // weekday.
  EXPECT_TRUE(Has(lines, "text 10 5 7F007F \"1 Draw\""));
  EXPECT_TRUE(Has(lines, "text 140 5 7F007F \"Monday February 17, 1997\""));
  EXPECT_TRUE(Has(lines, "text 140 20 7F007F \"Monday  February 17, 1997\""));
  EXPECT_EQ(Starting(lines, "line 7 "),
            std::vector<std::string>{"line 7 220 8 213 solid 4 FF0000"});
  EXPECT_EQ(lines.back(), "line 7 220 8 213 solid 4 FF0000");
}

TEST(TrendGraphPaint, MoreThan600DrawsAreCut) {
  ScreenHarness h(SameDraw(700));
  const auto lines = PaintGraph(h, 6);
  EXPECT_TRUE(Has(lines, "text 10 5 7F007F \"600  Draws\""));
  // The end date belongs to the last draw shown, index 599, and not to the last of the 700 in the
  // archive.
  EXPECT_TRUE(Has(lines, "text 140 20 7F007F \"" + EndDateText(ScheduledDateOfDraw(599)) + "\""));
  // The 600th stroke runs from x 7 + 599 = 606 to 607, and no stroke may start where it ends. Its
  // y of 880 is far below the frame's bottom at 439: the points are not limited to the visible
  // area.
  EXPECT_EQ(Starting(lines, "line 606 ").size(), 1u);
  EXPECT_TRUE(Starting(lines, "line 607 ").empty());
  // 599 and 600 misses: 8789 and 8800 tenths.
  EXPECT_EQ(lines.back(), "line 606 878 607 880 solid 4 FF0000");
}

TEST(TrendGraphCommands, NumberButtonsWrapAndRepaint) {
  ScreenHarness h;
  PaintGraph(h, 35);
  // Forgets what opening the graph invalidated, so that the comparison below sees the two button
  // presses alone.
  h.Platform().invalidated.clear();
  h.Button(cmNumberUp);
  EXPECT_EQ(h.State().TestedNumber, 1);
  h.Button(cmNumberDown);
  EXPECT_EQ(h.State().TestedNumber, 35);
  EXPECT_EQ(h.Platform().invalidated,
            (std::vector<std::string>{"12 3 3 637 394 keep", "12 3 3 637 394 keep"}));
  h.Button(cmNumberDown);
  const auto lines = h.Paint();
  EXPECT_TRUE(Has(lines, "text 610 5 0000FF \"34\""));
  // Changing the number keeps the start draw chosen on the date screen.
  EXPECT_TRUE(Has(lines, "text 140 5 7F007F \"Saturday April 11, 1992\""));
}

TEST(TrendGraphHeadless, NumberMenuRedrawsTheLine) {
  testing::ProgramSandbox sandbox;
  const auto result =
      sandbox.Run({"--builtin"},
                  Press(cmArchivesAndTrend) + Press(cmOpenView) + Choose(TestNumberCommand(4)) +
                      "state\n" + Press(cmExitView) + "state\n",
                  true);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The match runs across the line break, so it ties number 4 to the graph screen; the second
  // "state" must then show the date screen that cmExitView returns to.
  EXPECT_NE(result.out.find(testing::ScreenStateLine(Screen::TrendGraph) + "\nTestedNumber=4\n"),
            std::string::npos);
  EXPECT_NE(result.out.find(testing::ScreenStateLine(Screen::TrendGraphDate) + "\n"),
            std::string::npos);
  bool endsAt89 = false;
  // The stroke from x 461 is the last of the 455. The log may hold paints for the number tested
  // before the menu choice too, so one stroke ending at number 4's y of 89 is enough.
  for (const std::string& line : Starting(result.ops, "line 461 "))
    endsAt89 = endsAt89 || line.find(" 462 89 solid 4 FF0000") != std::string::npos;
  EXPECT_TRUE(endsAt89);
  EXPECT_TRUE(Has(result.ops, "text 140 20 7F007F \"Monday  February 17, 1997\""));
}

}  // namespace
}  // namespace quintalis
