// Every text form of a date in one place: the long forms the screens print ("Monday
// February 17, 1997" and its variants) and YYYY-MM-DD for files. It does no arithmetic of
// its own: weekdays and months come from calendar.h.
#pragma once

#include <string>
#include <string_view>

#include "history/calendar.h"

namespace quintalis {

// A date as the screens print it.
struct DrawDate {
  std::string_view weekday;  // one of DayName
  int day = 0;
  int month = 0;  // 1..12
  int year = 0;
};

DrawDate DrawDateOf(DayNumber day);
DrawDate DrawDateOf(const CalendarDate& date);

// " 9" or "17": always two characters.
std::string DayText(int day);
// "Monday February 17, 1997" (two blanks before a one-digit day).
std::string SelectedDateText(const DrawDate& date);
// The date text padded to 29 characters, then " (455 Draws)" or " (1 Draw)".
std::string SelectedDateCountText(const std::string& dateText, int selectedDraw);
// "Monday  February 17, 1997": two blanks after the weekday (the Trend Graph's end date).
std::string EndDateText(const DrawDate& date);
// "Tuesday February 18, 1997" (one blank before any day), for messages.
std::string LongDateText(const CalendarDate& date);
// YYYY-MM-DD, for the history files (more digits for a year past 9999).
std::string IsoDateText(const DrawDate& date);
std::string IsoDateText(const CalendarDate& date);
// The same written at `out`, which has room for kIsoDateMaxLength characters; returns the
// length. For the store's reader and writer, which handle a million dates at a time.
inline constexpr int kIsoDateMaxLength = 24;
int FormatIsoDate(const CalendarDate& date, char* out);

}  // namespace quintalis
