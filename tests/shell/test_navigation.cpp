// The date screens' navigation: every command's clamps on the archive date screens
// (Frequency Chart, Trend Graph) and on the data-entry date screen, as a table of start,
// command and result.
#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "shell/navigation.h"

namespace quintalis {
namespace {

// Draws are counted from 0, so with 455 of them the last valid index is 454, the upper limit in
// the archive table.
constexpr int kArchiveExtent = 455;
constexpr int kEntryTotal = 455;

// The history holds a single draw while ArchiveExtent is set to 455 by hand. The expected results
// near 454 therefore depend on the extent in the state and not on the number of draws stored in
// the history.
AppState ArchiveScreen(Screen screen, int selected) {
  AppState state{DrawHistory({Draw{{1, 2, 3, 4, 5}}})};
  state.ScreenState = screen;
  state.ArchiveExtent = kArchiveExtent;
  state.SelectedDraw = selected;
  return state;
}

// Row and draw are tied by draw = total - kRecentRows + row, and this helper sets both so that
// they agree. With 209 rows, row 208 is draw 454, the last one entered, and row 209 is draw 455,
// one past it.
AppState EntryScreen(int row) {
  AppState state{DrawHistory({Draw{{1, 2, 3, 4, 5}}})};
  state.ScreenState = Screen::EntryDate;
  state.EntryTotalDraws = kEntryTotal;
  state.RecentSlot = row;
  state.SelectedDraw = kEntryTotal - kRecentRows + row;
  return state;
}

struct ArchiveCase {
  int start, command, result;
};

TEST(ArchiveNavigation, ClampsWithinTheArchive) {
  // The rows sit on both sides of each limit. Eight back from 8 lands exactly on 0, while from 7
  // it would be -1 and is held at 0; eight ahead from 446 lands on 454, while from 450 it would be
  // 458 and is held at 454.
  const ArchiveCase cases[] = {
      {0, cmOneDrawBack, 0},         {1, cmOneDrawBack, 0},         {200, cmOneDrawBack, 199},
      {453, cmOneDrawAhead, 454},    {454, cmOneDrawAhead, 454},    {8, cmEightDrawsBack, 0},
      {7, cmEightDrawsBack, 0},      {3, cmEightDrawsBack, 0},      {9, cmEightDrawsBack, 1},
      {445, cmEightDrawsAhead, 453}, {446, cmEightDrawsAhead, 454}, {450, cmEightDrawsAhead, 454},
      {454, cmEightDrawsAhead, 454}, {0, cmEightDrawsAhead, 8},     {300, cmFirstEnteredDraw, 0},
      {12, cmLastEnteredDraw, 454},  {99, cmGoBack100, 0},          {100, cmGoBack100, 0},
      {101, cmGoBack100, 1},         {454, cmGoBack200, 254},       {199, cmGoBack200, 0},
      {454, cmGoBack500, 0},         {454, cmGoBack1000, 0},        {0, cmGoForward100, 100},
      {354, cmGoForward100, 454},    {353, cmGoForward100, 453},    {254, cmGoForward200, 454},
      {253, cmGoForward200, 453},    {0, cmGoForward500, 454},      {0, cmGoForward1000, 454},
      {454, cmGoForward1000, 454},   {200, cmGoForward1000, 454},
  };

  for (Screen screen : {Screen::FrequencyChartDate, Screen::TrendGraphDate}) {
    for (const ArchiveCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << "screen " << CodeOf(screen) << " from " << c.start
                                        << " command " << c.command);
      // The state is built anew for each case, so no result carries over into the next start.
      AppState state = ArchiveScreen(screen, c.start);
      ApplyNavigation(state, c.command);
      EXPECT_EQ(state.SelectedDraw, c.result);
      EXPECT_EQ(state.RecentSlot, 0) << "the archive screens never move the recent row";
    }
  }
}

// No draw is listed, because the test derives it from the row.
struct EntryCase {
  int startRow, command, row;
};

TEST(EntryNavigation, RowAndDrawMoveTogetherWithinRowsOneTo209) {
  // One ahead can reach row 209, but the last-entered command goes to 208, even from 209 where
  // that means a step back. Eight back from row 9 gives 1 exactly; from 8 it would give 0 and is
  // held at 1.
  const EntryCase cases[] = {
      {208, cmOneDrawAhead, 209},    {209, cmOneDrawAhead, 209},    {2, cmOneDrawBack, 1},
      {1, cmOneDrawBack, 1},         {9, cmEightDrawsBack, 1},      {8, cmEightDrawsBack, 1},
      {5, cmEightDrawsBack, 1},      {100, cmEightDrawsBack, 92},   {201, cmEightDrawsAhead, 209},
      {202, cmEightDrawsAhead, 209}, {209, cmEightDrawsAhead, 209}, {1, cmEightDrawsAhead, 9},
      {209, cmLastEnteredDraw, 208}, {1, cmLastEnteredDraw, 208},
  };

  for (const EntryCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from row " << c.startRow << " command " << c.command);
    AppState state = EntryScreen(c.startRow);
    ApplyNavigation(state, c.command);
    EXPECT_EQ(state.RecentSlot, c.row);
    // Checking the draw by the same formula catches a command that clamps the row but moves the
    // draw by the full step. Row 92, for example, must be draw 455 - 209 + 92 = 338.
    EXPECT_EQ(state.SelectedDraw, kEntryTotal - kRecentRows + c.row);
  }
}

// Row 5 less 8 is -3, held at row 1, and 455 - 209 + 1 is 247. The draw is written as a plain
// number here, so a change to kRecentRows shows up, which the formula in the other tests would
// hide.
TEST(EntryNavigation, EightBackFromRowFiveIsDraw247) {
  AppState state = EntryScreen(5);
  ApplyNavigation(state, cmEightDrawsBack);
  EXPECT_EQ(state.RecentSlot, 1);
  EXPECT_EQ(state.SelectedDraw, 247);
}

// With ten stored draws, draw 0 lies in row 199: the rows above it hold no draw.
TEST(EntryNavigation, AShortHistoryStopsAtTheRowOfDrawZero) {
  constexpr int kTotal = 10;
  // With ten draws the draw is the row less 199. Eight back from 208 gives row 200, draw 1; from
  // 206 it would give row 198, draw -1, so it stops at 199.
  const EntryCase cases[] = {
      {199, cmOneDrawBack, 199},     {200, cmOneDrawBack, 199},    {207, cmEightDrawsBack, 199},
      {206, cmEightDrawsBack, 199},  {208, cmEightDrawsBack, 200}, {199, cmOneDrawAhead, 200},
      {199, cmLastEnteredDraw, 208},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from row " << c.startRow << " command " << c.command);
    AppState state = EntryScreen(c.startRow);
    // EntryScreen has already worked out the draw for 455 entries, so both the total and the draw
    // must be replaced to keep them in step with the row.
    state.EntryTotalDraws = kTotal;
    state.SelectedDraw = kTotal - kRecentRows + c.startRow;
    ApplyNavigation(state, c.command);
    EXPECT_EQ(state.RecentSlot, c.row);
    EXPECT_EQ(state.SelectedDraw, kTotal - kRecentRows + c.row);
    // A clamp that knew only the lower limit of row 1 could give draws down to 10 - 209 + 1 =
    // -198.
    EXPECT_GE(state.SelectedDraw, 0);
  }
}

TEST(EntryNavigation, CommandsTheScreenDoesNotCarryChangeNothing) {
  for (int command :
       {cmFirstEnteredDraw, cmGoBack100, cmGoBack1000, cmGoForward100, cmGoForward1000}) {
    SCOPED_TRACE(command);
    // Row 100 lies well away from both ends, so a command that did act would show a move instead
    // of being hidden by a clamp.
    AppState state = EntryScreen(100);
    ApplyNavigation(state, command);
    EXPECT_EQ(state.RecentSlot, 100);
    EXPECT_EQ(state.SelectedDraw, kEntryTotal - kRecentRows + 100);
  }
}

TEST(Navigation, OtherScreensAreLeftAlone) {
  for (Screen screen : {Screen::MainMenu, Screen::FrequencyAnalyzer, Screen::Patterns,
                        Screen::FrequencyChart, Screen::TrendGraph, Screen::EnterNewData}) {
    SCOPED_TRACE(CodeOf(screen));
    // Extent and draw are valid for an archive screen, so only the screen code is left to hold the
    // command back.
    AppState state = ArchiveScreen(screen, 100);
    state.RecentSlot = 100;
    ApplyNavigation(state, cmOneDrawAhead);
    ApplyNavigation(state, cmOneDrawAhead);
    EXPECT_EQ(state.SelectedDraw, 100);
    EXPECT_EQ(state.RecentSlot, 100);
  }
}

}  // namespace
}  // namespace quintalis
