/*
 * Converts between dates, day numbers and weekdays by way of std::chrono. The conversions first
 * take off whole 400-year cycles with FloorDivide, let chrono work on the small remainder, and add
 * the cycles back where the result depends on them. Years are limited to 1..9999 by IsCalendarDate
 * and IsCalendarDay alone, so a caller that needs that range has to ask them. The only state is
 * constant tables and two bounds computed once.
 */
#include "history/calendar.h"

#include <array>
#include <chrono>
#include <stdexcept>

namespace quintalis {

namespace {

namespace chr = std::chrono;

constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
// The empty entry 0 lets a month number 1..12 index the table directly.
constexpr std::array<std::string_view, 13> kMonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

// std::chrono counts years only to 32767, but the schedule dates draws far beyond: every 400
// years repeat the same calendar (and weekdays: 146097 days are whole weeks), so whole cycles
// are set aside before chrono converts and added back after.
constexpr long long kYearsPerCycle = 400;
constexpr long long kDaysPerCycle = 146097;

// Rounds down, where plain division rounds toward zero: day -1 belongs to cycle -1 with remainder
// 146096. With a positive divisor the remainder is thus never negative.
long long FloorDivide(long long a, long long b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

}  // namespace

bool IsCalendarDate(const CalendarDate& date) {
  // The ranges are tested first so that the casts to unsigned see no negative value; ok() then
  // refuses days such as February 30.
  if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > 31)
    return false;
  return chr::year_month_day{chr::year{date.year}, chr::month{static_cast<unsigned>(date.month)},
                             chr::day{static_cast<unsigned>(date.day)}}
      .ok();
}

// For 2000-01-01 the cycle is 5 and the year in it 0: day -719528 plus 5 * 146097 gives 10957.
DayNumber DayNumberOf(const CalendarDate& date) {
  const long long cycles = FloorDivide(date.year, kYearsPerCycle);
  const chr::year_month_day inCycle{
      chr::year{static_cast<int>(date.year - cycles * kYearsPerCycle)},
      chr::month{static_cast<unsigned>(date.month)}, chr::day{static_cast<unsigned>(date.day)}};
  return chr::sys_days{inCycle}.time_since_epoch().count() + cycles * kDaysPerCycle;
}

bool IsCalendarDay(DayNumber day) {
  static const DayNumber kFirst = DayNumberOf({1, 1, 1}), kLast = DayNumberOf({9999, 12, 31});
  return day >= kFirst && day <= kLast;
}

// Day -1 becomes day 146096 of cycle -1, which chrono reads as 2369-12-31; less 400 years that is
// 1969-12-31.
CalendarDate CalendarDateOf(DayNumber day) {
  const long long cycles = FloorDivide(day, kDaysPerCycle);
  const chr::year_month_day date{chr::sys_days{chr::days{day - cycles * kDaysPerCycle}}};
  return {static_cast<int>(static_cast<int>(date.year()) + cycles * kYearsPerCycle),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

int WeekdayOf(DayNumber day) {
  const long long inCycle = day - FloorDivide(day, kDaysPerCycle) * kDaysPerCycle;
  return static_cast<int>(chr::weekday{chr::sys_days{chr::days{inCycle}}}.c_encoding());
}

// at() throws std::out_of_range outside the table, for a negative index too, since it converts to
// a huge unsigned value.
std::string_view DayName(int index) {
  return kDayNames.at(index);
}

std::string_view MonthName(int month) {
  return kMonthNames.at(month);
}

bool IsLeapYear(int year) {
  return chr::year{static_cast<int>(year - FloorDivide(year, kYearsPerCycle) * kYearsPerCycle)}
      .is_leap();
}

int MonthLength(int month, bool leapFebruary) {
  // Any year of the right kind gives the length: 2000 is a leap year, 2001 is not.
  return DaysInMonth(leapFebruary ? 2000 : 2001, month);
}

int DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("DaysInMonth: month outside 1..12");
  const int inCycle = static_cast<int>(year - FloorDivide(year, kYearsPerCycle) * kYearsPerCycle);
  const chr::year_month_day_last last{chr::year{inCycle} /
                                      chr::month{static_cast<unsigned>(month)} / chr::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

}  // namespace quintalis
