// The wording that several screens' descriptions for screen readers share: dates as they
// read, lists of counts and numbers, decimals. Texts only; each screen says what it shows
// beside its own paint.
#pragma once

#include <string>

#include "history/draw.h"
#include "history/draw_history.h"
#include "history/random_set.h"
#include "screens/count_chart.h"

namespace quintalis {

// WindowChoice 1..5, one of the windows of the recent draws.
bool IsRecentWindowChoice(int choice);
// 1..35.
bool IsTestableNumber(int n);
// "Monday February 7, 1997" as it reads: the blanks that align the day taken off.
std::string SpokenDate(const DrawHistory& history, int archiveIndex);
// The value with `decimals` decimals.
std::string DecimalText(double value, int decimals);
// "1: 28, 2: 23, ..., 35: 31", leaving out `leftOut`.
std::string CountListText(const NumberCounts& counts, int leftOut = 0);
// "Most 31, least 12.", leaving out `leftOut`.
std::string ExtremesText(const NumberCounts& counts, int leftOut = 0);
// "4, 9, 17" without the empty places (0); "none" for none.
std::string NumberListText(const NumberSet& numbers);

}  // namespace quintalis
