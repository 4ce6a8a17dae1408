/*
 * Counts the draws of a window by value and sets the expected number beside each count.
 * ComputeMeasureFigures does this for one measure and window; the table repeats it for every pair,
 * so screen and export share one calculation.
 */
#include "screens/draw_statistics_figures.h"

#include <algorithm>

#include "draw/number_text.h"
#include "shell/app_state.h"
#include "stats/stat_windows.h"

namespace quintalis {

int StatWindowOfChoice(int windowChoice) {
  // Any choice outside the recent windows, 0 included, falls back to the whole history.
  return windowChoice >= 1 && windowChoice < kAllDrawsChoice ? windowChoice : stats::kWholeHistory;
}

std::string StatWindowTitle(int window, int draws) {
  if (window == stats::kWholeHistory) return "All " + std::to_string(draws) + " Draws";
  return "Past " + std::to_string(std::min(draws, stats::kStatWindowReach[window])) + " Draws";
}

MeasureFigures ComputeMeasureFigures(const DrawHistory& history, stats::Measure measure,
                                     int window) {
  const stats::WindowDraws run = stats::DrawsOfWindow(history.DrawArchive(), window);
  const stats::ObservedCounts counted = stats::CountCells(measure, run.draws, run.before);
  MeasureFigures f;
  f.measure = measure;
  f.window = window;
  f.windowDraws = static_cast<int>(run.draws.size());
  // The counted draws, not windowDraws, are the base for the expected figures below, so observed
  // and expected cover the same draws.
  f.draws = counted.draws;
  f.observed = counted.counts;
  f.chance = stats::CellProbabilities(measure);
  // Labels, chance and expected get one entry per cell here; users index observed by the same
  // cell, so its length must match.
  for (size_t cell = 0; cell < f.chance.size(); ++cell) {
    f.labels.push_back(stats::CellLabel(measure, static_cast<int>(cell)));
    f.expected.push_back(f.chance[cell] * f.draws);
  }
  return f;
}

FigureTable DrawStatisticsTable(const DrawHistory& history) {
  FigureTable table{{"measure", "value", "window", "draws", "observed", "expected"}, {}};
  for (stats::Measure measure : stats::kAllMeasures)
    for (int window = 0; window < stats::kStatWindows; ++window) {
      const MeasureFigures f = ComputeMeasureFigures(history, measure, window);
      for (size_t cell = 0; cell < f.labels.size(); ++cell)
        table.rows.push_back({stats::MeasureName(measure), f.labels[cell],
                              stats::kStatWindowNames[window], std::to_string(f.draws),
                              std::to_string(f.observed[cell]), FixedText(f.chance[cell], 4, 0)});
    }
  return table;
}

}  // namespace quintalis
