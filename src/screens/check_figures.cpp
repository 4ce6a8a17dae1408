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

constexpr int kWordBits = NumberBitsets::kBitsPerWord;

// Of the 64 draws of bit word `word`, those holding exactly m of the set's numbers, as bits,
// for m = 0..5: the set's words are added bit by bit into a three-bit count per draw.
// `present` marks the draws that exist (all but the end of the last word).
std::array<std::uint64_t, kMatchLevels> DrawsAtEachLevel(const NumberBitsets& bits,
                                                         const std::vector<int>& set, int word,
                                                         std::uint64_t present) {
  std::uint64_t ones = 0, twos = 0, fours = 0;
  for (int n : set) {
    const std::uint64_t x = bits.Word(n, word);
    const std::uint64_t carry = ones & x;
    ones ^= x;
    fours |= twos & carry;  // five numbers at most: no count reaches eight
    twos ^= carry;
  }
  std::array<std::uint64_t, kMatchLevels> levels{};
  for (int m = 0; m < kMatchLevels; ++m)
    levels[m] =
        present & ((m & 1) ? ones : ~ones) & ((m & 2) ? twos : ~twos) & ((m & 4) ? fours : ~fours);
  return levels;
}

// Index of the newest draw among `draws` (bits of the word starting at draw `base`).
int NewestOf(std::uint64_t draws, int base) {
  return base + kWordBits - 1 - std::countl_zero(draws);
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

CheckFigures CheckSet(const DrawHistory& history, std::span<const Number> set, int hitLimit) {
  CheckFigures figures;
  figures.set = PickedNumbers(set);
  figures.lastMatch.fill(kNoDraw);
  const int picked = static_cast<int>(figures.set.size());

  const int total = static_cast<int>(history.DrawArchive().size());
  for (int w = 0; w < kCheckWindows; ++w) {
    const int reach = kCheckWindowReach[w];
    figures.windows[w].draws = reach == kWholeHistory ? total : std::min(reach, total);
  }

  // Sixty-four draws a turn, from the newest back, each counted into the windows that reach
  // it; the latest draw of each level and the latest hits come first within each word.
  const NumberBitsets& bits = history.Bitsets();
  const size_t hitCap = static_cast<size_t>(std::max(hitLimit, 0));
  for (int word = bits.Words() - 1; word >= 0; --word) {
    const int base = word * kWordBits;
    const std::uint64_t present =
        total - base >= kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << (total - base)) - 1;
    const auto levels = DrawsAtEachLevel(bits, figures.set, word, present);
    for (CheckWindow& window : figures.windows) {
      const int oldest = total - window.draws;
      if (base + kWordBits <= oldest) continue;  // the window ends after this word
      const std::uint64_t inWindow =
          base >= oldest ? ~std::uint64_t{0} : ~((std::uint64_t{1} << (oldest - base)) - 1);
      for (int m = 0; m < kMatchLevels; ++m)
        window.matched[m] += std::popcount(levels[m] & inWindow);
    }
    for (int m = 0; m < kMatchLevels; ++m)
      if (figures.lastMatch[m] == kNoDraw && levels[m] != 0)
        figures.lastMatch[m] = NewestOf(levels[m], base);
    std::uint64_t hits = 0;
    for (int m = kHitLevel; m < kMatchLevels; ++m) hits |= levels[m];
    while (hits != 0 && figures.latestHits.size() < hitCap) {
      const int newest = NewestOf(hits, base);
      figures.latestHits.push_back(newest);
      hits &= ~(std::uint64_t{1} << (newest - base));
    }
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

std::string PickedSetText(const std::vector<int>& set) {
  std::string text;
  for (int n : set) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

}  // namespace quintalis
