// The About box and the help dialogs: every dialog reached through every help item of every
// menu in a headless run, with its caption and texts; their layout in dialog units; and
// that a dialog is modal, closes with OK and leaves the screen underneath as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/menus.h"
#include "shell/command_table.h"
#include "support/program_runner.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::Choose;
using testing::Lines;
using testing::Press;
using testing::ProgramSandbox;

// Position and size in dialog units, as the resource gives them. The rows of kHelpDialogs fill the
// fields by position, so their order must stay: {74, 14, 164, 43} means x 74, y 14, width 164,
// height 43.
struct Place {
  int x, y, width, height;
};

// One text control of a help dialog. The same string serves two checks: DialogOutput quotes it as
// a line of the headless run, and LayoutInDialogUnits compares it with the resource, so a changed
// wording needs one edit here.
struct ExpectedText {
  const char* text;
  // These are the resource's numbers, not those of the window on screen, so a box may be wider
  // than its dialog: the second text of DIALOG_5 spans 6 to 6 + 185 = 191 while the dialog is 187
  // wide. That dialog is among those the desktop view widens.
  int x, y, width, height;
};

// Everything the tests know about one help dialog. The script tests use the command, name, caption
// and texts; the layout test also uses the coordinates. The rows are aggregates, so a field added
// in the middle shifts the values of every row.
struct ExpectedDialog {
  // The key of the row: HelpDialog searches by it, the scripts choose it as a menu item, and
  // HelpDialogOf must map it to `name`. It has to be unique in the table, because the search stops
  // at the first match.
  int command;
  const char* name;
  const char* caption;
  Place place;
  struct {
    // Only the corner of the OK button varies between help dialogs; its size of 40 by 18 is fixed
    // in LayoutInDialogUnits. In DIALOG_1 the button starts at 62, so its middle is 62 + 20 = 82,
    // half of the dialog's width of 164.
    int x, y;
  } ok;
  // In the order of the resource's controls. Both the layout test and the output comparison go by
  // index, so swapping two texts here fails both.
  std::vector<ExpectedText> texts;
};

