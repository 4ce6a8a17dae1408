// Enter New Data: the click mapping and selection update as tables, the drawn screen and its
// immediate redraws through the recording surface, saving an old and a new draw, the guards
// of the save, and headless runs through the date screen's buttons.
#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "screens/enter_new_data.h"
#include "shell/command_table.h"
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

// The numbers of the latest built-in draw, in ascending order. The expected boxes and marks below
// are worked out from them.
const NumberSet kLatestBuiltin = {8, 15, 16, 23, 25};

// A point inside the grid cell of number n.
int CellX(int n) {
  // Numbers run down the columns, seven to each, and columns are 41 pixels apart. The point lies
  // ten pixels inside the left edge of the cell's frame: 16 is in column 2 and gives 82 + 84 =
  // 166.
  return 41 * ((n - 1) / 7) + 84;
}
// Rows are 39 pixels apart, and the point lies ten pixels below the top edge of the frame. Number
// 16 is in row 1 and gives 190; 35 is in row 6 and gives 385.
int CellY(int n) {
  return 39 * ((n - 1) % 7) + 151;
}

// Opens the entry screen on the latest stored draw (row 208) or on the next draw (row 209),
// after the date screen has painted its date.
void OpenEntry(ScreenHarness& h, bool nextDraw) {
  h.Button(cmEnterOrChangeData);
  if (nextDraw) h.Button(cmOneDrawAhead);
  h.Paint();
  h.Button(cmOpenView);
}

void ClickNumber(ScreenHarness& h, int n) {
  h.Click(CellX(n), CellY(n));
}

