#include "screens/screen_factory.h"

#include <stdexcept>

#include "screens/conjunction_analyzer.h"
#include "screens/date_selection.h"
#include "screens/enter_new_data.h"
#include "screens/frequency_analyzer.h"
#include "screens/frequency_chart.h"
#include "screens/overdue_chart.h"
#include "screens/patterns.h"
#include "screens/random_generator.h"
#include "screens/regression_analyzer.h"
#include "screens/skipping_habit.h"
#include "screens/trend_graph.h"

namespace quintalis {

namespace {
template <typename Window>
std::unique_ptr<AnalyzerWindow> Make(Desktop& desktop, AnalyzerWindow& parent,
                                     const char* caption) {
  return std::make_unique<Window>(desktop, parent, caption);
}
}  // namespace

std::unique_ptr<AnalyzerWindow> CreateScreenWindow(int code, Desktop& d, AnalyzerWindow& p) {
  switch (code) {
    case 1:
      return Make<FrequencyAnalyzerWindow>(d, p, "Frequency Analyzer");
    case 2:
      return Make<RegressionAnalyzerWindow>(d, p, "Regression Analyzer");
    case 3:
      return Make<ConjunctionAnalyzerWindow>(d, p, "Conjunction Analyzer");
    case 4:
      return Make<OverdueChartWindow>(d, p, "'OVERDUE' Chart");
    case 5:
      return Make<FrequencyChartDateWindow>(d, p, "Frequency Chart - Select Date");
    case 6:
      return Make<PatternsWindow>(d, p, "Patterns");
    case 7:
      return Make<EntryDateWindow>(d, p, "Enter New or Change Old Data - Select Date");
    case 8:
      return Make<TrendGraphDateWindow>(d, p, "Archives - Trend Graph Select Date");
    case 9:
      return Make<SkippingHabitWindow>(d, p, "Skipping Habit Table");
    case 10:
      return Make<RandomGeneratorWindow>(d, p, "Random Numbers Generator");
    case 11:
      return Make<FrequencyChartWindow>(d, p, "Frequency Chart");
    case 12:
      return Make<TrendGraphWindow>(d, p, "Trend Graph");
    case 13:
      return Make<EnterNewDataWindow>(d, p, "Enter New Data");
  }
  throw std::out_of_range("no screen with code " + std::to_string(code));
}

}  // namespace quintalis
