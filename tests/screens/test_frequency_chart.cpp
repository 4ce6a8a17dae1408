// Frequency Chart: the figures at the first and the latest built-in draw, the drawn chart
// through the recording surface, the equal-counts guard on a fixture history, and a headless
// run through the date screen's buttons; the axis labels of histories of any length.
#include <gtest/gtest.h>

#include "generated_history.h"
#include "history/builtin_history.h"
#include "history/schedule.h"
#include "resources/command_ids.h"
#include "screens/frequency_chart.h"
#include "screens/screen_parts.h"
#include "shell/app_state.h"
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

std::string Bar(int n, int top) {
  const std::string x = std::to_string(BarX(n));
  return "line " + x + " 355 " + x + " " + std::to_string(top) + " solid 3 7F007F";
}

// Opens the chart on the date screen's latest draw, or on the first one.
std::vector<std::string> PaintChart(ScreenHarness& h, bool firstDraw) {
  h.Button(cmFrequencyChart);
  if (firstDraw) h.Button(cmFirstEnteredDraw);
  h.Button(cmOpenView);
  return h.Paint();
}

struct ChartCase {
  int selectedDraw;
  int high, highNumber, low, lowNumber;
  double s;
  int step, ticks, firstTickValue, lastTickOffset;
};

TEST(FrequencyChartFigures, FirstAndLatestBuiltinDraw) {
  const std::vector<Draw> archive = BuiltinDraws();
  const ChartCase cases[] = {
      {0, 1, 5, 0, 1, 331.0, 1, 1, 1, 331},
      {454, 82, 4, 47, 29, 331.0 / 35, 2, 35, 48, 331},
  };
  for (const ChartCase& c : cases) {
    SCOPED_TRACE(c.selectedDraw);
    const NumberCounts count = CountDrawings(archive, c.selectedDraw);
    const ChartScale scale = ScaleOf(count);
    EXPECT_EQ(scale.high, c.high);
    EXPECT_EQ(count[c.highNumber], c.high);
    EXPECT_EQ(scale.low, c.low);
    EXPECT_EQ(count[c.lowNumber], c.low);
    EXPECT_DOUBLE_EQ(scale.s, c.s);
    EXPECT_EQ(scale.step, c.step);
    const std::vector<AxisTick> ticks = AxisTicks(scale);
    ASSERT_EQ(static_cast<int>(ticks.size()), c.ticks);
    EXPECT_EQ(ticks.front().value, c.firstTickValue);
    EXPECT_EQ(ticks.back().offset, c.lastTickOffset);
    for (const AxisTick& tick : ticks) EXPECT_EQ(tick.labelled, tick.value % c.step == 0);
  }
}

TEST(FrequencyChartFigures, ScaleFloorAndEqualCounts) {
  NumberCounts wide{};
  for (int n = 1; n <= 35; ++n) wide[n] = 100;
  wide[7] = 100 + 6620;  // a spread of 6620 would give S 0.05
  const ChartScale floored = ScaleOf(wide);
  EXPECT_DOUBLE_EQ(floored.s, 0.1);
  EXPECT_EQ(floored.step, 161);
  EXPECT_EQ(AxisTicks(floored).back().offset, 334);

  const ChartScale equal = ScaleOf(CountDrawings(EachNumberOnce(), 6));
  EXPECT_EQ(equal.high, 1);
  EXPECT_EQ(equal.low, 1);
  EXPECT_DOUBLE_EQ(equal.s, 331);
  EXPECT_EQ(equal.step, 1);
  EXPECT_EQ(BarTop(1, equal), 356);
}

NumberCounts CountsFrom(int least, int spread) {
  NumberCounts count{};
  for (int n = 1; n <= 35; ++n) count[n] = least + spread * (n % 7) / 6;
  return count;
}

