#include "screens/check_figures.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

namespace quintalis {

namespace {
constexpr int kPool = kHighestNumber;  // numbers a draw is taken from

double Choose(int n, int k) {
  if (k < 0 || k > n) return 0.0;
  double result = 1.0;
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

// How many of the draw's numbers the set's mask holds: one bit test per number, no
// comparison of lists. An empty place (0) tests bit 0, which no set holds.
inline int MatchesOf(const Draw& draw, std::uint64_t setMask) {
  return static_cast<int>(((setMask >> draw.numbers[0]) & 1) + ((setMask >> draw.numbers[1]) & 1) +
                          ((setMask >> draw.numbers[2]) & 1) + ((setMask >> draw.numbers[3]) & 1) +
                          ((setMask >> draw.numbers[4]) & 1));
}

std::vector<int> PickedNumbers(std::span<const Number> set) {
  std::vector<int> picked;
  for (Number n : set) {
    if (n == 0) continue;
    if (n < kLowestNumber || n > kHighestNumber)
      throw std::invalid_argument("a picked number must be 1 to 35, not " + std::to_string(n));
    if (std::find(picked.begin(), picked.end(), n) != picked.end())
      throw std::invalid_argument("the number " + std::to_string(n) + " is picked twice");
    picked.push_back(n);
  }
  if (picked.size() > static_cast<size_t>(kNumbersPerDraw))
    throw std::invalid_argument("at most five numbers can be picked");
  std::sort(picked.begin(), picked.end());
  return picked;
}
}  // namespace

double MatchProbability(int picked, int matches) {
  if (picked < 0 || picked > kPool) return 0.0;
  return Choose(picked, matches) * Choose(kPool - picked, kNumbersPerDraw - matches) /
         Choose(kPool, kNumbersPerDraw);
}

std::vector<int> ShownLevels(int picked) {
  std::vector<int> levels;
  for (int m = std::min(picked, kNumbersPerDraw); m >= 1 && levels.size() < kShownLevelCount; --m)
    levels.push_back(m);
  return levels;
}

std::uint64_t MaskOf(std::span<const Number> numbers) {
  std::uint64_t mask = 0;
  for (Number n : numbers)
    if (n != 0) mask |= std::uint64_t{1} << n;
  return mask;
}

CheckFigures CheckSet(const DrawHistory& history, std::span<const Number> set, int hitLimit) {
  CheckFigures figures;
  figures.set = PickedNumbers(set);
  figures.lastMatch.fill(kNoDraw);
  std::uint64_t setMask = 0;
  for (int n : figures.set) setMask |= std::uint64_t{1} << n;
  const int picked = static_cast<int>(figures.set.size());

  const std::vector<Draw>& archive = history.DrawArchive();
  const int total = static_cast<int>(archive.size());
  for (int w = 0; w < kCheckWindows; ++w) {
    const int reach = kCheckWindowReach[w];
    figures.windows[w].draws = reach == kWholeHistory ? total : std::min(reach, total);
  }

  // One walk from the newest draw back; each window takes the counts when the walk has
  // covered it, the shortest (the latest 13) first.
  std::array<std::int64_t, kMatchLevels> running{};
  const size_t hitCap = static_cast<size_t>(std::max(hitLimit, 0));
  int covered = 0;
  for (int w = kCheckWindows - 1; w >= 0; --w) {
    for (; covered < figures.windows[w].draws; ++covered) {
      const int index = total - 1 - covered;
      const int m = MatchesOf(archive[index], setMask);
      ++running[m];
      if (figures.lastMatch[m] == kNoDraw) figures.lastMatch[m] = index;
      if (m >= kHitLevel && figures.latestHits.size() < hitCap) figures.latestHits.push_back(index);
    }
    figures.windows[w].matched = running;
  }

  for (CheckWindow& window : figures.windows)
    for (int m = 0; m < kMatchLevels; ++m)
      window.expected[m] = window.draws * MatchProbability(picked, m);
  return figures;
}

int LastMatchInWindow(const CheckFigures& figures, int window, int level) {
  const int index = figures.lastMatch[level];
  const int windowStart = figures.windows[0].draws - figures.windows[window].draws;
  return index == kNoDraw || index < windowStart ? kNoDraw : index;
}

std::vector<int> MatchedNumbers(const Draw& draw, const std::vector<int>& set) {
  std::vector<int> matched;
  for (Number n : draw.numbers)
    if (std::find(set.begin(), set.end(), n) != set.end()) matched.push_back(n);
  return matched;
}

}  // namespace quintalis
