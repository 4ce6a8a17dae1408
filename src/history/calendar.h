// The calendar every date of the program is reckoned in: the Gregorian calendar through
// std::chrono, days counted from 1970-01-01, weekdays and month lengths. It knows nothing
// of draws or of how a date is written (see date_text.h).
#pragma once

#include <cstdint>
#include <string_view>

namespace quintalis {

// Days since Thursday January 1, 1970 (negative before it).
using DayNumber = std::int64_t;

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

// True when the date exists in the Gregorian calendar (years 1..9999).
bool IsCalendarDate(const CalendarDate& date);
DayNumber DayNumberOf(const CalendarDate& date);
// True when the day lies in the years 1..9999, the dates a file may hold.
bool IsCalendarDay(DayNumber day);
CalendarDate CalendarDateOf(DayNumber day);
int WeekdayOf(DayNumber day);  // 0 Sunday .. 6 Saturday

std::string_view DayName(int index);    // 0 Sunday .. 6 Saturday
std::string_view MonthName(int month);  // 1..12
// The Gregorian rule: every fourth year, but of the century years only every fourth.
bool IsLeapYear(int year);
// Length of the month, February counted as 29 days when `leapFebruary` is set.
int MonthLength(int month, bool leapFebruary);
int DaysInMonth(int year, int month);

}  // namespace quintalis
