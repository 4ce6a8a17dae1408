#include "history/draw_calendar.h"

#include <algorithm>
#include <limits>

#include "history/schedule.h"

namespace quintalis {

namespace {

long long DaysSinceEpoch(const CalendarDate& date) {
  return DayNumberOfDate(date.year, date.month, date.day);
}

}  // namespace

bool IsCalendarDate(const CalendarDate& date) {
  // Any year from 1 on: the store writes five-digit years once a history is long enough.
  return date.year >= 1 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= MonthLength(date.month, IsLeapYear(date.year));
}

std::string LongDateText(const CalendarDate& date) {
  // January 1, 1970 was a Thursday.
  const long long days = DaysSinceEpoch(date);
  const int weekday = static_cast<int>(((days + 4) % 7 + 7) % 7);
  return std::string(DayName(weekday)) + " " +
         std::string(MonthName(date.month)) + " " + std::to_string(date.day) + ", " +
         std::to_string(date.year);
}

CalendarDate CalendarDateOfDraw(int s) {
  const DrawDate date = DateOfDraw(s);
  return {date.year, date.month, date.day};
}

int FirstDrawOnOrAfter(const CalendarDate& date) {
  // Draws are at least one day and at most a week apart, which bounds the index of a date
  // by its distance from the first draw; a binary search over the schedule does the rest.
  const long long days = DaysSinceEpoch(date) - DaysSinceEpoch(CalendarDateOfDraw(0));
  if (days <= 0) return 0;
  // Past the last index an int holds, the first draw is at least that far.
  constexpr long long kLast = std::numeric_limits<int>::max() / 2;
  int low = static_cast<int>(std::min(days / 7 > 1 ? days / 7 - 1 : 0, kLast));
  int high = static_cast<int>(std::min(days, kLast));
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (CalendarDateOfDraw(middle) < date)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

std::optional<int> DrawIndexOn(const CalendarDate& date) {
  const int index = FirstDrawOnOrAfter(date);
  if (CalendarDateOfDraw(index) != date) return std::nullopt;
  return index;
}

}  // namespace quintalis
