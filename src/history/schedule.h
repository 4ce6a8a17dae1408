// The built-in game's calendar of draw days: the archive index of a draw gives its date by
// the schedule of draw days (which changed three times). A history keeps its draws' own
// dates (see draw_history.h); this schedule dates the built-in draws and every store that
// follows it, and the dates' text forms come from date_text.h.
#pragma once

#include <string_view>

#include "history/calendar.h"
#include "history/date_text.h"

namespace quintalis {

// The day of archive index s >= 0 by the draw schedule; it takes the same few steps for
// any index.
DayNumber ScheduledDayOfDraw(int s);
DrawDate ScheduledDateOfDraw(int s);

// The YYYY-MM-DD dates of draws taken in ascending order, as the store's reader and writer
// go through them: a date in the same month as the one before only moves its day, so that
// the whole calendar is worked out about once a month instead of once a draw.
class IsoDateSequence {
 public:
  // The date of draw s >= 0, valid until the next call; any order works, ascending is fast.
  std::string_view Of(int s);
  // The day of the date Of gave last.
  DayNumber Day() const { return dayNumber_; }

 private:
  DayNumber dayNumber_ = 0;        // of the date in text_
  int day_ = 0, monthLength_ = 0;  // monthLength_ 0: nothing in text_ yet
  int length_ = 0;
  char text_[kIsoDateMaxLength];
};

}  // namespace quintalis
