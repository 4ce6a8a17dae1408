/*
 * Cuts a window off the end of the archive as a view, not a copy, so the archive must outlive it
 * unchanged.
 */
#include "stats/stat_windows.h"

#include <algorithm>

namespace quintalis::stats {

WindowDraws DrawsOfWindow(const std::vector<Draw>& archive, int window) {
  const size_t total = archive.size();
  const int reach = kStatWindowReach.at(window);
  // With 100 draws, a reach of 208 takes all 100 and leaves no draw before.
  const size_t count = reach == kWholeHistory ? total : std::min<size_t>(reach, total);
  const size_t start = total - count;
  return {std::span<const Draw>(archive).subspan(start, count),
          start > 0 ? &archive[start - 1] : nullptr};
}

}  // namespace quintalis::stats
