// How often each number was drawn in the first draws of an archive, answered from checkpoints:
// the counts of the first K, 2K, 3K ... draws are kept, so that a count up to any draw adds
// at most K - 1 draws to a checkpoint instead of recounting the whole archive. It holds no
// draws itself; its owner passes the archive in and tells it of every replaced or added draw.
#pragma once

#include <vector>

#include "history/draw.h"

namespace quintalis {

// Adds the numbers of archive draws first..end-1 to `counts`; empty places (0) and any value
// outside 1..35 are not counted.
void TallyDraws(const std::vector<Draw>& archive, int first, int end, PerNumber<int>& counts);

class NumberCountIndex {
 public:
  // Draws between two checkpoints: 1,000,000 draws keep 245 checkpoints (35 KB), and a count
  // adds at most 4,095 draws to one of them.
  static constexpr int kSpacing = 4096;

  explicit NumberCountIndex(const std::vector<Draw>& archive);

  // Counts of the numbers of archive draws 0..lastIndex: none before the first draw, all of
  // them past the last.
  PerNumber<int> CountsThrough(const std::vector<Draw>& archive, int lastIndex) const;

  // Draw `index` was `before` and is now `after`.
  void DrawReplaced(int index, const Draw& before, const Draw& after);
  // A draw was added at the end of `archive`.
  void DrawAppended(const std::vector<Draw>& archive);

 private:
  std::vector<PerNumber<int>> checkpoints_;  // [c]: counts of draws 0..c*kSpacing-1
};

}  // namespace quintalis
