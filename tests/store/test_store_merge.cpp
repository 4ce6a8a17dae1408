// Putting one copy's save on top of a store another copy changed: what is kept, and what
// is refused because one side would be lost.
#include <gtest/gtest.h>

#include <variant>

#include "store/store_merge.h"

namespace quintalis {
namespace {

const Draw kA{{1, 2, 3, 4, 5}}, kB{{2, 3, 4, 5, 6}}, kC{{3, 4, 5, 6, 7}};
const Draw kX{{10, 11, 12, 13, 14}}, kY{{20, 21, 22, 23, 24}};
// A draw on a date of its own, Sunday May 3, 1992 (the schedule's draws are on Saturdays).
const Draw kLate{{5, 6, 7, 8, 9}, 8158};

struct MergeCase {
  const char* name;
  std::vector<Draw> base, theirs, mineBefore, mine;
  std::vector<Draw> merged;  // empty: refused
  const char* conflict = "";
};

TEST(StoreMerge, KeepsBothSidesUnlessTheyTouchTheSameDraw) {
  const std::vector<Draw> abc = {kA, kB, kC};
  const std::vector<MergeCase> cases = {
      {"nothing_else_changed", abc, abc, abc, {kA, kB, kC, kX}, {kA, kB, kC, kX}},
      {"both_append_after_each_other",
       abc,
       {kA, kB, kC, kX},
       abc,
       {kA, kB, kC, kY},
       {},
       "draw 3 (1992-05-02) was added there too"},
      {"same_append_on_both_sides", abc, {kA, kB, kC, kX}, abc, {kA, kB, kC, kX}, {kA, kB, kC, kX}},
      {"they_append_we_change", abc, {kA, kB, kC, kX}, abc, {kA, kY, kC}, {kA, kY, kC, kX}},
      {"they_change_we_append", abc, {kA, kY, kC}, abc, {kA, kB, kC, kX}, {kA, kY, kC, kX}},
      {"different_draws_changed", abc, {kY, kB, kC}, abc, {kA, kB, kX}, {kY, kB, kX}},
      {"same_draw_changed_alike", abc, {kA, kX, kC}, abc, {kA, kX, kC}, {kA, kX, kC}},
      {"same_draw_changed_apart",
       abc,
       {kA, kX, kC},
       abc,
       {kA, kY, kC},
       {},
       "draw 1 (1992-04-18) was changed there too"},
      {"they_removed_the_end_we_append",
       abc,
       {kA},
       abc,
       {kA, kB, kC, kX},
       {},
       "draw 3 (1992-05-02) would follow a gap: draws from 1 on were removed there"},
      {"they_removed_the_end_we_kept_still", abc, {kA}, abc, abc, {kA}},
      // After an earlier merge this copy's own history lacks the other side's draw 3; only
      // what it changed since that save goes on top.
      {"earlier_merge_kept",
       {kA, kB, kC, kX},
       {kA, kB, kC, kX},
       abc,
       {kY, kB, kC},
       {kY, kB, kC, kX}},
      // A draw dated after the schedule's next date there, then the schedule's draw here:
      // the store would hold dates that do not increase, which no load accepts.
      {"dates_would_not_increase",
       abc,
       {kA, kB, kLate},
       abc,
       {kA, kB, kC, kX},
       {},
       "draw 3 (1992-05-02) would not be later than the draw before it"},
      {"dated_draws_on_both_sides",
       abc,
       {kA, kB, kC, kLate},
       abc,
       {kA, kY, kC},
       {kA, kY, kC, kLate}},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = MergeSave(c.base, c.theirs, c.mineBefore, c.mine);
    if (c.merged.empty()) {
      ASSERT_TRUE(std::holds_alternative<MergeConflict>(result));
      EXPECT_NE(std::get<MergeConflict>(result).what.find(c.conflict), std::string::npos)
          << std::get<MergeConflict>(result).what;
    } else {
      ASSERT_TRUE(std::holds_alternative<std::vector<Draw>>(result))
          << std::get<MergeConflict>(result).what;
      EXPECT_EQ(std::get<std::vector<Draw>>(result), c.merged);
    }
  }
}

}  // namespace
}  // namespace quintalis
