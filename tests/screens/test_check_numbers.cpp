// Check Numbers: where it opens from and when it may, the click mapping of its grid, picks
// and drops (a sixth number is not taken), its buttons, the drawn screen through the
// recording surface on a small history, and headless runs of the real program.
#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "resources/menus.h"
#include "screens/check_numbers.h"
#include "support/fixture_draws.h"
#include "support/program_runner.h"
#include "support/screen_harness.h"
#include "support/screen_printer.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::Choose;
using testing::Has;
using testing::Press;
using testing::ScreenHarness;
using testing::Starting;

// A point inside the cell of number n: the grid's first cell is framed at (24, 40).
int CellX(int n) {
  return 24 + 41 * ((n - 1) / 7) + 10;
}
int CellY(int n) {
  return 40 + 39 * ((n - 1) % 7) + 10;
}

void ClickNumber(ScreenHarness& h, int n) {
  h.Click(CellX(n), CellY(n));
}

std::string ClickLine(int n) {
  return "click " + std::to_string(CellX(n)) + " " + std::to_string(CellY(n)) + "\n";
}

ScreenHarness& OpenCheck(ScreenHarness& h) {
  h.Menu(cmCheckNumbers);
  return h;
}

TEST(CheckNumbersOpening, FromToolsOnlyWhileNoScreenIsOpen) {
  ScreenHarness h;
  AnalyzerWindow& main = *h.GetDesktop().MainWindow();
  EXPECT_FALSE(h.GetDesktop().IsGreyed(main, cmCheckNumbers));
  OpenCheck(h);
  EXPECT_EQ(h.State().ScreenState, Screen::CheckNumbers);
  EXPECT_EQ(h.Top().Caption(), "Check Numbers");
  ASSERT_NE(h.Top().Menu(), nullptr);
  EXPECT_EQ(h.Top().Menu()->name, "menu_check");
  // The main menu's items are greyed as for every screen, the Tools item with them.
  EXPECT_TRUE(h.GetDesktop().IsGreyed(main, cmCheckNumbers));
  EXPECT_TRUE(h.GetDesktop().IsGreyed(main, cmAbout));
  h.GetDesktop().ChooseMenuItem(main, cmCheckNumbers);
  EXPECT_EQ(h.GetDesktop().Windows().size(), 2u);

  h.Button(cmExit);
  EXPECT_EQ(h.State().ScreenState, Screen::MainMenu);
  EXPECT_EQ(h.GetDesktop().Windows().size(), 1u);
  EXPECT_TRUE(h.GetDesktop().GreyedItems(main).empty());

  // Another screen greys the item, and choosing it anyway opens nothing.
  h.Button(cmFrequencyAnalyses);
  EXPECT_TRUE(h.GetDesktop().IsGreyed(main, cmCheckNumbers));
  h.GetDesktop().ChooseMenuItem(main, cmCheckNumbers);
  EXPECT_EQ(h.State().ScreenState, Screen::FrequencyAnalyzer);
  EXPECT_EQ(h.GetDesktop().Windows().size(), 2u);
}

TEST(CheckNumbersOpening, ButtonsAndHelp) {
  ScreenHarness h;
  OpenCheck(h);
  std::vector<std::string> buttons;
  for (const PushButton& b : h.Top().Buttons())
    buttons.push_back(std::to_string(b.id) + " " + b.caption + " " + std::to_string(b.x) + " " +
                      std::to_string(b.y) + " " + std::to_string(b.width) + " " +
                      std::to_string(b.height));
  EXPECT_EQ(buttons, (std::vector<std::string>{"4102 Clear 7 386 205 50",
                                               "4103 Use Random Set 212 386 205 50",
                                               "1013 Exit 417 386 215 50"}));
  h.Menu(cmCheckNumbersHelp);
  EXPECT_EQ(h.Platform().dialogs, (std::vector<std::string>{"DIALOG_CHECK"}));
}

TEST(CheckNumbersGrid, NumberAtEachPoint) {
  struct Case {
    int x, y, number;
  };
  const Case cases[] = {
      {24, 40, 1},     // the first cell's corner
      {60, 74, 1},     // its far corner
      {64, 78, 1},     // the gap to the right and below belongs to the cell
      {65, 40, 8},     // the next column
      {24, 79, 2},     // the next row
      {224, 308, 35},  // the last cell's far corner
      {23, 40, 0},    {24, 39, 0}, {225, 200, 0},  // right of the last column
      {100, 309, 0},                               // below the last row
      {400, 200, 0},                               // on the figures
  };
  for (const Case& c : cases) EXPECT_EQ(CheckGridNumberAt(c.x, c.y), c.number) << c.x << "," << c.y;
}

