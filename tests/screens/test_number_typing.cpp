// Typing numbers on the number grids: the digits, Space, Enter and Backspace as a table,
// the refusals, and both screens taking them (Enter New Data through its immediate redraw,
// Check Numbers through a repaint), with the status text of a refused pick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/command_ids.h"
#include "screens/number_typing.h"
#include "support/screen_harness.h"

namespace quintalis {
namespace {

using testing::Has;
using testing::ScreenHarness;
using testing::Starting;

TEST(NumberTyping, KeysNameNumbers) {
  struct Case {
    std::string keys;
    NumberTyping::Result last;
    int number;  // when last is Number
  };
  using R = NumberTyping::Result;
  const Case cases[] = {
      {"12", R::Number, 12},   {"07", R::Number, 7},
      {"7 ", R::Number, 7},    {"7\n", R::Number, 7},
      {"45", R::Number, 45},  // named, refused by the grid
      {"0 ", R::Number, 0},    {"1", R::Waiting, 0},
      {"1\b", R::Waiting, 0},  // the digit taken back
      {"1\b5 ", R::Number, 5}, {"\b", R::DropLast, 0},
      {" ", R::Ignored, 0},  // Space and Enter without a digit go on to the buttons
      {"\n", R::Ignored, 0},   {"x", R::Ignored, 0},
      {"123", R::Waiting, 0},  // 12, then a new first digit
  };
  for (const Case& c : cases) {
    NumberTyping typing;
    R last = R::Ignored;
    for (char key : c.keys) last = typing.Type(key);
    EXPECT_EQ(last, c.last) << c.keys;
    if (c.last == R::Number) {
      EXPECT_EQ(typing.number(), c.number) << c.keys;
    }
  }
  const NumberSet five = {8, 15, 16, 23, 25};
  EXPECT_EQ(RefusalOfPick(five, 9), SixthPickNotice());
  EXPECT_EQ(RefusalOfPick(five, 16), "");  // dropping is always possible
  EXPECT_EQ(RefusalOfPick({0, 8, 15, 23, 25}, 9), "");
  EXPECT_EQ(RefusalOfPick(five, 45), NoSuchNumberNotice(45));
  EXPECT_EQ(RefusalOfPick(five, 0), NoSuchNumberNotice(0));
  EXPECT_EQ(SixthPickNotice().size(), static_cast<size_t>(kTypingNoticeWidth));
  EXPECT_EQ(HalfTypedNotice(3), TypingNotice("Typed 3: one more digit, or Space"));
  EXPECT_EQ(TypingNotice("Typed 3: one more digit, or Space").size(),
            static_cast<size_t>(kTypingNoticeWidth));  // not cut short
  EXPECT_EQ(LastPick(five, {}), 25);
  EXPECT_EQ(LastPick(five, {15, 9}), 15);  // 9 was dropped since
  EXPECT_EQ(LastPick({0, 0, 0, 0, 0}, {3}), 0);
}

void Type(ScreenHarness& h, const std::string& keys) {
  for (char key : keys) h.GetDesktop().TypeCharacter(key);
}

const std::string kNoticeAt = "text 74 416 FF0000 \"";   // a refusal, in red
const std::string kAwaitedAt = "text 74 416 00007F \"";  // what typing awaits, in navy

TEST(NumberTyping, EnterNewDataTakesTypedNumbersAsClicks) {
  ScreenHarness h;
  h.Button(cmEnterOrChangeData);
  h.Button(cmOpenView);
  h.Paint();
  h.TakeLog();
  Type(h, "16");  // selected: dropped, its highlight wiped as a click would
  EXPECT_EQ(h.State().EntrySelection, (NumberSet{0, 8, 15, 23, 25}));
  std::vector<std::string> log = h.TakeLog();
  EXPECT_TRUE(Has(log, "frame 162 185 188 211 4 C0C0C0"));
  EXPECT_FALSE(h.State().EntryValid);
  // The first digit said what is awaited; the picked number wipes that out.
  EXPECT_EQ(Starting(log, "text 74 416 "),
            (std::vector<std::string>{kAwaitedAt + HalfTypedNotice(1) + "\"",
                                      kAwaitedAt + TypingNotice("") + "\""}));
  Type(h, "9 ");
  EXPECT_EQ(h.State().EntrySelection, (NumberSet{8, 9, 15, 23, 25}));
  EXPECT_TRUE(h.State().EntryValid);
  h.TakeLog();
  Type(h, "12");  // a sixth: refused, and the status text says why
  EXPECT_EQ(h.State().EntrySelection, (NumberSet{8, 9, 15, 23, 25}));
  log = h.TakeLog();
  EXPECT_TRUE(Has(log, kNoticeAt + SixthPickNotice() + "\""));
  EXPECT_TRUE(Has(h.Paint(), kNoticeAt + SixthPickNotice() + "\""));  // kept by a repaint
  Type(h, "\b");  // drops the last pick, 9, and the notice goes
  EXPECT_EQ(h.State().EntrySelection, (NumberSet{0, 8, 15, 23, 25}));
  EXPECT_TRUE(Has(h.TakeLog(), kNoticeAt + TypingNotice("") + "\""));  // blanks, any colour
  Type(h, "4");  // half a number: the status text says what is awaited
  EXPECT_TRUE(Has(h.TakeLog(), kAwaitedAt + HalfTypedNotice(4) + "\""));
  Type(h, "5");
  EXPECT_TRUE(Has(h.TakeLog(), kNoticeAt + NoSuchNumberNotice(45) + "\""));
  EXPECT_FALSE(h.GetDesktop().TypeCharacter('\n'));  // Enter goes on to the save button
  EXPECT_FALSE(h.GetDesktop().TypeCharacter(' '));
}

TEST(NumberTyping, CheckNumbersTakesTypedNumbersAndSaysWhyASixthIsRefused) {
  ScreenHarness h;
  h.Menu(cmCheckNumbers);
  ASSERT_EQ(h.State().ScreenState, Screen::CheckNumbers);
  Type(h, "3 0801 22 35");
  EXPECT_EQ(h.State().CheckSelection, (NumberSet{1, 3, 8, 22, 35}));
  EXPECT_TRUE(Starting(h.Paint(), "text 24 344 ").empty());
  Type(h, "4 ");
  EXPECT_EQ(h.State().CheckSelection, (NumberSet{1, 3, 8, 22, 35}));
  EXPECT_TRUE(Has(h.Paint(), "text 24 344 FF0000 \"" + SixthPickNotice() + "\""));
  Type(h, "\b\b");  // 35, then 22
  EXPECT_EQ(h.State().CheckSelection, (NumberSet{0, 0, 1, 3, 8}));
  EXPECT_TRUE(Starting(h.Paint(), "text 24 344 ").empty());
  // Other screens take no typed number.
  h.Button(cmExit);
  h.Button(cmFrequencyAnalyses);
  EXPECT_FALSE(h.GetDesktop().TypeCharacter('1'));
}

TEST(NumberTyping, EnterNextDrawOpensTheEntryOfTheNextEmptyDraw) {
  ScreenHarness h;
  h.Menu(cmEnterNextDraw);
  const AppState& s = h.State();
  ASSERT_EQ(s.ScreenState, Screen::EnterNewData);
  EXPECT_EQ(h.GetDesktop().Windows().size(), 3u);  // on top of the data-entry date screen
  EXPECT_EQ(h.GetDesktop().Windows()[1]->Code(), Screen::EntryDate);
  EXPECT_EQ(s.RecentSlot, 209);
  EXPECT_EQ(s.SelectedDraw, 455);
  EXPECT_EQ(s.EntrySelection, (NumberSet{0, 0, 0, 0, 0}));
  EXPECT_EQ(s.SelectedDateText(), "Thursday February 20, 1997");
  Type(h, "1 2 3 4 5 ");
  h.Button(cmSaveNewData);
  EXPECT_EQ(s.ScreenState, Screen::EntryDate);
  EXPECT_EQ(s.history.TotalDraws(), 456);
  EXPECT_EQ(s.history.ArchiveDraw(455), (Draw{{1, 2, 3, 4, 5}}));
  h.Menu(cmEnterNextDraw);  // only from the main window
  EXPECT_EQ(s.ScreenState, Screen::EntryDate);
}

}  // namespace
}  // namespace quintalis
