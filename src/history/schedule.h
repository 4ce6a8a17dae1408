// The game's calendar of draw days: the archive index of a draw gives its date by the
// schedule of draw days (which changed three times), and the date's text forms.
// Draws carry no dates of their own; everything here is computed from the index.
#pragma once

#include <string>
#include <string_view>

namespace quintalis {

struct DrawDate {
  std::string_view weekday;  // one of DayName
  int day = 0;
  int month = 0;  // 1..12
  int year = 0;
};

std::string_view DayName(int index);    // 0 Sunday .. 6 Saturday
std::string_view MonthName(int month);  // 1..12
// The Gregorian rule: every fourth year, but of the century years only every fourth.
bool IsLeapYear(int year);
// Length of the month, February counted as 29 days when `leapFebruary` is set.
int MonthLength(int month, bool leapFebruary);

// Days since Thursday January 1, 1970 of a Gregorian date, for any year (the calendar of
// std::chrono ends at year 32767, which a long history passes).
long long DayNumberOfDate(long long year, int month, int day);

// The date of archive index s >= 0 by the draw schedule, in the Gregorian calendar; it takes
// the same few steps for any index.
DrawDate DateOfDraw(int s);

// " 9" or "17": always two characters.
std::string DayText(int day);
// "Monday February 17, 1997" (two blanks before a one-digit day).
std::string SelectedDateText(const DrawDate& date);
// The date text padded to 29 characters, then " (455 Draws)" or " (1 Draw)".
std::string SelectedDateCountText(const std::string& dateText, int selectedDraw);
// "Monday  February 17, 1997": two blanks after the weekday (the Trend Graph's end date).
std::string EndDateText(const DrawDate& date);
// YYYY-MM-DD, for the history files (more digits for a year past 9999).
std::string IsoDateText(const DrawDate& date);
// The same written at `out`, which has room for kIsoDateMaxLength characters; returns the
// length. For the store's reader and writer, which handle a million dates at a time.
inline constexpr int kIsoDateMaxLength = 24;
int FormatIsoDate(const DrawDate& date, char* out);

// The YYYY-MM-DD dates of draws taken in ascending order, as the store's reader and writer
// go through them: a date in the same month as the one before only moves its day, so that
// the whole calendar is worked out about once a month instead of once a draw.
class IsoDateSequence {
 public:
  // The date of draw s >= 0, valid until the next call; any order works, ascending is fast.
  std::string_view Of(int s);

 private:
  long long dayNumber_ = 0;        // of the date in text_
  int day_ = 0, monthLength_ = 0;  // monthLength_ 0: nothing in text_ yet
  int length_ = 0;
  char text_[kIsoDateMaxLength];
};

}  // namespace quintalis