// clang-format off
const std::vector<ExpectedDialog> kHelpDialogs = {
    {cmFrequencyAnalyzerHelp, "DIALOG_1", "Frequency Analyses Help", {74, 14, 164, 43}, {62, 24},
      {{"Analyze how many Times Numbers were drawn during Indicated Number of Draws.", 6, 6, 157, 18}}},
    {cmRegressionAnalyzerHelp, "DIALOG_2", "Regression Analyses Help", {22, 14, 274, 151}, {117, 132},
      {{"Analyze Frequency and Regression of Drawings for Indicated Number of Draws.", 6, 3, 264, 9},
       {"Colored Text show Regression Factor, Correlation Coefficient, and Frequency (Expected Frequency in Brackets) of Drawing for Indicated Number.", 6, 16, 254, 18},
       {"Each Color is attributed to a Particular Number of Tested Draws.", 6, 35, 213, 9},
       {"Positive Regression Factor means Increasing the Number Drawing Frequency during Tested Drawings, Negative means Decreasing.", 6, 45, 259, 18},
       {"Correlation Coefficient indicates how Closely the Line of Regression is Related to Actual Increasing or Decreasing of Drawing Frequency. In Brackets Correlation Coefficient shown in Percents. The Best Possible Correlation = 1 or -1 (100 %).", 6, 64, 265, 27},
       {"Graphic Representation of Regression for Particular Set of Drawings is shown on Graph as a Colored Line. Vertical Lines show Actual Drawings.", 6, 92, 244, 18},
       {"To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' Menu.", 6, 113, 250, 18}}},
    {cmConjunctionAnalyzerHelp, "DIALOG_3", "Conjunction Analyses Help", {68, 14, 182, 69}, {71, 47},
      {{"Analyze how many Times Numbers were drawn with Particular Number during Indicated Number of Draws.", 6, 3, 177, 18},
       {"Select Number to test by Clicking the Left Mouse Button over the Number or Vertical Line on Graph for that Number.", 6, 25, 164, 24}}},
    {cmOverdueChartHelp, "DIALOG_4", "'OVERDUE' Chart Analyses Help", {67, 14, 186, 86}, {73, 67},
      {{"Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near Future, if there is a Tendency for the Frequencies to become 'Equal'.", 6, 3, 172, 26},
       {"Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?).", 6, 35, 180, 28}}},
    {cmFrequencyChartHelp, "DIALOG_5", "Frequency Chart Help", {67, 14, 187, 52}, {73, 34},
      {{"Analyze Number of Times Numbers were drawn from Saturday April 11, 1992 to Selected Date.", 6, 3, 175, 18},
       {"First select End-Date for the Chart, then View the Chart.", 6, 24, 185, 9}}},
    {cmFrequencyChartDateHelp, "DIALOG_5a", "Frequency Chart - Select Date Help", {65, 14, 191, 149}, {75, 131},
      {{"Analyze Number of Times Numbers were drawn from Saturday April 11, 1992 to Selected Date.", 6, 3, 172, 18},
       {"First select End-Date for the Chart.", 6, 23, 118, 9},
       {"To select Date:", 6, 35, 53, 9},
       {"Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back or Forward, or/and", 12, 47, 169, 27},
       {"Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead,8 Draws Ahead, to First Entered Draw (Saturday April 11, 1992), or to Last Entered Draw.", 12, 73, 178, 36},
       {"When Date is selected click on 'View Chart' Button to View the Chart.", 6, 115, 169, 18}}},
    {cmFrequencyChartViewHelp, "DIALOG_5b", "Frequency Chart Help", {67, 14, 181, 42}, {70, 23},
      {{"Analyze Number of Times Numbers were drawn from Saturday April 11, 1992 to Selected Date.", 6, 3, 172, 18}}},
    {cmPatternsHelp, "DIALOG_6", "'PATTERNS' Analyses Help", {63, 14, 197, 86}, {78, 67},
      {{"Analyze 'Patterns' composed from Past 208 Draws.", 6, 3, 173, 9},
       {"Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are each in One Row of Magenta Lines. Indicated Number is Highlighted with Yellow Color.", 6, 17, 189, 27},
       {"To change Indicated Number click the Left Mouse Button over the Row or Draw of Interest.", 6, 49, 184, 18}}},
    {cmEnterDataHelp, "DIALOG_7", "Enter New or Change Old Data Help", {95, 14, 132, 74}, {46, 54},
      {{"Entering Numbers of New Draw or Changing Number(s) of Old Data.", 6, 3, 116, 18},
       {"First Select Date for Input, then Enter New or Change Old Number(s), and Finally Save the Input.", 6, 25, 123, 27}}},
    {cmEntryDateHelp, "DIALOG_7a", "Enter New or Change Old Data - Select Date Help", {57, 14, 207, 112}, {83, 92},
      {{"Enter New or Change Old Number(s) (up to 208 Draws Back).", 6, 3, 198, 9},
       {"First select Date for Changes.", 6, 16, 102, 9},
       {"To select Date:", 17, 29, 58, 9},
       {"Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead, 8 Draws Ahead, or to Last Entered Draw.", 17, 42, 177, 27},
       {"When Date is selected click on 'Enter/Change Data' Button to do the Input.", 6, 74, 192, 18}}},
    {cmEnterNewDataHelp, "DIALOG_7b", "Enter New or Change Old Data Help", {19, 14, 280, 121}, {120, 103},
      {{"Enter New or Change Old Numbers for Selected Date.", 6, 3, 181, 9},
       {"New Numbers: to enter Number click Left Mouse Button over the Number. Selected Number will be inside Red Rectangle.", 6, 17, 250, 18},
       {"Old Numbers: to change Number First deselect Unwanted Number by clicking Left Mouse Button over the Number. Red Rectangle should disappear. Select New Number by Clicking Left Mouse Button over Desired Number.", 6, 38, 262, 27},
       {"Selected Number will be Inside a Red Rectangle.", 6, 62, 260, 9},
       {"When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. Now, save New Input by Clicking 'Save New Data and Exit' (top) Button. To abandon Entering just Click 'Exit without Saving' Button.", 6, 74, 265, 27}}},
    {cmArchivesAndTrendHelp, "DIALOG_8", "Archives and Trend Graph Help", {86, 14, 149, 63}, {54, 42},
      {{"Analyze Frequency Trend Graph of Number Drawing from Selected Date.", 6, 3, 143, 18},
       {"First select Start-Date for Graph, then View the Graph.", 6, 24, 140, 18}}},
    {cmTrendGraphDateHelp, "DIALOG_8a", "Archives and Trend Graph - Select Date Help", {65, 14, 190, 151}, {75, 130},
      {{"Analyze Frequency Trend of Numbers Drawing from Selected Date.", 6, 3, 170, 18},
       {"First select Start-Date for the Graph.", 6, 27, 122, 9},
       {"To select Date:", 6, 39, 57, 9},
       {"Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back or Forward, or/and", 10, 49, 165, 27},
       {"Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead, 8 Draws Ahead, to First Entered Draw (Saturday April 11, 1992), or to the Last Entered Draw.", 10, 74, 176, 36},
       {"When Date is Selected click on 'View Graph' Button to View the Graph.", 6, 112, 167, 18}}},
    {cmTrendGraphHelp, "DIALOG_8b", "Trend Graph Help", {76, 14, 169, 102}, {64, 83},
      {{"Graph shows Frequency Trend of Number Drawing between two Indicated Dates.", 6, 3, 141, 17},
       {"When Red Line goes Up, it means the Frequency of Drawing a Particular Number was Increasing, when it goes Down, Frequency was Decreasing.", 6, 25, 164, 27},
       {"To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' Menu.", 6, 55, 128, 27}}},
    {cmSkippingHabitHelp, "DIALOG_9", "Skipping Habit Table Help", {54, 14, 217, 117}, {88, 96},
      {{"Analyze Skipping Habit of Drawing of Particular Number during Indicated Number of Draws.", 6, 4, 205, 18},
       {"Select Number of Draws from 'Draws to Test' Pop-Up Menu.", 6, 27, 195, 9},
       {"Possible Selections:", 6, 40, 71, 9},
       {"1. Past 208 Draws", 82, 40, 62, 9},
       {"2. Past 104 Draws", 152, 40, 63, 9},
       {"3. Past 52 Draws", 15, 52, 59, 9},
       {"4. Past 26 Draws", 82, 52, 60, 9},
       {"5. Past 13 Draws", 152, 52, 60, 9},
       {"6. Since Saturday April 11, 1992", 15, 64, 122, 9},
       {"To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' Menu.", 6, 77, 200, 18}}},
    {cmRandomGeneratorHelp, "DIALOG_0", "Random Number Generator Help", {79, 14, 163, 61}, {61, 38},
      {{"Generate a Set of 5 Random Numbers.", 6, 3, 129, 9},
       {"To generate New Set of Random Numbers click on 'Generate New Random Numbers' Button.", 6, 16, 155, 18}}},
    {cmCheckNumbersHelp, "DIALOG_CHECK", "Check Numbers Help", {60, 14, 200, 140}, {80, 118},
      {{"See how often a Set of up to 5 Numbers matched the Draws so far.", 6, 3, 188, 18},
       {"Click the Left Mouse Button over a Number to pick it, or over a picked Number to drop it. 'Use Random Set' picks the Numbers of the Random Generator.", 6, 24, 188, 27},
       {"For All Draws and the Past 208, 104, 52, 26 and 13 Draws the Table shows how many Draws held 5, 4, 3 or 2 of the Numbers (a smaller Set: from its size down to 1), and below how many Chance alone would give.", 6, 54, 188, 36},
       {"Dates show the Last Draw of each Match and the Latest Draws with 3 or more Matches.", 6, 93, 188, 18}}},
    {cmWheelGeneratorHelp, "DIALOG_WHEEL", "Wheel Generator Help", {60, 10, 200, 184}, {80, 162},
      {{"Make Tickets that keep a Guarantee: '3 if 5' means that whenever 5 of the drawn Numbers are among the picked ones, some Ticket holds 3 of them.", 6, 3, 188, 27},
       {"Click a Number to pick it, click it again to make it a Key Number that every Ticket holds, and once more to drop it. Pick 6 to 35 Numbers and up to 4 Keys.", 6, 33, 188, 27},
       {"Choose the Guarantee and the Search Time from the Menu, then 'Generate'. The Tickets are checked against every Case before they are shown, beside the Lower Bound and the best Size known.", 6, 63, 188, 36},
       {"Filters drop the Tickets that do not pass them, and the Screen says how many Cases lose the Guarantee then. 'Filtered Random Set' picks a Random Set that passes them.", 6, 102, 188, 36},
       {"'Check Tickets...' counts how a File of Tickets did against the Draws.", 6, 141, 188, 18}}},
    {cmDrawStatisticsHelp, "DIALOG_STATS", "Draw Statistics Help", {60, 14, 200, 179}, {80, 155},
      {{"See how the Draws were made up, beside what Chance alone gives.", 6, 3, 188, 18},
       {"The upper Buttons choose the Measure: Odd Numbers, Low Numbers (1 to 17), the Sum (in Tens), Consecutive Pairs, Decades, Last Digits, the Largest Gap between neighbouring Numbers, and the Numbers repeated from the Draw before.", 6, 24, 188, 45},
       {"The lower Buttons choose All Draws or the Past 208, 104, 52, 26 or 13 Draws.", 6, 72, 188, 18},
       {"For each Value a filled Bar shows the Draws observed and an open Bar the Draws expected; the Figures stand below. Chance is exact: it counts all 324,632 possible Draws.", 6, 93, 188, 36},
       {"A Pattern in these Figures says nothing about the next Draw.", 6, 132, 188, 18}}},
    {cmFairnessTestHelp, "DIALOG_FAIRNESS", "Fairness Test Help", {60, 14, 200, 184}, {80, 160},
      {{"Do the Draws look like those of a fair Game? Each Test gives a p-Value: the Chance that a fair Game is this far out.", 6, 3, 188, 27},
       {"Frequency: are the 35 Numbers drawn equally often (Chi-square, corrected for 5 Numbers drawn without Replacement). Numbers: is one Number drawn too often or too rarely (Binomial, Holm's Correction). Repeats: do Draws share Numbers with the Draw before as Chance gives (Chi-square).", 6, 33, 188, 54},
       {"Each Verdict also says how large a Bias the Test would notice with that many Draws. The Chart shows each Number's Count, the Count expected and its 95% Band.", 6, 90, 188, 36},
       {"Choose All Draws or the Past 208, 104, 52, 26 or 13 Draws with the Buttons.", 6, 129, 188, 18}}},
};
// clang-format on

