// The screen framework: ScreenState transitions of every screen with captions and menus,
// the greyed menu items after each transition, the guards while a view screen is open, the
// main menu's buttons while a screen is open, and the shared handlers' redraw rules; in
// process through the harness and in a few headless runs of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "resources/menus.h"
#include "support/program_runner.h"
#include "support/screen_harness.h"

namespace quintalis {
namespace {

using testing::ScreenHarness;
using testing::Starting;

// Both ends are included: Range(109, 118) gives the ten ids 109 to 118. A last below first - 1
// would make the size negative, which the vector would take as a huge unsigned count.
std::vector<int> Range(int first, int last) {
  std::vector<int> ids(last - first + 1);
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

// Takes `a` by value, so the caller's list stays as it was while the copy grows and is sorted. The
// order matters because the results are compared element by element with the greyed items the
// desktop reports. Duplicates are kept.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  std::sort(a.begin(), a.end());
  return a;
}

// The main window's greyed items while a screen is open over it: eleven ids, 12 first and then 109
// to 118.
const std::vector<int> kMainMenuGreyed = Join({12}, Range(109, 118));
// Must stay defined above kViews, which is built from it: objects at namespace scope in one source
// file are initialized in the order of their definitions.
const std::vector<int> kNavigationItems = Join(Range(301, 304), Range(401, 404));

// Looks only at the list the given window carries, so a button of a window underneath does not
// count when the topmost window is asked.
bool HasButton(const AnalyzerWindow& window, int id) {
  const auto& buttons = window.Buttons();
  return std::any_of(buttons.begin(), buttons.end(),
                     [id](const PushButton& b) { return b.id == id; });
}

// Presses a button that the topmost window really carries.
void Press(ScreenHarness& h, int id) {
  // An ASSERT in a helper returns from the helper only. After a failed press the calling test goes
  // on with its next line, and the later failures there may just follow from this one.
  ASSERT_TRUE(HasButton(h.Top(), id)) << "no button " << id << " on " << h.Top().Caption();
  h.Button(id);
}

// Reaches the main window through the desktop, since h.Top() is another window as soon as a screen
// is open. The pointer is dereferenced unchecked, so a main window must exist.
AnalyzerWindow& MainWindow(ScreenHarness& h) {
  return *h.GetDesktop().MainWindow();
}

// What one button of the main menu must lead to: the ScreenState code, the caption and menu of the
// new window, and whether opening it sets WindowChoice back to 1.
struct ScreenCase {
  int button, code;
  const char* caption;
  const char* menu;
  bool resetsWindowChoice;
};

// Rows stand in the order of their codes, 1 to 10. EveryScreenCodeInTurn presses them in this
// order and expects the codes counted upwards, so a row moved here breaks that test.
const ScreenCase kMainMenuScreens[] = {
    {1000, 1, "Frequency Analyzer", "menu1", true},
    {1001, 2, "Regression Analyzer", "menu2", true},
    {1002, 3, "Conjunction Analyzer", "menu3", true},
    {1003, 4, "'OVERDUE' Chart", "menu4", true},
    {1004, 5, "Frequency Chart - Select Date", "menu5", false},
    {1005, 6, "Patterns", "menu6", true},
    {1006, 7, "Enter New or Change Old Data - Select Date", "menu7", false},
    {1007, 8, "Archives - Trend Graph Select Date", "menu8", false},
    {1008, 9, "Skipping Habit Table", "menu9", true},
    {1009, 10, "Random Numbers Generator", "menu0", false},
};

// One harness serves all the rows: each screen opens in the state the one before left behind, so
// an exit that does not clean up fully shows in the next round too.
TEST(ScreenTransitions, EveryMainMenuScreenOpensAndExits) {
  ScreenHarness h;
  for (const ScreenCase& c : kMainMenuScreens) {
    SCOPED_TRACE(c.caption);
    // Set anew in each round to a value other than 1, so that a reset and an untouched choice can
    // be told apart below. A screen that resets it leaves 1 behind for the next row.
    h.State().WindowChoice = 4;
    Press(h, c.button);
    EXPECT_EQ(h.State().ScreenState, c.code);
    // Asserted, not just expected: only with a second window open does h.Top() in the checks below
    // mean the new screen and not the main window.
    ASSERT_EQ(h.GetDesktop().Windows().size(), 2u);
    EXPECT_EQ(h.Top().Caption(), c.caption);
    EXPECT_EQ(h.Top().Parent(), &MainWindow(h));
    ASSERT_NE(h.Top().Menu(), nullptr);
    EXPECT_EQ(h.Top().Menu()->name, c.menu);
    EXPECT_EQ(h.State().WindowChoice, c.resetsWindowChoice ? 1 : 4);
    EXPECT_EQ(h.GetDesktop().GreyedItems(MainWindow(h)), kMainMenuGreyed);
    EXPECT_TRUE(h.GetDesktop().GreyedItems(h.Top()).empty());
    Press(h, 1013);
    EXPECT_EQ(h.State().ScreenState, 0);
    EXPECT_EQ(h.GetDesktop().Windows().size(), 1u);
    EXPECT_TRUE(h.GetDesktop().GreyedItems(MainWindow(h)).empty());
  }
}

// A date screen with the view it opens: the button on the main menu, the ScreenState codes of
// both, and the items greyed in the date screen's own menu while the view lies over it.
struct ViewCase {
  int button, dateCode, viewCode;
  const char* viewCaption;
  const char* viewMenu;
  std::vector<int> greyedOnDateScreen;
};

// Join sorts, so the first row's list runs 301 to 304, 401 to 404, 1131. The rows are matched by
// index with dateMenus in MenusThroughEachViewAndBack; change both together.
const ViewCase kViews[] = {
    {1004, 5, 11, "Frequency Chart", "menu_1", Join({1131}, kNavigationItems)},
    {1006, 7, 13, "Enter New Data", "menu_3", {1151}},
    {1007, 8, 12, "Trend Graph", "menu_2", Join({1161}, kNavigationItems)},
};

TEST(ScreenTransitions, EachDateScreenOpensItsViewAndGetsItBack) {
  for (const ViewCase& c : kViews) {
    SCOPED_TRACE(c.viewCaption);
    // A new harness for each row, so no selection is carried over from the row before.
    ScreenHarness h;
    Press(h, c.button);
    Press(h, 1023);  // a selection that must survive the view
    const int selected = h.State().SelectedDraw;
    // Kept as a reference while the view is on top. After the view closes, its address is compared
    // with the topmost window: the same window object must come back into use, not one built
    // again.
    AnalyzerWindow& dateScreen = h.Top();
    Press(h, 1020);
    EXPECT_EQ(h.State().ScreenState, c.viewCode);
    ASSERT_EQ(h.GetDesktop().Windows().size(), 3u);
    EXPECT_EQ(h.Top().Caption(), c.viewCaption);
    EXPECT_EQ(h.Top().Parent(), &dateScreen);
    EXPECT_EQ(h.Top().Menu()->name, c.viewMenu);
    EXPECT_EQ(h.GetDesktop().GreyedItems(dateScreen), c.greyedOnDateScreen);
    EXPECT_EQ(h.GetDesktop().GreyedItems(MainWindow(h)), kMainMenuGreyed);
    Press(h, 1017);
    EXPECT_EQ(h.State().ScreenState, c.dateCode);
    EXPECT_EQ(&h.Top(), &dateScreen);
    EXPECT_TRUE(h.GetDesktop().GreyedItems(dateScreen).empty());
    EXPECT_EQ(h.State().SelectedDraw, selected);
    Press(h, 1022);  // the date screen works again
    EXPECT_NE(h.State().SelectedDraw, selected);
    Press(h, 1013);
    EXPECT_EQ(h.State().ScreenState, 0);
    EXPECT_TRUE(h.GetDesktop().GreyedItems(MainWindow(h)).empty());
  }
}

// Commands delivered to the date screen underneath an open view change nothing at all.
TEST(ScreenGuards, TheDateScreenIsFrozenWhileItsViewIsOpen) {
  for (const ViewCase& c : kViews) {
    SCOPED_TRACE(c.viewCaption);
    ScreenHarness h;
    Press(h, c.button);
    Press(h, 1024);
    AnalyzerWindow& dateScreen = h.Top();
    Press(h, 1020);
    // A copy, not a reference: the checks in the loop need the values from before the commands
    // were sent.
    const AppState before = h.State();
    // Opening the two windows may already have logged and repainted. Both records are emptied
    // here, so the checks after the loop see only what the sixteen ids below caused.
    h.TakeLog();
    h.Platform().invalidated.clear();
    // Exit and open (1013, 1020), the six ids 1021 to 1026 and the eight navigation items, each
    // delivered in two ways.
    for (int id : Join({1013, 1020}, Join(Range(1021, 1026), kNavigationItems))) {
      SCOPED_TRACE(id);
      h.GetDesktop().PressButton(dateScreen, id);  // as if its button could be reached
      h.GetDesktop().SendCommand(id);              // and as a command without a control
      EXPECT_EQ(h.State().ScreenState, c.viewCode);
      EXPECT_EQ(h.State().SelectedDraw, before.SelectedDraw);
      EXPECT_EQ(h.State().RecentSlot, before.RecentSlot);
      EXPECT_EQ(h.GetDesktop().Windows().size(), 3u);
    }
    EXPECT_TRUE(h.TakeLog().empty()) << "nothing redrawn";
    EXPECT_TRUE(h.Platform().invalidated.empty());
  }
}

TEST(ScreenGuards, GreyedMenuItemsAreNotDelivered) {
  ScreenHarness h;
  Press(h, 1004);
  AnalyzerWindow& dateScreen = h.Top();
  Press(h, 1020);
  // The three items are greyed at this point: 1131 in the date screen's menu, 109 and 12 in the
  // main window's. None of them may bring up a dialog.
  h.GetDesktop().ChooseMenuItem(dateScreen, 1131);
  h.GetDesktop().ChooseMenuItem(MainWindow(h), 109);
  h.GetDesktop().ChooseMenuItem(MainWindow(h), 12);
  EXPECT_TRUE(h.Platform().dialogs.empty());
  // An item that is not greyed does open its dialog, which shows that the empty list above comes
  // from the greying and not from dialogs going unrecorded.
  h.Menu(1132);  // the view's own help
  EXPECT_EQ(h.Platform().dialogs, std::vector<std::string>{"DIALOG_5b"});
}

TEST(ScreenGuards, MainMenuButtonsDoNothingWhileAScreenIsOpen) {
  ScreenHarness h;
  Press(h, 1004);
  Press(h, 1020);
  for (int id : Range(1000, 1010)) {
    SCOPED_TRACE(id);
    // Sent straight to the main window, because the Press helper looks for a button on the topmost
    // window, which here is the view.
    h.GetDesktop().PressButton(MainWindow(h), id);
    EXPECT_EQ(h.State().ScreenState, 11);
    EXPECT_EQ(h.GetDesktop().Windows().size(), 3u);
  }
  EXPECT_FALSE(h.Platform().quit);
  Press(h, 1017);
  Press(h, 1013);
  // The same call as in the loop, where 1010 did nothing: closing the view and the date screen is
  // the only difference.
  h.GetDesktop().PressButton(MainWindow(h), 1010);
  EXPECT_TRUE(h.Platform().quit) << "Exit Program works again on the main menu";
}

TEST(SharedHandlers, NumberAndWindowChoicesWithTheirRedraws) {
  ScreenHarness h;
  Press(h, 1001);  // Regression Analyzer: repaints its drawing area
  h.Platform().invalidated.clear();
  // Menu items from 600 up carry the number: 635 chooses 35. From there 1016 steps forward past
  // the end to 1, and 1015 steps back from 1 to 35.
  h.Menu(635);
  EXPECT_EQ(h.State().TestedNumber, 35);
  Press(h, 1016);
  EXPECT_EQ(h.State().TestedNumber, 1);
  Press(h, 1015);
  EXPECT_EQ(h.State().TestedNumber, 35);
  // Three changes of the number, so three repaints of the same area; the opening's own repaints
  // were cleared before.
  EXPECT_EQ(h.Platform().invalidated, std::vector<std::string>(3, "2 3 3 637 394 keep"));
  Press(h, 1013);

  Press(h, 1008);  // Skipping Habit Table: redraws through cmRedrawSkipping only
  h.Platform().invalidated.clear();
  h.TakeLog();
  h.Menu(106);
  EXPECT_EQ(h.State().WindowChoice, 6);
  h.Menu(607);
  Press(h, 1016);
  EXPECT_EQ(h.State().TestedNumber, 8);
  EXPECT_TRUE(h.Platform().invalidated.empty());
  // One redraw pass for each of the three commands since the log was taken: 106 (window choice 6),
  // 607 (number 7) and 1016 (number 8).
  EXPECT_EQ(Starting(h.TakeLog(), "pass redraw 11117 9").size(), 3u);
  Press(h, 1013);

  Press(h, 1000);  // Frequency Analyzer: window buttons give 1..5
  h.Platform().invalidated.clear();
  // The choice is the id less 716, so 717 gives 1 and 721 gives 5, with one repaint for each
  // press.
  for (int id : Range(717, 721)) {
    Press(h, id);
    EXPECT_EQ(h.State().WindowChoice, id - 716);
  }
  EXPECT_EQ(h.Platform().invalidated.size(), 5u);
}

// Headless runs of the program: the runner's view of the same transitions.
std::string GreyedLine(const std::string& menu, const std::vector<int>& ids) {
  // With an empty list the line ends in "greyed" with no space after it; with one item it reads,
  // for example, "menu menu_3 greyed 1151".
  std::string line = "menu " + menu + " greyed";
  for (int id : ids) line += " " + std::to_string(id);
  return line;
}

TEST(ScreenTransitionsHeadless, MenusThroughEachViewAndBack) {
  testing::ProgramSandbox sandbox;
  // Runs parallel to kViews, row for row. The loop counts by kViews, so a row added there needs
  // its partner here.
  const std::pair<const char*, int> dateMenus[] = {
      {"menu5", 1004}, {"menu7", 1006}, {"menu8", 1007}};
  for (size_t i = 0; i < std::size(kViews); ++i) {
    const ViewCase& c = kViews[i];
    const std::string dateMenu = dateMenus[i].first;
    SCOPED_TRACE(dateMenu);
    const testing::ProgramResult r = sandbox.Run(
        {}, "button " + std::to_string(dateMenus[i].second) +
                "\nmenus\nbutton 1020\nmenus\nbutton 1017\nmenus\nbutton 1013\nmenus\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string mainGreyed = GreyedLine("menum", kMainMenuGreyed);
    // One line for each open window, the main window first: two with the date screen open, three
    // with its view, two after the view closes, one at the end. That makes eight lines, and the
    // whole output is compared, so an extra line fails as well.
    const std::vector<std::string> expected = {
        mainGreyed,
        GreyedLine(dateMenu, {}),
        mainGreyed,
        GreyedLine(dateMenu, c.greyedOnDateScreen),
        GreyedLine(c.viewMenu, {}),
        mainGreyed,
        GreyedLine(dateMenu, {}),
        GreyedLine("menum", {}),
    };
    EXPECT_EQ(testing::Lines(r.out), expected);
  }
}

TEST(ScreenTransitionsHeadless, EveryScreenCodeInTurn) {
  testing::ProgramSandbox sandbox;
  std::string script;
  for (const ScreenCase& c : kMainMenuScreens)
    script += "button " + std::to_string(c.button) + "\nstate\nbutton 1013\n";
  // A last state after the final exit gives the closing ScreenState=0, the eleventh line expected.
  script += "state\n";
  const testing::ProgramResult r = sandbox.Run({}, script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> codes = Starting(testing::Lines(r.out), "ScreenState=");
  std::vector<std::string> expected;
  for (int code = 1; code <= 10; ++code) expected.push_back("ScreenState=" + std::to_string(code));
  expected.push_back("ScreenState=0");
  EXPECT_EQ(codes, expected);
}

TEST(ScreenTransitionsHeadless, MainMenuButtonsAreCoveredWhileAScreenIsOpen) {
  testing::ProgramSandbox sandbox;
  // The second button belongs to the main window, which the first one's screen now covers. In a
  // script this ends the run with exit code 2 and a message, where the harness test above sees a
  // press without effect.
  const testing::ProgramResult r = sandbox.Run({}, "button 1000\nbutton 1001\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("no button 1001 on the topmost window"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace quintalis
