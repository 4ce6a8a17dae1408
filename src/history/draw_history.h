// The draw history: every draw in draw order (DrawArchive), the last 208 draws as a ring,
// the recent table derived from the ring (rows 1..208 oldest first, row 209 empty), the
// counts of each number up to any draw and each number's draws as bits, and every draw's
// date. It knows nothing of files or screens; ReplaceDraw, RedateDraw and AppendDraw are its
// only writers, so the counts and the bits follow every change.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "history/calendar.h"
#include "history/date_text.h"
#include "history/draw.h"
#include "history/number_bitsets.h"
#include "history/number_count_index.h"

namespace quintalis {

inline constexpr int kRingSlots = 208;
inline constexpr int kRecentRows = 209;  // 208 stored draws plus the empty row of the next draw

struct RingHead {
  int latestPosition = 0;  // slot 1..208 holding the latest draw
  int wrapCount = 0;       // how often the ring was filled completely before this pass
};

class DrawHistory {
 public:
  // Takes the archive in draw order, its dates strictly increasing (else
  // std::invalid_argument, as for no draw at all), and lays the last 208 draws into the ring.
  // Ring slots for draws that do not exist (an archive shorter than 208) stay empty.
  explicit DrawHistory(std::vector<Draw> archive);

  int TotalDraws() const { return totalDraws_; }
  const std::vector<Draw>& DrawArchive() const { return archive_; }
  const Draw& ArchiveDraw(int index) const { return archive_.at(index); }
  // How often each number was drawn in archive draws 0..lastIndex (none before the first
  // draw, all past the last), without recounting the whole archive.
  PerNumber<int> CountsThrough(int lastIndex) const {
    return counts_.CountsThrough(archive_, lastIndex);
  }

  // The date of archive draw 0..TotalDraws-1, and of TotalDraws, the next draw: its
  // NextDrawDay().
  DayNumber DayOfDraw(int index) const;
  DrawDate DateOfDraw(int index) const { return DrawDateOf(DayOfDraw(index)); }
  // True when every draw is on the built-in schedule's date of its index.
  bool FollowsSchedule() const { return ownDated_ == 0; }
  // The date proposed for the next draw: the built-in schedule's while the history follows
  // it, else the first day after the latest draw on one of the game's draw days (the
  // weekdays of the last eight weeks' draws).
  DayNumber NextDrawDay() const;

  // Which draws hold each number, one bit a draw.
  const NumberBitsets& Bitsets() const { return bitsets_; }

  // Row n of the recent table, 1..209.
  const Draw& RecentRow(int row) const { return recentTable_.at(row); }

  RingHead Head() const { return head_; }
  const Draw& RingSlot(int slot) const { return ring_.at(slot); }

  // Sets TotalDraws from the ring head and fills the recent table from the ring.
  void BuildRecentTable();
  // Replaces the numbers of the stored draw at recent row 1..208, everywhere it is held;
  // its date stays.
  void ReplaceDraw(int row, const Draw& draw);
  // Moves stored draw `index` to `day`, which must lie strictly between the dates of the
  // draws before and after it.
  void RedateDraw(int index, DayNumber day);
  // Adds a new latest draw on its own date, or on NextDrawDay() when it carries none; the
  // recent rows move up by one and row 209 is empty again.
  void AppendDraw(const Draw& draw);
  // The same on `day`, which must be later than the latest draw.
  void AppendDraw(const Draw& draw, DayNumber day);

  // True when `day` may be the date of draw `index` (0..TotalDraws): strictly after the
  // draw before it and before the draw after it, and in the years 1..9999 unless it is the
  // built-in schedule's date of the index.
  bool DayFitsDraw(int index, DayNumber day) const;
  // Archive index of recent row n: rows 1..208 are the last 208 draws, 209 the next draw.
  int ArchiveIndexOfRow(int row) const { return totalDraws_ - kRecentRows + row; }

 private:
  std::vector<Draw> archive_;
  NumberCountIndex counts_;
  NumberBitsets bitsets_;
  RingHead head_;
  std::array<Draw, kRingSlots + 1> ring_{};          // slot 0 unused
  std::array<Draw, kRecentRows + 1> recentTable_{};  // row 0 unused
  int totalDraws_ = 0;
  int ownDated_ = 0;  // draws off the built-in schedule
};

// "2024-01-02 to 2026-05-15, 300 draws": a history's first and last dates.
std::string HistoryRangeText(const std::vector<Draw>& archive);

// The date of `draw` held at archive `index`: its own, else the built-in schedule's.
DayNumber DayOfDrawAt(const Draw& draw, int index);
// The same draw dated `day` as a history keeps it at archive `index`: without a date of its
// own when the built-in schedule puts that index on that day.
Draw DatedDraw(Draw draw, int index, DayNumber day);

}  // namespace quintalis
