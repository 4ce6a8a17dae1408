// Skipping Habit Table: the gap counting rule on the built-in history and on small
// fixtures, the cells and captions it draws, and that the number and window commands
// redraw through cmRedrawSkipping without invalidating.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "generated_history.h"
#include "history/builtin_history.h"
#include "history/windows.h"
#include "resources/command_ids.h"
#include "screens/skipping_habit.h"
#include "support/program_runner.h"
#include "support/screen_harness.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::Choose;
using testing::Has;
using testing::Press;
using testing::ScreenHarness;
using testing::Starting;

const std::string kRedrawPass = testing::RedrawPass(cmRedrawSkipping, Screen::SkippingHabit);
// Written once by the paint; the captions' trailing blanks end before it.
const std::string kLabel = "text 500 7 00007F \"Tested Number:\"";

// The counters above zero, gap length -> count.
std::map<int, int> NonZero(const GapCounts& counts) {
  std::map<int, int> found;
  for (int g = 0; g < kGapCounters; ++g)
    if (counts[g] > 0) found[g] = counts[g];
  return found;
}

int Total(const GapCounts& counts) {
  return std::accumulate(counts.begin(), counts.end(), 0);
}

// A history of `size` draws in which number 1 is drawn exactly at the given indices.
DrawHistory HistoryWith(int size, const std::vector<int>& drawnAt) {
  const Draw with{{1, 2, 3, 4, 5}}, without{{6, 7, 8, 9, 10}};
  std::vector<Draw> archive(size, without);
  for (int i : drawnAt) archive[i] = with;
  return DrawHistory(archive);
}

TEST(SkippingGaps, BuiltInHistoryExamples) {
  const DrawHistory history(BuiltinDraws());
  // Number 1 is absent from the newest 21 draws: in the last 13 only the current run counts.
  EXPECT_EQ(NonZero(CountGaps(history, 1, 5)), (std::map<int, int>{{21, 1}}));
  const std::map<int, int> past208 = {{0, 2}, {1, 7}, {2, 1},  {3, 4},  {4, 1},  {5, 2},  {7, 1},
                                      {8, 1}, {9, 3}, {11, 1}, {12, 1}, {13, 3}, {20, 1}, {21, 1}};
  EXPECT_EQ(NonZero(CountGaps(history, 1, 1)), past208);
  EXPECT_EQ(Total(CountGaps(history, 1, 1)), 29);

  struct AllDrawsCase {
    int number, total, longest, firstCell;
  };
  // 25: drawn in the first and the newest draw (no current run); 4: a current run of 3.
  for (const AllDrawsCase& c : {AllDrawsCase{25, 56, 33, 6}, AllDrawsCase{4, 83, 32, -1}}) {
    SCOPED_TRACE("number " + std::to_string(c.number));
    const std::map<int, int> gaps = NonZero(CountGaps(history, c.number, 6));
    EXPECT_EQ(Total(CountGaps(history, c.number, 6)), c.total);
    EXPECT_EQ(gaps.rbegin()->first, c.longest);
    if (c.firstCell >= 0) {
      EXPECT_EQ(gaps.at(0), c.firstCell);
    }
  }
  // The current run of 4 counts in every window: 3 draws since its latest drawing.
  EXPECT_TRUE(history.ArchiveDraw(451).Contains(4));
  for (int i = 452; i <= 454; ++i) EXPECT_FALSE(history.ArchiveDraw(i).Contains(4));
  EXPECT_EQ(NonZero(CountGaps(history, 4, 5)).count(3), 1u);
}

TEST(SkippingGaps, CountingRuleOnSmallHistories) {
  struct Case {
    const char* what;
    int size;
    std::vector<int> drawnAt;
    int windowChoice;
    std::map<int, int> expected;
  };
  const Case cases[] = {
      {"a drawing in the first draw is a gap of 0", 20, {0, 19}, 6, {{0, 1}, {18, 1}}},
      {"a gap counts when it ends in the window, wherever it starts",
       300,
       {280, 290, 299},
       5,
       {{8, 1}, {9, 1}}},
      {"the current run counts in every window", 300, {10, 100}, 5, {{99, 1}}},
      {"99 or more skipped draws share the last counter", 300, {150, 299}, 1, {{99, 2}}},
      {"a number never drawn is one run of every draw", 30, {}, 6, {{30, 1}}},
      {"an unknown window choice counts nothing", 30, {5}, 7, {}},
      {"window choice 0 counts nothing", 30, {5}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NonZero(CountGaps(HistoryWith(c.size, c.drawnAt), 1, c.windowChoice)), c.expected);
  }
}