TEST(EntryClickMapping, GridNumbersAndClickArea) {
  struct Case {
    int x, y, number;
  };
  // Columns start at x 74, 41 pixels apart, and the row changes every 39 pixels counted from y
  // 140. The number is 7 * column + row + 1: for 275,410 the column is 201 / 41 = 4 and the row
  // 270 / 39 = 6, so 35. A result of 0 means no number.
  const Case cases[] = {
      {75, 143, 1},
      {112, 190, 2},  // x 112 lies between the first two columns
      {115, 143, 8},
      {278, 143, 29},
      {275, 410, 35},
      {84, 178, 1},  // a gap counts above
      {84, 179, 2},
      {279, 190, 0},  // column 5
      {kClickOutsideGrid, 0, 0},
      {0, 0, 0},  // the repaint's position and the opening one
  };
  for (const Case& c : cases) EXPECT_EQ(GridNumberAt(c.x, c.y), c.number) << c.x << "," << c.y;

  struct AreaCase {
    int x, y;
    bool inside;
  };
  // The bounds are inclusive, x 74 to 279 and y 143 to 410. The area is one pixel wider than the
  // five columns, so x 279 passes here and yet maps to number 0. The top edge of the first row's
  // frames, at y 141, does not react.
  const AreaCase area[] = {{73, 200, false},  {74, 200, true},   {279, 200, true},
                           {280, 200, false}, {100, 141, false}, {100, 142, false},
                           {100, 143, true},  {100, 410, true},  {100, 411, false}};
  for (const AreaCase& c : area) EXPECT_EQ(InClickArea(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(EntrySelectionUpdate, DeselectSelectSortAndRefuse) {
  struct Case {
    NumberSet before;
    int number;
    NumberSet after;
    bool deselected;
  };
  // A selection is ascending, with a 0 in front for each free box. Taking out 16 moves 8 and 15
  // one place right and puts a 0 first; adding 9 uses up that 0. A refused click returns false
  // just as an accepted one does, so the return value tells only whether a number was removed.
  const Case cases[] = {
      {kLatestBuiltin, 16, {0, 8, 15, 23, 25}, true},
      {{0, 8, 15, 23, 25}, 9, {8, 9, 15, 23, 25}, false},
      {kLatestBuiltin, 1, kLatestBuiltin, false},  // a sixth number is refused
      {{0, 0, 0, 0, 0}, 35, {0, 0, 0, 0, 35}, false},
      {{0, 0, 0, 0, 35}, 2, {0, 0, 0, 2, 35}, false},
      {{0, 0, 0, 2, 35}, 35, {0, 0, 0, 0, 2}, true},
  };
  for (const Case& c : cases) {
    NumberSet selection = c.before;
    EXPECT_EQ(ApplyGridClick(selection, c.number), c.deselected) << c.number;
    EXPECT_EQ(selection, c.after) << c.number;
  }
  EXPECT_TRUE(IsComplete(kLatestBuiltin));
  EXPECT_FALSE(IsComplete({0, 8, 15, 23, 25}));
  // Numbers are right-aligned in three places with a blank after them, so one and two digits give
  // texts of the same length. An empty box shows 0.
  EXPECT_EQ(BoxText(8), "  8 ");
  EXPECT_EQ(BoxText(15), " 15 ");
  EXPECT_EQ(BoxText(0), "  0 ");
}

TEST(EntryPaint, LatestDrawFixedPartsThenTheSelection) {
  ScreenHarness h;
  OpenEntry(h, false);
  ASSERT_EQ(h.State().ScreenState, Screen::EnterNewData);
  const auto lines = h.Paint();
  EXPECT_EQ(h.State().ClickX, kClickOutsideGrid);
  // Twelve fixed lines, then a frame and a text for each of the 35 numbers, then five box texts,
  // five marks and the line on validity. Stopping on a wrong size keeps the indexes and iterators
  // below within the vector.
  ASSERT_EQ(lines.size(), 12u + 70u + 11u);
  const std::vector<std::string> head(lines.begin(), lines.begin() + 14);
  const std::vector<std::string> expectedHead = {
      "frame 1 1 636 438 3 FF0000",
      "box 355 244 630 332 5 FF0000",
      "text 373 260 00007F \"Use  Left Mouse Button  to  Select  or\"",
      "text 373 280 00007F \"Deselect  Numbers.    Unwanted  Old\"",
      "text 373 300 00007F \"Numbers Should be First Deselected.\"",
      "text 41 7 00007F \"Enter New Data for:\"",
      "text 80 33 FFFF00 \"Monday February 17, 1997\"",
      "box 52 67 90 103 3 FF0000",
      "box 104 67 142 103 3 FF0000",
      "box 156 67 194 103 3 FF0000",
      "box 208 67 246 103 3 FF0000",
      "box 260 67 298 103 3 FF0000",
      "frame 74 141 111 176 3 00007F",
      "text 85 151 00007F \" 1\"",
  };
  EXPECT_EQ(head, expectedHead);
  // The grid is drawn row by row though its numbers run down the columns, so the second cell drawn
  // is 8, not 2.
  EXPECT_EQ(lines[14], "frame 115 141 152 176 3 00007F");  // row 0, column 1: number 8
  EXPECT_EQ(lines[15], "text 126 151 00007F \" 8\"");
  EXPECT_EQ(lines[80], "frame 238 375 275 410 3 00007F");
  EXPECT_EQ(lines[81], "text 249 385 00007F \"35\"");
  // A mark begins at 80 + 41 * column and 146 + 39 * row, a little inside its cell's frame. Number
  // 23 is in column 3, row 1, hence 203,185.
  const std::vector<std::string> tail(lines.end() - 11, lines.end());
  const std::vector<std::string> expectedTail = {
      "text 58 77 0000FF \"  8 \"",
      "text 110 77 0000FF \" 15 \"",
      "text 162 77 0000FF \" 16 \"",
      "text 214 77 0000FF \" 23 \"",
      "text 266 77 0000FF \" 25 \"",
      "frame 121 146 147 172 4 FF0000",
      "frame 162 146 188 172 4 FF0000",
      "frame 162 185 188 211 4 FF0000",
      "frame 203 185 229 211 4 FF0000",
      "frame 203 263 229 289 4 FF0000",
      "text 54 114 0000FF \"    Data is VALID and CAN be Saved   \"",
  };
  EXPECT_EQ(tail, expectedTail);
  EXPECT_TRUE(h.State().EntryValid);
}

TEST(EntryPaint, NextDrawIsEmptyAndCannotBeSaved) {
  ScreenHarness h;
  OpenEntry(h, true);
  ASSERT_EQ(h.State().RecentSlot, 209);
  const auto lines = h.Paint();
  EXPECT_TRUE(Has(lines, "text 80 33 FFFF00 \"Thursday February 20, 1997\""));
  EXPECT_EQ(Starting(lines, "text 58 77 "), std::vector<std::string>{"text 58 77 0000FF \"  0 \""});
  EXPECT_TRUE(Has(lines, "text 266 77 0000FF \"  0 \""));
  // Marks are four pixels wide and the outer frame three, so this picks out marks alone. The zeros
  // of an empty selection must not be marked as numbers.
  for (const std::string& line : Starting(lines, "frame "))
    EXPECT_EQ(line.find(" 4 FF0000"), std::string::npos) << line;
  EXPECT_EQ(lines.back(), "text 57 114 FF0000 \"Data is INVALID and CAN'T be Saved\"");
  EXPECT_FALSE(h.State().EntryValid);

  h.Button(cmSaveNewData);
  EXPECT_EQ(h.State().ScreenState, Screen::EnterNewData);
  EXPECT_EQ(h.State().history.TotalDraws(), 455);
}

TEST(EntryClicks, DeselectThenSelectRedrawsAtOnce) {
  ScreenHarness h;
  OpenEntry(h, false);
  h.Paint();
  ClickNumber(h, 16);
  // The mark of 16 is painted over in grey before the rest is drawn. The box texts follow, because
  // removing 16 shifts 8 and 15 to the next box, and then the marks of the four numbers left.
  const std::vector<std::string> first = {
      testing::RedrawPass(cmRedrawEntry, Screen::EnterNewData),
      "frame 162 185 188 211 4 C0C0C0",
      "text 58 77 0000FF \"  0 \"",
      "text 110 77 0000FF \"  8 \"",
      "text 162 77 0000FF \" 15 \"",
      "text 214 77 0000FF \" 23 \"",
      "text 266 77 0000FF \" 25 \"",
      "frame 121 146 147 172 4 FF0000",
      "frame 162 146 188 172 4 FF0000",
      "frame 203 185 229 211 4 FF0000",
      "frame 203 263 229 289 4 FF0000",
      "text 57 114 FF0000 \"Data is INVALID and CAN'T be Saved\"",
  };
  EXPECT_EQ(h.TakeLog(), first);
  EXPECT_FALSE(h.State().EntryValid);

  ClickNumber(h, 9);
  const auto second = h.TakeLog();
  EXPECT_EQ(h.State().EntrySelection, (NumberSet{8, 9, 15, 23, 25}));
  EXPECT_TRUE(Has(second, "frame 121 185 147 211 4 FF0000"));
  EXPECT_EQ(second.back(), "text 54 114 0000FF \"    Data is VALID and CAN be Saved   \"");
  EXPECT_TRUE(h.State().EntryValid);

  ClickNumber(h, 1);  // all boxes full: refused
  EXPECT_EQ(h.State().EntrySelection, (NumberSet{8, 9, 15, 23, 25}));
  // A repaint shows the selection and does not apply the last click again.
  const auto repaint = h.Paint();
  EXPECT_EQ(h.State().EntrySelection, (NumberSet{8, 9, 15, 23, 25}));
  // Number 1 is in column 0, row 0, so its mark would begin at 80,146.
  EXPECT_TRUE(Starting(repaint, "frame 80 146 ").empty());
  EXPECT_TRUE(Has(repaint, "text 110 77 0000FF \"  9 \""));
}

TEST(EntryClicks, ClickAreaBounds) {
  ScreenHarness h;
  OpenEntry(h, true);
  h.Paint();
  h.Click(100, 142);  // outside the click area: no redraw at all
  EXPECT_TRUE(h.TakeLog().empty());
  // The position is stored even for a click outside the area, so a changed ClickY does not mean
  // that anything was selected.
  EXPECT_EQ(h.State().ClickY, 142);
  h.Click(279, 190);  // inside the area, but column 5: redrawn, nothing selected
  EXPECT_EQ(Starting(h.TakeLog(), "pass redraw " + std::to_string(cmRedrawEntry)).size(), 1u);
  EXPECT_EQ(h.State().EntrySelection, (NumberSet{0, 0, 0, 0, 0}));
  h.Click(112, 190);  // between the first two columns: column 0, number 2
  EXPECT_EQ(h.State().EntrySelection, (NumberSet{0, 0, 0, 0, 2}));
}

TEST(EntrySave, ChangedOldDrawKeepsTotalDraws) {
  ScreenHarness h;
  int stored = 0;
  // The callback must see a history that already holds the change. Draws count from 0 here, so 454
  // is the last of 455.
  h.State().historyChanged = [&](const DrawHistory& history) {
    ++stored;
    EXPECT_EQ(history.ArchiveDraw(454), (Draw{{8, 9, 15, 23, 25}}));
  };
  OpenEntry(h, false);
  h.Paint();
  ClickNumber(h, 16);
  ClickNumber(h, 9);
  h.Button(cmSaveNewData);
  const DrawHistory& history = h.State().history;
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(history.TotalDraws(), 455);
  EXPECT_EQ(history.RecentRow(208), (Draw{{8, 9, 15, 23, 25}}));
  EXPECT_EQ(h.State().ScreenState, Screen::EntryDate);
  EXPECT_EQ(h.Top().Code(), Screen::EntryDate);
  EXPECT_EQ(h.State().RecentSlot, 208);
  EXPECT_EQ(h.State().SelectedDraw, 454);
}

TEST(EntrySave, NextDrawBecomesTheLatestRow) {
  ScreenHarness h;
  int stored = 0;
  h.State().historyChanged = [&](const DrawHistory&) { ++stored; };
  OpenEntry(h, true);
  h.Paint();
  for (int n : {30, 2, 17, 35, 9}) ClickNumber(h, n);
  h.Button(cmSaveNewData);
  const AppState& s = h.State();
  const Draw saved{{2, 9, 17, 30, 35}};
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(s.history.TotalDraws(), 456);
  EXPECT_EQ(s.history.ArchiveDraw(455), saved);
  // The latest draw stands in row 208: once a 456th draw is stored it takes that row, and row 209
  // is empty again for the next one.
  EXPECT_EQ(s.history.RecentRow(208), saved);
  EXPECT_EQ(s.history.RecentRow(209), Draw{});
  EXPECT_EQ(s.ScreenState, Screen::EntryDate);
  EXPECT_EQ(s.EntryTotalDraws, 456);
  EXPECT_EQ(s.RecentSlot, 208);
  EXPECT_EQ(s.SelectedDraw, 455);
  // The rule that ties a slot to its place in the archive. The new draw was in slot 209 while
  // there were 455 draws; now 456 - 209 + 208 = 455 names the same draw. The slot has to step back
  // as the count grows, or it would point one draw too far.
  EXPECT_EQ(s.SelectedDraw, s.EntryTotalDraws - 209 + s.RecentSlot);
  // The uncovered date screen shows the saved draw.
  const auto page = h.Paint();
  EXPECT_EQ(h.State().SelectedDateText(), "Thursday February 20, 1997");
  EXPECT_TRUE(Has(page, "text 351 168 0000FF \"  2 \""));
  EXPECT_TRUE(Has(page, "text 571 168 0000FF \" 35 \""));
}

TEST(EntrySave, GuardsAgainstSavingWhatIsNotThere) {
  // A selection left valid by an earlier entry does not make an empty next draw savable.
  ScreenHarness h;
  OpenEntry(h, false);
  h.Paint();
  h.Button(cmExitView);
  h.Button(cmOneDrawAhead);
  h.Button(cmOpenView);
  h.Button(cmSaveNewData);  // before any paint of the new entry screen
  EXPECT_EQ(h.State().ScreenState, Screen::EnterNewData);
  EXPECT_EQ(h.State().history.TotalDraws(), 455);

  // A short history has rows before its first draw: nothing there to change.
  ScreenHarness shortHistory(std::vector<Draw>(10, Draw{{1, 2, 3, 4, 5}}));
  shortHistory.Button(cmEnterOrChangeData);
  shortHistory.State().RecentSlot = 1;
  // The same slot rule, 10 - 209 + 1, gives -198, an index before the archive's start. Both fields
  // are set by hand, so they have to agree.
  shortHistory.State().SelectedDraw = 10 - 208;
  shortHistory.Button(cmOpenView);
  for (int n : {6, 7, 8, 9, 10}) ClickNumber(shortHistory, n);
  // The selection itself is complete, so the refusal below comes from the row and not from the
  // numbers.
  ASSERT_TRUE(shortHistory.State().EntryValid);
  shortHistory.Button(cmSaveNewData);
  EXPECT_EQ(shortHistory.State().ScreenState, Screen::EnterNewData);
  EXPECT_EQ(shortHistory.State().history.ArchiveDraw(0), (Draw{{1, 2, 3, 4, 5}}));
}

TEST(EntryHeadless, EnterTheNextDrawAndSave) {
  testing::ProgramSandbox sandbox;
  std::string script = Press(cmEnterOrChangeData) + Press(cmOneDrawAhead) + Press(cmOpenView);
  for (int n : {30, 2, 17, 35, 9})
    script += "click " + std::to_string(CellX(n)) + " " + std::to_string(CellY(n)) + "\n";
  // State is printed on both sides of the save: first the entry screen with the sorted selection,
  // then the date screen with the new totals.
  script += "state\n" + Press(cmSaveNewData) + "state\n";
  const auto result = sandbox.Run({"--builtin"}, script, true);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find(testing::ScreenStateLine(Screen::EnterNewData) + "\n"),
            std::string::npos);
  EXPECT_NE(result.out.find("EntrySelection=2 9 17 30 35\n"), std::string::npos);
  EXPECT_NE(result.out.find(testing::ScreenStateLine(Screen::EntryDate) + "\n"), std::string::npos);
  EXPECT_NE(result.out.find("SelectedDraw=455\nRecentSlot=208\n"), std::string::npos);
  EXPECT_NE(result.out.find("EntryTotalDraws=456\nTotalDraws=456\n"), std::string::npos);
  EXPECT_TRUE(Has(result.ops, "text 54 114 0000FF \"    Data is VALID and CAN be Saved   \""));
}

TEST(EntryHeadless, ClicksOnTheLatestDrawAndLeaveWithoutSaving) {
  testing::ProgramSandbox sandbox;
  // 166,190 is the cell of 16 and 125,190 that of 9, so the selection is complete again when the
  // screen is left. Leaving stores nothing, and the count remains 455.
  const auto result = sandbox.Run({"--builtin"},
                                  Press(cmEnterOrChangeData) + Press(cmOpenView) +
                                      "click 166 190\nclick 125 190\n"
                                      "state\n" +
                                      Press(cmExitView) + "state\n",
                                  true);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("EntrySelection=8 9 15 23 25\n"), std::string::npos);
  EXPECT_NE(result.out.find(testing::ScreenStateLine(Screen::EntryDate) + "\n"), std::string::npos);
  EXPECT_NE(result.out.find("TotalDraws=455\n"), std::string::npos);
  // The recorded operations cover the whole run, so the erased mark and the invalid state between
  // the two clicks can still be found at the end.
  EXPECT_TRUE(Has(result.ops, "frame 162 185 188 211 4 C0C0C0"));
  EXPECT_TRUE(Has(result.ops, "text 57 114 FF0000 \"Data is INVALID and CAN'T be Saved\""));
}

}  // namespace
}  // namespace quintalis
