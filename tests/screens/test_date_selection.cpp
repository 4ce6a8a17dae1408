// Date selection screens: the calendar figures against the true calendar, the drawn page of
// the worked months, the date texts and numbers of the selected draw, and that navigation
// redraws through cmRedrawDate on the screen's own surface without invalidating anything.
#include <gtest/gtest.h>

#include <chrono>

#include "draw/number_text.h"
#include "resources/command_ids.h"
#include "screens/date_selection.h"
#include "shell/command_table.h"
#include "support/program_runner.h"
#include "support/screen_harness.h"
#include "support/screen_printer.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::Has;
using testing::PaintPass;
using testing::Press;
using testing::RedrawPass;
using testing::ScreenHarness;
using testing::Starting;

// Checks the date selection screens from the calendar arithmetic up to scripted runs of the
// program. Most tests open a screen from the main menu, move the selection by button, menu or
// calendar click, and compare the recorded drawing lines and the date texts held in the state.
// Pages are checked in two ways: Paint gives the full page, while TakeLog gives what a step or
// click drew by itself. The archive screens select by SelectedDraw; the entry screen also keeps
// RecentSlot, tied to it by SelectedDraw = EntryTotalDraws - 209 + RecentSlot.
constexpr const char* kRed = "FF0000";

// Rows and columns count from 1, with cells 40 pixels wide and 36 high. Row 2, column 7 gives a
// frame from 265, 127 to 294, 152.
std::string CellFrame(int row, int column, const char* colour) {
  return "frame " + std::to_string(40 * column - 15) + " " + std::to_string(36 * row + 55) + " " +
         std::to_string(40 * column + 14) + " " + std::to_string(36 * row + 80) + " 3 " + colour;
}

// The text starts 3 pixels right of the cell frame's left edge and 5 below its top. A day is a
// two-character field with a blank on either side, such as "  1 " or " 30 "; an empty cell is
// overwritten with five blanks.
std::string CellText(int row, int column, const std::string& text) {
  return "text " + std::to_string(40 * column - 12) + " " + std::to_string(36 * row + 60) +
         " 000000 \"" + text + "\"";
}

// The five numbers of a draw count from 1 here and lie 55 pixels apart, from x = 351 to x = 571.
std::string NumberText(int j, const std::string& text) {
  return "text " + std::to_string(55 * j + 296) + " 168 0000FF \"" + text + "\"";
}

// Opens a date screen from the main menu.
void OpenDateScreen(ScreenHarness& h, Screen dateScreen) {
  // The button belongs to the main menu, so a test that opens a second date screen must press
  // cmExit first. A failing ASSERT on the next line ends only this helper, not the test that
  // called it.
  h.Button(MainMenuButtonOf(dateScreen));
  ASSERT_EQ(h.State().ScreenState, dateScreen);
}

TEST(CalendarFigures, FirstOfMonthColumnIsTheTrueWeekdayFromMarch1900ToDecember2199) {
  using namespace std::chrono;
  for (int y = 1900; y <= 2199; ++y) {
    for (int m = (y == 1900 ? 3 : 1); m <= 12; ++m) {
      // c_encoding counts from Sunday as 0, so adding 1 gives a column from 1 for Sunday to 7 for
      // Saturday. April 1, 1992, a Wednesday, encodes as 3 and belongs in column 4.
      const weekday first{sys_days{year{y} / month{static_cast<unsigned>(m)} / 1}};
      ASSERT_EQ(calendar::FirstOfMonthColumn(m, y), static_cast<int>(first.c_encoding()) + 1)
          << m << "/" << y;
    }
  }
}

// The page takes the weekday and February's length from the date itself, so a long
// history's pages stay right past 2400, when a weekday formula of whole centuries slips.
TEST(CalendarFigures, PagesPast2400TakeTheirWeekdayAndFebruaryFromTheDate) {
  using namespace std::chrono;
  // The range covers 2400 and 2800, which are leap years, and the centuries 2500, 2600 and 2700
  // between them, which are not. Each of those three shifts the weekdays of the dates after it.
  for (int y = 2398; y <= 2802; ++y) {
    for (int m = 1; m <= 12; ++m) {
      const weekday first{sys_days{year{y} / month{static_cast<unsigned>(m)} / 1}};
      ASSERT_EQ(calendar::FirstOfMonthColumn(m, y), static_cast<int>(first.c_encoding()) + 1)
          << m << "/" << y;
    }
  }
  EXPECT_EQ(calendar::FirstOfMonthColumn(3, 2400), 4);  // Wednesday March 1, 2400
  EXPECT_EQ(calendar::FebruaryLength(2400), 29);
  EXPECT_EQ(calendar::FebruaryLength(2800), 29);
  EXPECT_EQ(calendar::FebruaryLength(2500), 28);
}

