// The dates of results files as lotteries and spreadsheets write them, one field at a time:
// ISO dates (a time after them is ignored), numeric dates with slashes, dashes or dots, and
// dates with English month names, with or without a weekday. Whether a numeric date such as
// 3/1/1997 is day or month first is left open here: the file as a whole decides it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "history/draw_calendar.h"

namespace quintalis {

enum class DateOrder { Unknown, DayFirst, MonthFirst };

// A date as written. For a date of open order the month and day are those of the month-first
// reading (3/1/1997: month 3, day 1); the day-first reading swaps them.
struct WrittenDate {
  int year = 0;
  int month = 0;
  int day = 0;
  bool openOrder = false;
};

enum class DateFault { None, NoForm, TwoDigitYear };

struct DateRead {
  WrittenDate date;
  DateFault fault = DateFault::None;
};

// Reads one field; the date need not exist (2/30/1997 reads as month 2, day 30).
DateRead ReadDateField(std::string_view field);

// The store's own form YYYY-MM-DD alone (a quick test for the common case), else none.
std::optional<WrittenDate> IsoDate(std::string_view field);

// Whether the field is meant as a date even when it is none read here: digits with '-',
// '/' or '.' between them, or a month's name.
bool LooksLikeDate(std::string_view field);

// The month of an English name or its abbreviation ("feb", "Sept", "FEBRUARY"), else none.
std::optional<int> MonthOfName(std::string_view word);

// In a line split at blanks, a date with a month's name is several fields ("17 February
// 1997", "Monday, February 17, 1997"): each such run becomes one field. The fields must
// point into `record`.
void JoinWordDates(std::vector<std::string_view>& fields, std::string_view record);

// The date of the reading `order` (an open date read month first unless it is DayFirst).
CalendarDate DateIn(const WrittenDate& date, DateOrder order);

}  // namespace quintalis