const ExpectedDialog& HelpDialog(int command) {
  // The reference points into the constant table, which lives until the program ends, so callers
  // may keep it or bind a name to it.
  for (const ExpectedDialog& d : kHelpDialogs)
    if (d.command == command) return d;
  // Reached when a menu carries a help item that has no row in the table. The exception fails the
  // running test at once, so a new help item cannot slip through
  // EveryHelpItemOfEveryMenuOpensItsDialog without an expectation.
  throw std::out_of_range("no help dialog for " + std::to_string(command));
}

// The lines the runner's `dialog` word prints for a help dialog.
std::vector<std::string> DialogOutput(const ExpectedDialog& d) {
  // For DIALOG_1 this gives two lines: dialog DIALOG_1 "Frequency Analyses Help", then text
  // "Analyze how many Times ...". The OK button has no line, so the result is always one longer
  // than the list of texts; callers use that size to step over the dialog's output.
  std::vector<std::string> lines = {"dialog " + std::string(d.name) + " \"" + d.caption + "\""};
  for (const ExpectedText& t : d.texts) lines.push_back("text \"" + std::string(t.text) + "\"");
  return lines;
}

// How each menu is reached from the main menu, and left again.
struct MenuRoute {
  // The name FindMenu takes. It also labels the failures of its pass through the loop, by
  // SCOPED_TRACE.
  const char* menu;
  // Button ids pressed from left to right. `close` has to undo `open` completely: a view needs
  // cmExitView to get back to its date screen and then cmExit to reach the main menu.
  std::vector<int> open, close;
};

