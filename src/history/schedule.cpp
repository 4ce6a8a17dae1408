#include "history/schedule.h"

#include <array>
#include <charconv>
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

// The schedule gives a day count in a base month (day 32 of April is May 2, and so on).
struct ScheduledDay {
  Weekday weekday;
  long long dayCount;
  int month;
  int year;
};

constexpr int kFirstOfPeriod2 = 125;  // Wednesday August 31, 1994
constexpr int kFirstOfPeriod3 = 241;  // Monday October 9, 1995
constexpr int kFirstOfPeriod4 = 416;  // Thursday November 21, 1996

ScheduledDay ScheduleOf(int s) {
  if (s < kFirstOfPeriod2) return {kSaturday, 7LL * s + 11, 4, 1992};
  if (s < kFirstOfPeriod3) {
    const int t = (s - kFirstOfPeriod2) / 2;
    const bool saturday = (s - kFirstOfPeriod2) % 2 == 1;
    return {saturday ? kSaturday : kWednesday, 7LL * t + 31 + (saturday ? 3 : 0), 8, 1994};
  }
  // Periods 3 and 4 count their weeks from the same Monday; only the middle day moves.
  const int t = (s - kFirstOfPeriod3) / 3;
  const int r = (s - kFirstOfPeriod3) % 3;
  const long long base = 7LL * t + 9;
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

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

namespace {

// Days since 1970-01-01 of a civil date, and back: the Gregorian calendar counted in whole
// 400-year eras of 146097 days, so both take the same few steps for any date.
long long DaysFromCivil(long long y, int m, int d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  const long long dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
  long long year;
  int month, day;
};

CivilDate CivilFromDays(long long days) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 = March
  const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

// The day count of the schedule is a day of its base month; counting it from the first of
// that month in the Gregorian calendar gives the date at once, without walking the months.
long long DayNumberOfDraw(const ScheduledDay& sd) {
  return DaysFromCivil(sd.year, sd.month, 1) + sd.dayCount - 1;
}

}  // namespace

long long DayNumberOfDate(long long year, int month, int day) {
  return DaysFromCivil(year, month, day);
}

DrawDate DateOfDraw(int s) {
  if (s < 0) throw std::out_of_range("DateOfDraw: negative draw index");
  const ScheduledDay sd = ScheduleOf(s);
  const CivilDate date = CivilFromDays(DayNumberOfDraw(sd));
  return {kDayNames[sd.weekday], date.day, date.month, static_cast<int>(date.year)};
}

std::string_view IsoDateSequence::Of(int s) {
  if (s < 0) throw std::out_of_range("IsoDateSequence: negative draw index");
  const long long dayNumber = DayNumberOfDraw(ScheduleOf(s));
  const long long step = dayNumber - dayNumber_;
  if (monthLength_ > 0 && step >= 0 && day_ + step <= monthLength_) {
    day_ += static_cast<int>(step);
    text_[length_ - 2] = static_cast<char>('0' + day_ / 10);
    text_[length_ - 1] = static_cast<char>('0' + day_ % 10);
  } else {
    const CivilDate date = CivilFromDays(dayNumber);
    const DrawDate drawDate{{}, date.day, date.month, static_cast<int>(date.year)};
    length_ = FormatIsoDate(drawDate, text_);
    day_ = date.day;
    monthLength_ = MonthLength(date.month, IsLeapYear(drawDate.year));
  }
  dayNumber_ = dayNumber;
  return {text_, static_cast<std::size_t>(length_)};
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

int FormatIsoDate(const DrawDate& date, char* out) {
  char* p = out;
  if (date.year >= 0 && date.year < 1000) *p++ = '0';
  if (date.year >= 0 && date.year < 100) *p++ = '0';
  if (date.year >= 0 && date.year < 10) *p++ = '0';
  p = std::to_chars(p, out + kIsoDateMaxLength, date.year).ptr;
  for (const int part : {date.month, date.day}) {
    *p++ = '-';
    *p++ = static_cast<char>('0' + part / 10 % 10);
    *p++ = static_cast<char>('0' + part % 10);
  }
  return static_cast<int>(p - out);
}

std::string IsoDateText(const DrawDate& date) {
  char buffer[kIsoDateMaxLength];
  return std::string(buffer, FormatIsoDate(date, buffer));
}

}  // namespace quintalis