// The 208-draw window of a 300-draw history starts at index 92: a drawing at 91 lies
// outside it, one at 92 inside.
TEST(SkippingGaps, WindowEdge) {
  EXPECT_EQ(NonZero(CountGaps(HistoryWith(300, {50, 91, 299}), 1, 1)),
            (std::map<int, int>{{99, 1}}));
  EXPECT_EQ(NonZero(CountGaps(HistoryWith(300, {50, 92, 299}), 1, 1)),
            (std::map<int, int>{{41, 1}, {99, 1}}));
}

// The gaps by their definition, walking every draw from the first: each drawing closes the
// gap since the previous one, counted when it lies in the window; the current run always.
GapCounts GapsFromTheFirstDraw(const std::vector<Draw>& draws, int number, int windowSize) {
  GapCounts counts{};
  const int last = static_cast<int>(draws.size()) - 1;
  int prev = 0;
  for (int i = 0; i <= last; ++i) {
    if (!draws[i].Contains(number)) continue;
    if (i > last - windowSize) ++counts[std::min(i - prev, 99)];
    prev = i + 1;
  }
  if (prev <= last) ++counts[std::min(last + 1 - prev, 99)];
  return counts;
}

// The table reads back from the newest draw only as far as it must; it counts what the walk
// from the first draw counts, for every number and window, on a long made-up history and on
// short ones where a number is drawn rarely or in the newest draw.
TEST(SkippingGaps, SameAsWalkingFromTheFirstDraw) {
  const std::vector<std::vector<Draw>> histories = {GeneratedHistory(3000),
                                                    GeneratedHistory(5),
                                                    GeneratedHistory(250, 7),
                                                    HistoryWith(300, {0}).DrawArchive(),
                                                    HistoryWith(300, {299}).DrawArchive(),
                                                    HistoryWith(300, {3, 299}).DrawArchive()};
  for (const std::vector<Draw>& draws : histories) {
    const DrawHistory history(draws);
    for (int choice = 1; choice <= 6; ++choice) {
      const int size = choice == 6 ? static_cast<int>(draws.size()) : WindowLength[choice];
      for (int number = 1; number <= 35; ++number) {
        SCOPED_TRACE(std::to_string(draws.size()) + " draws, window " + std::to_string(choice) +
                     ", number " + std::to_string(number));
        EXPECT_EQ(CountGaps(history, number, choice), GapsFromTheFirstDraw(draws, number, size));
      }
    }
  }
}

// A harness on the Skipping Habit Table with `tested` under test.
struct SkippingScreen {
  explicit SkippingScreen(int tested) {
    h.State().TestedNumber = tested;
    h.Button(cmSkippingHabitTable);
  }
  ScreenHarness h;
};

std::vector<std::string> CountTexts(const std::vector<std::string>& lines) {
  return Starting(lines, "text ");
}

TEST(SkippingPaint, FixedFrameThenTheTable) {
  SkippingScreen screen(1);
  const std::vector<std::string> lines = screen.h.Paint();
  const std::vector<std::string> head = {
      "frame 1 1 636 438 3 FF0000",        "text 156 40 000000 \"0\"",
      "text 196 40 000000 \"1\"",          "text 111 100 000000 \"10\"",
      "line 102 93 536 93 solid 2 0000FF", "line 179 36 179 360 solid 2 0000FF",
  };
  ASSERT_GT(lines.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
  EXPECT_TRUE(Has(lines, "text 111 340 000000 \"90\""));
  EXPECT_TRUE(Has(lines, "line 499 36 499 360 solid 2 0000FF"));
  for (const char* heavy :
       {"line 98 32 539 32 solid 5 FF0000", "line 98 62 539 62 solid 5 FF0000",
        "line 98 363 539 363 solid 5 FF0000", "line 98 35 98 363 solid 5 FF0000",
        "line 138 35 138 363 solid 5 FF0000", "line 539 35 539 363 solid 5 FF0000"})
    EXPECT_TRUE(Has(lines, heavy)) << heavy;
  EXPECT_EQ(Starting(lines, "box ").size(), 100u);
  EXPECT_TRUE(Has(lines, "box 147 73 172 83 1 C0C0C0"));
  EXPECT_TRUE(Has(lines, "box 507 343 532 353 1 C0C0C0"));
  // The label is part of the fixed frame; the redraw ends with the caption.
  const std::vector<std::string> texts = Starting(lines, "text ");
  EXPECT_EQ(texts.back(), "text 240 7 0000FF \"        Past 208 Draws                  \"");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), kLabel), 1);
}

TEST(SkippingPaint, CellsTestedNumberAndCaption) {
  SkippingScreen screen(1);
  ScreenHarness& h = screen.h;
  h.Paint();
  h.Menu(cmPast13Draws);  // the past 13 draws: only the current run of 21, row 20 column 1
  const std::vector<std::string> log = h.TakeLog();
  const std::vector<std::string> expected = {
      "text 610 7 FFFF00 \" 1  \"",
      "text 187 130 7F007F \"  1\"",
      "text 200 7 0000FF \"          \"",
      "text 240 7 0000FF \"         Past 13 Draws                   \"",
  };
  EXPECT_EQ(log.front(), kRedrawPass);
  EXPECT_EQ(CountTexts(log), expected);
  // Each cell is erased before its count is written.
  const auto count = std::find(log.begin(), log.end(), expected[1]);
  ASSERT_NE(count, log.end());
  EXPECT_EQ(*(count - 1), "box 187 133 212 143 1 C0C0C0");
}