// The main menu's row has empty routes because the program starts there. Check Numbers and the
// other Tools screens have no row; their help dialogs are reached through menum. The three rows
// with cmOpenView pass through a date screen first, whose own menu is covered by the row with the
// shorter route.
const MenuRoute kRoutes[] = {
    {"menum", {}, {}},
    {"menu1", {cmFrequencyAnalyses}, {cmExit}},
    {"menu2", {cmRegressionAnalyses}, {cmExit}},
    {"menu3", {cmConjunctionAnalyses}, {cmExit}},
    {"menu4", {cmOverdueChart}, {cmExit}},
    {"menu5", {cmFrequencyChart}, {cmExit}},
    {"menu6", {cmPatterns}, {cmExit}},
    {"menu7", {cmEnterOrChangeData}, {cmExit}},
    {"menu8", {cmArchivesAndTrend}, {cmExit}},
    {"menu9", {cmSkippingHabitTable}, {cmExit}},
    {"menu0", {cmRandomGenerator}, {cmExit}},
    {"menu_1", {cmFrequencyChart, cmOpenView}, {cmExitView, cmExit}},
    {"menu_2", {cmArchivesAndTrend, cmOpenView}, {cmExitView, cmExit}},
    {"menu_3", {cmEnterOrChangeData, cmOpenView}, {cmExitView, cmExit}},
};

