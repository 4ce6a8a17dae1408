// The screen framework: ScreenState transitions of every screen with captions and menus,
// the greyed menu items after each transition, the guards while a view screen is open, the
// main menu's buttons while a screen is open, and the shared handlers' redraw rules; in
// process through the harness and in a few headless runs of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "resources/command_ids.h"
#include "resources/menus.h"
#include "support/program_runner.h"
#include "support/screen_harness.h"
#include "support/screen_printer.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::ScreenHarness;
using testing::Starting;

// Both ends are included, so Range(301, 304) gives 301, 302, 303 and 304. The callers rely on the
// ids between two named commands being consecutive. last must not lie more than one below first,
// as the size is computed from their difference and a negative one would turn into a huge length.
std::vector<int> Range(int first, int last) {
  std::vector<int> ids(last - first + 1);
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

// Takes a by value, so the caller's list stays as it was. The result is sorted because the tests
// compare it element by element with the desktop's list of greyed items. Duplicates are kept and
// would make such a comparison fail.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  std::sort(a.begin(), a.end());
  return a;
}

// Must stay above kMainMenuGreyedItems, which is built from it: constants in one source file are
// initialised in the order they are defined, so the other way round the second list would read an
// unbuilt vector.
const std::vector<int> kMainMenuGreyed =
    Join({cmAbout}, Range(cmFrequencyAnalyzerHelp, cmRandomGeneratorHelp));
// The same with the items added to the main menu later, which the runner's `menus` leaves out.
const std::vector<int> kMainMenuGreyedItems =
    Join(kMainMenuGreyed, {cmCheckNumbers, cmEnterNextDraw, cmCheckNumbersHelp, cmWheelGenerator,
                           cmWheelGeneratorHelp, cmDrawStatistics, cmDrawStatisticsHelp,
                           cmFairnessTest, cmFairnessTestHelp});
// The eight Go Back and Go Forward ids, 301 to 304 and 401 to 404 in the menu texts below. They
// serve both as items expected to be grey and as commands sent to a covered date screen.
const std::vector<int> kNavigationItems =
    Join(Range(cmGoBack100, cmGoBack1000), Range(cmGoForward100, cmGoForward1000));

// Looks only for the id among the window's buttons; it says nothing about whether a press would
// have an effect.
bool HasButton(const AnalyzerWindow& window, int id) {
  const auto& buttons = window.Buttons();
  return std::any_of(buttons.begin(), buttons.end(),
                     [id](const PushButton& b) { return b.id == id; });
}

// Presses a button that the topmost window really carries.
void Press(ScreenHarness& h, int id) {
  // A failed ASSERT leaves only this helper, not the test that called it. The button is then not
  // pressed and the test runs on with the old screen, so the first failure reported is the one to
  // read.
  ASSERT_TRUE(HasButton(h.Top(), id)) << "no button " << id << " on " << h.Top().Caption();
  h.Button(id);
}

// Gives the main window however many screens lie over it, where Top() gives the uppermost one. The
// pointer is not checked, so the desktop must have its main window.
AnalyzerWindow& MainWindow(ScreenHarness& h) {
  return *h.GetDesktop().MainWindow();
}

// One main menu button with what opening its screen must show. resetsWindowChoice tells whether
// opening puts WindowChoice back to 1 or leaves it alone.
struct ScreenCase {
  int button;
  Screen screen;
  const char* caption;
  const char* menu;
  bool resetsWindowChoice;
};

// The headless test walks this table both to write its script and to list the expected codes, so
// rows can be added or moved here without touching that test.
const ScreenCase kMainMenuScreens[] = {
    {cmFrequencyAnalyses, Screen::FrequencyAnalyzer, "Frequency Analyzer", "menu1", true},
    {cmRegressionAnalyses, Screen::RegressionAnalyzer, "Regression Analyzer", "menu2", true},
    {cmConjunctionAnalyses, Screen::ConjunctionAnalyzer, "Conjunction Analyzer", "menu3", true},
    {cmOverdueChart, Screen::OverdueChart, "'OVERDUE' Chart", "menu4", true},
    {cmFrequencyChart, Screen::FrequencyChartDate, "Frequency Chart - Select Date", "menu5", false},
    {cmPatterns, Screen::Patterns, "Patterns", "menu6", true},
    {cmEnterOrChangeData, Screen::EntryDate, "Enter New or Change Old Data - Select Date", "menu7",
     false},
    {cmArchivesAndTrend, Screen::TrendGraphDate, "Archives - Trend Graph Select Date", "menu8",
     false},
    {cmSkippingHabitTable, Screen::SkippingHabit, "Skipping Habit Table", "menu9", true},
    {cmRandomGenerator, Screen::RandomGenerator, "Random Numbers Generator", "menu0", false},
};

