// How a set of up to five numbers would have done against the draw history: for the whole
// history and the windows of the latest 208..13 draws, how many draws matched each number of
// its numbers and how many chance alone would give; the latest draw at each level and the
// latest draws with three matches or more. Pure: reads the history, draws nothing, keeps nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "history/draw_history.h"

namespace quintalis {

// The windows, oldest reach first: the whole history, then the latest 208, 104, 52, 26, 13.
inline constexpr int kCheckWindows = 6;
inline constexpr int kWholeHistory = 0;  // a reach of 0 means every draw
inline constexpr std::array<int, kCheckWindows> kCheckWindowReach = {
    kWholeHistory, 208, 104, 52, 26, 13};
// Their headings on the screen, in --check and in the exported figures.
inline constexpr std::array<const char*, kCheckWindows> kCheckWindowHeadings = {"All", "208", "104",
                                                                                "52",  "26",  "13"};
// Match levels 0..5: how many of the picked numbers a draw holds.
inline constexpr int kMatchLevels = kNumbersPerDraw + 1;
// The levels the screen and --check show, highest first: 5, 4, 3 and 2 for a set of five.
// A smaller set starts at its own size (more matches cannot happen) and goes down to 1, so
// that a set of one or two numbers still shows what it did.
inline constexpr int kShownLevelCount = 4;
std::vector<int> ShownLevels(int picked);
// A draw with this many matches or more is listed among the latest hits.
inline constexpr int kHitLevel = 3;
// How many of the latest hits the screen and --check list: as many as the screen has room for.
inline constexpr int kListedHits = 5;
// The width the latest hits give their date, on the screen and in --check: the longest date
// text and a blank.
inline constexpr int kHitDateWidth = 29;
// No draw matched at that level.
inline constexpr int kNoDraw = -1;

struct CheckWindow {
  int draws = 0;  // draws in the window (fewer than its reach in a short history)
  std::array<std::int64_t, kMatchLevels> matched{};  // draws holding exactly m picked numbers
  std::array<double, kMatchLevels> expected{};       // what chance gives: draws * probability
};

struct CheckFigures {
  std::vector<int> set;  // the picked numbers, ascending
  std::array<CheckWindow, kCheckWindows> windows{};
  // Archive index of the latest draw holding exactly m picked numbers, or kNoDraw.
  std::array<int, kMatchLevels> lastMatch{};
  // Archive indexes of the latest draws with kHitLevel matches or more, newest first.
  std::vector<int> latestHits;
};

// The chance that a draw of five numbers out of 35 holds exactly `matches` of `picked`
// chosen numbers (hypergeometric); 0 where that cannot happen.
double MatchProbability(int picked, int matches);

// The figures of `set` (distinct numbers 1..35, at most five, any order; zeros are empty
// places and left out), with at most `hitLimit` latest hits. Throws std::invalid_argument
// for a set that is not such a set.
CheckFigures CheckSet(const DrawHistory& history, std::span<const Number> set, int hitLimit);

// The latest draw of window `window` holding exactly `level` picked numbers, or kNoDraw:
// the latest at that level overall, when the window reaches back to it.
int LastMatchInWindow(const CheckFigures& figures, int window, int level);

// "1 10 21": the numbers of a set, one blank between them.
std::string PickedSetText(const std::vector<int>& set);

// The numbers of the draw that are in the set.
std::vector<int> MatchedNumbers(const Draw& draw, const std::vector<int>& set);

}  // namespace quintalis