// Joins one script line per id; an empty list gives an empty string, so the main menu's route adds
// nothing to the script.
std::string Buttons(const std::vector<int>& ids) {
  std::string script;
  for (int id : ids) script += Press(id);
  return script;
}

// Each menu gets one program run. The script and the expected output are built side by side from
// the menu resource itself, so an item added to a Help popup is tested without a change here,
// provided that kHelpDialogs has its row.
TEST(HelpDialogs, EveryHelpItemOfEveryMenuOpensItsDialog) {
  ProgramSandbox sandbox;
  // Collects names over all routes. Being a set, it counts a dialog once however many menus offer
  // it. The main menu accounts for 14 of the 20; the other six are the date and view dialogs 5a,
  // 5b, 7a, 7b, 8a and 8b, which need the longer routes.
  std::set<std::string> reached;
  for (const MenuRoute& route : kRoutes) {
    SCOPED_TRACE(route.menu);
    const MenuResource& menu = FindMenu(route.menu);
    // Help has to be the last popup of every menu listed in kRoutes. The check of its text stops
    // the test before the items of some other popup are run as if they were help.
    const MenuItem& help = menu.popups.back();
    ASSERT_EQ(help.text, "Help");
    std::string script = Buttons(route.open);
    std::vector<std::string> expected;
    for (const MenuItem& item : help.items) {
      // The order matters: `dialog` prints the dialog that is open, so it comes before `ok`. And
      // `ok` must come before the next item, since choosing a menu item while a dialog is open
      // ends the script with exit code 2.
      script += Choose(item.id) + "dialog\nok\n";
      const std::vector<std::string> lines = DialogOutput(HelpDialog(item.id));
      expected.insert(expected.end(), lines.begin(), lines.end());
      reached.insert(HelpDialog(item.id).name);
    }
    // The way back is part of the test: only if each dialog left its screen usable do the closing
    // buttons lead to the main menu, which `state` then reports.
    script += Buttons(route.close) + "state\n";
    const testing::ProgramResult r = sandbox.Run({}, script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> out = Lines(r.out);
    ASSERT_GE(out.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + expected.size()), expected);
    EXPECT_EQ(out[expected.size()], testing::ScreenStateLine(Screen::MainMenu));
  }
  // The sixteen of the screens, and those of Check Numbers, the Wheel Generator, Draw
  // Statistics and Fairness Test, which the main menu carries too.
  EXPECT_EQ(reached.size(), 20u) << "every help dialog is reachable";
}