// All rows share one harness, so each screen must also leave the main menu fit for opening the
// next one.
TEST(ScreenTransitions, EveryMainMenuScreenOpensAndExits) {
  ScreenHarness h;
  for (const ScreenCase& c : kMainMenuScreens) {
    SCOPED_TRACE(c.caption);
    // Any value other than 1 would do: a screen that resets the choice then shows 1, and one that
    // leaves it shows 4, so the two outcomes cannot be confused.
    h.State().WindowChoice = 4;
    Press(h, c.button);
    EXPECT_EQ(h.State().ScreenState, c.screen);
    ASSERT_EQ(h.GetDesktop().Windows().size(), 2u);
    EXPECT_EQ(h.Top().Caption(), c.caption);
    // Compares addresses, so the parent must be the main window itself and not merely one like it.
    EXPECT_EQ(h.Top().Parent(), &MainWindow(h));
    ASSERT_NE(h.Top().Menu(), nullptr);
    EXPECT_EQ(h.Top().Menu()->name, c.menu);
    EXPECT_EQ(h.State().WindowChoice, c.resetsWindowChoice ? 1 : 4);
    EXPECT_EQ(h.GetDesktop().GreyedItems(MainWindow(h)), kMainMenuGreyedItems);
    EXPECT_TRUE(h.GetDesktop().GreyedItems(h.Top()).empty());
    Press(h, cmExit);
    EXPECT_EQ(h.State().ScreenState, Screen::MainMenu);
    EXPECT_EQ(h.GetDesktop().Windows().size(), 1u);
    EXPECT_TRUE(h.GetDesktop().GreyedItems(MainWindow(h)).empty());
  }
}

// A date screen and the view opened from it. greyedOnDateScreen holds the date screen's items that
// are grey while the view is open, in ascending order, since it is compared as a whole list.
struct ViewCase {
  int button;
  Screen dateScreen, view;
  const char* viewCaption;
  const char* viewMenu;
  std::vector<int> greyedOnDateScreen;
};

// The order matters: the headless test pairs these rows by index with its own list of date screen
// menus. The entry date screen has no Go Back or Go Forward pop-up, so only its help item is
// listed.
const ViewCase kViews[] = {
    {cmFrequencyChart, Screen::FrequencyChartDate, Screen::FrequencyChart, "Frequency Chart",
     "menu_1", Join({cmFrequencyChartDateHelp}, kNavigationItems)},
    {cmEnterOrChangeData,
     Screen::EntryDate,
     Screen::EnterNewData,
     "Enter New Data",
     "menu_3",
     {cmEntryDateHelp}},
    {cmArchivesAndTrend, Screen::TrendGraphDate, Screen::TrendGraph, "Trend Graph", "menu_2",
     Join({cmTrendGraphDateHelp}, kNavigationItems)},
};

TEST(ScreenTransitions, EachDateScreenOpensItsViewAndGetsItBack) {
  for (const ViewCase& c : kViews) {
    SCOPED_TRACE(c.viewCaption);
    ScreenHarness h;
    Press(h, c.button);
    Press(h, cmEightDrawsBack);  // a selection that must survive the view
    const int selected = h.State().SelectedDraw;
    // The reference stays good while the view is open, because the date screen remains on the
    // desktop below it. It is also used to show that closing the view brings back this same window
    // and not a new one.
    AnalyzerWindow& dateScreen = h.Top();
    Press(h, cmOpenView);
    EXPECT_EQ(h.State().ScreenState, c.view);
    // The main window, the date screen and the view.
    ASSERT_EQ(h.GetDesktop().Windows().size(), 3u);
    EXPECT_EQ(h.Top().Caption(), c.viewCaption);
    EXPECT_EQ(h.Top().Parent(), &dateScreen);
    EXPECT_EQ(h.Top().Menu()->name, c.viewMenu);
    EXPECT_EQ(h.GetDesktop().GreyedItems(dateScreen), c.greyedOnDateScreen);
    EXPECT_EQ(h.GetDesktop().GreyedItems(MainWindow(h)), kMainMenuGreyedItems);
    Press(h, cmExitView);
    EXPECT_EQ(h.State().ScreenState, c.dateScreen);
    EXPECT_EQ(&h.Top(), &dateScreen);
    EXPECT_TRUE(h.GetDesktop().GreyedItems(dateScreen).empty());
    EXPECT_EQ(h.State().SelectedDraw, selected);
    Press(h, cmOneDrawAhead);  // the date screen works again
    // Shows that the date screen takes commands again, so its earlier selection was kept by the
    // view and not merely stuck.
    EXPECT_NE(h.State().SelectedDraw, selected);
    Press(h, cmExit);
    EXPECT_EQ(h.State().ScreenState, Screen::MainMenu);
    EXPECT_TRUE(h.GetDesktop().GreyedItems(MainWindow(h)).empty());
  }
}

