// Random Numbers Generator: the dot-matrix font, the boxes and digits each place draws,
// the ascending order of every set, and the sets GenerateRandomSet gives over many generations.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "history/random_set.h"
#include "resources/command_ids.h"
#include "screens/random_generator.h"
#include "support/program_runner.h"
#include "support/screen_harness.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::Has;
using testing::Press;
using testing::ScreenHarness;
using testing::Starting;

using Glyph = std::array<std::string, 7>;

// The digits as they are meant to look, # lit and . dark.
const std::array<Glyph, 10> kGlyphs = {{
    {"###", "#.#", "#.#", "#.#", "#.#", "#.#", "###"},
    {".#.", ".#.", ".#.", ".#.", ".#.", ".#.", ".#."},
    {"###", "#.#", "..#", ".#.", "#..", "#..", "###"},
    {"###", "#.#", "..#", ".##", "..#", "#.#", "###"},
    {"#..", "#.#", "#.#", "###", "..#", "..#", "..#"},
    {"###", "#..", "#..", "###", "..#", "#.#", "###"},
    {"###", "#.#", "#..", "#..", "###", "#.#", "###"},
    {"###", "..#", "..#", ".#.", ".#.", "#..", "#.."},
    {"###", "#.#", "###", ".#.", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "..#", "#.#", "###"},
}};
const Glyph kBlank = {"...", "...", "...", "...", "...", "...", "..."};

TEST(RandomFont, DigitsLookAsDrawn) {
  for (int digit = 0; digit <= 9; ++digit) {
    Glyph glyph;
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 3; ++c) glyph[r] += DigitCellLit(digit, r, c) ? '#' : '.';
    EXPECT_EQ(glyph, kGlyphs[digit]) << "digit " << digit;
  }
  EXPECT_EQ(kGlyphs[8][3], ".#.");  // the narrow middle row of 8
}

struct Line {
  int x1, y1, x2, y2;
  std::string rest;
};

Line ParseLine(const std::string& text) {
  std::istringstream in(text.substr(5));
  Line line;
  in >> line.x1 >> line.y1 >> line.x2 >> line.y2;
  std::getline(in, line.rest);
  return line;
}

// Rebuilds the glyph drawn at (left, top) from the paint's lines, checking that every lit
// cell is ten one-pixel lines 20 high in the expected colour.
Glyph GlyphAt(const std::vector<Line>& lines, int left, int top, const std::string& colour) {
  std::map<std::pair<int, int>, int> linesPerCell;
  for (const Line& l : lines) {
    if (l.x1 < left || l.x1 >= left + 30 || l.y1 < top || l.y1 >= top + 7 * 19) continue;
    EXPECT_EQ(l.rest, " solid 1 " + colour);
    EXPECT_EQ(l.x2, l.x1);
    EXPECT_EQ((l.y1 - top) % 19, 0);
    EXPECT_EQ(l.y2, l.y1 + 20);
    ++linesPerCell[{(l.y1 - top) / 19, (l.x1 - left) / 10}];
  }
  Glyph glyph = kBlank;
  for (const auto& [cell, count] : linesPerCell) {
    EXPECT_EQ(count, 10);
    glyph[cell.first][cell.second] = '#';
  }
  return glyph;
}

TEST(RandomPaint, SortedSetInFiveBoxesWithTheirDigits) {
  ScreenHarness h;
  h.State().RandomSet = {1, 7, 12, 30, 35};  // ascending, as every generation gives it
  h.Button(cmRandomGenerator);
  const std::vector<std::string> lines = h.Paint();
  EXPECT_EQ(h.State().RandomSet, (NumberSet{1, 7, 12, 30, 35}));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "frame 1 1 636 438 3 FF00FF");

  struct Place {
    std::string box, digitColour;
    int drop;
    Glyph tens, units;
  };
  const Place places[] = {
      {"box 18 10 140 180 5 FFFF00", "0000FF", 0, kBlank, kGlyphs[1]},
      {"box 138 208 260 378 5 00FF00", "FF0000", 198, kBlank, kGlyphs[7]},
      {"box 258 10 380 180 5 00FFFF", "FF00FF", 0, kGlyphs[1], kGlyphs[2]},
      {"box 378 208 500 378 5 FF00FF", "FFFF00", 198, kGlyphs[3], kGlyphs[0]},
      {"box 498 10 620 180 5 FF0000", "00FF00", 0, kGlyphs[3], kGlyphs[5]},
  };
  EXPECT_EQ(Starting(lines, "box "),
            (std::vector<std::string>{places[0].box, places[1].box, places[2].box, places[3].box,
                                      places[4].box}));
  // Each box precedes its own digits, so filling it clears the digits drawn before.
  std::vector<std::vector<Line>> linesOfPlace(5);
  int place = -1;
  for (const std::string& line : lines) {
    if (line.rfind("box ", 0) == 0) ++place;
    if (line.rfind("line ", 0) != 0) continue;
    ASSERT_GE(place, 0);
    linesOfPlace[place].push_back(ParseLine(line));
  }
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE("place " + std::to_string(k));
    const Place& p = places[k];
    EXPECT_EQ(GlyphAt(linesOfPlace[k], 120 * k + 44, 28 + p.drop, p.digitColour), p.tens);
    EXPECT_EQ(GlyphAt(linesOfPlace[k], 120 * k + 87, 28 + p.drop, p.digitColour), p.units);
    for (const Line& l : linesOfPlace[k]) {  // nothing outside the two digit places
      EXPECT_TRUE((l.x1 >= 120 * k + 44 && l.x1 <= 120 * k + 73) ||
                  (l.x1 >= 120 * k + 87 && l.x1 <= 120 * k + 116))
          << l.x1;
      EXPECT_GE(l.y1, 28 + p.drop);
      EXPECT_LE(l.y2, 162 + p.drop);
    }
  }
}