TEST(SkippingPaint, AllDrawsCountInYellowBlankedByTheOtherWindows) {
  SkippingScreen screen(25);
  ScreenHarness& h = screen.h;
  h.Paint();
  h.Menu(cmSinceFirstDraw);
  std::vector<std::string> texts = CountTexts(h.TakeLog());
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()),
            (std::vector<std::string>{"text 200 7 0000FF \"          \"",
                                      "text 240 7 0000FF \"  Draws since April 11, 1992\"",
                                      "text 200 7 FFFF00 \"455\""}));
  EXPECT_TRUE(Has(texts, "text 147 70 7F007F \"  6\""));  // cell 0: six gaps of 0
  h.Menu(cmPast104Draws);
  texts = CountTexts(h.TakeLog());
  EXPECT_EQ(
      std::vector<std::string>(texts.end() - 2, texts.end()),
      (std::vector<std::string>{"text 200 7 0000FF \"          \"",
                                "text 240 7 0000FF \"        Past 104 Draws                  \""}));
}

TEST(SkippingPaint, CaptionsKeepTheirBlanks) {
  const std::pair<int, size_t> lengths[] = {{1, 40}, {2, 40}, {3, 41}, {4, 41},
                                            {5, 41}, {6, 28}, {0, 0},  {7, 0}};
  for (const auto& [choice, length] : lengths) EXPECT_EQ(SkippingCaption(choice).size(), length);
  EXPECT_EQ(SkippingCaption(3), std::string(9, ' ') + "Past 52 Draws" + std::string(19, ' '));
}

TEST(SkippingPaint, ANewlyEnteredDrawIsCounted) {
  SkippingScreen screen(1);
  ScreenHarness& h = screen.h;
  h.State().history.AppendDraw(Draw{{2, 3, 4, 5, 6}});
  h.Menu(cmSinceFirstDraw);
  EXPECT_TRUE(Has(CountTexts(h.TakeLog()), "text 200 7 FFFF00 \"456\""));
  // The current run of number 1 grew from 21 to 22 draws.
  EXPECT_EQ(NonZero(CountGaps(h.State().history, 1, 5)), (std::map<int, int>{{22, 1}}));
}

TEST(SkippingCommands, NumberAndWindowCommandsRedrawWithoutInvalidating) {
  struct Case {
    bool button;
    int id;
    int tested, windowChoice;  // afterwards, from number 35 in window 1
  };
  const Case cases[] = {{true, cmNumberUp, 1, 1},
                        {true, cmNumberDown, 34, 1},
                        {false, TestNumberCommand(1), 1, 1},
                        {false, TestNumberCommand(35), 35, 1},
                        {false, TestNumberCommand(17), 17, 1},
                        {false, cmPast208Draws, 35, 1},
                        {false, cmPast26Draws, 35, 4},
                        {false, cmSinceFirstDraw, 35, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id));
    SkippingScreen screen(35);
    ScreenHarness& h = screen.h;
    h.Paint();
    c.button ? h.Button(c.id) : h.Menu(c.id);
    EXPECT_EQ(h.State().TestedNumber, c.tested);
    EXPECT_EQ(h.State().WindowChoice, c.windowChoice);
    const std::vector<std::string> log = h.TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), kRedrawPass);
    EXPECT_TRUE(Starting(log, "frame ").empty());  // the fixed frame is not redrawn
    EXPECT_TRUE(Starting(log, "line ").empty());
    EXPECT_TRUE(Has(log, "text 610 7 FFFF00 \"" + std::string(c.tested < 10 ? " " : "") +
                             std::to_string(c.tested) + "  \""));
    EXPECT_TRUE(h.Platform().invalidated.empty());
  }
}

TEST(SkippingHeadless, NumberUpRedrawsTheTable) {
  testing::ProgramSandbox sandbox;
  const testing::ProgramResult run = sandbox.Run(
      {}, Press(cmSkippingHabitTable) + Press(cmNumberUp) + Choose(cmSinceFirstDraw) + "state\n",
      true);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Has(testing::Lines(run.out), "TestedNumber=2"));
  EXPECT_EQ(Starting(run.ops, kRedrawPass).size(), 2u);
  EXPECT_TRUE(Has(run.ops, "text 610 7 FFFF00 \" 2  \""));
  EXPECT_TRUE(Has(run.ops, "text 200 7 FFFF00 \"455\""));
}

}  // namespace
}  // namespace quintalis