TEST(CalendarFigures, FebruaryFollowsTheCenturyRuleWith2000Leap) {
  // 1900 and 2100 are divisible by 100 but not by 400, so they have 28 days, while 2000 has 29.
  // 2104 shows the four-year rhythm resuming after a skipped century.
  const std::pair<int, int> cases[] = {{1992, 29}, {1997, 28}, {1996, 29}, {1900, 28},
                                       {2000, 29}, {2100, 28}, {2104, 29}};
  for (const auto& [year, length] : cases)
    EXPECT_EQ(calendar::FebruaryLength(year), length) << year;
}

TEST(CalendarFigures, DayStripPlacesDayNAtCharacters2nPlus13) {
  // Day n takes the two characters from offset 2n + 12, counted from 0: day 1 is at 14 and day 28
  // at 68. The 14 leading blanks serve day numbers from -6 to 0, the cells before the 1st. The 28
  // trailing ones serve days past the end, up to 42 at offset 96, the last of six rows of seven.
  const std::string strip = calendar::DayStrip(28);
  EXPECT_EQ(strip.size(), 14u + 56u + 28u);
  EXPECT_EQ(strip.substr(2 * 1 + 12, 2), " 1");
  EXPECT_EQ(strip.substr(2 * 28 + 12, 2), "28");
  EXPECT_EQ(strip.substr(2 * 29 + 12, 2), "  ");
  EXPECT_EQ(strip.substr(0, 14), std::string(14, ' '));
  EXPECT_EQ(calendar::DayStrip(31).substr(2 * 31 + 12, 2), "31");
}

struct ButtonCase {
  int id;
  const char* caption;
  int x, y, width, height;
};

