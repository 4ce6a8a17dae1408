// The draw store: ring, head and recent table stay consistent with the archive for every
// size, across the ring's wrap, and through ReplaceDraw and AppendDraw.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "history/builtin_history.h"
#include "history/draw_history.h"
#include "history/windows.h"

namespace quintalis {
namespace {

// A distinct valid draw for each index up to 7^3 * 2.
Draw SyntheticDraw(int i) {
  return Draw{{static_cast<Number>(1 + i % 7), static_cast<Number>(8 + i / 7 % 7),
               static_cast<Number>(15 + i / 49 % 7), static_cast<Number>(22 + i / 343 % 2),
               static_cast<Number>(30)}};
}

std::vector<Draw> SyntheticArchive(int size) {
  std::vector<Draw> archive;
  for (int i = 0; i < size; ++i) archive.push_back(SyntheticDraw(i));
  return archive;
}

// Every stated relation between head, ring, archive and recent table.
void ExpectConsistent(const DrawHistory& h) {
  const int total = static_cast<int>(h.DrawArchive().size());
  ASSERT_EQ(h.TotalDraws(), total);
  EXPECT_EQ(h.Head().latestPosition, (total - 1) % kRingSlots + 1);
  EXPECT_EQ(h.Head().wrapCount, (total - 1) / kRingSlots);
  EXPECT_EQ(h.TotalDraws(), h.Head().wrapCount * kRingSlots + h.Head().latestPosition);
  for (int i = std::max(0, total - kRingSlots); i < total; ++i)
    EXPECT_EQ(h.RingSlot(i % kRingSlots + 1), h.ArchiveDraw(i)) << "draw " << i;
  for (int n = 1; n <= kRingSlots; ++n) {
    const int index = total - kRecentRows + n;
    EXPECT_EQ(h.ArchiveIndexOfRow(n), index);
    EXPECT_EQ(h.RecentRow(n), index >= 0 ? h.ArchiveDraw(index) : Draw{}) << "row " << n;
  }
  EXPECT_EQ(h.RecentRow(kRecentRows), Draw{});
}

TEST(DrawHistory, RingAndRecentTableAgreeWithTheArchiveForEverySize) {
  for (int size : {1, 2, 207, 208, 209, 415, 416, 417, 455, 624, 625}) {
    SCOPED_TRACE(size);
    ExpectConsistent(DrawHistory(SyntheticArchive(size)));
  }
  ExpectConsistent(DrawHistory(BuiltinDraws()));
  EXPECT_THROW(DrawHistory(std::vector<Draw>{}), std::invalid_argument);
}

TEST(DrawHistory, BuiltInHeadAndLatestRow) {
  const DrawHistory h(BuiltinDraws());
  EXPECT_EQ(h.Head().latestPosition, 39);
  EXPECT_EQ(h.Head().wrapCount, 2);
  EXPECT_EQ(h.TotalDraws(), 455);
  EXPECT_EQ(h.RecentRow(1), (Draw{{3, 6, 7, 21, 22}}));
  EXPECT_EQ(h.RecentRow(1), h.ArchiveDraw(247));
  EXPECT_EQ(h.RecentRow(208), (Draw{{8, 15, 16, 23, 25}}));
  EXPECT_EQ(h.RecentRow(209), Draw{});
  // Row 1 comes from slot 40, row 169 from slot 208, row 170 from slot 1, row 208 from 39.
  EXPECT_EQ(h.RecentRow(1), h.RingSlot(40));
  EXPECT_EQ(h.RecentRow(169), h.RingSlot(208));
  EXPECT_EQ(h.RecentRow(170), h.RingSlot(1));
  EXPECT_EQ(h.RecentRow(208), h.RingSlot(39));
}

TEST(DrawHistory, LatestPositionAt208StartsTheTableWithSlotOne) {
  const DrawHistory h(SyntheticArchive(416));
  ASSERT_EQ(h.Head().latestPosition, 208);
  ASSERT_EQ(h.Head().wrapCount, 1);
  EXPECT_EQ(h.RecentRow(1), h.RingSlot(1));
  EXPECT_EQ(h.RecentRow(208), h.RingSlot(208));
}

TEST(DrawHistory, AppendAtLatestPosition208WrapsIntoSlotOne) {
  DrawHistory h(SyntheticArchive(416));
  const Draw previousLatest = h.RecentRow(208);
  const Draw added{{2, 9, 17, 26, 35}};
  h.AppendDraw(added);
  EXPECT_EQ(h.Head().latestPosition, 1);
  EXPECT_EQ(h.Head().wrapCount, 2);
  EXPECT_EQ(h.TotalDraws(), 417);
  EXPECT_EQ(h.TotalDraws() % kRingSlots, 1);
  EXPECT_EQ(h.RingSlot(1), added);
  EXPECT_EQ(h.RecentRow(208), added);
  EXPECT_EQ(h.RecentRow(207), previousLatest);
  EXPECT_EQ(h.ArchiveDraw(416), added);
  ExpectConsistent(h);
}

TEST(DrawHistory, ArchiveGrowsPastTheBuiltInDraws) {
  DrawHistory h(BuiltinDraws());
  for (int i = 0; i < 300; ++i) h.AppendDraw(SyntheticDraw(i));
  EXPECT_EQ(h.TotalDraws(), 755);
  EXPECT_EQ(h.ArchiveDraw(454), (Draw{{8, 15, 16, 23, 25}}));
  EXPECT_EQ(h.ArchiveDraw(754), SyntheticDraw(299));
  ExpectConsistent(h);
}

TEST(DrawHistory, ReplaceRow208ChangesTheLatestDrawEverywhereItIsHeld) {
  DrawHistory h(BuiltinDraws());
  const Draw changed{{1, 2, 3, 4, 5}};
  h.ReplaceDraw(208, changed);
  EXPECT_EQ(h.TotalDraws(), 455);
  EXPECT_EQ(h.Head().latestPosition, 39);
  EXPECT_EQ(h.ArchiveDraw(454), changed);
  EXPECT_EQ(h.RingSlot(39), changed);
  EXPECT_EQ(h.RecentRow(208), changed);
  EXPECT_EQ(h.RecentRow(207), h.ArchiveDraw(453));
  h.BuildRecentTable();  // a rebuild from the ring keeps the change
  EXPECT_EQ(h.RecentRow(208), changed);
  ExpectConsistent(h);
}

TEST(DrawHistory, ReplaceRow1ChangesDraw247AndSlot40) {
  DrawHistory h(BuiltinDraws());
  const Draw changed{{31, 32, 33, 34, 35}};
  h.ReplaceDraw(1, changed);
  EXPECT_EQ(h.ArchiveDraw(247), changed);
  EXPECT_EQ(h.RingSlot(40), changed);
  ExpectConsistent(h);
}

TEST(DrawHistory, ReplaceOutsideTheStoredRowsIsRefused) {
  DrawHistory h(SyntheticArchive(10));
  const Draw draw{{1, 2, 3, 4, 5}};
  EXPECT_THROW(h.ReplaceDraw(0, draw), std::out_of_range);
  EXPECT_THROW(h.ReplaceDraw(209, draw), std::out_of_range);
  EXPECT_THROW(h.ReplaceDraw(198, draw), std::out_of_range);  // row before the first draw
  h.ReplaceDraw(199, draw);                                   // row of draw 0
  EXPECT_EQ(h.ArchiveDraw(0), draw);
  ExpectConsistent(h);
}

TEST(DrawHistory, WindowsCutTheRecentTable) {
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(WindowStart[k] + WindowLength[k], 209) << k;
  EXPECT_EQ(WindowStart[1], 1);  // window 1: rows 1..208
  EXPECT_EQ(WindowLength[1], 208);
  EXPECT_EQ(WindowStart[5], 196);  // window 5: rows 196..208
  EXPECT_EQ(WindowLength[5], 13);
  EXPECT_EQ(WindowStart[6], 209);  // the end mark covers no row
  const int rangeLengths[] = {104, 52, 26, 13, 13};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(WindowStart[k + 1] - WindowStart[k], rangeLengths[k - 1]);
  EXPECT_EQ(OverdueDivisor, (std::array<int, 6>{0, 104, 52, 26, 13, 7}));
}

TEST(DrawHistory, ValidDrawsAreFiveAscendingNumbersOneTo35) {
  EXPECT_TRUE(IsValidDraw(Draw{{1, 2, 3, 4, 35}}));
  EXPECT_FALSE(IsValidDraw(Draw{{0, 2, 3, 4, 5}}));
  EXPECT_FALSE(IsValidDraw(Draw{{1, 2, 3, 4, 36}}));
  EXPECT_FALSE(IsValidDraw(Draw{{1, 2, 2, 4, 5}}));
  EXPECT_FALSE(IsValidDraw(Draw{{2, 1, 3, 4, 5}}));
  for (const Draw& draw : BuiltinDraws()) EXPECT_TRUE(IsValidDraw(draw));
}

}  // namespace
}  // namespace quintalis

