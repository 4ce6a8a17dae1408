/*
 * Turns a draw's index into its day by counting weeks from the start of the period it falls in,
 * and gives the same day as ISO text. ScheduledDayOfDraw holds the rule and the other two
 * functions build on it; IsoDateSequence also remembers the last date so that it can often change
 * just the day digits.
 */
#include "history/schedule.h"

#include <stdexcept>

namespace quintalis {

namespace {

enum Weekday { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };

constexpr int kFirstOfPeriod2 = 125;  // Wednesday August 31, 1994
constexpr int kFirstOfPeriod3 = 241;  // Monday October 9, 1995
constexpr int kFirstOfPeriod4 = 416;  // Thursday November 21, 1996

}  // namespace

DayNumber ScheduledDayOfDraw(int s) {
  if (s < 0) throw std::out_of_range("ScheduledDayOfDraw: negative draw index");
  static const DayNumber kPeriod1 = DayNumberOf({1992, 4, 11});  // Saturdays
  static const DayNumber kPeriod2 = DayNumberOf({1994, 8, 31});  // Wednesdays and Saturdays
  static const DayNumber kPeriod3 = DayNumberOf({1995, 10, 9});  // Mondays from here on
  if (s < kFirstOfPeriod2) return kPeriod1 + 7LL * s;
  if (s < kFirstOfPeriod3) {
    // Two draws a week: draw 128 is 3 past the start, so t = 1 and the odd remainder adds 3 days,
    // giving Saturday September 10, 1994.
    const int t = (s - kFirstOfPeriod2) / 2;
    const bool saturday = (s - kFirstOfPeriod2) % 2 == 1;
    return kPeriod2 + 7LL * t + (saturday ? 3 : 0);
  }
  // Periods 3 and 4 count their weeks from the same Monday; only the middle day moves,
  // from Wednesday to Thursday.
  const int t = (s - kFirstOfPeriod3) / 3;
  // Draw 416 is 175 past the start: t = 58 and r = 1, so the change to Thursday begins on a middle
  // draw.
  const int r = (s - kFirstOfPeriod3) % 3;
  const DayNumber monday = kPeriod3 + 7LL * t;
  if (r == 0) return monday;
  if (r == 2) return monday + (kSaturday - kMonday);
  return monday + (s < kFirstOfPeriod4 ? kWednesday - kMonday : kThursday - kMonday);
}

DrawDate ScheduledDateOfDraw(int s) {
  return DrawDateOf(ScheduledDayOfDraw(s));
}

std::string_view IsoDateSequence::Of(int s) {
  if (s < 0) throw std::out_of_range("IsoDateSequence: negative draw index");
  const DayNumber dayNumber = ScheduledDayOfDraw(s);
  const DayNumber step = dayNumber - dayNumber_;
  // A step back, a step past the month's end or a first call takes the full conversion.
  if (monthLength_ > 0 && step >= 0 && day_ + step <= monthLength_) {
    day_ += static_cast<int>(step);
    text_[length_ - 2] = static_cast<char>('0' + day_ / 10);
    text_[length_ - 1] = static_cast<char>('0' + day_ % 10);
  } else {
    const CalendarDate date = CalendarDateOf(dayNumber);
    length_ = FormatIsoDate(date, text_);
    day_ = date.day;
    monthLength_ = DaysInMonth(date.year, date.month);
  }
  dayNumber_ = dayNumber;
  return {text_, static_cast<std::size_t>(length_)};
}

}  // namespace quintalis
