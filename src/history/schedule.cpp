#include "history/schedule.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace quintalis {

namespace {

constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 13> kMonthNames = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};
constexpr std::array<int, 13> kMonthLengths = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

enum Weekday { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };

// A day count in a base month, before folding and the month walk.
struct ScheduledDay {
  Weekday weekday;
  int dayCount;
  int month;
  int year;
};

constexpr int kFirstOfPeriod2 = 125;  // Wednesday August 31, 1994
constexpr int kFirstOfPeriod3 = 241;  // Monday October 9, 1995
constexpr int kFirstOfPeriod4 = 416;  // Thursday November 21, 1996

ScheduledDay ScheduleOf(int s) {
  if (s < kFirstOfPeriod2) return {kSaturday, 7 * s + 11, 4, 1992};
  if (s < kFirstOfPeriod3) {
    const int t = (s - kFirstOfPeriod2) / 2;
    const bool saturday = (s - kFirstOfPeriod2) % 2 == 1;
    return {saturday ? kSaturday : kWednesday, 7 * t + 31 + (saturday ? 3 : 0), 8, 1994};
  }
  // Periods 3 and 4 count their weeks from the same Monday; only the middle day moves.
  const int t = (s - kFirstOfPeriod3) / 3;
  const int r = (s - kFirstOfPeriod3) % 3;
  const int base = 7 * t + 9;
  if (r == 0) return {kMonday, base, 10, 1995};
  if (r == 2) return {kSaturday, base + 5, 10, 1995};
  if (s < kFirstOfPeriod4) return {kWednesday, base + 2, 10, 1995};
  return {kThursday, base + 3, 10, 1995};
}

}  // namespace

std::string_view DayName(int index) {
  return kDayNames.at(index);
}
std::string_view MonthName(int month) {
  return kMonthNames.at(month);
}

int MonthLength(int month, bool leapFebruary) {
  if (month == 2 && leapFebruary) return 29;
  return kMonthLengths.at(month);
}

DrawDate DateOfDraw(int s) {
  if (s < 0) throw std::out_of_range("DateOfDraw: negative draw index");
  ScheduledDay sd = ScheduleOf(s);
  int d = sd.dayCount, m = sd.month, y = sd.year;
  // Whole cycles of eight and four years (every fourth year a leap year before 2100).
  while (d > 2922) {
    d -= 2922;
    y += 8;
  }
  while (d > 1461) {
    d -= 1461;
    y += 4;
  }
  for (;;) {
    const int length = MonthLength(m, y % 4 == 0);
    if (d <= length) break;
    d -= length;
    m += 1;
    if (m > 12) {
      m = 1;
      y += 1;
    }
  }
  return {kDayNames[sd.weekday], d, m, y};
}

std::string DayText(int day) {
  return (day < 10 ? " " : "") + std::to_string(day);
}

std::string SelectedDateText(const DrawDate& date) {
  return std::string(date.weekday) + " " + std::string(MonthName(date.month)) + " " +
         DayText(date.day) + ", " + std::to_string(date.year);
}

std::string SelectedDateCountText(const std::string& dateText, int selectedDraw) {
  std::string text = dateText;
  if (text.size() < 29) text.resize(29, ' ');
  return text + " (" + std::to_string(selectedDraw + 1) +
         (selectedDraw == 0 ? " Draw)" : " Draws)");
}

std::string EndDateText(const DrawDate& date) {
  return std::string(date.weekday) + "  " + std::string(MonthName(date.month)) + " " +
         DayText(date.day) + ", " + std::to_string(date.year);
}

std::string IsoDateText(const DrawDate& date) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
  return buffer;
}

}  // namespace quintalis
