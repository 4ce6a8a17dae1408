/*
 * Merges two histories that grew from a common base, one index at a time, and then checks that the
 * result's dates still rise. At each index the other side's draw stands unless this copy changed
 * its own since its last save. An absent draw is an empty optional, so additions and removals are
 * compared just as changes are. The first conflict ends the merge.
 */
#include "store/store_merge.h"

#include <algorithm>
#include <optional>

#include "history/draw_history.h"

namespace quintalis {

namespace {

std::optional<Draw> At(const std::vector<Draw>& draws, std::size_t i) {
  if (i < draws.size()) return draws[i];
  return std::nullopt;
}

std::string DrawName(std::size_t i, const Draw& draw) {
  const int index = static_cast<int>(i);
  return "draw " + std::to_string(i) + " (" + IsoDateText(DrawDateOf(DayOfDrawAt(draw, index))) +
         ")";
}

std::string BothChanged(std::size_t i, const std::optional<Draw>& base, const Draw& mine) {
  return DrawName(i, mine) + (base ? " was changed" : " was added") +
         " there too, to other numbers than here";
}

}  // namespace

std::variant<std::vector<Draw>, MergeConflict> MergeSave(const std::vector<Draw>& base,
                                                         const std::vector<Draw>& theirs,
                                                         const std::vector<Draw>& mineBefore,
                                                         const std::vector<Draw>& mine) {
  // Both must equal the base: only then is `mine` the whole answer, returned without the checks
  // below.
  if (theirs == base) {
    if (mineBefore == base) return mine;  // the usual save: nothing to merge
  }
  const std::size_t longest =
      std::max({base.size(), theirs.size(), mineBefore.size(), mine.size()});
  std::vector<Draw> merged;
  merged.reserve(longest);
  std::optional<std::size_t> firstMissing;  // the first index the result has no draw for
  for (std::size_t i = 0; i < longest; ++i) {
    const std::optional<Draw> b = At(base, i), t = At(theirs, i);
    const std::optional<Draw> before = At(mineBefore, i), now = At(mine, i);
    std::optional<Draw> result = t;
    if (now != before) {
      // Both sides making the same change is no conflict. If both added index 10 with different
      // draws, `b` is empty and `t` differs from `now`, so it is refused. As `now` differs from
      // `before`, at least one of them has a draw to name.
      if (t != b && t != now) return MergeConflict{BothChanged(i, b, now ? *now : *before)};
      result = now;
    }
    if (!result) {
      if (!firstMissing) firstMissing = i;
      continue;
    }
    // Missing draws at the end merely shorten the history; one that follows them is refused. If
    // the other side cut draws 8 and 9 and this copy added 10, `firstMissing` is 8 when 10
    // arrives.
    if (firstMissing)
      return MergeConflict{DrawName(i, *result) + " would follow a gap: draws from " +
                           std::to_string(*firstMissing) + " on were removed there"};
    merged.push_back(*result);
  }
  if (merged.empty()) return MergeConflict{"no draw would be left"};
  // Draws of the two sides on dates of their own may not fit together.
  for (std::size_t i = 1; i < merged.size(); ++i) {
    const int index = static_cast<int>(i);
    // Equal days are refused as well as earlier ones.
    if (DayOfDrawAt(merged[i], index) <= DayOfDrawAt(merged[i - 1], index - 1))
      return MergeConflict{DrawName(i, merged[i]) + " would not be later than the draw before it"};
  }
  return merged;
}

}  // namespace quintalis
