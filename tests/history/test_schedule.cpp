// The draw schedule: dates of draws across the four periods of draw days, the calendar
// tables, and the text forms of a date.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "history/schedule.h"

namespace quintalis {
namespace {

struct DateCase {
  int draw;
  const char* weekday;
  int day, month, year;
};

TEST(Schedule, DateOfDrawAcrossThePeriods) {
  const DateCase cases[] = {
      {0, "Saturday", 11, 4, 1992},    {1, "Saturday", 18, 4, 1992},
      {124, "Saturday", 27, 8, 1994},  {125, "Wednesday", 31, 8, 1994},
      {126, "Saturday", 3, 9, 1994},   {240, "Saturday", 7, 10, 1995},
      {241, "Monday", 9, 10, 1995},    {242, "Wednesday", 11, 10, 1995},
      {243, "Saturday", 14, 10, 1995}, {415, "Monday", 18, 11, 1996},
      {416, "Thursday", 21, 11, 1996}, {417, "Saturday", 23, 11, 1996},
      {454, "Monday", 17, 2, 1997},    {455, "Thursday", 20, 2, 1997},
      {459, "Saturday", 1, 3, 1997},   {1000, "Monday", 14, 8, 2000},
  };
  for (const DateCase& c : cases) {
    const DrawDate d = ScheduledDateOfDraw(c.draw);
    EXPECT_EQ(std::string(d.weekday), c.weekday) << "draw " << c.draw;
    EXPECT_EQ(d.day, c.day) << "draw " << c.draw;
    EXPECT_EQ(d.month, c.month) << "draw " << c.draw;
    EXPECT_EQ(d.year, c.year) << "draw " << c.draw;
  }
  EXPECT_THROW(ScheduledDateOfDraw(-1), std::out_of_range);
}

// Days since 1970-01-01 of a civil date, by std::chrono.
long DaysFromCivil(int y, int m, int d) {
  using namespace std::chrono;
  return sys_days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}}
      .time_since_epoch()
      .count();
}

// Far past 2100 (draw 20000 falls in 2125), where every fourth year is no longer a leap
// year: each date exists, its weekday is the schedule's and the dates keep advancing.
TEST(Schedule, WeekdaysAgreeWithTheCalendarAndDatesAdvance) {
  long previous = -1;
  for (int s = 0; s < 20000; ++s) {
    const DrawDate d = ScheduledDateOfDraw(s);
    ASSERT_GE(d.month, 1);
    ASSERT_LE(d.month, 12);
    ASSERT_GE(d.day, 1);
    ASSERT_LE(d.day, MonthLength(d.month, IsLeapYear(d.year))) << "draw " << s;
    const long days = DaysFromCivil(d.year, d.month, d.day);
    const int weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    EXPECT_EQ(d.weekday, DayName(weekday)) << "draw " << s;
    EXPECT_GT(days, previous) << "draw " << s;
    previous = days;
  }
}

