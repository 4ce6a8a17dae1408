// Test support: gtest prints a Screen by its name and code ("Patterns (6)") in failure
// messages; without this it would print the enum's raw bytes. Include it in every test file
// that compares Screen values, so all of them print it the same way.
#pragma once

#include <ostream>

#include "resources/command_ids.h"

namespace quintalis {

inline const char* ScreenName(Screen screen) {
  switch (screen) {
    case Screen::MainMenu:
      return "MainMenu";
    case Screen::FrequencyAnalyzer:
      return "FrequencyAnalyzer";
    case Screen::RegressionAnalyzer:
      return "RegressionAnalyzer";
    case Screen::ConjunctionAnalyzer:
      return "ConjunctionAnalyzer";
    case Screen::OverdueChart:
      return "OverdueChart";
    case Screen::FrequencyChartDate:
      return "FrequencyChartDate";
    case Screen::Patterns:
      return "Patterns";
    case Screen::EntryDate:
      return "EntryDate";
    case Screen::TrendGraphDate:
      return "TrendGraphDate";
    case Screen::SkippingHabit:
      return "SkippingHabit";
    case Screen::RandomGenerator:
      return "RandomGenerator";
    case Screen::FrequencyChart:
      return "FrequencyChart";
    case Screen::TrendGraph:
      return "TrendGraph";
    case Screen::EnterNewData:
      return "EnterNewData";
    case Screen::CheckNumbers:
      return "CheckNumbers";
    case Screen::WheelGenerator:
      return "WheelGenerator";
    case Screen::DrawStatistics:
      return "DrawStatistics";
    case Screen::FairnessTest:
      return "FairnessTest";
  }
  return "unknown screen";
}

// Found by argument-dependent lookup, so it must sit in Screen's own namespace.
inline void PrintTo(Screen screen, std::ostream* out) {
  *out << ScreenName(screen) << " (" << CodeOf(screen) << ")";
}

}  // namespace quintalis