// Commands delivered to the date screen underneath an open view change nothing at all.
TEST(ScreenGuards, TheDateScreenIsFrozenWhileItsViewIsOpen) {
  for (const ViewCase& c : kViews) {
    SCOPED_TRACE(c.viewCaption);
    ScreenHarness h;
    Press(h, c.button);
    Press(h, cmEightDrawsAhead);
    AnalyzerWindow& dateScreen = h.Top();
    Press(h, cmOpenView);
    // A copy, not a reference, so that it keeps the values from before the commands while the live
    // state is checked against it.
    const AppState before = h.State();
    // Opening the screens has already drawn and invalidated things. Both records are emptied here
    // so that the checks after the loop see only what the blocked commands cause.
    h.TakeLog();
    h.Platform().invalidated.clear();
    // The date screen's exit and view buttons, its draw selection buttons and its menu navigation,
    // thus commands that would close it, open a second view or move the selection.
    for (int id : Join({cmExit, cmOpenView},
                       Join(Range(cmOneDrawBack, cmLastEnteredDraw), kNavigationItems))) {
      SCOPED_TRACE(id);
      h.GetDesktop().PressButton(dateScreen, id);  // as if its button could be reached
      h.GetDesktop().SendCommand(id);              // and as a command without a control
      EXPECT_EQ(h.State().ScreenState, c.view);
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
  Press(h, cmFrequencyChart);
  AnalyzerWindow& dateScreen = h.Top();
  Press(h, cmOpenView);
  h.GetDesktop().ChooseMenuItem(dateScreen, cmFrequencyChartDateHelp);
  h.GetDesktop().ChooseMenuItem(MainWindow(h), cmFrequencyAnalyzerHelp);
  h.GetDesktop().ChooseMenuItem(MainWindow(h), cmAbout);
  EXPECT_TRUE(h.Platform().dialogs.empty());
  // The counterpart to the empty list above: an item that is not grey does open its dialog, which
  // shows that dialogs are recorded and that the earlier check could have failed.
  h.Menu(cmFrequencyChartViewHelp);  // the view's own help
  EXPECT_EQ(h.Platform().dialogs, std::vector<std::string>{"DIALOG_5b"});
}

// Presses go straight to the main window, past the screens above it. The range ends with
// cmExitProgram, so leaving the program is blocked in the same way; it works only after both the
// view and the date screen are closed.
TEST(ScreenGuards, MainMenuButtonsDoNothingWhileAScreenIsOpen) {
  ScreenHarness h;
  Press(h, cmFrequencyChart);
  Press(h, cmOpenView);
  for (int id : Range(cmFrequencyAnalyses, cmExitProgram)) {
    SCOPED_TRACE(id);
    h.GetDesktop().PressButton(MainWindow(h), id);
    EXPECT_EQ(h.State().ScreenState, Screen::FrequencyChart);
    EXPECT_EQ(h.GetDesktop().Windows().size(), 3u);
  }
  EXPECT_FALSE(h.Platform().quit);
  Press(h, cmExitView);
  Press(h, cmExit);
  h.GetDesktop().PressButton(MainWindow(h), cmExitProgram);
  EXPECT_TRUE(h.Platform().quit) << "Exit Program works again on the main menu";
}

TEST(SharedHandlers, NumberAndWindowChoicesWithTheirRedraws) {
  ScreenHarness h;
  Press(h, cmRegressionAnalyses);  // Regression Analyzer: repaints its drawing area
  h.Platform().invalidated.clear();
  h.Menu(TestNumberCommand(35));
  EXPECT_EQ(h.State().TestedNumber, 35);
  Press(h, cmNumberUp);
  // The number wraps at both ends: up from 35 gives 1, and down from 1 gives 35 again.
  EXPECT_EQ(h.State().TestedNumber, 1);
  Press(h, cmNumberDown);
  EXPECT_EQ(h.State().TestedNumber, 35);
  // One identical entry for each of the three changes: the menu choice, the step up and the step
  // down.
  EXPECT_EQ(h.Platform().invalidated, std::vector<std::string>(3, "2 3 3 637 394 keep"));
  Press(h, cmExit);

  Press(h, cmSkippingHabitTable);  // Skipping Habit Table: redraws through cmRedrawSkipping only
  h.Platform().invalidated.clear();
  h.TakeLog();
  h.Menu(cmSinceFirstDraw);
  EXPECT_EQ(h.State().WindowChoice, 6);
  h.Menu(TestNumberCommand(7));
  Press(h, cmNumberUp);
  EXPECT_EQ(h.State().TestedNumber, 8);
  EXPECT_TRUE(h.Platform().invalidated.empty());
  // Three redraw passes for the three changes: the window choice, the number 7 from the menu and
  // the step up to 8. No area is invalidated on this screen, which is why the list above must be
  // empty.
  EXPECT_EQ(Starting(h.TakeLog(), "pass redraw " + std::to_string(cmRedrawSkipping) + " 9").size(),
            3u);
  Press(h, cmExit);

  Press(h, cmFrequencyAnalyses);  // Frequency Analyzer: window buttons give 1..5
  h.Platform().invalidated.clear();
  for (int id : Range(cm208Draws, cm13Draws)) {
    Press(h, id);
    // Holds because the five button ids are consecutive: cm208Draws gives 1 and cm13Draws gives 5.
    EXPECT_EQ(h.State().WindowChoice, id - cm208Draws + 1);
  }
  // One redraw for each press. The first press counts too, although opening this screen had
  // already set the choice to 1, so choosing the current value again still redraws.
  EXPECT_EQ(h.Platform().invalidated.size(), 5u);
}

// A menu as text: "Pop-up[id text|id text]" per pop-up, sub-pop-ups as "{title:...}".
std::string Outline(const MenuItem& item) {
  // An item without children is a leaf. A separator is one as well and comes out as its id and an
  // empty text, the "-1 " in the wheel menu's expected lines.
  if (item.items.empty()) return std::to_string(item.id) + " " + item.text;
  std::string text = item.text + "[";
  for (size_t i = 0; i < item.items.size(); ++i) {
    const MenuItem& child = item.items[i];
    // Calls itself for each child, and only a child with items of its own gets braces. A pop-up
    // with the single item 109 thus becomes "Help[109 Frequency Analyzer Help]".
    text += (i ? "|" : "") + (child.items.empty() ? Outline(child) : "{" + Outline(child) + "}");
  }
  return text + "]";
}

// Walks menu.popups only. The File pop-up is held apart in menu.file, so it does not appear in the
// expected texts below.
std::vector<std::string> Outline(const MenuResource& menu) {
  std::vector<std::string> popups;
  for (const MenuItem& popup : menu.popups) popups.push_back(Outline(popup));
  return popups;
}

// The ids are written out here, not by name: scripts and the drawing log carry them, so
// these values are fixed.
const std::string kNumberToTest =
    "Number to Test[{   1    2    3    4    5    6    7[601 1|602 2|603 3|604 4|605 5|606 6|607 "
    "7]}|{   8    9  10  11  12  13  14[608   8|609   9|610 10|611 11|612 12|613 13|614 14]}|"
    "{ 15  16  17  18  19  20  21[615 15|616 16|617 17|618 18|619 19|620 20|621 21]}|"
    "{ 22  23  24  25  26  27  28[622 22|623 23|624 24|625 25|626 26|627 27|628 28]}|"
    "{ 29  30  31  32  33  34  35[629 29|630 30|631 31|632 32|633 33|634 34|635 35]}]";
// The runs of spaces are part of the menu texts and are compared exactly.
const std::string kGoBack =
    "Go Back[301   100 Draws|302   200 Draws|303   500 Draws|304 1000 Draws]";
const std::string kGoForward =
    "Go Forward[401   100 Draws|402   200 Draws|403   500 Draws|404 1000 Draws]";

// A window whose button and click throw, as a failed `.at()` or a missing resource would.
class ThrowingWindow : public AnalyzerWindow {
 public:
  // The button has to exist on the window so that the test can press it and reach OwnCommand.
  ThrowingWindow(Desktop& desktop, AnalyzerWindow* parent)
      : AnalyzerWindow(desktop, parent, "Throwing", Screen::Patterns) {
    AddButton(kThrowButton, "Throw", 10, 10, 50, 20);
  }
  void LeftButtonDown(int, int) override { throw std::runtime_error("a click went wrong"); }
  static constexpr int kThrowButton = kFirstAddedCommand + 999;  // an id no real window uses

 protected:
  // Other ids are declined with false. For its own id it changes the state first and then throws,
  // so the command fails halfway through.
  bool OwnCommand(int id) override {
    if (id != kThrowButton) return false;
    State().TestedNumber = 7;
    throw std::out_of_range("no such row");
  }
};

TEST(CommandFailures, AThrowingCommandIsReportedAndTheDesktopGoesOn) {
  ScreenHarness h;
  AnalyzerWindow& main = MainWindow(h);
  // The desktop takes ownership of the window, which hangs under the main window as the real
  // screens do.
  h.GetDesktop().Open(std::make_unique<ThrowingWindow>(h.GetDesktop(), &main));
  h.Button(ThrowingWindow::kThrowButton);
  h.Click(5, 5);
  // Each failure is recorded with its exception's own message, in the order they happened. One
  // comes from a command and the other from a mouse click, so both paths into a window are
  // covered.
  EXPECT_EQ(h.Platform().failures, (std::vector<std::string>{"no such row", "a click went wrong"}));
  // The desktop is still whole: the window can be closed and the main menu works.
  h.GetDesktop().Dispatch([&] { h.Top().CloseWindow(); });
  ASSERT_EQ(h.GetDesktop().Windows().size(), 1u);
  h.Button(cmRandomGenerator);
  EXPECT_EQ(h.Top().Caption(), "Random Numbers Generator");
}

TEST(Menus, EveryMenuWithItsExactTexts) {
  const std::pair<const char*, std::vector<std::string>> expected[] = {
      {"menum",
       {"About[12 About Quintalis]",
        "Tools[4100 Check Numbers...|4110 Wheel Generator..."
        "|4140 Draw Statistics...|4142 Fairness Test...|4180 Enter Next Draw..."
        "]",
        "Help[109 Frequency Analyzer Help|110 Regression Analyzer Help|111 Conjunction Analyzer "
        "Help|112 'OVERDUE' Chart Help|113 Frequency Chart Help|114 'Patterns' Help|117 Skipping "
        "Habit Table Help|116 Archives and Trend Graph Help|115 Enter New or Change Old Data "
        "Help|118 Random Generator Help|4101 Check Numbers Help|4111 Wheel Generator Help"
        "|4141 Draw Statistics Help|4143 Fairness Test Help"
        "]"}},
      {"menu1", {"Help[109 Frequency Analyzer Help]"}},
      {"menu2", {kNumberToTest, "Help[110 Regression Analyzer Help]"}},
      {"menu3", {"Help[111 Conjunction Analyzer Help]"}},
      {"menu4", {"Help[112 'OVERDUE Chart Help]"}},
      {"menu5", {kGoBack, kGoForward, "Help[1131 Frequency Chart - Select Date Help]"}},
      {"menu6", {"Help[114 Patterns Help]"}},
      {"menu7", {"Help[1151 Entering New or Changing Old Data Help]"}},
      {"menu8", {kGoBack, kGoForward, "Help[1161 Archives and Trend Graph - Select Date Help]"}},
      {"menu9",
       {kNumberToTest,
        "Draws to Test[101 Past 208 Draws|102 Past 104 Draws|103 Past   52 Draws|104 Past   26 "
        "Draws|105 Past   13 Draws|106 Since April 11, 1992]",
        "Help[117 Skipping Habit Table Help]"}},
      {"menu0", {"Help[118 Random Number Generator Help]"}},
      {"menu_1", {"Help[1132 Frequency Chart Help]"}},
      {"menu_2", {kNumberToTest, "Help[1162 Trend Graph Help]"}},
      {"menu_3", {"Help[1152 Enter New or Change Old Data Help]"}},
      {"menu_check", {"Help[4101 Check Numbers Help]"}},
      {"menu_wheel",
       {"Guarantee[4115 2 if 2|4116 2 if 3|4117 2 if 4|4118 2 if 5|4119 3 if 3|4120 3 if 4|4121 3 "
        "if 5|4122 4 if 4|4123 4 if 5]",
        "Tickets[4124 Next Page|4125 Previous Page|-1 |4114 Check Tickets...]",
        "Filters[4126 Sum 60 to 120|4127 2 or 3 Odd Numbers|4128 2 or 3 Low Numbers (1-17)|4129 At "
        "most 2 Consecutive|4130 At most 2 from one Decade|4131 No Filter|-1 |4132 Filtered Random "
        "Set]",
        "Search Time[4133 1 Second|4134 5 Seconds|4135 30 Seconds]",
        "Help[4111 Wheel Generator Help]"}},
      {"menu_stats", {"Help[4141 Draw Statistics Help]"}},
      {"menu_fairness", {"Help[4143 Fairness Test Help]"}},
  };
  // The loop below looks only at menus named in the table. This count makes a newly added menu
  // fail the test until it gets a row.
  EXPECT_EQ(AllMenus().size(), std::size(expected));
  for (const auto& [name, popups] : expected) EXPECT_EQ(Outline(FindMenu(name)), popups) << name;
}

// Headless runs of the program: the runner's view of the same transitions.
std::string GreyedLine(const std::string& menu, const std::vector<int>& ids) {
  // Without ids the line ends at the word "greyed", as in "menu menu5 greyed"; with 12 and 109 it
  // ends in "greyed 12 109".
  std::string line = "menu " + menu + " greyed";
  for (int id : ids) line += " " + std::to_string(id);
  return line;
}

TEST(ScreenTransitionsHeadless, MenusThroughEachViewAndBack) {
  testing::ProgramSandbox sandbox;
  // Runs parallel to kViews by index, so a change of rows there needs the same change here.
  const char* const dateMenus[] = {"menu5", "menu7", "menu8"};
  for (size_t i = 0; i < std::size(kViews); ++i) {
    const ViewCase& c = kViews[i];
    const std::string dateMenu = dateMenus[i];
    SCOPED_TRACE(dateMenu);
    // The script asks for the menus four times: with the date screen open, with the view over it,
    // after the view is closed and after the date screen is closed.
    const testing::ProgramResult r = sandbox.Run(
        {}, testing::Press(c.button) + "menus\n" + testing::Press(cmOpenView) + "menus\n" +
                testing::Press(cmExitView) + "menus\n" + testing::Press(cmExit) + "menus\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string mainGreyed = GreyedLine("menum", kMainMenuGreyed);
    // One line for each open window, the main window first, so the four requests give 2, 3, 2 and
    // 1 lines.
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
    script += testing::Press(c.button) + "state\n" + testing::Press(cmExit);
  // A last request after the final exit, answered by the main menu's line that ends the expected
  // list.
  script += "state\n";
  const testing::ProgramResult r = sandbox.Run({}, script);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Keeps only the lines with the screen code, so other output does not affect the comparison.
  std::vector<std::string> codes = Starting(testing::Lines(r.out), "ScreenState=");
  std::vector<std::string> expected;
  for (const ScreenCase& c : kMainMenuScreens)
    expected.push_back("ScreenState=" + std::to_string(CodeOf(c.screen)));
  expected.push_back(testing::ScreenStateLine(Screen::MainMenu));
  EXPECT_EQ(codes, expected);
}

TEST(ScreenTransitionsHeadless, MainMenuButtonsAreCoveredWhileAScreenIsOpen) {
  testing::ProgramSandbox sandbox;
  // The second button belongs to the main window, which the first screen now covers. Unlike the
  // direct presses in ScreenGuards, a scripted press looks only at the topmost window, so the run
  // stops with an error instead of ignoring it.
  const testing::ProgramResult r =
      sandbox.Run({}, testing::Press(cmFrequencyAnalyses) + testing::Press(cmRegressionAnalyses));
  EXPECT_EQ(r.exitCode, 2);
  const std::string covered =
      "no button " + std::to_string(cmRegressionAnalyses) + " on the topmost window";
  // Searches within the error output, so text around the message may change while the message
  // itself may not.
  EXPECT_NE(r.err.find(covered), std::string::npos) << r.err;
}

}  // namespace
}  // namespace quintalis
