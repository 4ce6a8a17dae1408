// The date screens' navigation: every command's clamps on the archive screens (5, 8) and
// on the data-entry date screen (7), as a table of start, command and result.
#include <gtest/gtest.h>

#include "shell/navigation.h"

namespace quintalis {
namespace {

constexpr int kArchiveExtent = 455;
constexpr int kEntryTotal = 455;

AppState ArchiveScreen(Screen screen, int selected) {
  AppState state{DrawHistory({Draw{{1, 2, 3, 4, 5}}})};
  state.ScreenState = screen;
  state.ArchiveExtent = kArchiveExtent;
  state.SelectedDraw = selected;
  return state;
}

AppState EntryScreen(int row) {
  AppState state{DrawHistory({Draw{{1, 2, 3, 4, 5}}})};
  state.ScreenState = Screen::EntryDate;
  state.EntryTotalDraws = kEntryTotal;
  state.RecentSlot = row;
  state.SelectedDraw = kEntryTotal - 209 + row;
  return state;
}

struct ArchiveCase {
  int start, command, result;
};

TEST(ArchiveNavigation, ClampsWithinTheArchive) {
  // clang-format off
  const ArchiveCase cases[] = {
      {0, 1021, 0},     {1, 1021, 0},     {200, 1021, 199},                    // 1 Draw Back
      {453, 1022, 454}, {454, 1022, 454},                                      // 1 Draw Ahead
      {8, 1023, 0},     {7, 1023, 0},     {3, 1023, 0},     {9, 1023, 1},      // 8 Draws Back
      {445, 1024, 453}, {446, 1024, 454}, {450, 1024, 454}, {454, 1024, 454},  // 8 Draws Ahead
      {0, 1024, 8},
      {300, 1025, 0},   {12, 1026, 454},                     // First and Last Entered Draw
      {99, 301, 0},     {100, 301, 0},    {101, 301, 1},     // Go Back 100
      {454, 302, 254},  {199, 302, 0},    {454, 303, 0},    {454, 304, 0},    // 200, 500, 1000
      {0, 401, 100},    {354, 401, 454},  {353, 401, 453},   // Go Forward 100
      {254, 402, 454},  {253, 402, 453},  {0, 403, 454},    {0, 404, 454},    // 200, 500, 1000
      {454, 404, 454},  {200, 404, 454},
  };
  // clang-format on

  for (Screen screen : {Screen::FrequencyChartDate, Screen::TrendGraphDate}) {
    for (const ArchiveCase& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << "screen " << CodeOf(screen) << " from " << c.start << " command " << c.command);
      AppState state = ArchiveScreen(screen, c.start);
      ApplyNavigation(state, c.command);
      EXPECT_EQ(state.SelectedDraw, c.result);
      EXPECT_EQ(state.RecentSlot, 0) << "the archive screens never move the recent row";
    }
  }
}

struct EntryCase {
  int startRow, command, row;
};

TEST(EntryNavigation, RowAndDrawMoveTogetherWithinRowsOneTo209) {
  // clang-format off
  const EntryCase cases[] = {
      {208, 1022, 209}, {209, 1022, 209},                                   // 1 Draw Ahead
      {2, 1021, 1},     {1, 1021, 1},                                       // 1 Draw Back
      {9, 1023, 1},     {8, 1023, 1},     {5, 1023, 1},     {100, 1023, 92},  // 8 Draws Back
      {201, 1024, 209}, {202, 1024, 209}, {209, 1024, 209}, {1, 1024, 9},   // 8 Draws Ahead
      {209, 1026, 208}, {1, 1026, 208},                                     // Last Entered Draw
  };
  // clang-format on

  for (const EntryCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from row " << c.startRow << " command " << c.command);
    AppState state = EntryScreen(c.startRow);
    ApplyNavigation(state, c.command);
    EXPECT_EQ(state.RecentSlot, c.row);
    EXPECT_EQ(state.SelectedDraw, kEntryTotal - 209 + c.row);
  }
}

TEST(EntryNavigation, EightBackFromRowFiveIsDraw247) {
  AppState state = EntryScreen(5);
  ApplyNavigation(state, 1023);
  EXPECT_EQ(state.RecentSlot, 1);
  EXPECT_EQ(state.SelectedDraw, 247);
}

// With ten stored draws, draw 0 lies in row 199: the rows above it hold no draw.
TEST(EntryNavigation, AShortHistoryStopsAtTheRowOfDrawZero) {
  constexpr int kTotal = 10;
  const EntryCase cases[] = {
      {199, 1021, 199}, {200, 1021, 199}, {207, 1023, 199}, {206, 1023, 199},
      {208, 1023, 200}, {199, 1022, 200}, {199, 1026, 208},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from row " << c.startRow << " command " << c.command);
    AppState state = EntryScreen(c.startRow);
    state.EntryTotalDraws = kTotal;
    state.SelectedDraw = kTotal - 209 + c.startRow;
    ApplyNavigation(state, c.command);
    EXPECT_EQ(state.RecentSlot, c.row);
    EXPECT_EQ(state.SelectedDraw, kTotal - 209 + c.row);
    EXPECT_GE(state.SelectedDraw, 0);
  }
}

TEST(EntryNavigation, CommandsTheScreenDoesNotCarryChangeNothing) {
  for (int command : {1025, 301, 304, 401, 404}) {
    SCOPED_TRACE(command);
    AppState state = EntryScreen(100);
    ApplyNavigation(state, command);
    EXPECT_EQ(state.RecentSlot, 100);
    EXPECT_EQ(state.SelectedDraw, kEntryTotal - 209 + 100);
  }
}

TEST(Navigation, OtherScreensAreLeftAlone) {
  for (Screen screen : {Screen::MainMenu, Screen::FrequencyAnalyzer, Screen::Patterns,
                        Screen::FrequencyChart, Screen::TrendGraph, Screen::EnterNewData}) {
    SCOPED_TRACE(CodeOf(screen));
    AppState state = ArchiveScreen(screen, 100);
    state.RecentSlot = 100;
    ApplyNavigation(state, 1022);
    ApplyNavigation(state, 1022);
    EXPECT_EQ(state.SelectedDraw, 100);
    EXPECT_EQ(state.RecentSlot, 100);
  }
}

}  // namespace
}  // namespace quintalis
