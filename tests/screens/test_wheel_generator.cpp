// Wheel Generator: where it opens from, the grid's pick / key / drop cycle, the guarantee
// and filter items, a wheel generated and drawn (its drawing log), its pages and its
// figures, and headless runs of the real program.
#include <gtest/gtest.h>

#include <algorithm>

#include "resources/command_ids.h"
#include "resources/menus.h"
#include "screens/wheel_generator.h"
#include "support/program_runner.h"
#include "support/screen_harness.h"
#include "support/script_lines.h"
#include "wheels/wheel_check.h"

namespace quintalis {
namespace {

using testing::Has;
using testing::ScreenHarness;
using testing::Starting;

int CellX(int n) {
  return 24 + 41 * ((n - 1) / 7) + 10;
}
int CellY(int n) {
  return 40 + 39 * ((n - 1) % 7) + 10;
}

WheelGeneratorWindow& Open(ScreenHarness& h) {
  h.Menu(cmWheelGenerator);
  return dynamic_cast<WheelGeneratorWindow&>(h.Top());
}

void Pick(ScreenHarness& h, std::initializer_list<int> numbers) {
  for (int n : numbers) h.Click(CellX(n), CellY(n));
}

constexpr int Guarantee(int t, int m) {
  // 2 if 2 .. 2 if 5, 3 if 3 .. 3 if 5, 4 if 4, 4 if 5
  return cmFirstGuarantee + (t == 2 ? m - 2 : t == 3 ? 4 + m - 3 : 7 + m - 4);
}

// The lines of a paint without the time taken, which no two runs share.
std::vector<std::string> Timeless(std::vector<std::string> lines) {
  std::erase_if(lines, [](const std::string& l) {
    return l.find("Time: ") != std::string::npos && l.find("Greedy: ") != std::string::npos;
  });
  return lines;
}

TEST(WheelGeneratorOpening, FromToolsWithItsButtonsAndMenu) {
  ScreenHarness h;
  AnalyzerWindow& main = *h.GetDesktop().MainWindow();
  Open(h);
  EXPECT_EQ(h.State().ScreenState, Screen::WheelGenerator);
  EXPECT_EQ(h.Top().Caption(), "Wheel Generator");
  ASSERT_NE(h.Top().Menu(), nullptr);
  EXPECT_EQ(h.Top().Menu()->name, "menu_wheel");
  EXPECT_EQ(OwnHelpCommand(*h.Top().Menu()), cmWheelGeneratorHelp);
  std::vector<std::string> buttons;
  for (const PushButton& b : h.Top().Buttons()) buttons.push_back(b.caption);
  EXPECT_EQ(buttons, (std::vector<std::string>{"Generate", "Clear", "Exit"}));
  EXPECT_TRUE(h.GetDesktop().IsGreyed(main, cmWheelGenerator));
  EXPECT_TRUE(h.GetDesktop().IsGreyed(main, cmCheckNumbers));
  h.Menu(cmWheelGeneratorHelp);
  EXPECT_EQ(h.Platform().dialogs, (std::vector<std::string>{"DIALOG_WHEEL"}));
  h.Button(cmExit);
  EXPECT_EQ(h.State().ScreenState, Screen::MainMenu);
  EXPECT_TRUE(h.GetDesktop().GreyedItems(main).empty());
  // Another screen open: the item does nothing.
  h.Button(cmFrequencyAnalyses);
  h.GetDesktop().ChooseMenuItem(main, cmWheelGenerator);
  EXPECT_EQ(h.State().ScreenState, Screen::FrequencyAnalyzer);
}

TEST(WheelGeneratorGrid, PickKeyDropAndAtMostFourKeys) {
  ScreenHarness h;
  WheelGeneratorWindow& w = Open(h);
  Pick(h, {9, 2, 35});
  EXPECT_EQ(w.Picked(), (std::vector<int>{2, 9, 35}));
  Pick(h, {9});  // a second click makes it a key
  EXPECT_EQ(w.Keys(), (std::vector<int>{9}));
  Pick(h, {9});  // a third drops it
  EXPECT_EQ(w.Picked(), (std::vector<int>{2, 35}));
  EXPECT_TRUE(w.Keys().empty());
  Pick(h, {1, 1, 3, 3, 4, 4, 5, 5});
  EXPECT_EQ(w.Keys(), (std::vector<int>{1, 3, 4, 5}));
  Pick(h, {2});  // a fifth key is not taken: the number is dropped
  EXPECT_EQ(w.Picked(), (std::vector<int>{1, 3, 4, 5, 35}));
  h.Click(5, 5);  // outside the grid
  EXPECT_EQ(w.Picked().size(), 5u);
  h.Button(cmClearWheel);
  EXPECT_TRUE(w.Picked().empty());
  EXPECT_TRUE(w.Keys().empty());
}

// What a paint draws besides the grid's cells: the texts beside and under it, the
// highlights of the picks and the panel.
std::vector<std::string> BesideTheGrid(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const std::string& l : lines)
    if (l.rfind("text 10 ", 0) == 0 || l.rfind("text 24 14 ", 0) == 0 ||
        l.rfind("text 2", 0) == 0 || l.rfind("text 3", 0) == 0 || l.rfind("line", 0) == 0 ||
        l.rfind("frame 30 ", 0) == 0 || l.rfind("frame 244", 0) == 0 || l.rfind("box", 0) == 0)
      if (l.rfind("text 35 ", 0) != 0) kept.push_back(l);
  return kept;
}

TEST(WheelGeneratorPaint, AWheelOfTenNumbersAsDrawn) {
  ScreenHarness h;
  WheelGeneratorWindow& w = Open(h);
  h.State().RandomSet = {25, 5, 15, 10, 20};
  EXPECT_EQ(BesideTheGrid(h.Paint()),
            (std::vector<std::string>{
                "box 1 1 637 439 3 FF0000",
                "text 24 14 00007F \"Click: pick, key, drop\"",
                "text 10 318 00007F \"Picked: 0  Keys: 0\"",
                "text 10 334 00007F \"Guarantee: 3 if 5  Time: 5.00 s\"",
                "text 10 350 00007F \"Filters: none\"",
                "text 10 366 00007F \"Random Set: 25 5 15 10 20\"",
                "frame 244 6 631 380 3 00007F",
                "text 332 193 00007F \"Pick 6 to 35 numbers, then Generate\"",
            }));
  Pick(h, {1, 2, 3, 3});      // 3 a key
  h.Button(cmGenerateWheel);  // too few numbers: the panel says so
  EXPECT_FALSE(w.Shown());
  std::vector<std::string> lines = h.Paint();
  EXPECT_TRUE(Has(lines, "text 329 193 7F0000 \"a wheel needs 6 to 35 numbers, not 3\""));
  EXPECT_TRUE(Has(lines, "frame 30 123 56 149 4 007F00"));  // the key, dark green
  EXPECT_TRUE(Has(lines, "frame 30 84 56 110 4 FF0000"));   // a pick, red

  Pick(h, {3, 3, 4, 5, 6, 7, 8, 9, 10});  // 3 dropped as a key, picked again
  h.Menu(cmFilterConsecutive);            // no wheel yet: the filter is only noted
  h.Button(cmGenerateWheel);
  ASSERT_TRUE(w.Shown());
  const std::vector<Ticket> tickets = w.Shown()->result.tickets;
  ASSERT_EQ(tickets.size(), 2u);  // the bound: two tickets keep 3 if 5 on ten numbers
  EXPECT_EQ(CheckWheel(w.Picked(), tickets, {3, 5}).unmet, 0);
  h.Menu(cmNoFilter);
  EXPECT_EQ(BesideTheGrid(Timeless(h.Paint())),
            (std::vector<std::string>{
                "box 1 1 637 439 3 FF0000",
                "text 24 14 00007F \"Click: pick, key, drop\"",
                "frame 30 45 56 71 4 FF0000",
                "frame 30 84 56 110 4 FF0000",
                "frame 30 123 56 149 4 FF0000",
                "frame 30 162 56 188 4 FF0000",
                "frame 30 201 56 227 4 FF0000",
                "frame 30 240 56 266 4 FF0000",
                "frame 30 279 56 305 4 FF0000",
                "text 10 318 00007F \"Picked: 10  Keys: 0\"",
                "text 10 334 00007F \"Guarantee: 3 if 5  Time: 5.00 s\"",
                "text 10 350 00007F \"Filters: none\"",
                "text 10 366 00007F \"Random Set: 25 5 15 10 20\"",
                "frame 244 6 631 380 3 00007F",
                "text 254 14 00007F \"Tickets: 2  Lower bound: 2  Best known: not known\"",
                "text 254 46 007F00 \"Guarantee holds: checked on all 252 5-sets\"",
                "line 246 66 629 66 solid 1 0000FF",
                "text 254 74 0000FF \"  1  3  6  8  9\"",
                "text 254 90 0000FF \"  2  4  5  7 10\"",
            }));
  // The figures are the tickets, a row each, under the column names.
  const std::optional<FigureTable> figures = w.Figures();
  ASSERT_TRUE(figures);
  EXPECT_EQ(figures->header, (std::vector<std::string>{"n1", "n2", "n3", "n4", "n5"}));
  EXPECT_EQ(figures->rows, (std::vector<std::vector<std::string>>{{"1", "3", "6", "8", "9"},
                                                                  {"2", "4", "5", "7", "10"}}));

  // A sum of 60 to 120 drops both tickets (their sums are 27 and 28).
  h.Menu(cmFilterSum);
  lines = h.Paint();
  EXPECT_TRUE(Has(lines, "text 10 350 7F0000 \"Filters: sum\""));
  EXPECT_TRUE(
      Has(lines, "text 254 46 7F0000 \"No guarantee: 252 of 252 5-sets lost (2 dropped)\""));
  EXPECT_TRUE(Starting(lines, "text 254 74").empty());
  EXPECT_TRUE(w.Figures()->rows.empty());
  h.Menu(cmFilterSum);  // off again
  EXPECT_TRUE(Has(h.Paint(), "text 254 90 0000FF \"  2  4  5  7 10\""));
  // A new pick drops the wheel shown: it was not made for these numbers.
  Pick(h, {20});
  EXPECT_FALSE(w.Shown());
}

TEST(WheelGeneratorPaint, TicketsInPagesOfSeventyTwo) {
  ScreenHarness h;
  WheelGeneratorWindow& w = Open(h);
  for (int n = 1; n <= 14; ++n) Pick(h, {n});
  h.Menu(Guarantee(4, 4));
  h.Menu(cmSearch1Second);
  h.Button(cmGenerateWheel);
  ASSERT_TRUE(w.Shown());
  const std::vector<Ticket>& tickets = w.Shown()->result.tickets;
  ASSERT_GT(tickets.size(), 144u);  // the bound is 199
  const int pages = static_cast<int>((tickets.size() + 71) / 72);
  auto pageLine = [&] {
    for (const std::string& l : h.Paint())
      if (l.find("Page ") != std::string::npos) return l.substr(l.find("Page "));
    return std::string();
  };
  EXPECT_EQ(pageLine(), "Page 1 of " + std::to_string(pages) + "\"");
  h.Menu(cmPreviousTicketPage);  // stays on the first
  EXPECT_EQ(pageLine(), "Page 1 of " + std::to_string(pages) + "\"");
  h.Menu(cmNextTicketPage);
  const std::vector<std::string> second = h.Paint();
  // The 73rd ticket heads the second page: the first column, the first row.
  std::string text;
  for (int n : tickets[72]) text += (n < 10 ? "  " : " ") + std::to_string(n);
  EXPECT_TRUE(Has(second, "text 254 74 0000FF \"" + text + "\""));
  for (int i = 0; i < pages + 2; ++i) h.Menu(cmNextTicketPage);  // stops at the last
  EXPECT_EQ(pageLine(), "Page " + std::to_string(pages) + " of " + std::to_string(pages) + "\"");
}

// "Filtered Random Set" makes the program's Random Set one that passes the filters on.
TEST(WheelGeneratorFilters, FilteredRandomSetPassesThem) {
  ScreenHarness h;
  Open(h);
  h.Menu(cmFilterOdd);
  h.Menu(cmFilterDecade);
  h.Menu(cmFilterConsecutive);
  TicketFilters on = MenuFilter(cmFilterOdd);
  on.maxPerDecade = MenuFilter(cmFilterDecade).maxPerDecade;
  on.maxConsecutive = MenuFilter(cmFilterConsecutive).maxConsecutive;
  for (int i = 0; i < 50; ++i) {
    h.Menu(cmFilteredRandomSet);
    Ticket t{};
    std::copy(h.State().RandomSet.begin(), h.State().RandomSet.end(), t.begin());
    std::sort(t.begin(), t.end());
    ASSERT_TRUE(PassesFilters(t, on))
        << t[0] << " " << t[1] << " " << t[2] << " " << t[3] << " " << t[4];
    EXPECT_EQ(std::adjacent_find(t.begin(), t.end()), t.end());
  }
  // A second choice of an item turns its filter off; "No Filter" turns all off.
  h.Menu(cmFilterOdd);
  EXPECT_TRUE(Has(h.Paint(), "text 10 350 7F0000 \"Filters: run, decade\""));
  h.Menu(cmNoFilter);
  EXPECT_TRUE(Has(h.Paint(), "text 10 350 00007F \"Filters: none\""));
}

// The menus mark the guarantee, the search time and each filter that is on; other items are
// commands.
TEST(WheelGeneratorMenus, MarkTheCurrentChoices) {
  ScreenHarness h;
  const WheelGeneratorWindow& w = Open(h);
  const auto marked = [&w](std::initializer_list<int> ids) {
    std::vector<int> on;
    for (int id : ids)
      if (w.MenuMark(id).value_or(false)) on.push_back(id);
    return on;
  };
  const std::initializer_list<int> guarantees = {Guarantee(2, 2), Guarantee(3, 5), Guarantee(4, 4)};
  const std::initializer_list<int> times = {cmSearch1Second, cmSearch5Seconds, cmSearch30Seconds};
  const std::initializer_list<int> filters = {cmFilterSum, cmFilterOdd, cmFilterLow,
                                              cmFilterConsecutive, cmFilterDecade};
  EXPECT_EQ(marked(guarantees), std::vector<int>{Guarantee(3, 5)});
  EXPECT_EQ(marked(times), std::vector<int>{cmSearch5Seconds});
  EXPECT_EQ(marked(filters), std::vector<int>{});
  h.Menu(Guarantee(4, 4));
  h.Menu(cmSearch30Seconds);
  h.Menu(cmFilterLow);
  h.Menu(cmFilterDecade);
  EXPECT_EQ(marked(guarantees), std::vector<int>{Guarantee(4, 4)});
  EXPECT_EQ(marked(times), std::vector<int>{cmSearch30Seconds});
  EXPECT_EQ(marked(filters), (std::vector<int>{cmFilterLow, cmFilterDecade}));
  h.Menu(cmNoFilter);
  EXPECT_EQ(marked(filters), std::vector<int>{});
  for (int command : {cmGenerateWheel, cmNoFilter, cmFilteredRandomSet, cmCheckTickets})
    EXPECT_FALSE(w.MenuMark(command).has_value()) << command;
}

}  // namespace
}  // namespace quintalis
