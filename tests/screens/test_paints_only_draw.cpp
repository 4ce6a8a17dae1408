// Every paint is a function of the shared state that only draws: painting a screen twice,
// after clicks that its paint could mistake for pending ones, leaves every shared variable
// as it was and draws the same both times. ScreenState follows the window on top.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "resources/command_ids.h"
#include "support/screen_harness.h"

namespace quintalis {
namespace {

using testing::ScreenHarness;

std::string SetText(const NumberSet& set) {
  std::ostringstream text;
  for (Number n : set) text << int{n} << " ";
  return text.str();
}

// Every shared variable a paint could change, as one text to compare.
std::string Snapshot(const AppState& s) {
  std::ostringstream text;
  text << CodeOf(s.ScreenState) << "|" << s.TestedNumber << "|" << s.WindowChoice << "|"
       << s.SelectedDraw << "|" << s.RecentSlot << "|" << s.ArchiveExtent << "|"
       << s.EntryTotalDraws << "|" << s.ClickX << "|" << s.ClickY << "|" << SetText(s.RandomSet)
       << "|" << SetText(s.EntrySelection) << "|" << s.EntryValid << "|"
       << SetText(s.CheckSelection) << "|" << s.SelectedDateText() << "|"
       << s.SelectedDateCountText() << "|" << s.history.TotalDraws();
  return text.str();
}

struct Road {
  const char* name;
  std::vector<int> buttons;  // pressed from the main window
  std::vector<std::pair<int, int>> clicks;
  Screen screen;
};

TEST(Paints, OnlyDrawOnEveryScreen) {
  const Road roads[] = {
      {"frequency analyzer", {cmFrequencyAnalyses}, {}, Screen::FrequencyAnalyzer},
      {"regression", {cmRegressionAnalyses}, {}, Screen::RegressionAnalyzer},
      {"conjunction", {cmConjunctionAnalyses}, {{100, 200}}, Screen::ConjunctionAnalyzer},
      {"overdue", {cmOverdueChart}, {}, Screen::OverdueChart},
      {"patterns, a click below the rows", {cmPatterns}, {{300, 420}}, Screen::Patterns},
      {"patterns, a click on a row", {cmPatterns}, {{300, 100}}, Screen::Patterns},
      {"skipping", {cmSkippingHabitTable}, {}, Screen::SkippingHabit},
      {"random", {cmRandomGenerator, cmNewRandomNumbers}, {}, Screen::RandomGenerator},
      {"chart date", {cmFrequencyChart, cmOneDrawBack}, {}, Screen::FrequencyChartDate},
      {"chart", {cmFrequencyChart, cmOpenView}, {}, Screen::FrequencyChart},
      {"graph date", {cmArchivesAndTrend}, {}, Screen::TrendGraphDate},
      {"graph", {cmArchivesAndTrend, cmOpenView}, {}, Screen::TrendGraph},
      {"entry date", {cmEnterOrChangeData, cmOneDrawAhead}, {}, Screen::EntryDate},
      // A click on 16 drops it: a paint that applied it again would pick it once more.
      {"entry", {cmEnterOrChangeData, cmOpenView}, {{170, 190}}, Screen::EnterNewData},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    ScreenHarness h;
    for (int id : road.buttons) h.Button(id);
    for (const auto& [x, y] : road.clicks) h.Click(x, y);
    ASSERT_EQ(h.State().ScreenState, road.screen);
    ASSERT_EQ(h.Top().Code(), road.screen);
    const std::string before = Snapshot(h.State());
    const std::vector<std::string> first = h.Paint();
    EXPECT_EQ(Snapshot(h.State()), before);
    EXPECT_EQ(h.Paint(), first);
    EXPECT_EQ(Snapshot(h.State()), before);
  }
}

TEST(Paints, TheDateTextsFollowTheSelectedDrawWithoutAPaint) {
  ScreenHarness h;
  EXPECT_EQ(h.State().SelectedDateText(), "");  // no date screen has chosen a draw yet
  h.Button(cmArchivesAndTrend);
  EXPECT_EQ(h.State().SelectedDateText(), "Saturday April 11, 1992");
  h.Button(cmOneDrawAhead);
  EXPECT_EQ(h.State().SelectedDateText(), "Saturday April 18, 1992");
  h.Button(cmExit);  // kept for the whole run, as the selection is
  EXPECT_EQ(h.State().SelectedDateText(), "Saturday April 18, 1992");
}

}  // namespace
}  // namespace quintalis