TEST(CheckNumbersGrid, PickDropAndASixthIsIgnored) {
  ScreenHarness h;
  OpenCheck(h);
  struct Step {
    int click;  // number clicked; 0 for a click beside the grid
    NumberSet after;
  };
  const Step steps[] = {
      {30, {0, 0, 0, 0, 30}},  {1, {0, 0, 0, 1, 30}},     {17, {0, 0, 1, 17, 30}},
      {1, {0, 0, 0, 17, 30}},  {0, {0, 0, 0, 17, 30}},    {35, {0, 0, 17, 30, 35}},
      {2, {0, 2, 17, 30, 35}}, {9, {2, 9, 17, 30, 35}},   {10, {2, 9, 17, 30, 35}},
      {9, {0, 2, 17, 30, 35}}, {10, {2, 10, 17, 30, 35}},
  };
  for (const Step& s : steps) {
    if (s.click == 0)
      h.Click(400, 200);
    else
      ClickNumber(h, s.click);
    EXPECT_EQ(h.State().CheckSelection, s.after) << "after a click on " << s.click;
  }
  // Every click that reached the grid asks for a paint of the drawing area.
  EXPECT_EQ(h.Platform().invalidated.size(), std::size(steps) - 1);
}

TEST(CheckNumbersButtons, ClearAndUseRandomSet) {
  ScreenHarness h;
  OpenCheck(h);
  ClickNumber(h, 4);
  h.State().RandomSet = {33, 2, 19, 7, 25};  // as generated: in no order
  h.Button(cmUseRandomSet);
  EXPECT_EQ(h.State().CheckSelection, (NumberSet{2, 7, 19, 25, 33}));
  EXPECT_EQ(h.State().RandomSet, (NumberSet{33, 2, 19, 7, 25}));  // left as it is
  h.Button(cmClearPicks);
  EXPECT_EQ(h.State().CheckSelection, (NumberSet{}));
  EXPECT_EQ(h.Platform().invalidated.size(), 3u);
}

TEST(CheckNumbersPaint, EmptySetAsksForNumbersAndShowsNoFigures) {
  ScreenHarness h(testing::ThirtyDraws());
  const std::vector<std::string> lines = OpenCheck(h).Paint();
  EXPECT_TRUE(Has(lines, "box 1 1 637 439 3 FF0000"));
  EXPECT_TRUE(Has(lines, "frame 244 6 631 380 3 00007F"));
  EXPECT_TRUE(Has(lines, "text 24 14 00007F \"Click to pick or drop\""));
  EXPECT_TRUE(Has(lines, "text 368 193 00007F \"Pick up to five numbers\""));
  EXPECT_TRUE(Has(lines, "text 24 324 00007F \"Picked:\""));
  // The grid as on the data-entry screen: 35 navy cells, no highlight, no figures.
  EXPECT_EQ(Starting(lines, "frame").size(), 36u);
  EXPECT_TRUE(Has(lines, "frame 24 40 61 75 3 00007F"));
  EXPECT_TRUE(Has(lines, "text 199 284 00007F \"35\""));
  EXPECT_TRUE(Starting(lines, "frame 30 45").empty());
  EXPECT_TRUE(Starting(lines, "line").empty());
  EXPECT_TRUE(Starting(lines, "text 308").empty());
}

