// The runs of draws the statistics are taken over: the whole history, then the latest 208,
// 104, 52, 26 and 13 draws (fewer in a shorter history).
#pragma once

#include <array>
#include <span>
#include <vector>

#include "history/draw.h"

namespace quintalis::stats {

inline constexpr int kStatWindows = 6;
inline constexpr int kWholeHistory = 0;  // window 0 reaches every draw
inline constexpr std::array<int, kStatWindows> kStatWindowReach = {0, 208, 104, 52, 26, 13};
// "all", "208", ...: the window's name in --stats and --fairness.
inline constexpr std::array<const char*, kStatWindows> kStatWindowNames = {"all", "208", "104",
                                                                           "52",  "26",  "13"};

// The draws of window `window` (0..5), oldest first, and the draw before them, or null when
// the window starts at the first draw.
struct WindowDraws {
  std::span<const Draw> draws;
  const Draw* before = nullptr;
};
WindowDraws DrawsOfWindow(const std::vector<Draw>& archive, int window);

}  // namespace quintalis::stats