// Check Numbers opens from the main menu's Tools item; its menu's one Help item is its own.
TEST(HelpDialogs, CheckNumbersHelpFromItsMenu) {
  // This menu has no row in kRoutes, so its shape is checked here. The size checks are assertions
  // because back() and front() on an empty vector are undefined.
  const MenuResource& menu = FindMenu("menu_check");
  ASSERT_EQ(menu.popups.size(), 1u);
  ASSERT_EQ(menu.popups.back().items.size(), 1u);
  EXPECT_EQ(menu.popups.back().items.front().id, cmCheckNumbersHelp);
  ProgramSandbox sandbox;
  // Check Numbers is opened with Choose, as a menu item, where the ten older screens are opened
  // with Press, as buttons of the main window.
  const testing::ProgramResult r =
      sandbox.Run({}, Choose(cmCheckNumbers) + Choose(cmCheckNumbersHelp) + "dialog\nok\n" +
                          Press(cmExit) + "state\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> expected = DialogOutput(HelpDialog(cmCheckNumbersHelp));
  // Only the first line that `state` prints is expected; whatever it prints after that is not
  // compared.
  expected.push_back(testing::ScreenStateLine(Screen::MainMenu));
  const std::vector<std::string> out = Lines(r.out);
  // Without this the slice below could run past the end of a short output. `expected` already
  // includes the state line, so the check covers everything that is compared.
  ASSERT_GE(out.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + expected.size()), expected);
}

// The ten screens of the main window's buttons, then the Tools screens.
TEST(HelpDialogs, TheMainMenuCarriesEveryScreensHelp) {
  // Compared as a vector, so the order of the items counts as well as their presence, and a
  // doubled item fails too. The order is the menu's own and differs from that of kHelpDialogs:
  // Skipping Habit, for example, comes before Archives and Trend here.
  std::vector<int> ids;
  for (const MenuItem& item : FindMenu("menum").popups.back().items) ids.push_back(item.id);
  EXPECT_EQ(ids,
            (std::vector<int>{cmFrequencyAnalyzerHelp, cmRegressionAnalyzerHelp,
                              cmConjunctionAnalyzerHelp, cmOverdueChartHelp, cmFrequencyChartHelp,
                              cmPatternsHelp, cmSkippingHabitHelp, cmArchivesAndTrendHelp,
                              cmEnterDataHelp, cmRandomGeneratorHelp, cmCheckNumbersHelp,
                              cmWheelGeneratorHelp, cmDrawStatisticsHelp, cmFairnessTestHelp}));
}

// Reads the resources directly, without running the program. It ties three things together for
// each row: the command leads to the name, the name finds the resource, and the resource holds the
// texts in order followed by the OK button.
TEST(DialogResources, LayoutInDialogUnits) {
  for (const ExpectedDialog& d : kHelpDialogs) {
    SCOPED_TRACE(d.name);
    EXPECT_EQ(HelpDialogOf(d.command), d.name);
    const DialogResource& r = FindDialog(d.name);
    EXPECT_EQ(r.caption, d.caption);
    // Packing the four numbers into a vector compares them in one step and prints both sets on a
    // failure. The outer parentheses are needed, because the macro would otherwise split its
    // arguments at the commas inside the braces.
    EXPECT_EQ((std::vector<int>{r.x, r.y, r.width, r.height}),
              (std::vector<int>{d.place.x, d.place.y, d.place.width, d.place.height}));
    // One more than the texts, for the OK button. This must be an assertion, since the loop
    // indexes the controls by the number of texts. A wrong count ends the test, so the dialogs
    // after it in the table are then not checked.
    ASSERT_EQ(r.controls.size(), d.texts.size() + 1);
    for (size_t i = 0; i < d.texts.size(); ++i) {
      const DialogControl& c = r.controls[i];
      const ExpectedText& t = d.texts[i];
      EXPECT_EQ(c.kind, DialogControl::Kind::Text);
      EXPECT_EQ(c.text, t.text);
      EXPECT_EQ((std::vector<int>{c.x, c.y, c.width, c.height}),
                (std::vector<int>{t.x, t.y, t.width, t.height}))
          << t.text;
    }
    // The button must be the last control: the texts before it are matched by index from 0.
    const DialogControl& ok = r.controls.back();
    EXPECT_EQ(ok.kind, DialogControl::Kind::Button);
    EXPECT_EQ(ok.id, 1);
    EXPECT_EQ(ok.text, "OK");
    EXPECT_EQ((std::vector<int>{ok.x, ok.y, ok.width, ok.height}),
              (std::vector<int>{d.ok.x, d.ok.y, 40, 18}));
  }
}

