// The main window: start-up state, its paint, its buttons and menu, the About box, and the
// end of the program; run through the real program headless, and in-process where the
// main window must be reached under an open screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "resources/command_ids.h"
#include "support/program_runner.h"
#include "support/screen_harness.h"
#include "support/screen_printer.h"
#include "support/script_lines.h"

namespace quintalis::testing {
namespace {

using LineList = std::vector<std::string>;

// Searching backwards from position 0 can match only at the very start, so this is a starts-with
// test. "RandomSet=3 9" with the prefix "RandomSet=" gives "3 9". On a mismatch the caller gets a
// visible marker instead of an exception, so the comparison that uses it fails and names the
// missing prefix.
std::string After(const std::string& line, const std::string& prefix) {
  return line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : "<missing " + prefix + ">";
}

TEST(MainWindow, StartUpState) {
  ProgramSandbox sandbox;
  const ProgramResult r = sandbox.Run({}, "state\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const LineList lines = Lines(r.out);
  // Ten fixed lines, the random set, the entry selection and two date texts make 14. This has to
  // be an ASSERT, because the code below indexes up to lines[13] and would read past the end of a
  // shorter print.
  ASSERT_EQ(lines.size(), 14u) << r.out;
  // The state print as scripts read it, the screen code included.
  const LineList fixed = {"ScreenState=0", "TestedNumber=1",  "WindowChoice=0",    "SelectedDraw=0",
                          "RecentSlot=0",  "ArchiveExtent=0", "EntryTotalDraws=0", "TotalDraws=455",
                          "ClickX=0",      "ClickY=0"};
  EXPECT_EQ(LineList(lines.begin(), lines.begin() + 10), fixed);
  std::istringstream numbers(After(lines[10], "RandomSet="));
  std::set<int> distinct;
  int count = 0;
  // The loop stops at the first thing that is not a number, so count holds only the numbers read.
  // If the prefix was missing, the marker starts with "<", nothing is read and count stays 0.
  for (int n; numbers >> n; ++count) {
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 35);
    distinct.insert(n);
  }
  EXPECT_EQ(count, 5) << lines[10];
  // The set drops repeats: 4 4 9 12 30 would pass the count of 5 but leave only 4 entries here.
  EXPECT_EQ(distinct.size(), 5u) << lines[10];
  EXPECT_EQ(lines[11], "EntrySelection=0 0 0 0 0");
  EXPECT_EQ(lines[12], "SelectedDateText=\"\"");
  EXPECT_EQ(lines[13], "SelectedDateCountText=\"\"");
}

TEST(MainWindow, PaintIsThePanelAndThePicture) {
  ProgramSandbox sandbox;
  const ProgramResult r = sandbox.Run({}, "repaint\n", true);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const LineList pass = {PaintPass(Screen::MainMenu),
                         "roundrect 224 30 416 211 20 20 007F00 007F00",
                         "blit 237 42 166 158 BITMAP_1"};
  // The appended range comes from pass and not from twice, because inserting a vector's own
  // elements into itself is undefined behaviour.
  LineList twice = pass;
  twice.insert(twice.end(), pass.begin(), pass.end());
  EXPECT_EQ(r.ops, twice);  // the first paint, and the same again after the repaint
}

TEST(MainWindow, ButtonsAndMenu) {
  ProgramSandbox sandbox;
  const ProgramResult r = sandbox.Run({}, "windows\nmenus\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The printed lines as scripts read them, ids included.
  EXPECT_EQ(Lines(r.out), (LineList{
                              "window 0 \"Quintalis\" menu menum",
                              "button 1000 10 260 229 35 \"Frequency Analyses\"",
                              "button 1001 30 295 229 35 \"Regression Analyses\"",
                              "button 1002 50 330 229 35 \"Conjunction Analyses\"",
                              "button 1003 70 365 229 35 \"'OVERDUE' Chart\"",
                              "button 1004 90 400 229 35 \"Frequency Chart\"",
                              "button 1005 399 260 229 35 \"Patterns\"",
                              "button 1008 379 295 229 35 \"Skipping Habit Table\"",
                              "button 1007 359 330 229 35 \"Archives and Trend Analyses\"",
                              "button 1006 339 365 229 35 \"Enter New or Change Old Data\"",
                              "button 1009 319 400 229 35 \"Random Generator\"",
                              "button 1010 259 260 120 70 \"Exit Program\"",
                              "menu menum greyed",
                          }));
}

TEST(MainWindow, AboutBoxShowsTheBuildsVersion) {
  ProgramSandbox sandbox;
  const ProgramResult version = sandbox.Run({"--version"});
  ASSERT_EQ(version.exitCode, 0);
  // The expected version is taken from the program's own --version output, so a new version number
  // needs no change here. If that output lost its "quintalis " prefix, the marker from After would
  // end up in the expected text and fail the comparison.
  const std::string number = After(Lines(version.out).at(0), "quintalis ");
  const ProgramResult r = sandbox.Run({}, Choose(cmAbout) + "dialog\nok\nstate\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const LineList lines = Lines(r.out);
  // Six lines describe the box, its title and five texts, and the seventh is the first line of the
  // state print.
  ASSERT_GE(lines.size(), 7u) << r.out;
  // Element 4 is compared with itself, so this check holds for any wording of that line; the
  // search for "20" below is what tests it. The seventh line shows that "ok" brought the program
  // back to the main menu.
  EXPECT_EQ(
      LineList(lines.begin(), lines.begin() + 7),
      (LineList{"dialog About \"About \"", "text \"Quintalis\"", "text \"Version " + number + "\"",
                "text \"for MS-Windows 3.0 and Up\"", lines[4], "text \"the Quintalis developers\"",
                testing::ScreenStateLine(Screen::MainMenu)}));
  EXPECT_NE(lines[4].find("20"), std::string::npos) << "the rights notice states its year";
}

TEST(MainWindow, WhileADialogIsOpenInputIsAScriptError) {
  ProgramSandbox sandbox;
  for (const std::string& line : {Press(cmFrequencyAnalyses), Choose(cmAbout),
                                  std::string("click 5 5\n"), std::string("repaint\n")}) {
    const ProgramResult r = sandbox.Run({}, Choose(cmAbout) + line);
    EXPECT_EQ(r.exitCode, 2) << line;
    // The line number in the message proves that opening the box was accepted and that the second
    // line was the one refused.
    EXPECT_NE(r.err.find(":2:"), std::string::npos) << r.err;
  }
}

TEST(MainWindow, ExitProgramEndsTheRunWithZero) {
  ProgramSandbox sandbox;
  // Had the run gone on after the button, "state" would have filled the output, so an empty output
  // shows that the script stopped there.
  const ProgramResult r = sandbox.Run({}, Press(cmExitProgram) + "state\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "");  // nothing after the end of the program runs
}

TEST(MainWindow, ScreenButtonsAndExitProgramDoNothingWhileAScreenIsOpen) {
  ScreenHarness h;
  // This reference is taken before a screen opens, so the later presses go to the main window
  // itself even while another window lies over it.
  AnalyzerWindow& main = *h.GetDesktop().MainWindow();
  h.Button(cmFrequencyAnalyses);
  ASSERT_EQ(h.State().ScreenState, Screen::FrequencyAnalyzer);
  // Both the items and their order must match, since whole vectors are compared. A new menu item
  // that turns grey under an open screen has to be added here at its place in the menu.
  std::vector<int> expectedGrey = {cmAbout,
                                   cmFrequencyAnalyzerHelp,
                                   cmRegressionAnalyzerHelp,
                                   cmConjunctionAnalyzerHelp,
                                   cmOverdueChartHelp,
                                   cmFrequencyChartHelp,
                                   cmPatternsHelp,
                                   cmEnterDataHelp,
                                   cmArchivesAndTrendHelp,
                                   cmSkippingHabitHelp,
                                   cmRandomGeneratorHelp,
                                   cmCheckNumbers,
                                   cmCheckNumbersHelp,
                                   cmWheelGenerator,
                                   cmWheelGeneratorHelp,
                                   cmDrawStatistics,
                                   cmDrawStatisticsHelp,
                                   cmFairnessTest,
                                   cmFairnessTestHelp,
                                   cmEnterNextDraw};
  EXPECT_EQ(h.GetDesktop().GreyedItems(main), expectedGrey);
  // The loop relies on the main buttons' ids being consecutive, from 1000 for the first screen
  // button to 1010 for Exit Program. A main button numbered outside that range would go untested.
  for (int id = cmFrequencyAnalyses; id <= cmExitProgram; ++id) {
    h.GetDesktop().PressButton(main, id);
    EXPECT_EQ(h.State().ScreenState, Screen::FrequencyAnalyzer) << id;
    // Two windows are the main window and the one open screen; a press that got through and opened
    // another would make three.
    EXPECT_EQ(h.GetDesktop().Windows().size(), 2u) << id;
    EXPECT_FALSE(h.Platform().quit) << id;
  }
  h.GetDesktop().ChooseMenuItem(main, cmAbout);  // greyed: no About box
  EXPECT_TRUE(h.Platform().dialogs.empty());
  h.Button(cmExit);
  EXPECT_EQ(h.State().ScreenState, Screen::MainMenu);
  EXPECT_TRUE(h.GetDesktop().GreyedItems(main).empty());
  // The same press that was ignored in the loop now ends the program, which shows that the open
  // screen was what blocked it.
  h.GetDesktop().PressButton(main, cmExitProgram);
  EXPECT_TRUE(h.Platform().quit);
}

TEST(MainWindow, EachMainButtonOpensItsScreen) {
  // Three of the buttons, Frequency Chart, Enter New or Change Old Data, and Archives and Trend
  // Analyses, lead first to a date selection screen, so their rows name that screen and its
  // caption.
  const struct {
    int button;
    Screen screen;
    const char* caption;
  } screens[] = {
      {cmFrequencyAnalyses, Screen::FrequencyAnalyzer, "Frequency Analyzer"},
      {cmRegressionAnalyses, Screen::RegressionAnalyzer, "Regression Analyzer"},
      {cmConjunctionAnalyses, Screen::ConjunctionAnalyzer, "Conjunction Analyzer"},
      {cmOverdueChart, Screen::OverdueChart, "'OVERDUE' Chart"},
      {cmFrequencyChart, Screen::FrequencyChartDate, "Frequency Chart - Select Date"},
      {cmPatterns, Screen::Patterns, "Patterns"},
      {cmEnterOrChangeData, Screen::EntryDate, "Enter New or Change Old Data - Select Date"},
      {cmArchivesAndTrend, Screen::TrendGraphDate, "Archives - Trend Graph Select Date"},
      {cmSkippingHabitTable, Screen::SkippingHabit, "Skipping Habit Table"},
      {cmRandomGenerator, Screen::RandomGenerator, "Random Numbers Generator"},
  };
  for (const auto& s : screens) {
    // A new harness for each row puts the main menu in front again. With one shared harness the
    // second press would do nothing, because the first screen would still be open.
    ScreenHarness h;
    h.Button(s.button);
    EXPECT_EQ(h.State().ScreenState, s.screen) << s.button;
    EXPECT_EQ(h.Top().Caption(), s.caption) << s.button;
  }
}

}  // namespace
}  // namespace quintalis::testing