TEST(Schedule, GregorianLeapYearsAndDatesPast2100) {
  EXPECT_TRUE(IsLeapYear(1996));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_FALSE(IsLeapYear(2200));
  EXPECT_TRUE(IsLeapYear(2400));
  EXPECT_FALSE(IsLeapYear(2101));
  // Draws on the Monday, Thursday and Saturday of every week: February 2100 ends on the
  // 28th (a Sunday), so the Monday after it is March 1.
  int s = 0;
  while (ScheduledDateOfDraw(s).year < 2100 || ScheduledDateOfDraw(s).month < 2) s += 100;
  while (ScheduledDateOfDraw(s).year > 2100 || ScheduledDateOfDraw(s).month > 2) --s;
  const DrawDate lastOfFebruary = ScheduledDateOfDraw(s);
  EXPECT_EQ(lastOfFebruary.year, 2100);
  EXPECT_EQ(lastOfFebruary.month, 2);
  EXPECT_EQ(SelectedDateText(lastOfFebruary), "Saturday February 27, 2100");
  EXPECT_EQ(SelectedDateText(ScheduledDateOfDraw(s + 1)), "Monday March  1, 2100");
  EXPECT_EQ(IsoDateText(ScheduledDateOfDraw(s + 1)), "2100-03-01");
  // Very late draws still get a date (no overflow), with a year of five digits if need be.
  const DrawDate late = ScheduledDateOfDraw(2'000'000'000);
  EXPECT_GT(late.year, 9999);
  EXPECT_EQ(IsoDateText(late).rfind(std::to_string(late.year) + "-", 0), 0u);
}

// The store's reader and writer take dates from the sequence; any step, forward or back,
// across month ends, leap days and 2100, gives the date DateOfDraw gives.
TEST(Schedule, IsoDateSequenceAgreesWithDateOfDrawInAnyOrder) {
  IsoDateSequence ascending;
  for (int s = 0; s < 120'000; ++s)
    ASSERT_EQ(ascending.Of(s), IsoDateText(ScheduledDateOfDraw(s))) << "draw " << s;
  IsoDateSequence jumping;
  for (const int s : {5000, 5000, 4999, 0, 454, 455, 459, 70'000, 1'000'000, 999'999, 3})
    EXPECT_EQ(jumping.Of(s), IsoDateText(ScheduledDateOfDraw(s))) << "draw " << s;
  EXPECT_THROW(jumping.Of(-1), std::out_of_range);
}

// The calendar reaches past std::chrono's last year (32767) by whole 400-year cycles, and
// back before 1970: every day of a long stretch turns into its date and back, one day
// after the other, on the weekday after the one before.
TEST(Calendar, DaysAndDatesAgreeFarOutAndBeforeTheEpoch) {
  for (const DayNumber start : {DayNumber{-800'000}, DayNumber{9'000'000}}) {
    CalendarDate previous = CalendarDateOf(start - 1);
    for (DayNumber day = start; day < start + 300'000; ++day) {
      const CalendarDate date = CalendarDateOf(day);
      ASSERT_EQ(DayNumberOf(date), day);
      ASSERT_GT(date, previous) << day;
      ASSERT_LE(date.day, DaysInMonth(date.year, date.month)) << day;
      ASSERT_EQ(WeekdayOf(day), (WeekdayOf(day - 1) + 1) % 7) << day;
      previous = date;
    }
  }
  EXPECT_EQ(IsoDateText(CalendarDateOf(0)), "1970-01-01");
  EXPECT_EQ(WeekdayOf(0), 4);  // a Thursday
  EXPECT_EQ(DaysInMonth(2400, 2), 29);
  EXPECT_EQ(DaysInMonth(2100, 2), 28);
  EXPECT_EQ(LongDateText({2400, 3, 1}), "Wednesday March 1, 2400");
  EXPECT_THROW(DaysInMonth(2000, 13), std::out_of_range);
}

TEST(Schedule, CalendarTables) {
  EXPECT_EQ(DayName(0), "Sunday");
  EXPECT_EQ(DayName(6), "Saturday");
  EXPECT_EQ(MonthName(1), "January");
  EXPECT_EQ(MonthName(9), "September");
  EXPECT_EQ(MonthName(12), "December");
  EXPECT_EQ(MonthLength(2, false), 28);
  EXPECT_EQ(MonthLength(2, true), 29);
  EXPECT_EQ(MonthLength(4, true), 30);
  EXPECT_EQ(MonthLength(12, false), 31);
  EXPECT_THROW(DayName(7), std::out_of_range);
  EXPECT_THROW(MonthName(13), std::out_of_range);
}

TEST(Schedule, DateTexts) {
  EXPECT_EQ(DayText(9), " 9");
  EXPECT_EQ(DayText(17), "17");
  EXPECT_EQ(SelectedDateText(ScheduledDateOfDraw(454)), "Monday February 17, 1997");
  EXPECT_EQ(SelectedDateText(ScheduledDateOfDraw(241)), "Monday October  9, 1995");
  EXPECT_EQ(SelectedDateCountText(SelectedDateText(ScheduledDateOfDraw(0)), 0),
            "Saturday April 11, 1992" + std::string(6, ' ') + " (1 Draw)");
  EXPECT_EQ(SelectedDateCountText(SelectedDateText(ScheduledDateOfDraw(454)), 454),
            "Monday February 17, 1997" + std::string(5, ' ') + " (455 Draws)");
  EXPECT_EQ(SelectedDateCountText(SelectedDateText(ScheduledDateOfDraw(1)), 1),
            "Saturday April 18, 1992" + std::string(6, ' ') + " (2 Draws)");
  // The longest date text, 28 characters, still gets one blank of padding.
  EXPECT_EQ(SelectedDateCountText("Wednesday September 27, 1995", 200),
            "Wednesday September 27, 1995  (201 Draws)");
  EXPECT_EQ(EndDateText(ScheduledDateOfDraw(454)), "Monday  February 17, 1997");
  EXPECT_EQ(EndDateText(ScheduledDateOfDraw(241)), "Monday  October  9, 1995");
  EXPECT_EQ(IsoDateText(ScheduledDateOfDraw(459)), "1997-03-01");
}

}  // namespace
}  // namespace quintalis
