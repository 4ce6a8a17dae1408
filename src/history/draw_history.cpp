#include "history/draw_history.h"

#include <stdexcept>

namespace quintalis {

bool IsValidDraw(const Draw& draw) {
  for (int j = 0; j < kNumbersPerDraw; ++j) {
    if (draw.numbers[j] < kLowestNumber || draw.numbers[j] > kHighestNumber) return false;
    if (j > 0 && draw.numbers[j - 1] >= draw.numbers[j]) return false;
  }
  return true;
}

namespace {
int SlotOfIndex(int index) {
  return index % kRingSlots + 1;
}
}  // namespace

DrawHistory::DrawHistory(std::vector<Draw> archive)
    : archive_(std::move(archive)), counts_(archive_), bitsets_(archive_) {
  if (archive_.empty()) throw std::invalid_argument("a draw history needs at least one draw");
  const int total = static_cast<int>(archive_.size());
  head_.latestPosition = (total - 1) % kRingSlots + 1;
  head_.wrapCount = (total - 1) / kRingSlots;
  for (int i = total > kRingSlots ? total - kRingSlots : 0; i < total; ++i)
    ring_[SlotOfIndex(i)] = archive_[i];
  BuildRecentTable();
}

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
  counts_.DrawReplaced(index, archive_.at(index), draw);
  bitsets_.DrawReplaced(index, archive_.at(index), draw);
  archive_[index] = draw;
  ring_[SlotOfIndex(index)] = draw;
  recentTable_[row] = draw;
}

void DrawHistory::AppendDraw(const Draw& draw) {
  archive_.push_back(draw);
  counts_.DrawAppended(archive_);
  bitsets_.DrawAppended(static_cast<int>(archive_.size()) - 1, draw);
  head_.latestPosition += 1;
  if (head_.latestPosition > kRingSlots) {
    head_.latestPosition = 1;
    head_.wrapCount += 1;
  }
  ring_[head_.latestPosition] = draw;
  BuildRecentTable();
}

}  // namespace quintalis
