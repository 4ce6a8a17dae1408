/*
 * Picks the accessible description for a screen code by handing the application state to that
 * screen's own description function. Only the main menu's text is written here, as it does not
 * depend on the state. Nothing is stored, so each call describes the state as it is at that
 * moment.
 */
#include "screens/screen_description.h"

#include "screens/check_numbers.h"
#include "screens/conjunction_analyzer.h"
#include "screens/date_selection.h"
#include "screens/draw_statistics.h"
#include "screens/enter_new_data.h"
#include "screens/fairness_test.h"
#include "screens/frequency_analyzer.h"
#include "screens/frequency_chart.h"
#include "screens/overdue_chart.h"
#include "screens/patterns.h"
#include "screens/random_generator.h"
#include "screens/regression_analyzer.h"
#include "screens/skipping_habit.h"
#include "screens/trend_graph.h"
#include "screens/wheel_generator.h"

namespace quintalis {

std::string DescribeScreen(Screen code, const AppState& s) {
  // There is no default label, so a compiler that checks enum switches can report a new Screen
  // value that has no case here.
  switch (code) {
    case Screen::MainMenu:
      return "The main menu: the game's emblem, a button for each of ten screens, and more "
             "screens in the Tools menu.";
    case Screen::FrequencyAnalyzer:
      return FrequencyAnalyzerDescription(s);
    case Screen::RegressionAnalyzer:
      return RegressionAnalyzerDescription(s);
    case Screen::ConjunctionAnalyzer:
      return ConjunctionAnalyzerDescription(s);
    case Screen::OverdueChart:
      return OverdueChartDescription(s);
    case Screen::Patterns:
      return PatternsDescription(s);
    case Screen::SkippingHabit:
      return SkippingHabitDescription(s);
    case Screen::RandomGenerator:
      return RandomGeneratorDescription(s);
    // Three date screens share one function; the flag is true for EntryDate alone.
    case Screen::FrequencyChartDate:
    case Screen::TrendGraphDate:
      return DateSelectionDescription(s, false);
    case Screen::EntryDate:
      return DateSelectionDescription(s, true);
    case Screen::FrequencyChart:
      return FrequencyChartDescription(s);
    case Screen::TrendGraph:
      return TrendGraphDescription(s);
    case Screen::EnterNewData:
      return EnterNewDataDescription(s);
    case Screen::CheckNumbers:
      return CheckNumbersDescription(s);
    case Screen::WheelGenerator:
      return WheelGeneratorDescription(s);
    case Screen::DrawStatistics:
      return DrawStatisticsDescription(s);
    case Screen::FairnessTest:
      return FairnessTestDescription(s);
  }
  // Reached only by a value that matches no case. A screen's own function may return an empty text
  // as well, as the regression one does for an untestable number.
  return "";
}

}  // namespace quintalis