TEST(RandomPaint, OpeningShowsTheCurrentSetAndGenerateRepaintsANewOne) {
  ScreenHarness h;
  const NumberSet atStart = h.State().RandomSet;
  h.Button(cmRandomGenerator);
  EXPECT_EQ(h.State().RandomSet, atStart);  // opening does not generate
  EXPECT_TRUE(h.Platform().invalidated.empty());
  h.Button(cmNewRandomNumbers);
  EXPECT_EQ(h.Platform().invalidated, (std::vector<std::string>{"10 3 3 637 394 keep"}));
  h.Paint();
  const NumberSet generated = h.State().RandomSet;
  h.Button(cmExit);
  h.Button(cmRandomGenerator);
  h.Paint();
  EXPECT_EQ(h.State().RandomSet, generated);  // reopening shows the last set again
}

void ExpectValidSet(const NumberSet& set) {
  std::set<int> distinct(set.begin(), set.end());
  EXPECT_EQ(distinct.size(), 5u);
  EXPECT_GE(*distinct.begin(), 1);
  EXPECT_LE(*distinct.rbegin(), 35);
}

TEST(RandomSet, ManyGenerationsGiveDistinctNumbersSortedByThePaint) {
  constexpr int kGenerations = 20000;
  std::array<int, 36> seen{};
  std::set<NumberSet> differentSets;
  for (int i = 0; i < kGenerations; ++i) {
    NumberSet set{};
    GenerateRandomSet(set);
    ExpectValidSet(set);
    EXPECT_TRUE(std::is_sorted(set.begin(), set.end()));  // ascending as generated
    differentSets.insert(set);
    for (Number n : set) ++seen[n];
    SortRandomSet(set);
    EXPECT_TRUE(std::is_sorted(set.begin(), set.end()));
    if (::testing::Test::HasFailure()) return;
  }
  // Generations in quick succession must not repeat one set (a coarse clock seed would).
  // The sets are ascending, so one of 324,632: chance alone repeats some 600 of 20000.
  EXPECT_GT(differentSets.size(), kGenerations * 95u / 100);
  // Each number is expected 20000 * 5 / 35 = 2857 times; the bounds are some nine sigma wide.
  for (int n = 1; n <= 35; ++n) {
    EXPECT_GT(seen[n], 2357) << n;
    EXPECT_LT(seen[n], 3357) << n;
  }
}

TEST(RandomSet, SortHandlesEveryOrder) {
  NumberSet set = {35, 20, 9, 2, 1};
  SortRandomSet(set);
  EXPECT_EQ(set, (NumberSet{1, 2, 9, 20, 35}));
  set = {4, 1, 5, 3, 2};
  SortRandomSet(set);
  EXPECT_EQ(set, (NumberSet{1, 2, 3, 4, 5}));
}

TEST(RandomHeadless, GenerateTwiceReplacesTheSetEachTime) {
  testing::ProgramSandbox sandbox;
  const testing::ProgramResult run =
      sandbox.Run({},
                  Press(cmRandomGenerator) + "state\n" + Press(cmNewRandomNumbers) + "state\n" +
                      Press(cmNewRandomNumbers) + "state\n",
                  true);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> sets = Starting(testing::Lines(run.out), "RandomSet=");
  ASSERT_EQ(sets.size(), 3u);
  EXPECT_NE(sets[0], sets[1]);
  EXPECT_NE(sets[1], sets[2]);
  EXPECT_EQ(Starting(run.ops, testing::PaintPass(Screen::RandomGenerator)).size(), 3u);
  EXPECT_EQ(Starting(run.ops, "box 18 10 140 180 5 FFFF00").size(), 3u);
}

}  // namespace
}  // namespace quintalis
