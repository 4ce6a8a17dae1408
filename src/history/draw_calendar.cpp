#include "history/draw_calendar.h"

#include <chrono>

#include "history/schedule.h"

namespace quintalis {

namespace {

std::chrono::year_month_day ToChrono(const CalendarDate& date) {
  return std::chrono::year_month_day{std::chrono::year{date.year},
                                     std::chrono::month{static_cast<unsigned>(date.month)},
                                     std::chrono::day{static_cast<unsigned>(date.day)}};
}

int DaysSinceEpoch(const CalendarDate& date) {
  return std::chrono::sys_days{ToChrono(date)}.time_since_epoch().count();
}

}  // namespace

bool IsCalendarDate(const CalendarDate& date) {
  return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= 31 && ToChrono(date).ok();
}

std::string LongDateText(const CalendarDate& date) {
  const std::chrono::weekday weekday{std::chrono::sys_days{ToChrono(date)}};
  return std::string(DayName(static_cast<int>(weekday.c_encoding()))) + " " +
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
  const int days = DaysSinceEpoch(date) - DaysSinceEpoch(CalendarDateOfDraw(0));
  if (days <= 0) return 0;
  int low = days / 7 > 1 ? days / 7 - 1 : 0;  // DateOfDraw(low) is before the date
  int high = days;                            // DateOfDraw(high) is on or after it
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
