/*
 * Keeps a draw history in several forms that must agree: the archive, the ring of the latest
 * draws, the recent table, and the counts and bitsets by number. The constructor normalises and
 * checks the dates, then fills the ring and derives the table from it. Later changes update every
 * form they affect within the same call. A draw stores a date only when it is off the schedule,
 * and ownDated_ counts those draws, which decides how the next date is found.
 */
#include "history/draw_history.h"

#include <algorithm>
#include <stdexcept>

#include "history/schedule.h"

namespace quintalis {

// Strict ascent also rules out duplicates, and the lower bound refuses the 0 of an empty place.
bool IsValidDraw(const Draw& draw) {
  for (int j = 0; j < kNumbersPerDraw; ++j) {
    if (draw.numbers[j] < kLowestNumber || draw.numbers[j] > kHighestNumber) return false;
    if (j > 0 && draw.numbers[j - 1] >= draw.numbers[j]) return false;
  }
  return true;
}

namespace {
// Index 207 goes to slot 208 and index 208 to slot 1 again.
int SlotOfIndex(int index) {
  return index % kRingSlots + 1;
}

constexpr int kDaysPerWeek = 7;
constexpr int kDrawDayWeeks = 8;  // the weeks whose draws tell the game's draw days
}  // namespace

DayNumber DayOfDrawAt(const Draw& draw, int index) {
  return draw.ownDay == kOnSchedule ? ScheduledDayOfDraw(index) : DayNumber{draw.ownDay};
}

std::string HistoryRangeText(const std::vector<Draw>& archive) {
  if (archive.empty()) return "no draws";
  const int last = static_cast<int>(archive.size()) - 1;
  return IsoDateText(CalendarDateOf(DayOfDrawAt(archive.front(), 0))) + " to " +
         IsoDateText(CalendarDateOf(DayOfDrawAt(archive.back(), last))) + ", " +
         std::to_string(archive.size()) + (archive.size() == 1 ? " draw" : " draws");
}

Draw DatedDraw(Draw draw, int index, DayNumber day) {
  draw.ownDay = ScheduledDayOfDraw(index) == day ? kOnSchedule : static_cast<std::int32_t>(day);
  return draw;
}

DrawHistory::DrawHistory(std::vector<Draw> archive)
    : archive_(std::move(archive)), counts_(archive_), bitsets_(archive_) {
  if (archive_.empty()) throw std::invalid_argument("a draw history needs at least one draw");
  const int total = static_cast<int>(archive_.size());
  for (int i = 0; i < total; ++i) {
    Draw& draw = archive_[i];
    if (draw.ownDay == kOnSchedule) continue;
    // A date equal to the schedule's is dropped here, so ownDated_ counts just the draws that
    // really differ.
    draw = DatedDraw(draw, i, draw.ownDay);
    if (draw.ownDay != kOnSchedule) ++ownDated_;
  }
  // The schedule's own dates always increase; only a history with dates of its own can
  // hold dates out of order.
  for (int i = 1; ownDated_ > 0 && i < total; ++i)
    if (DayOfDraw(i) <= DayOfDraw(i - 1))
      throw std::invalid_argument("the dates of a draw history must increase from draw to draw");
  // For 455 draws the latest is in slot 39 after 2 full passes. With exactly 208 draws it is slot
  // 208 and 0 passes: a pass counts once the next one begins.
  head_.latestPosition = (total - 1) % kRingSlots + 1;
  head_.wrapCount = (total - 1) / kRingSlots;
  for (int i = total > kRingSlots ? total - kRingSlots : 0; i < total; ++i)
    ring_[SlotOfIndex(i)] = archive_[i];
  BuildRecentTable();
}

// Needs head_ and ring_ up to date. The slot after the latest holds the oldest draw, so with 455
// draws row 1 comes from slot 40 (index 247) and row 208 from slot 39 (index 454). With 3 draws,
// rows 1..205 are empty and 206..208 hold them.
void DrawHistory::BuildRecentTable() {
  int p = head_.latestPosition;
  totalDraws_ = head_.wrapCount * kRingSlots + p;
  for (int n = 1; n <= kRingSlots; ++n) {
    p = p + 1;
    if (p > kRingSlots) p = 1;
    recentTable_[n] = ring_[p];
  }
  recentTable_[kRecentRows] = Draw{};
}

void DrawHistory::ReplaceDraw(int row, const Draw& draw) {
  if (row < 1 || row > kRingSlots) throw std::out_of_range("ReplaceDraw: row outside 1..208");
  const int index = ArchiveIndexOfRow(row);
  if (index < 0) throw std::out_of_range("ReplaceDraw: row holds no stored draw");
  Draw numbers = draw;
  numbers.ownDay = archive_.at(index).ownDay;
  // The counts and bitsets are given the old numbers as well as the new, so they must be updated
  // before the archive entry is overwritten.
  counts_.DrawReplaced(index, archive_.at(index), numbers);
  bitsets_.DrawReplaced(index, archive_.at(index), numbers);
  archive_[index] = numbers;
  ring_[SlotOfIndex(index)] = numbers;
  recentTable_[row] = numbers;
}

DayNumber DrawHistory::DayOfDraw(int index) const {
  if (index == static_cast<int>(archive_.size())) return NextDrawDay();
  return DayOfDrawAt(archive_.at(index), index);
}

DayNumber DrawHistory::NextDrawDay() const {
  const int total = static_cast<int>(archive_.size());
  if (FollowsSchedule()) return ScheduledDayOfDraw(total);
  // How many of the last eight weeks' draws fell on each weekday. A weekday counts as a
  // draw day when it has at least half the draws of the busiest one, so that a single draw
  // moved for a holiday does not make its weekday a draw day.
  const DayNumber latest = DayOfDraw(total - 1);
  std::array<int, kDaysPerWeek> drawsOnWeekday{};
  // Dates increase, so the walk back can stop at the first draw 56 days or more before the latest.
  for (int i = total - 1; i >= 0 && DayOfDraw(i) > latest - kDrawDayWeeks * kDaysPerWeek; --i)
    ++drawsOnWeekday[WeekdayOf(DayOfDraw(i))];
  const int busiest = *std::max_element(drawsOnWeekday.begin(), drawsOnWeekday.end());
  // Ends within seven days, as the busiest weekday qualifies. With 8 draws on Fridays, 7 on
  // Tuesdays and 1 on a Wednesday, Tuesday passes (14 >= 8) and Wednesday does not (2 < 8).
  for (DayNumber day = latest + 1;; ++day)
    if (2 * drawsOnWeekday[WeekdayOf(day)] >= busiest && drawsOnWeekday[WeekdayOf(day)] > 0)
      return day;
}

bool DrawHistory::DayFitsDraw(int index, DayNumber day) const {
  const int total = static_cast<int>(archive_.size());
  if (index < 0 || index > total) return false;
  // A date of its own is one a file can hold again.
  if (!IsCalendarDay(day) && ScheduledDayOfDraw(index) != day) return false;
  if (index > 0 && day <= DayOfDraw(index - 1)) return false;
  // The latest draw and a new one have no upper bound; without the first test, the latest would be
  // held below the proposed next date.
  return index + 1 >= total || day < DayOfDraw(index + 1);
}

void DrawHistory::RedateDraw(int index, DayNumber day) {
  // DayFitsDraw also accepts the index of the next draw, which is not stored yet and so is refused
  // here.
  if (index < 0 || index >= totalDraws_ || !DayFitsDraw(index, day))
    throw std::out_of_range("RedateDraw: the date must lie between the draws around it");
  Draw& draw = archive_[index];
  if (draw.ownDay != kOnSchedule) --ownDated_;
  draw = DatedDraw(draw, index, day);
  if (draw.ownDay != kOnSchedule) ++ownDated_;
  // Only the last 208 draws are also in the ring and the table; the row is ArchiveIndexOfRow
  // reversed, so index 454 of 455 is row 208. Counts and bitsets hold no dates and stay as they
  // are.
  if (index >= static_cast<int>(archive_.size()) - kRingSlots) {
    ring_[SlotOfIndex(index)] = draw;
    recentTable_[index - totalDraws_ + kRecentRows] = draw;
  }
}

void DrawHistory::AppendDraw(const Draw& draw) {
  AppendDraw(draw, draw.ownDay == kOnSchedule ? NextDrawDay() : DayNumber{draw.ownDay});
}

void DrawHistory::AppendDraw(const Draw& numbers, DayNumber day) {
  if (!DayFitsDraw(static_cast<int>(archive_.size()), day))
    throw std::invalid_argument("AppendDraw: a new draw must be later than the latest");
  const Draw draw = DatedDraw(numbers, static_cast<int>(archive_.size()), day);
  if (draw.ownDay != kOnSchedule) ++ownDated_;
  // The archive grows first, because the counts read the new draw from it and the bitsets take its
  // new last index.
  archive_.push_back(draw);
  counts_.DrawAppended(archive_);
  bitsets_.DrawAppended(static_cast<int>(archive_.size()) - 1, draw);
  // The new draw overwrites the oldest once the ring is full; past slot 208 it starts again at
  // slot 1 and a pass is added. The rebuild then moves the rows and raises totalDraws_.
  head_.latestPosition += 1;
  if (head_.latestPosition > kRingSlots) {
    head_.latestPosition = 1;
    head_.wrapCount += 1;
  }
  ring_[head_.latestPosition] = draw;
  BuildRecentTable();
}

}  // namespace quintalis