TEST(CheckNumbersPaint, FiguresOfAFullSetOnThirtyDraws) {
  ScreenHarness h(testing::ThirtyDraws());
  OpenCheck(h);
  for (int n : {5, 3, 1, 4, 2}) ClickNumber(h, n);
  const std::vector<std::string> lines = h.Paint();
  // Highlights of the picked numbers, the set under the grid.
  EXPECT_TRUE(Has(lines, "frame 30 45 56 71 4 FF0000"));
  EXPECT_TRUE(Has(lines, "frame 30 201 56 227 4 FF0000"));
  EXPECT_TRUE(Has(lines, "text 72 324 0000FF \"  1  2  3  4  5\""));
  // Thirty draws: every window beyond 26 is the whole history. Counted by hand: five matched
  // in draws 0 and 16, four in 3 and 20, three in 5 and 25, two in 10 and 17.
  const std::vector<std::string> expected = {
      "text 254 14 00007F \"Window   \"",
      "text 308 14 00007F \"     All     208     104      52      26      13\"",
      "text 254 30 00007F \"Draws    \"",
      "text 308 30 7F0000 \"      30      30      30      30      26      13\"",
      "text 254 50 00007F \"Match 5  \"",
      "text 308 50 0000FF \"       2       2       2       2       1       0\"",
      "text 254 66 7F007F \" chance  \"",
      "text 308 66 7F007F \"    0.00    0.00    0.00    0.00    0.00    0.00\"",
      "text 254 84 00007F \"Match 4  \"",
      "text 308 84 0000FF \"       2       2       2       2       1       1\"",
      "text 254 100 7F007F \" chance  \"",
      "text 308 100 7F007F \"    0.01    0.01    0.01    0.01    0.01    0.01\"",
      "text 254 118 00007F \"Match 3  \"",
      "text 308 118 0000FF \"       2       2       2       2       2       1\"",
      "text 254 134 7F007F \" chance  \"",
      "text 308 134 7F007F \"    0.40    0.40    0.40    0.40    0.35    0.17\"",
      "text 254 152 00007F \"Match 2  \"",
      "text 308 152 0000FF \"       2       2       2       2       2       1\"",
      "text 254 168 7F007F \" chance  \"",
      "text 308 168 7F007F \"    3.75    3.75    3.75    3.75    3.25    1.63\"",
      "text 254 190 00007F \"Last draw that matched:\"",
      "text 254 206 00007F \"Match 5  \"",
      "text 308 206 7F0000 \"Saturday August  1, 1992\"",
      "text 254 222 00007F \"Match 4  \"",
      "text 308 222 7F0000 \"Saturday August 29, 1992\"",
      "text 254 238 00007F \"Match 3  \"",
      "text 308 238 7F0000 \"Saturday October  3, 1992\"",
      "text 254 254 00007F \"Match 2  \"",
      "text 308 254 7F0000 \"Saturday August  8, 1992\"",
      "text 254 276 00007F \"Latest draws with 3 or more matches:\"",
  };
  std::vector<std::string> texts;  // the texts of the two columns of the figures, in order
  for (const std::string& line : lines)
    if (line.rfind("text 254 ", 0) == 0 || line.rfind("text 308 ", 0) == 0) texts.push_back(line);
  ASSERT_GE(texts.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + expected.size()), expected);
  // The latest five hits, newest first; the matched numbers red, the others navy.
  const std::vector<std::string> hits = {
      "text 254 292 7F0000 \"Saturday October  3, 1992    \"",
      "text 254 308 7F0000 \"Saturday August 29, 1992     \"",
      "text 254 324 7F0000 \"Saturday August  1, 1992     \"",
      "text 254 340 7F0000 \"Saturday May 16, 1992        \"",
      "text 254 356 7F0000 \"Saturday May  2, 1992        \"",
  };
  for (const std::string& hit : hits) EXPECT_TRUE(Has(lines, hit)) << hit;
  EXPECT_TRUE(Starting(lines, "text 254 372").empty());  // no sixth
  // Draw 25 is 3 4 5 24 25: right to left, each number in three characters.
  const std::vector<std::string> draw25 = {
      "text 500 292 00007F \" 25\"", "text 482 292 00007F \" 24\"", "text 464 292 FF0000 \"  5\"",
      "text 446 292 FF0000 \"  4\"", "text 428 292 FF0000 \"  3\""};
  std::vector<std::string> row292;
  for (const std::string& line : lines)
    if (line.find(" 292 ") != std::string::npos && line.rfind("text 254", 0) != 0)
      row292.push_back(line);
  EXPECT_EQ(row292, draw25);
}

