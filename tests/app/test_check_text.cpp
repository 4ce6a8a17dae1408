// The text form of --check: sets read from text, and the figures of a set laid out as a
// table, on a small history whose matches were counted by hand.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/startup/check_text.h"
#include "support/fixture_draws.h"

namespace quintalis {
namespace {

// Thirty draws are fewer than the 208, 104 and 52 of the wider windows, so those columns must
// equal the All column, while 26 and 13 really cut the history.
DrawHistory SmallHistory() {
  return DrawHistory(testing::ThirtyDraws());
}

TEST(CheckText, SetsReadFromText) {
  struct Good {
    const char* text;
    std::vector<Number> set;
  };
  // The numbers come back in the order typed, not sorted; runs of separators count as one, and a
  // leading zero is still decimal, so 09 gives 9.
  const Good good[] = {
      {"3 8 15 22 31", {3, 8, 15, 22, 31}},
      {"31,22,15", {31, 22, 15}},
      {"  7  ", {7}},
      {"1, 35", {1, 35}},
      {"1,,2", {1, 2}},
      {"09\t10", {9, 10}},
  };
  for (const Good& c : good) {
    std::vector<Number> set;
    // nullopt means success; anything else is the message.
    EXPECT_EQ(ReadNumberSet(c.text, set), std::nullopt) << c.text;
    EXPECT_EQ(set, c.set) << c.text;
  }
  struct Bad {
    const char* text;
    const char* message;
  };
  // Each message quotes the value given. Repeats are found by value, so 05 repeats 5. The last
  // value has 9 one-digit and 4 two-digit numbers with 12 blanks, 9 + 8 + 12 = 29 characters, of
  // which the first 24 are shown before the dots.
  const Bad bad[] = {
      {"", "no numbers in ''"},
      {" , ", "no numbers in ' , '"},
      {"1 2 3 4 5 6", "more than five numbers in '1 2 3 4 5 6'"},
      {"0", "'0' is not a number from 1 to 35 (in '0')"},
      {"1 36", "'36' is not a number from 1 to 35 (in '1 36')"},
      {"-3", "'-3' is not a number from 1 to 35 (in '-3')"},
      {"+3", "'+3' is not a number from 1 to 35 (in '+3')"},
      {"1;2", "'1;2' is not a number from 1 to 35 (in '1;2')"},
      {"4 x", "'x' is not a number from 1 to 35 (in '4 x')"},
      {"99999999999", "'99999999999' is not a number from 1 to 35 (in '99999999999')"},
      {"5 6 05", "5 is given twice in '5 6 05'"},
      // The value is quoted short and without terminal escapes.
      {"\x1b]0;x\a", "'\\x1B]0;x\\x07' is not a number from 1 to 35 (in '\\x1B]0;x\\x07')"},
      {"1 2 3 4 5 6 7 8 9 10 11 12 13",
       "more than five numbers in '1 2 3 4 5 6 7 8 9 10 11 ...' (29 characters)"},
  };
  for (const Bad& c : bad) {
    std::vector<Number> set;
    EXPECT_EQ(ReadNumberSet(c.text, set), c.message) << c.text;
  }
}

TEST(CheckText, TableOfAFullSetAndOfASmallOne) {
  const DrawHistory history = SmallHistory();
  // Given unsorted, yet the table's first line lists it sorted.
  const std::vector<Number> full = {2, 4, 1, 3, 5};
  // Each match row counts exact matches, and the chance under it is draws * C(5,k) * C(30,5-k) /
  // C(35,5): for three matches 30 * 10 * 435 / 324632 = 0.40, and over 26 draws 0.35. Six draws
  // matched three or more (2 + 2 + 2), but only the latest five are listed, newest first.
  EXPECT_EQ(CheckTableText(history, CheckSet(history, full, kListedHits)),
            "Numbers: 1 2 3 4 5\n"
            "Window         All     208     104      52      26      13\n"
            "Draws           30      30      30      30      26      13\n"
            "Match 5          2       2       2       2       1       0\n"
            "  chance      0.00    0.00    0.00    0.00    0.00    0.00\n"
            "Match 4          2       2       2       2       1       1\n"
            "  chance      0.01    0.01    0.01    0.01    0.01    0.01\n"
            "Match 3          2       2       2       2       2       1\n"
            "  chance      0.40    0.40    0.40    0.40    0.35    0.17\n"
            "Match 2          2       2       2       2       2       1\n"
            "  chance      3.75    3.75    3.75    3.75    3.25    1.63\n"
            "Last draw that matched:\n"
            "  Match 5   Saturday August  1, 1992\n"
            "  Match 4   Saturday August 29, 1992\n"
            "  Match 3   Saturday October  3, 1992\n"
            "  Match 2   Saturday August  8, 1992\n"
            "Latest draws with 3 or more matches:\n"
            "  Saturday October  3, 1992      [3]  [4]  [5]  24   25\n"
            "  Saturday August 29, 1992       [1]  [2]  [3]  [4]  35\n"
            "  Saturday August  1, 1992       [1]  [2]  [3]  [4]  [5]\n"
            "  Saturday May 16, 1992          [1]  [2]  [3]   7    8\n"
            "  Saturday May  2, 1992          [1]  [2]  [3]  [4]   6\n");
  // Two numbers: 30 * C(33,3) / C(35,5) = 0.50 draws expected to hold both, 30 * 2 * C(33,4)
  // / C(35,5) = 7.56 to hold one of them.
  const std::vector<Number> small = {12, 10};
  // A set of two has rows for two matches and one only. It can never reach the three matches the
  // list asks for, so that reads none, and a count with no draw in All reads never.
  EXPECT_EQ(CheckTableText(history, CheckSet(history, small, kListedHits)),
            "Numbers: 10 12\n"
            "Window         All     208     104      52      26      13\n"
            "Draws           30      30      30      30      26      13\n"
            "Match 2          0       0       0       0       0       0\n"
            "  chance      0.50    0.50    0.50    0.50    0.44    0.22\n"
            "Match 1          1       1       1       1       1       0\n"
            "  chance      7.56    7.56    7.56    7.56    6.55    3.28\n"
            "Last draw that matched:\n"
            "  Match 2   never\n"
            "  Match 1   Saturday June 20, 1992\n"
            "Latest draws with 3 or more matches: none\n");
}

}  // namespace
}  // namespace quintalis
