// The built-in draw schedule read backwards: which draw, if any, falls on a date. The
// schedule itself lives in schedule.h; this file only searches it, so that the two can never
// disagree.
#pragma once

#include <optional>

#include "history/calendar.h"
#include "history/date_text.h"

namespace quintalis {

// The date of archive index s >= 0 by the draw schedule.
CalendarDate CalendarDateOfDraw(int s);
// The index of the draw on `date`, or none when no draw falls on it.
std::optional<int> DrawIndexOn(const CalendarDate& date);
// The first draw on or after `date` (0 for any date up to the first draw).
int FirstDrawOnOrAfter(const CalendarDate& date);

}  // namespace quintalis
