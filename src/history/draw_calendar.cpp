#include "history/draw_calendar.h"

#include "history/schedule.h"

namespace quintalis {

CalendarDate CalendarDateOfDraw(int s) {
  return CalendarDateOf(ScheduledDayOfDraw(s));
}

int FirstDrawOnOrAfter(const CalendarDate& date) {
  // Draws are at least one day and at most a week apart, which bounds the index of a date
  // by its distance from the first draw; a binary search over the schedule does the rest.
  const DayNumber day = DayNumberOf(date);
  const DayNumber days = day - ScheduledDayOfDraw(0);
  if (days <= 0) return 0;
  int low = days / 7 > 1 ? static_cast<int>(days / 7 - 1) : 0;  // draw `low` is before the date
  int high = static_cast<int>(days);                            // draw `high` is on or after it
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (ScheduledDayOfDraw(middle) < day)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

std::optional<int> DrawIndexOn(const CalendarDate& date) {
  const int index = FirstDrawOnOrAfter(date);
  if (ScheduledDayOfDraw(index) != DayNumberOf(date)) return std::nullopt;
  return index;
}

}  // namespace quintalis
