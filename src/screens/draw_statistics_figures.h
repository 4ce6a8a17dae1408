// The figures of Draw Statistics: for a measure and a window of draws, the draws observed
// at each value beside the draws chance gives (its exact chance times the window's draws),
// and every measure at every window as one table (--stats, File > Export Figures).
// Pure: reads the history, draws nothing, keeps nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/draw_history.h"
#include "shell/figure_table.h"
#include "stats/draw_measures.h"

namespace quintalis {

// The statistics window (0 = all draws, 1..5 = the latest 208..13) of a WindowChoice
// (1..5 recent, 6 all draws).
int StatWindowOfChoice(int windowChoice);
// "All 455 Draws", "Past 208 Draws": a window's title over its draws (a history shorter than
// the window's reach names the draws it has: "Past 30 Draws").
std::string StatWindowTitle(int window, int draws);

struct MeasureFigures {
  stats::Measure measure = stats::Measure::Odd;
  int window = 0;
  int windowDraws = 0;  // the draws of the window
  int draws = 0;        // those counted: for repeats the draws that have one before them
  std::vector<std::string> labels;
  std::vector<std::int64_t> observed;
  std::vector<double> chance;    // exact, summing to 1
  std::vector<double> expected;  // chance times draws
};

// `measure` over window `window` (0..5) of the history.
MeasureFigures ComputeMeasureFigures(const DrawHistory& history, stats::Measure measure,
                                     int window);

// measure,value,window,draws,observed,expected: a row per value of every measure at every
// window, expected as the chance with four decimals.
FigureTable DrawStatisticsTable(const DrawHistory& history);

}  // namespace quintalis