TEST(CheckNumbersPaint, SmallSetsShowTheLevelsTheyCanReach) {
  ScreenHarness h(testing::ThirtyDraws());
  OpenCheck(h);
  ClickNumber(h, 6);  // drawn once, in draw 3
  std::vector<std::string> lines = h.Paint();
  EXPECT_TRUE(Has(lines, "text 254 50 00007F \"Match 1  \""));
  EXPECT_TRUE(
      Has(lines, "text 308 50 0000FF \"       1       1       1       1       0       0\""));
  // 30 draws, each holding the number with a chance of 1 in 7.
  EXPECT_TRUE(
      Has(lines, "text 308 66 7F007F \"    4.29    4.29    4.29    4.29    3.71    1.86\""));
  EXPECT_TRUE(Has(lines, "text 308 206 7F0000 \"Saturday May  2, 1992\""));
  EXPECT_TRUE(Has(lines, "text 254 292 7F0000 \"none\""));
  EXPECT_TRUE(Starting(lines, "text 254 84").empty());  // one level only
  EXPECT_TRUE(Starting(lines, "text 254 222").empty());

  ClickNumber(h, 12);  // never drawn
  lines = h.Paint();
  EXPECT_TRUE(Has(lines, "text 254 50 00007F \"Match 2  \""));
  EXPECT_TRUE(
      Has(lines, "text 308 50 0000FF \"       0       0       0       0       0       0\""));
  EXPECT_TRUE(Has(lines, "text 254 84 00007F \"Match 1  \""));
  EXPECT_TRUE(Has(lines, "text 308 206 7F0000 \"never\""));
}

// The real program: Tools by its key, clicks on the grid, the buttons and Escape.
TEST(CheckNumbersHeadless, KeyClicksButtonsAndEscape) {
  testing::ProgramSandbox sandbox;
  std::string script = "item 4100\nkey Ctrl+K\nstate\nwindows\nitem 4100\n";
  for (int n : {30, 1, 10, 1, 2, 3, 4, 5}) script += ClickLine(n);  // 5 is a sixth
  script += "repaint\n" + Press(cmClearPicks) + Press(cmUseRandomSet) + "key Escape\nstate\n" +
            Press(cmFrequencyAnalyses) + "key Ctrl+K\nstate\n";
  const testing::ProgramResult r = sandbox.Run({"--builtin"}, script, true);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> out = testing::Lines(r.out);
  EXPECT_EQ(Starting(out, "item"),
            (std::vector<std::string>{"item 4100 menum enabled", "item 4100 menum greyed"}));
  EXPECT_EQ(Starting(out, "ScreenState="),
            (std::vector<std::string>{"ScreenState=14", "ScreenState=0", "ScreenState=1"}));
  EXPECT_TRUE(Has(out, "window 14 \"Check Numbers\" menu menu_check"));
  EXPECT_TRUE(Has(out, "button 4103 212 386 205 50 \"Use Random Set\""));
  // The picks after each click, as the paint that follows it writes them.
  const std::vector<std::string> picked = {
      "text 72 324 0000FF \" 30\"",
      "text 72 324 0000FF \"  1 30\"",
      "text 72 324 0000FF \"  1 10 30\"",
      "text 72 324 0000FF \" 10 30\"",
      "text 72 324 0000FF \"  2 10 30\"",
      "text 72 324 0000FF \"  2  3 10 30\"",
      "text 72 324 0000FF \"  2  3  4 10 30\"",
  };
  std::vector<std::string> shown = Starting(r.ops, "text 72 324");
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  ASSERT_GE(shown.size(), picked.size() + 1);
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + picked.size()), picked);
  // "Clear" paints no set; "Use Random Set" paints the random one, sorted.
  EXPECT_EQ(shown.size(), picked.size() + 1);
  EXPECT_TRUE(Has(r.ops, "text 368 193 00007F \"Pick up to five numbers\""));
}

// The main window's Help menu holds the screen's help beside the others, greyed like them
// while a screen is open; `item` finds the File menu's items too.
TEST(CheckNumbersHeadless, MainHelpMenuHoldsItsHelp) {
  testing::ProgramSandbox sandbox;
  const testing::ProgramResult r = sandbox.Run(
      {"--builtin"},
      "item 4101\nitem 4000\nmenu 4101\ndialog\nok\nbutton 1000\nitem 4101\nitem 4000\n", false);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> out = testing::Lines(r.out);
  EXPECT_EQ(Starting(out, "item"),
            (std::vector<std::string>{"item 4101 menum enabled", "item 4000 menum enabled",
                                      "item 4101 menum greyed", "item 4000 menum greyed"}));
  EXPECT_TRUE(Has(out, "dialog DIALOG_CHECK \"Check Numbers Help\"")) << r.out;
}

}  // namespace
}  // namespace quintalis