// The count runs from the first draw to the chosen one, one past the last draw counting all
// and a choice before the first counting none.
TEST(FrequencyChartFigures, CountsUpToTheChosenDraw) {
  const std::vector<Draw> archive = GeneratedHistory(5'001);
  for (int lastIndex : {-1, 0, 1, 2'500, 5'000, 9'999}) {
    SCOPED_TRACE(lastIndex);
    NumberCounts expected{};
    for (int i = 0; i <= std::min<int>(lastIndex, archive.size() - 1); ++i)
      for (Number v : archive[i].numbers) ++expected[v];
    EXPECT_EQ(CountDrawings(archive, lastIndex), expected);
  }
  EXPECT_EQ(CountDrawings({}, 10), NumberCounts{});
}

// The chart counts from the history's own checkpoints: an added draw that completes one, and
// a changed draw inside it, show at once.
TEST(FrequencyChartFigures, FollowAnAddedAndAChangedDraw) {
  AppState state(DrawHistory(GeneratedHistory(8'191)));
  auto expectPlainCount = [&state](int selectedDraw) {
    SCOPED_TRACE(selectedDraw);
    state.SelectedDraw = selectedDraw;
    const NumberCounts plain = CountDrawings(state.history.DrawArchive(), selectedDraw);
    const FigureTable table = FrequencyChartFigureTable(state);
    for (int n = kLowestNumber; n <= kHighestNumber; ++n)
      EXPECT_EQ(table.rows[n - 1][1], std::to_string(plain[n])) << "number " << n;
  };
  state.history.AppendDraw(Draw{{1, 2, 3, 4, 6}});  // draw 8,191 ends the second 4,096
  expectPlainCount(8'191);
  state.history.ReplaceDraw(kRingSlots - 1, Draw{{1, 2, 3, 4, 5}});  // draw 8,190
  expectPlainCount(8'191);
  expectPlainCount(8'190);
}

struct LabelCase {
  int least, spread;
  int low, step;
  bool inThousands;
  std::string footLabel;
};

// Counts past the four-character labels: the least count is found however large the counts
// are, five-digit labels share a right-aligned five-character column, and six-digit counts
// are labelled in exact thousands on a foot that is a whole thousand.
TEST(FrequencyChartFigures, LabelsOfLargeCounts) {
  const LabelCase cases[] = {
      {9'980, 40, 9'980, 2, false, " 9980"},
      {40'000, 300, 40'000, 15, false, "40000"},
      {99'000, 999, 99'000, 1'000, true, "  99k"},  // the ticks above it pass 100,000
      {141'860, 1'640, 141'000, 1'000, true, " 141k"},
      {2'000'000, 40'000, 2'000'000, 1'000, true, "2000k"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.least);
    const ChartScale scale = ScaleOf(CountsFrom(c.least, c.spread));
    EXPECT_EQ(scale.low, c.low);
    EXPECT_EQ(scale.high, c.least + c.spread);
    EXPECT_EQ(scale.step, c.step);
    EXPECT_EQ(scale.inThousands, c.inThousands);
    EXPECT_EQ(AxisLabelText(scale.low, scale), c.footLabel);
    for (const AxisTick& tick : AxisTicks(scale)) {
      if (!tick.labelled) continue;
      const std::string label = AxisLabelText(tick.value, scale);
      EXPECT_EQ(label.size(), 5u) << "[" << label << "]";
      if (scale.inThousands) {
        EXPECT_EQ(tick.value % 1000, 0) << label;
      }
    }
  }
  // Counts that fit four characters keep them.
  EXPECT_EQ(AxisLabelText(47, ScaleOf(CountsFrom(47, 35))), "  47");
}

TEST(FrequencyChartPaint, SixDigitCountsStayLeftOfTheTicks) {
  std::vector<Draw> archive;
  for (int i = 0; i < 101'000; ++i)
    for (const Draw& draw : EachNumberOnce()) archive.push_back(draw);
  for (int i = 0; i < 4'500; ++i) archive.push_back(EachNumberOnce()[i % 3]);
  ScreenHarness h(archive);
  const auto lines = PaintChart(h, false);
  // 101,000 to 102,500 drawings: the foot 101k, and 102k two thirds of the way up.
  EXPECT_EQ(Starting(lines, "text 3 "), (std::vector<std::string>{"text 3 127 7F007F \" 102k\"",
                                                                  "text 3 355 7F007F \" 101k\""}));
  EXPECT_TRUE(Has(lines, "line 35 135 39 135 solid 1 7F007F"));
  EXPECT_TRUE(Has(lines, Bar(1, 24)));
  EXPECT_TRUE(Has(lines, Bar(35, 356)));
}

TEST(FrequencyChartPaint, FirstDrawOnlyFiveBarsOneTick) {
  ScreenHarness h;
  const auto lines = PaintChart(h, true);
  ASSERT_EQ(h.State().ScreenState, Screen::FrequencyChart);
  ASSERT_GE(lines.size(), 78u);
  EXPECT_EQ(lines[0], "box 1 1 637 439 3 FF0000");
  EXPECT_EQ(lines[1], "line 38 357 630 357 solid 3 007F00");
  EXPECT_EQ(lines[2], "text 61 363 FFFF00 \" \"");
  EXPECT_EQ(lines[3], "text 61 376 FFFF00 \"1\"");
  const std::vector<std::string> texts(lines.begin() + 72, lines.begin() + 78);
  const std::vector<std::string> expectedTexts = {
      "text 50 5 00007F \"Number of Times Numbers Drawn\"",
      "text 5 395 00007F \"From:\"",
      "text 22 415 00007F \"To:\"",
      "text 51 395 0000FF \"Saturday April 11, 1992\"",
      "text 51 415 0000FF \"Saturday April 11, 1992       (1 Draw)\"",
      "line 40 5 40 356 solid 3 007F00"};
  EXPECT_EQ(texts, expectedTexts);

  EXPECT_EQ(Starting(lines, "line 35 "),
            std::vector<std::string>{"line 35 24 39 24 solid 1 7F007F"});
  EXPECT_TRUE(Starting(lines, "line 37 ").empty());
  EXPECT_EQ(Starting(lines, "text 3 "),
            (std::vector<std::string>{"text 3 16 7F007F \"   1\"", "text 3 355 7F007F \"   0\""}));
  for (int n : {5, 11, 12, 25, 30}) EXPECT_TRUE(Has(lines, Bar(n, 24))) << n;
  EXPECT_EQ(Starting(lines, "line 41 ").size(), 5u);
  EXPECT_TRUE(Has(lines, "line 41 24 129 24 dot 1 FF00FF"));
  EXPECT_TRUE(Has(lines, Bar(1, 356)));
  EXPECT_TRUE(Has(lines, Bar(35, 356)));
}

TEST(FrequencyChartPaint, LatestDrawBarsTicksAndLabels) {
  ScreenHarness h;
  const auto lines = PaintChart(h, false);
  ASSERT_EQ(h.State().SelectedDraw, 454);
  EXPECT_TRUE(Has(lines, "text 51 415 0000FF \"Monday February 17, 1997      (455 Draws)\""));
  EXPECT_TRUE(Has(lines, Bar(4, 24)));
  EXPECT_TRUE(Has(lines, "line 41 24 113 24 dot 1 FF00FF"));
  EXPECT_TRUE(Has(lines, Bar(19, 337)));
  EXPECT_TRUE(Has(lines, "line 41 337 353 337 dot 1 FF00FF"));
  EXPECT_TRUE(Has(lines, Bar(29, 356)));
  EXPECT_EQ(Starting(lines, "line 41 ").size(), 34u);  // 29 is the only stub
  // 35 ticks for 48..82: 18 long ones at the even counts, labelled, and 17 short ones.
  EXPECT_EQ(Starting(lines, "line 35 ").size(), 18u);
  EXPECT_EQ(Starting(lines, "line 37 ").size(), 17u);
  EXPECT_TRUE(Has(lines, "text 3 338 7F007F \"  48\""));  // one step of S, 9 pixels, up
  EXPECT_TRUE(Has(lines, "line 35 346 39 346 solid 1 7F007F"));
  EXPECT_TRUE(Has(lines, "text 3 16 7F007F \"  82\""));
  EXPECT_TRUE(Has(lines, "text 3 355 7F007F \"  47\""));
  EXPECT_EQ(Starting(lines, "text 3 ").size(), 19u);
  // Right to left: the last line drawn belongs to number 1.
  EXPECT_EQ(lines.back().rfind("line 41 ", 0) == 0 || lines.back().rfind("line 65 355 65 ", 0) == 0,
            true);
}

TEST(FrequencyChartPaint, EqualCountsDrawOnlyStubs) {
  ScreenHarness h(EachNumberOnce());
  const auto lines = PaintChart(h, false);
  ASSERT_EQ(h.State().SelectedDraw, 6);
  EXPECT_TRUE(Starting(lines, "line 41 ").empty());
  for (int n = 1; n <= 35; ++n) EXPECT_TRUE(Has(lines, Bar(n, 356))) << n;
  EXPECT_TRUE(Has(lines, "text 3 16 7F007F \"   2\""));
  EXPECT_TRUE(Has(lines, "text 3 355 7F007F \"   1\""));
}

TEST(FrequencyChartHeadless, OpensOnTheLatestDrawAndReturnsToItsDateScreen) {
  testing::ProgramSandbox sandbox;
  const auto result = sandbox.Run(
      {"--builtin"},
      Press(cmFrequencyChart) + Press(cmOpenView) + "state\n" + Press(cmExitView) + "state\n",
      true);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find(testing::ScreenStateLine(Screen::FrequencyChart) + "\n"),
            std::string::npos);
  EXPECT_NE(result.out.find(testing::ScreenStateLine(Screen::FrequencyChartDate) + "\n"),
            std::string::npos);
  EXPECT_TRUE(Has(result.ops, Bar(19, 337)));
  EXPECT_TRUE(Has(result.ops, "text 3 355 7F007F \"  47\""));
}

}  // namespace
}  // namespace quintalis
