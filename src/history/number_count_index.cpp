#include "history/number_count_index.h"

#include <algorithm>
#include <array>

namespace quintalis {

namespace {
bool Counted(Number v) {
  return v >= kLowestNumber && v <= kHighestNumber;
}
}  // namespace

// A number is a byte: a tally of every byte value needs no test per number (empty places
// land in tally 0), and alternate draws go to two tallies so that increments of one number
// do not wait for each other.
void TallyDraws(const std::vector<Draw>& archive, int first, int end, PerNumber<int>& counts) {
  std::array<std::array<int, 256>, 2> tally{};
  for (int i = std::max(first, 0); i < end; ++i)
    for (const Number v : archive[i].numbers) ++tally[i & 1][v];
  for (int n = kLowestNumber; n <= kHighestNumber; ++n) counts[n] += tally[0][n] + tally[1][n];
}

NumberCountIndex::NumberCountIndex(const std::vector<Draw>& archive) : checkpoints_(1) {
  const int total = static_cast<int>(archive.size());
  for (int end = kSpacing; end <= total; end += kSpacing) {
    PerNumber<int> counts = checkpoints_.back();
    TallyDraws(archive, end - kSpacing, end, counts);
    checkpoints_.push_back(counts);
  }
}

PerNumber<int> NumberCountIndex::CountsThrough(const std::vector<Draw>& archive,
                                               int lastIndex) const {
  const int end = std::clamp(lastIndex + 1, 0, static_cast<int>(archive.size()));
  const int checkpoint = end / kSpacing;
  PerNumber<int> counts = checkpoints_[checkpoint];
  TallyDraws(archive, checkpoint * kSpacing, end, counts);
  return counts;
}

// Every checkpoint past the draw counted it.
void NumberCountIndex::DrawReplaced(int index, const Draw& before, const Draw& after) {
  for (std::size_t c = index / kSpacing + 1; c < checkpoints_.size(); ++c) {
    for (const Number v : before.numbers)
      if (Counted(v)) --checkpoints_[c][v];
    for (const Number v : after.numbers)
      if (Counted(v)) ++checkpoints_[c][v];
  }
}

void NumberCountIndex::DrawAppended(const std::vector<Draw>& archive) {
  const int total = static_cast<int>(archive.size());
  if (total % kSpacing != 0) return;
  PerNumber<int> counts = checkpoints_.back();
  TallyDraws(archive, total - kSpacing, total, counts);
  checkpoints_.push_back(counts);
}

}  // namespace quintalis