// The About box mixes centred texts, an icon and a frame, which ExpectedText cannot describe, so
// it has its own table here. The space at the end of its caption is part of the expected value and
// shows up again in the output that AboutDialog expects.
TEST(DialogResources, TheAboutBox) {
  const DialogResource& r = FindDialog("About");
  EXPECT_EQ(r.caption, "About ");
  EXPECT_EQ((std::vector<int>{r.x, r.y, r.width, r.height}), (std::vector<int>{79, 14, 164, 145}));
  using Kind = DialogControl::Kind;
  struct Control {
    Kind kind;
    // Not a key: 103 stands on two of the texts, and the icon and the frame both have -1. That is
    // why the controls are compared by position and not looked up by id.
    int id;
    std::string text;
    int x, y, width, height;
  };
  // In resource order, with the frame last. The frame runs from y 8 to 8 + 106 = 114, so it
  // encloses the last text, which ends at 102 + 10 = 112, and leaves the OK button at 121 below
  // it.
  const Control expected[] = {
      {Kind::CentredText, 102, "Quintalis", 13, 15, 137, 9},
      {Kind::CentredText, 103, VersionText(), 56, 26, 52, 10},
      {Kind::Icon, -1, "NV", 74, 40, 16, 16},
      {Kind::CentredText, 103, "for MS-Windows 3.0 and Up", 32, 64, 100, 10},
      {Kind::CentredText, 104, "Copyright 2026", 48, 90, 68, 10},
      {Kind::CentredText, 105, "the Quintalis developers", 45, 102, 74, 10},
      {Kind::Button, 1, "OK", 62, 121, 40, 18},
      {Kind::BlackFrame, -1, "", 8, 8, 147, 106},
  };
  ASSERT_EQ(r.controls.size(), std::size(expected));
  for (size_t i = 0; i < r.controls.size(); ++i) {
    SCOPED_TRACE(i);
    const DialogControl& c = r.controls[i];
    const Control& e = expected[i];
    EXPECT_EQ(c.kind, e.kind);
    EXPECT_EQ(c.id, e.id);
    EXPECT_EQ(c.text, e.text);
    EXPECT_EQ((std::vector<int>{c.x, c.y, c.width, c.height}),
              (std::vector<int>{e.x, e.y, e.width, e.height}));
  }
  // The table above takes the version from VersionText() itself, so it would agree with any
  // version. This line pins the text; a new version has to be entered here and in the output
  // expected by AboutDialog.
  EXPECT_EQ(VersionText(), "Version 1.0.0");
}

// One script shows both sides: the first About opens and closes on the main menu, and the second,
// chosen on the Frequency Analyses screen, is refused. The exit code of 2 is therefore the
// expected result, and the output of the first part must still be there.
TEST(AboutDialog, OpensFromTheMainMenuOnly) {
  ProgramSandbox sandbox;
  const testing::ProgramResult r = sandbox.Run(
      {}, Choose(cmAbout) + "dialog\nok\n" + Press(cmFrequencyAnalyses) + Choose(cmAbout));
  EXPECT_EQ(r.exitCode, 2) << "a screen's menu bar has no About item";
  // Of the eight controls of the box only the five centred texts are printed; the icon, the button
  // and the frame give no line. The list must match in full, so the refused second choice may
  // print nothing here.
  EXPECT_EQ(Lines(r.out), (std::vector<std::string>{
                              "dialog About \"About \"", "text \"Quintalis\"",
                              "text \"Version 1.0.0\"", "text \"for MS-Windows 3.0 and Up\"",
                              "text \"Copyright 2026\"", "text \"the Quintalis developers\""}));
  // The id is part of the message searched for, so the run must have failed on About and not on an
  // earlier line of the script.
  const std::string missing = "no menu item " + std::to_string(cmAbout) + " on the topmost window";
  EXPECT_NE(r.err.find(missing), std::string::npos) << r.err;
}

