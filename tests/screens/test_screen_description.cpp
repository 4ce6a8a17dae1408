// What a screen reader hears of each screen: what it shows and its current figures, in
// words, following the state as the buttons change it.
#include <gtest/gtest.h>

#include <string>

#include "history/windows.h"
#include "resources/command_ids.h"
#include "screens/screen_description.h"
#include "support/screen_harness.h"

namespace quintalis {
namespace {

using testing::ScreenHarness;

// Takes the screen to describe from the state, so a test only presses buttons or sets fields
// before the call. Each call paints once more.
std::string Describe(ScreenHarness& h) {
  h.Paint();  // date screens set the selected date's texts as they paint
  return DescribeScreen(h.State().ScreenState, h.State());
}

// How often `number` is in recent rows first..208, counted here without the screens' code.
int RecentCount(const AppState& s, int number, int first) {
  int count = 0;
  // Rows count from 1 and the newest draw is row kRingSlots, so a window is given by its first row
  // alone: the last 52 draws are rows 157 to 208, and first = 1 takes in all 208.
  for (int row = first; row <= kRingSlots; ++row)
    if (s.history.RecentRow(row).Contains(number)) ++count;
  return count;
}

TEST(ScreenDescription, EveryScreenSaysWhatItShows) {
  const struct {
    // Pressed in this order from the main menu; an empty list stays there.
    std::vector<int> buttons;
    Screen screen;
    // Only the beginning of the text, cut off before figures that the case does not pin down.
    const char* start;
  } cases[] = {
      {{},
       Screen::MainMenu,
       "The main menu: the game's emblem, a button for each of ten screens, and more screens in "
       "the Tools menu."},
      {{cmFrequencyAnalyses},
       Screen::FrequencyAnalyzer,
       "How often each number was drawn in the last 208 draws: 1: "},
      {{cmRegressionAnalyses},
       Screen::RegressionAnalyzer,
       "Whether number 1 is drawn more or less often"},
      {{cmConjunctionAnalyses},
       Screen::ConjunctionAnalyzer,
       "How often every other number was drawn together with number 1"},
      {{cmOverdueChart}, Screen::OverdueChart, "Every number rated from 0, hot, to 10, cold"},
      {{cmFrequencyChart},
       Screen::FrequencyChartDate,
       "Choose a draw by its date. Chosen: draw 455 of 455, Monday February 17, 1997, numbers 8, "
       "15, 16, 23, 25."},
      {{cmFrequencyChart, cmOpenView},
       Screen::FrequencyChart,
       "How often each number was drawn from the first draw up to Monday February 17, 1997: 1: "},
      {{cmPatterns}, Screen::Patterns, "Where each number fell in the last 208 draws"},
      {{cmEnterOrChangeData}, Screen::EntryDate, "Choose the draw to enter or change."},
      {{cmEnterOrChangeData, cmOpenView},
       Screen::EnterNewData,
       "Enter the numbers of the draw of "},
      {{cmArchivesAndTrend}, Screen::TrendGraphDate, "Choose a draw by its date."},
      {{cmArchivesAndTrend, cmOpenView},
       Screen::TrendGraph,
       "How the drawing frequency of number 1 developed over "},
      {{cmSkippingHabitTable},
       Screen::SkippingHabit,
       "How many draws number 1 skipped between its drawings, Past 208 Draws. Draws skipped: "},
      {{cmRandomGenerator}, Screen::RandomGenerator, "Five random numbers: "},
  };
  for (const auto& c : cases) {
    // A new harness for each case, so that a number, date or window chosen in one cannot show up
    // in the next.
    ScreenHarness h;
    for (int id : c.buttons) {
      h.Button(id);
      // Painted after every button, because cmOpenView is pressed on a date screen, which sets its
      // selected date's texts while painting.
      h.Paint();
    }
    ASSERT_EQ(h.State().ScreenState, c.screen) << c.start;
    const std::string text = Describe(h);
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins with"
    // and anything else is npos.
    EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
    EXPECT_EQ(text.back(), '.') << text;
  }
}

TEST(ScreenDescription, CheckNumbersTellsTheSetAndItsMatches) {
  ScreenHarness h;
  h.Menu(cmCheckNumbers);
  ASSERT_EQ(h.State().ScreenState, Screen::CheckNumbers);
  EXPECT_EQ(Describe(h), "Pick up to five numbers on the grid to see how they would have done.");
  // Set out of order on purpose: the text has to list the numbers ascending.
  h.State().CheckSelection = {30, 1, 26, 10, 21};
  const std::string text = Describe(h);
  EXPECT_EQ(text.rfind("How the numbers 1, 10, 21, 26, 30 would have done against all 455 "
                       "draws: 5 matched 0 times, chance 0.00, 4 matched ",
                       0),
            0u)
      << text;
}

TEST(ScreenDescription, StatisticsScreensTellTheirFiguresAndVerdicts) {
  ScreenHarness h;
  h.Menu(cmDrawStatistics);
  // The expected figures can be worked out by hand. Of 35 numbers 18 are odd and 17 even, so a
  // draw has no odd number in C(17,5) = 6188 of C(35,5) = 324632 cases; times 455 draws that is
  // 8.67, shown as 8.7. One odd number: 18 * 2380 = 42840 cases, 60.04 draws, shown as 60.0.
  EXPECT_EQ(Describe(h).rfind("Odd numbers in a draw over All 455 Draws, observed against "
                              "expected: 0: 10 against 8.7, 1: 57 against 60.0, ",
                              0),
            0u)
      << Describe(h);
  h.Button(cmExit);
  h.Menu(cmFairnessTest);
  // Changes the window, so the text must now open with the past 208 draws.
  h.Button(cm208Draws);
  EXPECT_EQ(Describe(h).rfind("Fairness tests over Past 208 Draws. frequency: Unusual for a fair "
                              "game (p = 0.0245)",
                              0),
            0u)
      << Describe(h);
}

TEST(ScreenDescription, FiguresFollowTheWindowChosen) {
  ScreenHarness h;
  h.Button(cmFrequencyAnalyses);
  for (int choice : {1, 3, 5}) {
    // Relies on the window buttons having consecutive ids in the order of the choices: choice 1 is
    // cm208Draws itself, choice 3 is two ids further.
    h.Button(cm208Draws + choice - 1);
    const std::string text = Describe(h);
    EXPECT_NE(text.find("in the last " + std::to_string(WindowLength[choice]) + " draws"),
              std::string::npos);
    for (int n : {1, 4, 17, 35}) {
      // The blank in front keeps " 1: 3" from matching inside "11: 3", and the comma or full stop
      // looked for after it keeps it from matching " 1: 30". The full stop is for the figure that
      // ends the sentence.
      const std::string figure = " " + std::to_string(n) + ": " +
                                 std::to_string(RecentCount(h.State(), n, WindowStart[choice]));
      EXPECT_TRUE(text.find(figure + ",") != std::string::npos ||
                  text.find(figure + ".") != std::string::npos)
          << figure << " in " << text;
    }
  }
}

TEST(ScreenDescription, TheConjunctionLeavesOutTheTestedNumber) {
  ScreenHarness h;
  h.Button(cmConjunctionAnalyses);
  h.Button(cmNumberUp);  // tested number 2
  const std::string text = Describe(h);
  EXPECT_NE(text.find("together with number 2 in the last 208 draws, " +
                      std::to_string(RecentCount(h.State(), 2, 1)) + " of which hold 2: 1: "),
            std::string::npos)
      << text;
  // The comma matters: "hold 2: " in the introduction and a figure such as "12: " both contain "2:
  // " and would match without it.
  EXPECT_EQ(text.find(", 2: "), std::string::npos) << text;
  // Shows that the list goes on after the gap, so the missing 2 is not just a list that ended
  // early.
  EXPECT_NE(text.find(", 3: "), std::string::npos) << text;
}

TEST(ScreenDescription, TheRandomNumbersInOrderAndTheEntryAsChosen) {
  ScreenHarness h;
  h.State().RandomSet = {17, 28, 8, 3, 27};
  h.Button(cmRandomGenerator);
  // Set again after the button, so the expected text does not depend on what opening the screen
  // does to the set.
  h.State().RandomSet = {17, 28, 8, 3, 27};
  EXPECT_EQ(DescribeScreen(Screen::RandomGenerator, h.State()),
            "Five random numbers: 3, 8, 17, 27, 28.");
  // A 0 is a place not yet filled; the text leaves it out and names only 4 and 9. The entry screen
  // is described here without being opened, since DescribeScreen takes the screen as an argument.
  h.State().EntrySelection = {4, 9, 0, 0, 0};
  h.State().RecentSlot = kRingSlots;  // the latest draw
  EXPECT_EQ(DescribeScreen(Screen::EnterNewData, h.State()),
            "Enter the numbers of the draw of Monday February 17, 1997 by clicking them on the "
            "grid. Chosen: 4, 9.");
  // With all five places 0 the text says "none" instead of ending in an empty list.
  h.State().EntrySelection = {};
  EXPECT_NE(DescribeScreen(Screen::EnterNewData, h.State()).find("Chosen: none."),
            std::string::npos);
}

}  // namespace
}  // namespace quintalis
