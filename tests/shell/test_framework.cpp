// The screen framework: ScreenState transitions of every screen with captions and menus,
// the greyed menu items after each transition, the guards while a view screen is open, the
// main menu's buttons while a screen is open, and the shared handlers' redraw rules; in
// process through the harness and in a few headless runs of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "resources/menus.h"
#include "support/program_runner.h"
#include "support/screen_harness.h"

namespace quintalis {
namespace {

using testing::ScreenHarness;
using testing::Starting;

std::vector<int> Range(int first, int last) {
  std::vector<int> ids(last - first + 1);
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  std::sort(a.begin(), a.end());
  return a;
}

const std::vector<int> kMainMenuGreyed = Join({12}, Range(109, 118));
const std::vector<int> kNavigationItems = Join(Range(301, 304), Range(401, 404));

bool HasButton(const AnalyzerWindow& window, int id) {
  const auto& buttons = window.Buttons();
  return std::any_of(buttons.begin(), buttons.end(),
                     [id](const PushButton& b) { return b.id == id; });
}

// Presses a button that the topmost window really carries.
void Press(ScreenHarness& h, int id) {
  ASSERT_TRUE(HasButton(h.Top(), id)) << "no button " << id << " on " << h.Top().Caption();
  h.Button(id);
}

AnalyzerWindow& MainWindow(ScreenHarness& h) {
  return *h.GetDesktop().MainWindow();
}

struct ScreenCase {
  int button, code;
  const char* caption;
  const char* menu;
  bool resetsWindowChoice;
};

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

TEST(ScreenTransitions, EveryMainMenuScreenOpensAndExits) {
  ScreenHarness h;
  for (const ScreenCase& c : kMainMenuScreens) {
    SCOPED_TRACE(c.caption);
    h.State().WindowChoice = 4;
    Press(h, c.button);
    EXPECT_EQ(h.State().ScreenState, static_cast<Screen>(c.code));
    ASSERT_EQ(h.GetDesktop().Windows().size(), 2u);
    EXPECT_EQ(h.Top().Caption(), c.caption);
    EXPECT_EQ(h.Top().Parent(), &MainWindow(h));
    ASSERT_NE(h.Top().Menu(), nullptr);
    EXPECT_EQ(h.Top().Menu()->name, c.menu);
    EXPECT_EQ(h.State().WindowChoice, c.resetsWindowChoice ? 1 : 4);
    EXPECT_EQ(h.GetDesktop().GreyedItems(MainWindow(h)), kMainMenuGreyed);
    EXPECT_TRUE(h.GetDesktop().GreyedItems(h.Top()).empty());
    Press(h, 1013);
    EXPECT_EQ(h.State().ScreenState, Screen::MainMenu);
    EXPECT_EQ(h.GetDesktop().Windows().size(), 1u);
    EXPECT_TRUE(h.GetDesktop().GreyedItems(MainWindow(h)).empty());
  }
}

struct ViewCase {
  int button, dateCode, viewCode;
  const char* viewCaption;
  const char* viewMenu;
  std::vector<int> greyedOnDateScreen;
};

const ViewCase kViews[] = {
    {1004, 5, 11, "Frequency Chart", "menu_1", Join({1131}, kNavigationItems)},
    {1006, 7, 13, "Enter New Data", "menu_3", {1151}},
    {1007, 8, 12, "Trend Graph", "menu_2", Join({1161}, kNavigationItems)},
};

TEST(ScreenTransitions, EachDateScreenOpensItsViewAndGetsItBack) {
  for (const ViewCase& c : kViews) {
    SCOPED_TRACE(c.viewCaption);
    ScreenHarness h;
    Press(h, c.button);
    Press(h, 1023);  // a selection that must survive the view
    const int selected = h.State().SelectedDraw;
    AnalyzerWindow& dateScreen = h.Top();
    Press(h, 1020);
    EXPECT_EQ(h.State().ScreenState, static_cast<Screen>(c.viewCode));
    ASSERT_EQ(h.GetDesktop().Windows().size(), 3u);
    EXPECT_EQ(h.Top().Caption(), c.viewCaption);
    EXPECT_EQ(h.Top().Parent(), &dateScreen);
    EXPECT_EQ(h.Top().Menu()->name, c.viewMenu);
    EXPECT_EQ(h.GetDesktop().GreyedItems(dateScreen), c.greyedOnDateScreen);
    EXPECT_EQ(h.GetDesktop().GreyedItems(MainWindow(h)), kMainMenuGreyed);
    Press(h, 1017);
    EXPECT_EQ(h.State().ScreenState, static_cast<Screen>(c.dateCode));
    EXPECT_EQ(&h.Top(), &dateScreen);
    EXPECT_TRUE(h.GetDesktop().GreyedItems(dateScreen).empty());
    EXPECT_EQ(h.State().SelectedDraw, selected);
    Press(h, 1022);  // the date screen works again
    EXPECT_NE(h.State().SelectedDraw, selected);
    Press(h, 1013);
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
    Press(h, 1024);
    AnalyzerWindow& dateScreen = h.Top();
    Press(h, 1020);
    const AppState before = h.State();
    h.TakeLog();
    h.Platform().invalidated.clear();
    for (int id : Join({1013, 1020}, Join(Range(1021, 1026), kNavigationItems))) {
      SCOPED_TRACE(id);
      h.GetDesktop().PressButton(dateScreen, id);  // as if its button could be reached
      h.GetDesktop().SendCommand(id);              // and as a command without a control
      EXPECT_EQ(h.State().ScreenState, static_cast<Screen>(c.viewCode));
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
  h.GetDesktop().ChooseMenuItem(dateScreen, 1131);
  h.GetDesktop().ChooseMenuItem(MainWindow(h), 109);
  h.GetDesktop().ChooseMenuItem(MainWindow(h), 12);
  EXPECT_TRUE(h.Platform().dialogs.empty());
  h.Menu(1132);  // the view's own help
  EXPECT_EQ(h.Platform().dialogs, std::vector<std::string>{"DIALOG_5b"});
}

TEST(ScreenGuards, MainMenuButtonsDoNothingWhileAScreenIsOpen) {
  ScreenHarness h;
  Press(h, 1004);
  Press(h, 1020);
  for (int id : Range(1000, 1010)) {
    SCOPED_TRACE(id);
    h.GetDesktop().PressButton(MainWindow(h), id);
    EXPECT_EQ(h.State().ScreenState, Screen::FrequencyChart);
    EXPECT_EQ(h.GetDesktop().Windows().size(), 3u);
  }
  EXPECT_FALSE(h.Platform().quit);
  Press(h, 1017);
  Press(h, 1013);
  h.GetDesktop().PressButton(MainWindow(h), 1010);
  EXPECT_TRUE(h.Platform().quit) << "Exit Program works again on the main menu";
}

TEST(SharedHandlers, NumberAndWindowChoicesWithTheirRedraws) {
  ScreenHarness h;
  Press(h, 1001);  // Regression Analyzer: repaints its drawing area
  h.Platform().invalidated.clear();
  h.Menu(635);
  EXPECT_EQ(h.State().TestedNumber, 35);
  Press(h, 1016);
  EXPECT_EQ(h.State().TestedNumber, 1);
  Press(h, 1015);
  EXPECT_EQ(h.State().TestedNumber, 35);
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
  EXPECT_EQ(Starting(h.TakeLog(), "pass redraw 11117 9").size(), 3u);
  Press(h, 1013);

  Press(h, 1000);  // Frequency Analyzer: window buttons give 1..5
  h.Platform().invalidated.clear();
  for (int id : Range(717, 721)) {
    Press(h, id);
    EXPECT_EQ(h.State().WindowChoice, id - 716);
  }
  EXPECT_EQ(h.Platform().invalidated.size(), 5u);
}

// A menu as text: "Pop-up[id text|id text]" per pop-up, sub-pop-ups as "{title:...}".
std::string Outline(const MenuItem& item) {
  if (item.items.empty()) return std::to_string(item.id) + " " + item.text;
  std::string text = item.text + "[";
  for (size_t i = 0; i < item.items.size(); ++i) {
    const MenuItem& child = item.items[i];
    text += (i ? "|" : "") + (child.items.empty() ? Outline(child) : "{" + Outline(child) + "}");
  }
  return text + "]";
}

std::vector<std::string> Outline(const MenuResource& menu) {
  std::vector<std::string> popups;
  for (const MenuItem& popup : menu.popups) popups.push_back(Outline(popup));
  return popups;
}

const std::string kNumberToTest =
    "Number to Test[{   1    2    3    4    5    6    7[601 1|602 2|603 3|604 4|605 5|606 6|607 "
    "7]}|{   8    9  10  11  12  13  14[608   8|609   9|610 10|611 11|612 12|613 13|614 14]}|"
    "{ 15  16  17  18  19  20  21[615 15|616 16|617 17|618 18|619 19|620 20|621 21]}|"
    "{ 22  23  24  25  26  27  28[622 22|623 23|624 24|625 25|626 26|627 27|628 28]}|"
    "{ 29  30  31  32  33  34  35[629 29|630 30|631 31|632 32|633 33|634 34|635 35]}]";
const std::string kGoBack =
    "Go Back[301   100 Draws|302   200 Draws|303   500 Draws|304 1000 Draws]";
const std::string kGoForward =
    "Go Forward[401   100 Draws|402   200 Draws|403   500 Draws|404 1000 Draws]";

// A window whose button and click throw, as a failed `.at()` or a missing resource would.
class ThrowingWindow : public AnalyzerWindow {
 public:
  ThrowingWindow(Desktop& desktop, AnalyzerWindow* parent)
      : AnalyzerWindow(desktop, parent, "Throwing", Screen::Patterns) {
    AddButton(kThrowButton, "Throw", 10, 10, 50, 20);
  }
  void LeftButtonDown(int, int) override { throw std::runtime_error("a click went wrong"); }
  static constexpr int kThrowButton = kFirstAddedCommand + 999;  // an id no real window uses

 protected:
  bool OwnCommand(int id) override {
    if (id != kThrowButton) return false;
    State().TestedNumber = 7;
    throw std::out_of_range("no such row");
  }
};

TEST(CommandFailures, AThrowingCommandIsReportedAndTheDesktopGoesOn) {
  ScreenHarness h;
  AnalyzerWindow& main = MainWindow(h);
  h.GetDesktop().Open(std::make_unique<ThrowingWindow>(h.GetDesktop(), &main));
  h.Button(ThrowingWindow::kThrowButton);
  h.Click(5, 5);
  EXPECT_EQ(h.Platform().failures, (std::vector<std::string>{"no such row", "a click went wrong"}));
  // The desktop is still whole: the window can be closed and the main menu works.
  h.GetDesktop().Dispatch([&] { h.Top().CloseWindow(); });
  ASSERT_EQ(h.GetDesktop().Windows().size(), 1u);
  h.Button(1009);
  EXPECT_EQ(h.Top().Caption(), "Random Numbers Generator");
}

TEST(Menus, EveryMenuWithItsExactTexts) {
  const std::pair<const char*, std::vector<std::string>> expected[] = {
      {"menum",
       {"About[12 About Quintalis]",
        "Help[109 Frequency Analyzer Help|110 Regression Analyzer Help|111 Conjunction Analyzer "
        "Help|112 'OVERDUE' Chart Help|113 Frequency Chart Help|114 'Patterns' Help|117 Skipping "
        "Habit Table Help|116 Archives and Trend Graph Help|115 Enter New or Change Old Data "
        "Help|118 Random Generator Help]"}},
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
  };
  EXPECT_EQ(AllMenus().size(), std::size(expected));
  for (const auto& [name, popups] : expected) EXPECT_EQ(Outline(FindMenu(name)), popups) << name;
}

// Headless runs of the program: the runner's view of the same transitions.
std::string GreyedLine(const std::string& menu, const std::vector<int>& ids) {
  std::string line = "menu " + menu + " greyed";
  for (int id : ids) line += " " + std::to_string(id);
  return line;
}

TEST(ScreenTransitionsHeadless, MenusThroughEachViewAndBack) {
  testing::ProgramSandbox sandbox;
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
  const testing::ProgramResult r = sandbox.Run({}, "button 1000\nbutton 1001\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("no button 1001 on the topmost window"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace quintalis
