// Calendar dates and the draw schedule read backwards: which draw, if any, falls on a date.
// The schedule itself lives in schedule.h (DateOfDraw); this file only searches it, so that
// the two can never disagree. Dates are Gregorian, for any year from 1 on.
#pragma once

#include <optional>
#include <string>

namespace quintalis {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

// True when the date exists in the Gregorian calendar (any year from 1 on).
bool IsCalendarDate(const CalendarDate& date);
// "Tuesday February 18, 1997", for messages about dates that are no draw date.
std::string LongDateText(const CalendarDate& date);

// The date of archive index s >= 0 by the draw schedule.
CalendarDate CalendarDateOfDraw(int s);
// The index of the draw on `date`, or none when no draw falls on it.
std::optional<int> DrawIndexOn(const CalendarDate& date);
// The first draw on or after `date` (0 for any date up to the first draw).
int FirstDrawOnOrAfter(const CalendarDate& date);

}  // namespace quintalis