namespace quintalis {
namespace {

// Draws of a game of its own days, from day `first` on, `step` days apart.
std::vector<Draw> DatedArchive(DayNumber first, const std::vector<int>& steps) {
  std::vector<Draw> archive;
  DayNumber day = first;
  for (std::size_t i = 0; i <= steps.size(); ++i) {
    Draw draw{{1, 2, 3, 4, static_cast<Number>(5 + i % 30)}};
    draw.ownDay = static_cast<std::int32_t>(day);
    archive.push_back(draw);
    if (i < steps.size()) day += steps[i];
  }
  return archive;
}

TEST(DrawDates, OwnDatesAreKeptAndTheNextDrawFallsOnTheGamesDays) {
  const DayNumber tuesday = DayNumberOf({2024, 1, 2});
  std::vector<int> steps;
  for (int week = 0; week < 12; ++week) steps.insert(steps.end(), {3, 4});  // Tue, Fri, Tue..
  DrawHistory history(DatedArchive(tuesday, steps));
  EXPECT_FALSE(history.FollowsSchedule());
  EXPECT_EQ(history.DayOfDraw(0), tuesday);
  EXPECT_EQ(SelectedDateText(history.DateOfDraw(1)), "Friday January  5, 2024");
  const int last = history.TotalDraws() - 1;  // a Tuesday
  EXPECT_EQ(history.NextDrawDay(), history.DayOfDraw(last) + 3);
  EXPECT_EQ(history.DayOfDraw(last + 1), history.NextDrawDay());

  // A draw moved for a holiday does not make its weekday a draw day.
  history.RedateDraw(last, history.DayOfDraw(last) + 1);  // to Wednesday
  EXPECT_EQ(WeekdayOf(history.NextDrawDay()), 5);         // the Friday after
  EXPECT_THROW(history.RedateDraw(last, history.DayOfDraw(last - 1)), std::out_of_range);
  EXPECT_FALSE(history.DayFitsDraw(last + 1, history.DayOfDraw(last)));

  // Changing the numbers keeps the date; a new draw goes on the proposed day.
  const DayNumber moved = history.DayOfDraw(last);
  history.ReplaceDraw(kRingSlots, Draw{{7, 8, 9, 10, 11}});
  EXPECT_EQ(history.DayOfDraw(last), moved);
  const DayNumber next = history.NextDrawDay();
  history.AppendDraw(Draw{{1, 2, 3, 4, 6}});
  EXPECT_EQ(history.DayOfDraw(last + 1), next);
  EXPECT_THROW(history.AppendDraw(Draw{{1, 2, 3, 4, 7}}, next), std::invalid_argument);
  // Past the year 9999 no file could hold the date again.
  EXPECT_TRUE(history.DayFitsDraw(last + 2, DayNumberOf({9999, 12, 31})));
  EXPECT_FALSE(history.DayFitsDraw(last + 2, DayNumberOf({9999, 12, 31}) + 1));
  const PackedDay far = static_cast<std::int32_t>(DayNumberOf({9999, 12, 31}));
  EXPECT_EQ(DayNumber{far}, DayNumberOf({9999, 12, 31}));
  EXPECT_EQ(std::int32_t{PackedDay(DayNumberOf({1, 1, 1}))}, DayNumberOf({1, 1, 1}));
  EXPECT_EQ(sizeof(Draw), 8u);
}

TEST(DrawDates, ADailyGameAndTheBuiltInSchedule) {
  DrawHistory daily(DatedArchive(DayNumberOf({2025, 3, 1}), std::vector<int>(19, 1)));
  EXPECT_EQ(daily.NextDrawDay(), DayNumberOf({2025, 3, 21}));

  // The built-in draws carry no date of their own; a draw dated as the schedule dates it
  // keeps none either, so the history still follows the schedule.
  DrawHistory builtin(BuiltinDraws());
  EXPECT_TRUE(builtin.FollowsSchedule());
  EXPECT_EQ(SelectedDateText(builtin.DateOfDraw(455)), "Thursday February 20, 1997");
  builtin.AppendDraw(Draw{{1, 2, 3, 4, 5}}, DayNumberOf({1997, 2, 20}));
  EXPECT_TRUE(builtin.FollowsSchedule());
  EXPECT_EQ(builtin.ArchiveDraw(455), (Draw{{1, 2, 3, 4, 5}}));
  builtin.AppendDraw(Draw{{1, 2, 3, 4, 6}}, DayNumberOf({1997, 2, 23}));  // a Sunday
  EXPECT_FALSE(builtin.FollowsSchedule());

  std::vector<Draw> backwards = DatedArchive(DayNumberOf({2025, 3, 1}), {2});
  backwards[1].ownDay = backwards[1].ownDay - 3;
  EXPECT_THROW(DrawHistory{backwards}, std::invalid_argument);
}

}  // namespace
}  // namespace quintalis
