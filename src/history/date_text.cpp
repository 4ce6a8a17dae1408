/*
 * Builds the screen and message dates through one helper, LongForm, and the file dates through
 * FormatIsoDate. The DrawDateOf overloads turn a day number or a calendar date into the fields the
 * long forms print, looking up the weekday on the way. The long forms differ in the gap after the
 * weekday and in whether a one-digit day is padded.
 */
#include "history/date_text.h"

#include <charconv>

namespace quintalis {

namespace {

// The one long form: weekday, `gap`, month name, the day as given, a comma and the year.
std::string LongForm(std::string_view weekday, std::string_view gap, int month,
                     const std::string& day, int year) {
  return std::string(weekday) + std::string(gap) + std::string(MonthName(month)) + " " + day +
         ", " + std::to_string(year);
}

}  // namespace

DrawDate DrawDateOf(DayNumber day) {
  const CalendarDate date = CalendarDateOf(day);
  return {DayName(WeekdayOf(day)), date.day, date.month, date.year};
}

DrawDate DrawDateOf(const CalendarDate& date) {
  return {DayName(WeekdayOf(DayNumberOf(date))), date.day, date.month, date.year};
}

std::string DayText(int day) {
  return (day < 10 ? " " : "") + std::to_string(day);
}

std::string SelectedDateText(const DrawDate& date) {
  return LongForm(date.weekday, " ", date.month, DayText(date.day), date.year);
}

// selectedDraw counts from 0, so 454 prints as 455 Draws. A text already longer than 29 characters
// is kept whole.
std::string SelectedDateCountText(const std::string& dateText, int selectedDraw) {
  std::string text = dateText;
  if (text.size() < 29) text.resize(29, ' ');
  return text + " (" + std::to_string(selectedDraw + 1) +
         (selectedDraw == 0 ? " Draw)" : " Draws)");
}

std::string EndDateText(const DrawDate& date) {
  return LongForm(date.weekday, "  ", date.month, DayText(date.day), date.year);
}

std::string LongDateText(const CalendarDate& date) {
  return LongForm(DrawDateOf(date).weekday, " ", date.month, std::to_string(date.day), date.year);
}

// Writes no terminating zero, so callers need the returned length. Even the longest int year, 11
// characters with its sign, leaves room for the six of month and day.
int FormatIsoDate(const CalendarDate& date, char* out) {
  char* p = out;
  // to_chars does not pad, so year 7 gets three zeros here and becomes 0007.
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

std::string IsoDateText(const CalendarDate& date) {
  char buffer[kIsoDateMaxLength];
  return std::string(buffer, static_cast<std::size_t>(FormatIsoDate(date, buffer)));
}

std::string IsoDateText(const DrawDate& date) {
  return IsoDateText(CalendarDate{date.year, date.month, date.day});
}

}  // namespace quintalis