TEST(DateSelectionWindows, ButtonsInTheirOrderOfCreation) {
  const ButtonCase archive[] = {
      {cmOpenView, "", 318, 310, 310, 60},
      {cmExit, "Exit", 318, 370, 310, 60},
      {cmOneDrawBack, "1 Draw Back", 10, 310, 150, 40},
      {cmEightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
      {cmFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40},
      {cmOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
      {cmEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
      {cmLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40},
  };
  // The entry screen has seven buttons and not eight: it has no button for the first entered draw,
  // and the one for the last takes the full width of 300 instead.
  const ButtonCase entry[] = {
      {cmOpenView, "Enter/Change Data", 318, 310, 310, 60},
      {cmExit, "Exit", 318, 370, 310, 60},
      {cmOneDrawBack, "1 Draw Back", 10, 310, 150, 40},
      {cmEightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
      {cmOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
      {cmEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
      {cmLastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40},
  };
  const std::pair<Screen, const char*> archiveScreens[] = {
      {Screen::FrequencyChartDate, "View Chart"}, {Screen::TrendGraphDate, "View Graph"}};
  auto check = [](const AnalyzerWindow& w, const ButtonCase* cases, size_t count,
                  const char* viewCaption) {
    // The size is asserted first because the loop indexes the window's buttons by the length of
    // the expected table.
    ASSERT_EQ(w.Buttons().size(), count);
    for (size_t i = 0; i < count; ++i) {
      const PushButton& b = w.Buttons()[i];
      const ButtonCase& c = cases[i];
      EXPECT_EQ(b.id, c.id);
      // The first button's caption comes from viewCaption, since the two archive screens share one
      // table and differ only there. The caption in the table's first row is not read.
      EXPECT_EQ(b.caption, i == 0 ? viewCaption : c.caption);
      EXPECT_EQ((std::vector<int>{b.x, b.y, b.width, b.height}),
                (std::vector<int>{c.x, c.y, c.width, c.height}))
          << b.caption;
    }
  };
  for (const auto& [screen, viewCaption] : archiveScreens) {
    SCOPED_TRACE(viewCaption);
    ScreenHarness h;
    OpenDateScreen(h, screen);
    check(h.Top(), archive, std::size(archive), viewCaption);
  }
  ScreenHarness h;
  OpenDateScreen(h, Screen::EntryDate);
  check(h.Top(), entry, std::size(entry), "Enter/Change Data");
}

TEST(DateSelectionWindows, InitialSelections) {
  // One harness serves all three screens, so each opening must set its own selection: 454 left by
  // the chart becomes 0 on the graph, and that becomes 454 again on the entry screen. With 455
  // draws numbered from 0, 454 is the latest.
  ScreenHarness h;
  OpenDateScreen(h, Screen::FrequencyChartDate);
  EXPECT_EQ(h.State().SelectedDraw, 454);
  EXPECT_EQ(h.State().ArchiveExtent, 455);
  h.Button(cmExit);
  OpenDateScreen(h, Screen::TrendGraphDate);
  EXPECT_EQ(h.State().SelectedDraw, 0);
  EXPECT_EQ(h.State().ArchiveExtent, 455);
  h.Button(cmExit);
  OpenDateScreen(h, Screen::EntryDate);
  EXPECT_EQ(h.State().RecentSlot, 208);
  EXPECT_EQ(h.State().EntryTotalDraws, 455);
  EXPECT_EQ(h.State().SelectedDraw, 454);
}

TEST(DateSelectionPage, April1992OnTheTrendGraphDateScreen) {
  ScreenHarness h;
  OpenDateScreen(h, Screen::TrendGraphDate);
  EXPECT_EQ(calendar::FirstOfMonthColumn(4, 1992), 4);
  const std::vector<std::string> lines = h.Paint();
  // Row 1: days 1..4 in the Wednesday..Saturday columns, blank before.
  for (int c = 1; c <= 3; ++c) EXPECT_TRUE(Has(lines, CellText(1, c, "     "))) << c;
  // With the 1st in column 4, the day in row r and column c is 7 * (r - 1) + c - 3. That gives c -
  // 3 in this row, 30 in row 5, column 5, and 11 in row 2, column 7.
  for (int c = 4; c <= 7; ++c)
    EXPECT_TRUE(Has(lines, CellText(1, c, "  " + std::to_string(c - 3) + " "))) << c;
  EXPECT_TRUE(Has(lines, CellText(5, 5, " 30 ")));
  for (int c = 1; c <= 7; ++c) EXPECT_TRUE(Has(lines, CellText(6, c, "     "))) << c;
  // Day 11 is the only red frame: row 2, column 7.
  EXPECT_TRUE(Has(lines, CellFrame(2, 7, kRed)));
  // The border around the whole page is red too and is left out of the count. The length test
  // comes before substr because size() - 6 is unsigned and would wrap on a shorter line.
  int redFrames = 0;
  for (const std::string& line : Starting(lines, "frame "))
    if (line.size() > 6 && line.substr(line.size() - 6) == kRed &&
        line != "frame 1 1 636 438 3 FF0000")
      ++redFrames;
  EXPECT_EQ(redFrames, 1);
  EXPECT_TRUE(Has(lines, "text 82 24 000000 \"" + std::string(10, ' ') + "April  1992" +
                             std::string(10, ' ') + "\""));
  EXPECT_TRUE(Has(lines, "text 324 276 00007F \"Select Start-Date for the Graph using Calendar\""));
  EXPECT_EQ(h.State().SelectedDateText(), "Saturday April 11, 1992");
  // The date is padded to 29 characters before the count: 23 characters and 6 blanks here. The
  // count is SelectedDraw + 1, so draw 0 reads as one draw, in the singular.
  EXPECT_EQ(h.State().SelectedDateCountText(),
            "Saturday April 11, 1992" + std::string(6, ' ') + " (1 Draw)");
}

TEST(DateSelectionPage, February1997OnTheFrequencyChartDateScreen) {
  ScreenHarness h;
  OpenDateScreen(h, Screen::FrequencyChartDate);
  EXPECT_EQ(calendar::FirstOfMonthColumn(2, 1997), 7);
  const std::vector<std::string> lines = h.Paint();
  for (int c = 1; c <= 6; ++c) EXPECT_TRUE(Has(lines, CellText(1, c, "     "))) << c;
  // The month starts in column 7, so the first row holds only the 1st. The 17th falls in row 4,
  // column 2, as 7 * 3 + 2 - 6 = 17.
  EXPECT_TRUE(Has(lines, CellText(1, 7, "  1 ")));
  EXPECT_TRUE(Has(lines, CellText(5, 6, " 28 ")));
  EXPECT_TRUE(Has(lines, CellText(5, 7, "     ")));  // no 29th in 1997
  EXPECT_TRUE(Has(lines, CellFrame(4, 2, kRed)));
  // Days that are not selected get a grey frame, which is what later wipes out an old red one.
  EXPECT_TRUE(Has(lines, CellFrame(4, 1, "C0C0C0")));
  EXPECT_TRUE(
      Has(lines, "text 320 96 FFFF00 \"             Monday February 17, 1997             \""));
  EXPECT_TRUE(Has(lines, "text 330 276 00007F \"Select End-Date for the Chart using Calendar\""));
  EXPECT_EQ(h.State().SelectedDateCountText(),
            "Monday February 17, 1997" + std::string(5, ' ') + " (455 Draws)");
  // Draw 454 from the archive, one blank either side of a field of two.
  const Draw& last = h.State().history.ArchiveDraw(454);
  for (int j = 1; j <= 5; ++j) {
    const int n = last[j - 1];
    EXPECT_TRUE(
        Has(lines, NumberText(j, std::string(n < 10 ? "  " : " ") + std::to_string(n) + " ")));
  }
}

TEST(DateSelectionPage, TheFixedPartInItsDrawingOrder) {
  ScreenHarness h;
  OpenDateScreen(h, Screen::EntryDate);
  const std::vector<std::string> lines = h.Paint();
  // The lines up to index 7 are read directly below, so a shorter page must stop the test here.
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "frame 1 1 636 438 3 FF0000");
  EXPECT_EQ(lines[1], "frame 5 5 313 434 3 FF00FF");
  EXPECT_EQ(lines[2], "frame 313 5 632 434 3 FF00FF");
  EXPECT_EQ(lines[3], "text 340 60 00007F \"Norvale 'Cash 5' Numbers Drawn on:\"");
  EXPECT_EQ(lines[4], "text 350 276 00007F \"Please use Calendar to Select the Date\"");
  EXPECT_EQ(lines[5], "line 21 14 300 14 solid 2 0000FF");  // i = -1: the top line only
  EXPECT_EQ(lines[6], "line 20 14 20 301 solid 2 0000FF");
  EXPECT_EQ(lines[7], "line 21 50 300 50 solid 2 0000FF");
  EXPECT_TRUE(Has(lines, "line 60 50 60 300 solid 2 0000FF"));
  EXPECT_TRUE(Has(lines, "frame 345 158 380 194 3 FF00FF"));
  EXPECT_TRUE(Has(lines, "frame 565 158 600 194 3 FF00FF"));
  EXPECT_TRUE(Has(lines, "line 21 302 300 302 solid 2 0000FF"));
  EXPECT_TRUE(Has(lines, "text 27 60 FFFF00 \"Sun\""));
  EXPECT_TRUE(Has(lines, "text 267 60 FFFF00 \"Sat\""));
  // Rules every 36 pixels from y = 14 to 302 make nine, and every 40 pixels from x = 20 to 300
  // make eight, 17 in all.
  EXPECT_EQ(Starting(lines, "line ").size(), 17u);
}

// The moves are command ids, sent in order after the screen has opened on its initial selection.
struct DateCase {
  Screen screen;
  std::vector<int> moves;
  std::string dateText;
};

TEST(DateSelectionTexts, SelectedDrawsGiveTheirDateTexts) {
  const DateCase cases[] = {
      {Screen::TrendGraphDate, {}, "Saturday April 11, 1992"},
      {Screen::TrendGraphDate,  // draw 241
       {cmGoForward200, cmEightDrawsAhead, cmEightDrawsAhead, cmEightDrawsAhead, cmEightDrawsAhead,
        cmEightDrawsAhead, cmOneDrawAhead},
       "Monday October  9, 1995"},
      {Screen::FrequencyChartDate, {}, "Monday February 17, 1997"},
      {Screen::EntryDate,
       {cmOneDrawAhead},
       "Thursday February 20, 1997"},  // row 209, the next draw
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.dateText);
    ScreenHarness h;
    OpenDateScreen(h, c.screen);
    for (int id : c.moves) {
      // Ids from cmGoBack100 to cmGoForward1000 are sent as menu commands and the others as
      // buttons. The test relies on the menu ids forming one unbroken range. The case for draw 241
      // uses both: 200 + 5 * 8 + 1 from a start at 0.
      const bool fromMenu = id >= cmGoBack100 && id <= cmGoForward1000;
      if (fromMenu)
        h.Menu(id);
      else
        h.Button(id);
    }
    h.Paint();
    EXPECT_EQ(h.State().SelectedDateText(), c.dateText);
    // A day below 10 keeps its two-character field, hence the double blank in "October  9", and
    // the padding to 29 must hold for each length of date.
    EXPECT_EQ(h.State().SelectedDateCountText().substr(0, 29), PadRight(c.dateText, 29));
  }
}

TEST(DateSelectionTexts, TheNextDrawOnTheEntryDateScreenShowsFiveZeros) {
  ScreenHarness h;
  OpenDateScreen(h, Screen::EntryDate);
  h.Button(cmOneDrawAhead);
  EXPECT_EQ(h.State().RecentSlot, 209);
  // Slot 209 stands for the draw after the latest one: 455 - 209 + 209 = 455, one past the last
  // index in the history. It has a date but no numbers yet, so each of the five shows as 0.
  EXPECT_EQ(h.State().SelectedDraw, 455);
  const std::vector<std::string> lines = h.Paint();
  for (int j = 1; j <= 5; ++j) EXPECT_TRUE(Has(lines, NumberText(j, "  0 "))) << j;
  EXPECT_EQ(h.State().SelectedDateCountText(),
            "Thursday February 20, 1997" + std::string(3, ' ') + " (456 Draws)");
}

// Numbers on the entry date screen come from the recent table: a changed row shows at once.
TEST(DateSelectionTexts, TheEntryDateScreenReadsTheRecentTable) {
  ScreenHarness h;
  // Slot 208 holds the latest draw and is the slot the entry screen opens on, so the new numbers
  // must show without any navigation.
  h.State().history.ReplaceDraw(208, Draw{{2, 4, 6, 8, 10}});
  OpenDateScreen(h, Screen::EntryDate);
  const std::vector<std::string> lines = h.Paint();
  EXPECT_TRUE(Has(lines, NumberText(1, "  2 ")));
  EXPECT_TRUE(Has(lines, NumberText(5, " 10 ")));
}

// A history of ten draws: going back on the entry date screen stops at the first draw instead of
// asking for the date of a draw before it.
TEST(DateSelectionTexts, AShortHistoryStopsAtTheFirstDraw) {
  std::vector<Draw> draws(10, Draw{{1, 2, 3, 4, 5}});
  ScreenHarness h(draws);
  OpenDateScreen(h, Screen::EntryDate);
  // The steps ask for 25 draws back from index 9. The selection ends at 0, and slot 199 agrees
  // with it: 10 - 209 + 199 = 0.
  for (int i = 0; i < 3; ++i) h.Button(cmEightDrawsBack);
  h.Button(cmOneDrawBack);
  EXPECT_EQ(h.State().SelectedDraw, 0);
  EXPECT_EQ(h.State().RecentSlot, 199);
  // The fixture's draws are given only numbers, so the date follows from the draw's index: draw 0
  // is April 11, 1992 in this short history too.
  EXPECT_EQ(h.State().SelectedDateText(), "Saturday April 11, 1992");
  EXPECT_TRUE(Has(h.Paint(), NumberText(5, "  5 ")));
}

TEST(DateSelectionRedraw, NavigationRedrawsOnTheScreensOwnSurface) {
  ScreenHarness h;
  OpenDateScreen(h, Screen::FrequencyChartDate);
  h.Paint();
  // Entries from opening the screen are dropped, so the empty list expected below speaks for the
  // step button alone.
  h.Platform().invalidated.clear();
  h.Button(cmOneDrawBack);  // Monday 17 -> Saturday 15 February 1997
  const std::vector<std::string> log = h.TakeLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), RedrawPass(cmRedrawDate, Screen::FrequencyChartDate));
  EXPECT_TRUE(h.Platform().invalidated.empty());
  // The 17th was in row 4, column 2. Moving to the 15th, in row 3, column 7, must redraw both
  // cells, or two days would be left framed in red.
  EXPECT_TRUE(Has(log, CellFrame(4, 2, "C0C0C0")));  // the earlier highlight wiped out
  EXPECT_TRUE(Has(log, CellFrame(3, 7, kRed)));
  EXPECT_EQ(h.State().SelectedDateText(), "Saturday February 15, 1997");
  // The fixed part is not drawn again.
  EXPECT_FALSE(Has(log, "frame 1 1 636 438 3 FF0000"));
}

TEST(DateSelectionRedraw, ARedrawIsSentAlsoWhenTheSelectionStays) {
  ScreenHarness h;
  OpenDateScreen(h, Screen::TrendGraphDate);
  // Discards what opening the screen drew, so that exactly one redraw can be counted for the
  // button.
  h.TakeLog();
  h.Button(cmOneDrawBack);  // already at the first draw
  EXPECT_EQ(h.State().SelectedDraw, 0);
  const std::vector<std::string> log = h.TakeLog();
  EXPECT_EQ(Starting(log, RedrawPass(cmRedrawDate, Screen::TrendGraphDate)).size(), 1u);
  EXPECT_TRUE(Has(log, CellFrame(2, 7, kRed)));
}

// Repainted under its open view, the page keeps the date screen's instruction and numbers.
TEST(DateSelectionRedraw, PageRepaintedUnderItsView) {
  ScreenHarness h;
  OpenDateScreen(h, Screen::EntryDate);
  h.Button(cmOneDrawAhead);
  h.Button(cmOpenView);
  ASSERT_EQ(h.State().ScreenState, Screen::EnterNewData);
  DrawingLog pass;
  RecordingSurface surface(pass);
  // Window 1 is the date page, which now lies beneath the opened view. It is painted directly
  // although ScreenState already names the view, so the page must not take its instruction or
  // numbers from the current screen state.
  h.GetDesktop().Windows()[1]->Paint(surface);
  std::vector<std::string> lines = pass.Lines();
  // The lines of the given surface and those in the harness log are searched as one list, so the
  // checks hold whichever of the two a part of the page was drawn on.
  for (const std::string& line : h.TakeLog()) lines.push_back(line);
  EXPECT_TRUE(Has(lines, "text 350 276 00007F \"Please use Calendar to Select the Date\""));
  EXPECT_TRUE(Has(lines, NumberText(1, "  0 ")));
  EXPECT_EQ(h.State().SelectedDateText(), "Thursday February 20, 1997");
}

TEST(DateSelectionHeadless, NavigationRedrawsInTheProgram) {
  testing::ProgramSandbox sandbox;
  // The second step ahead has nowhere to go: the slot stays at 209 and the draw at 455. It still
  // sends its redraw, so two redraws are expected beside the single paint from opening.
  const testing::ProgramResult r = sandbox.Run(
      {}, Press(cmEnterOrChangeData) + Press(cmOneDrawAhead) + Press(cmOneDrawAhead) + "state\n",
      true);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("RecentSlot=209\n"), std::string::npos);
  EXPECT_NE(r.out.find("SelectedDraw=455\n"), std::string::npos);
  EXPECT_NE(r.out.find("SelectedDateText=\"Thursday February 20, 1997\""), std::string::npos);
  EXPECT_EQ(Starting(r.ops, RedrawPass(cmRedrawDate, Screen::EntryDate)).size(), 2u);
  EXPECT_EQ(Starting(r.ops, PaintPass(Screen::EntryDate)).size(), 1u);
}

// A point inside the calendar cell of week row r, column c.
int CellX(int column) {
  // Column c covers x from 40c - 20 to 40c + 19, so this is its middle.
  return 40 * column;
}
int CellY(int row) {
  // Week row r covers y from 36r + 50 to 36r + 85, and this falls in the middle. Row 1 starts at
  // 86, below the weekday names.
  return 36 * row + 68;
}

TEST(DateSelectionCalendar, AClickOnADayWithADrawSelectsItAsTheStepButtonsWould) {
  struct Case {
    const char* what;
    Screen screen;
    std::vector<int> before;  // buttons pressed first
    int row, column;
    int selected;  // -1: the click changes nothing and redraws nothing
    // Compared only on the entry screen; the 0 in the archive cases is a filler.
    int recentSlot;
  };
  // April 1992 starts on a Wednesday (column 4); the draws were on Saturdays then.
  // February 1997 starts on a Saturday; the 17th is the latest draw, the 20th the next.
  const Case cases[] = {
      {"April 18, 1992", Screen::TrendGraphDate, {}, 3, 7, 1, 0},
      {"April 15, 1992 holds no draw", Screen::TrendGraphDate, {}, 3, 4, -1, 0},
      {"an empty cell before the 1st", Screen::TrendGraphDate, {}, 1, 1, -1, 0},
      {"the selected day itself", Screen::TrendGraphDate, {}, 2, 7, 0, 0},
      {"February 15, 1997", Screen::FrequencyChartDate, {}, 3, 7, 453, 0},
      {"the next draw, February 20", Screen::EntryDate, {}, 4, 5, 455, 209},
      {"February 13 from the next draw", Screen::EntryDate, {cmOneDrawAhead}, 3, 5, 452, 206},
      {"the next draw is not on the archive screens", Screen::FrequencyChartDate, {}, 4, 5, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenHarness h;
    OpenDateScreen(h, c.screen);
    for (int id : c.before) h.Button(id);
    h.Paint();
    h.TakeLog();
    const int before = h.State().SelectedDraw;
    h.Click(CellX(c.column), CellY(c.row));
    const std::vector<std::string> log = h.TakeLog();
    // A click on a day without a draw, or on an empty cell, must leave no trace. A click on the
    // day already selected is different: it keeps the draw but still redraws.
    if (c.selected < 0) {
      EXPECT_EQ(h.State().SelectedDraw, before);
      EXPECT_TRUE(log.empty());
      continue;
    }
    EXPECT_EQ(h.State().SelectedDraw, c.selected);
    if (c.screen == Screen::EntryDate) {
      EXPECT_EQ(h.State().RecentSlot, c.recentSlot);
      // The two selections must move together, whether a click or a button changed them. For slot
      // 206 this is 455 - 209 + 206 = 452.
      EXPECT_EQ(h.State().SelectedDraw, h.State().EntryTotalDraws - 209 + h.State().RecentSlot);
    }
    // The same redraw a step button sends, with the new day framed red.
    EXPECT_EQ(Starting(log, RedrawPass(cmRedrawDate, c.screen)).size(), 1u);
    EXPECT_TRUE(Has(log, CellFrame(c.row, c.column, "FF0000")));
  }
}

TEST(DateSelectionCalendar, OutsideTheWeekRowsAndUnderAViewNothingHappens) {
  ScreenHarness h;
  OpenDateScreen(h, Screen::TrendGraphDate);
  h.Paint();
  h.TakeLog();
  // The points lie just outside the grid of week rows, which covers x from 20 to 299 and y from 86
  // to 301. At y = 176, the middle of row 3, a right edge one column too generous would be noticed
  // next to April 18, which holds a draw.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {280, 60}, {280, 85}, {19, 176}, {300, 176}, {280, 302}, {400, 176}}) {
    h.Click(x, y);
    EXPECT_EQ(h.State().SelectedDraw, 0) << x << "," << y;
  }
  EXPECT_TRUE(h.TakeLog().empty());
  EXPECT_EQ(calendar::DayAt(280, 86, 4, 1992), 4);   // the first pixel of a week row
  // The last pixel of the grid is row 6, column 7, which would be day 35 + 7 - 3 = 39. DayAt
  // returns 0 for a cell without a day. In March 1997, which starts in column 7, the first cell of
  // that row is 35 + 1 - 6 = 30.
  EXPECT_EQ(calendar::DayAt(299, 301, 4, 1992), 0);  // row 6 of April 1992 is empty
  EXPECT_EQ(calendar::DayAt(20, 301, 3, 1997), 30);  // March 1997 spills into row 6
  h.Button(cmOpenView);  // the graph lies on top: the page under it takes no click
  // The click is handed to the page itself, at the cell of April 18. If the page took it, draw 1
  // would be selected, so staying at 0 shows that it was refused.
  h.GetDesktop().LeftButtonDown(*h.GetDesktop().Windows()[1], CellX(7), CellY(3));
  EXPECT_EQ(h.State().SelectedDraw, 0);
}

TEST(DateSelectionHeadless, AClickOnTheCalendarSelectsTheDraw) {
  testing::ProgramSandbox sandbox;
  const testing::ProgramResult r =
      sandbox.Run({},
                  Press(cmArchivesAndTrend) + "click " + std::to_string(CellX(7)) + " " +
                      std::to_string(CellY(3)) + "\nstate\n",
                  true);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("SelectedDraw=1\n"), std::string::npos);
  EXPECT_NE(r.out.find("SelectedDateText=\"Saturday April 18, 1992\""), std::string::npos);
  EXPECT_EQ(Starting(r.ops, RedrawPass(cmRedrawDate, Screen::TrendGraphDate)).size(), 1u);
}

}  // namespace
}  // namespace quintalis