// Each input gets its own run, because the first refused line ends a script. The inputs cover a
// button, a menu item, a mouse click, a repaint and two malformed lines, which must give the
// dialog message and not a complaint about their arguments.
TEST(DialogModality, InputWhileADialogIsOpenIsAScriptError) {
  ProgramSandbox sandbox;
  // The literals are wrapped in std::string because the elements of a braced list in a range-based
  // for must all have one type, and Press and Choose already give strings.
  for (const std::string& input : {Press(cmOneDrawBack), Choose(cmGoBack100),
                                   std::string("click 50 50\n"), std::string("repaint\n"),
                                   // refused for the dialog before its arguments are looked at
                                   std::string("button x\n"), std::string("close now\n")}) {
    SCOPED_TRACE(input);
    // The final `state` is there to be skipped: it would print the screen's state if the script
    // went on after the refused line, so an empty output shows that it did not.
    const testing::ProgramResult r = sandbox.Run(
        {}, Press(cmFrequencyChart) + Choose(cmFrequencyChartDateHelp) + input + "state\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("while a dialog is open"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << "the script stops at the refused line";
  }
}

// Compares what `state` prints before and after the dialog, then counts the paint passes of the
// whole run.
TEST(DialogModality, OkClosesAndTheScreenUnderneathStaysAsItWas) {
  ProgramSandbox sandbox;
  // The step back before the first `state` moves the date away from where the screen opened, so a
  // dialog that reset the screen would be noticed. The step after the dialog shows that the screen
  // takes input again once OK has closed it.
  const testing::ProgramResult r = sandbox.Run(
      {},
      Press(cmFrequencyChart) + Press(cmOneDrawBack) + "state\n" +
          Choose(cmFrequencyChartDateHelp) + "dialog\nok\nstate\nwindows\n" + Press(cmOneDrawBack),
      true);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> out = Lines(r.out);
  // The length of the `state` output is not fixed here. The dialog's first line marks where it
  // ends, and the number of lines before that mark tells how many to compare afterwards.
  const auto stateEnd =
      std::find(out.begin(), out.end(), DialogOutput(HelpDialog(cmFrequencyChartDateHelp))[0]);
  ASSERT_NE(stateEnd, out.end());
  const std::vector<std::string> before(out.begin(), stateEnd);
  // Steps over the dialog's own output: DIALOG_5a has six texts, so seven lines with its heading.
  const auto afterBegin = stateEnd + DialogOutput(HelpDialog(cmFrequencyChartDateHelp)).size();
  const std::vector<std::string> after(afterBegin, afterBegin + before.size());
  EXPECT_EQ(before, after);
  // One paint of the date screen and one redraw per navigation: the dialog caused none.
  int paints = 0, redraws = 0;
  // Each comparison adds 1 when the whole line equals the heading of a pass, so passes are counted
  // and not the drawing operations inside them.
  for (const std::string& line : r.ops) {
    paints += line == testing::PaintPass(Screen::FrequencyChartDate);
    redraws += line == testing::RedrawPass(cmRedrawDate, Screen::FrequencyChartDate);
  }
  EXPECT_EQ(paints, 1);
  // One for each of the two cmOneDrawBack presses, before and after the dialog. A redraw set off
  // by opening or closing the dialog would make it three.
  EXPECT_EQ(redraws, 2);
}

}  // namespace
}  // namespace quintalis
