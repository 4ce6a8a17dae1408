/*
 * Maps a screen code to its window class and caption and hands the new window to the caller, who
 * owns it. CreateScreenWindow chooses the pair, and Make does the construction in one place for
 * the different classes. A new screen needs its include and a case here, and its description is
 * chosen separately in DescribeScreen.
 */
#include "screens/screen_factory.h"

#include <stdexcept>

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

namespace {
// Window must derive from AnalyzerWindow and take a desktop, a parent and a caption, or the
// instantiation does not compile. The result is owned through the base type, so deleting it
// correctly depends on a virtual destructor there.
template <typename Window>
std::unique_ptr<AnalyzerWindow> Make(Desktop& desktop, AnalyzerWindow& parent,
                                     const char* caption) {
  return std::make_unique<Window>(desktop, parent, caption);
}
}  // namespace

// Creating a window can change shared state: the constructors of RegressionAnalyzerWindow and
// SkippingHabitWindow set WindowChoice to 1. Do not call this merely to find out whether a code
// has a window.
std::unique_ptr<AnalyzerWindow> CreateScreenWindow(Screen code, Desktop& d, AnalyzerWindow& p) {
  switch (code) {
    case Screen::FrequencyAnalyzer:
      return Make<FrequencyAnalyzerWindow>(d, p, "Frequency Analyzer");
    case Screen::RegressionAnalyzer:
      return Make<RegressionAnalyzerWindow>(d, p, "Regression Analyzer");
    case Screen::ConjunctionAnalyzer:
      return Make<ConjunctionAnalyzerWindow>(d, p, "Conjunction Analyzer");
    case Screen::OverdueChart:
      return Make<OverdueChartWindow>(d, p, "'OVERDUE' Chart");
    case Screen::FrequencyChartDate:
      return Make<FrequencyChartDateWindow>(d, p, "Frequency Chart - Select Date");
    case Screen::Patterns:
      return Make<PatternsWindow>(d, p, "Patterns");
    case Screen::EntryDate:
      return Make<EntryDateWindow>(d, p, "Enter New or Change Old Data - Select Date");
    case Screen::TrendGraphDate:
      return Make<TrendGraphDateWindow>(d, p, "Archives - Trend Graph Select Date");
    case Screen::SkippingHabit:
      return Make<SkippingHabitWindow>(d, p, "Skipping Habit Table");
    case Screen::RandomGenerator:
      return Make<RandomGeneratorWindow>(d, p, "Random Numbers Generator");
    case Screen::FrequencyChart:
      return Make<FrequencyChartWindow>(d, p, "Frequency Chart");
    case Screen::TrendGraph:
      return Make<TrendGraphWindow>(d, p, "Trend Graph");
    case Screen::EnterNewData:
      return Make<EnterNewDataWindow>(d, p, "Enter New Data");
    case Screen::CheckNumbers:
      return Make<CheckNumbersWindow>(d, p, "Check Numbers");
    case Screen::WheelGenerator:
      return Make<WheelGeneratorWindow>(d, p, "Wheel Generator");
    case Screen::DrawStatistics:
      return Make<DrawStatisticsWindow>(d, p, "Draw Statistics");
    case Screen::FairnessTest:
      return Make<FairnessTestWindow>(d, p, "Fairness Test");
    case Screen::MainMenu:
      break;  // the main window is built once, by the shell
  }
  // The main menu arrives here by its break, and so does a value without a case; the caller gets
  // an exception, never a null pointer.
  throw std::out_of_range("no screen with code " + std::to_string(CodeOf(code)));
}

}  // namespace quintalis
