// Counts up to a draw from the history's checkpoints: equal to a plain recount for histories
// and draws around the checkpoints (first and last draw, on a checkpoint, one before and one
// after it), and still equal after a draw is replaced or added on either side of one.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "generated_history.h"
#include "history/draw_history.h"

namespace quintalis {
namespace {

constexpr int K = NumberCountIndex::kSpacing;

PerNumber<int> PlainRecount(const std::vector<Draw>& archive, int lastIndex) {
  PerNumber<int> counts{};
  const int last = std::min(lastIndex, static_cast<int>(archive.size()) - 1);
  for (int i = 0; i <= last; ++i)
    for (Number v : archive[i].numbers) ++counts[v];
  return counts;
}

// Draws before, at and after each checkpoint, the first and last two draws, and past both ends.
std::vector<int> IndexesToCount(int total) {
  std::vector<int> indexes = {-1, 0, 1, total - 2, total - 1, total, total + K};
  for (int c = K; c <= total + 1; c += K)
    for (int i : {c - 2, c - 1, c}) indexes.push_back(i);
  return indexes;
}

void ExpectPlainCounts(const DrawHistory& h) {
  const int total = h.TotalDraws();
  for (int lastIndex : IndexesToCount(total)) {
    SCOPED_TRACE("count through draw " + std::to_string(lastIndex) + " of " +
                 std::to_string(total));
    EXPECT_EQ(h.CountsThrough(lastIndex), PlainRecount(h.DrawArchive(), lastIndex));
  }
}

TEST(NumberCountIndex, CountsEqualAPlainRecountAroundEveryCheckpoint) {
  for (int total : {1, 2, K - 1, K, K + 1, 2 * K - 1, 2 * K, 2 * K + 1, 3 * K + 500}) {
    SCOPED_TRACE(total);
    ExpectPlainCounts(DrawHistory(GeneratedHistory(total)));
  }
}

// A draw unlike the generated ones around it.
Draw Changed() {
  return Draw{{1, 2, 3, 4, 5}};
}

// Recent rows 1..208 are the last 208 draws: a history of 2K + 100 draws holds the draws
// just before and on the second checkpoint among them.
TEST(NumberCountIndex, AReplacedDrawIsCountedOnEitherSideOfACheckpoint) {
  const int total = 2 * K + 100;
  for (int index : {2 * K - 2, 2 * K - 1, 2 * K, total - 1}) {
    SCOPED_TRACE(index);
    DrawHistory h(GeneratedHistory(total));
    const int row = index - h.ArchiveIndexOfRow(0);
    h.ReplaceDraw(row, Changed());
    ASSERT_EQ(h.ArchiveDraw(index), Changed());
    ExpectPlainCounts(h);
    h.ReplaceDraw(row, GeneratedHistory(total)[index]);  // and back again
    ExpectPlainCounts(h);
  }
}

// Appends that reach a checkpoint, pass it, and the change of a draw after them.
TEST(NumberCountIndex, AppendedDrawsAreCountedUpToAndPastACheckpoint) {
  const std::vector<Draw> more = GeneratedHistory(K + 3, 7);
  DrawHistory h(GeneratedHistory(K - 2));
  for (int i = 0; i < 5; ++i) {
    h.AppendDraw(more[i]);
    SCOPED_TRACE(h.TotalDraws());
    ExpectPlainCounts(h);
  }
  h.ReplaceDraw(kRingSlots - 3, Changed());  // the draw before the checkpoint, now counted in it
  ASSERT_EQ(h.ArchiveDraw(K - 1), Changed());
  ExpectPlainCounts(h);
}

}  // namespace
}  // namespace quintalis
