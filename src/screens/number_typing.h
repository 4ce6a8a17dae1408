// Numbers typed on a grid of the numbers 1..35 (Enter New Data, Check Numbers): two digits,
// or one digit and Space or Enter, name a number; Backspace takes back the digit typed or,
// without one, asks to drop the last pick. Reads keys, keeps the digit typed so far and
// tells a number that may be picked from one that is refused; the screens apply the picks
// to their own selection and choose where the notice stands.
#pragma once

#include <string>
#include <vector>

#include "shell/app_state.h"

namespace quintalis {

class Surface;

// The characters the keyboard hands a window (see AnalyzerWindow::CharacterTyped).
inline constexpr char kBackspace = '\b';
inline constexpr char kConfirm = '\n';  // Enter or Return

class NumberTyping {
 public:
  enum class Result {
    Ignored,   // not a key for typing numbers (Space or Enter with no digit typed)
    Waiting,   // a first digit is typed, or taken back
    Number,    // number() is named; it may lie outside 1..35
    DropLast,  // Backspace with no digit typed
  };
  Result Type(char c);
  int number() const { return number_; }
  int digit() const { return digit_; }  // the first digit typed, or -1

 private:
  int digit_ = -1;  // the first digit typed, or -1
  int number_ = 0;
};

// The status texts of a typed pick, as wide as the widest so that each covers the last.
inline constexpr int kTypingNoticeWidth = 34;
// "Five numbers are picked: drop one" for a sixth pick, "No number 45: pick 1 to 35" for
// a number outside the grid; padded to kTypingNoticeWidth. Empty text: the blank line.
std::string TypingNotice(const std::string& text);
std::string SixthPickNotice();
std::string NoSuchNumberNotice(int number);
// "Typed 3: one more digit, or Space" while a number is half typed; the blank line after
// its digit was taken back.
std::string HalfTypedNotice(int digit);

// Why picking `n` on `selection` as a click on its cell does is refused: a number outside
// the grid, or a sixth one while five are picked; "" when it may be picked or dropped.
std::string RefusalOfPick(const NumberSet& selection, int n);
// The number Backspace drops: the latest of `picks` (the numbers picked on the screen, in
// order) still selected, else the highest selected; 0 when nothing is selected.
int LastPick(const NumberSet& selection, const std::vector<int>& picks);

// What a character typed on a grid asks of its screen: nothing (not a key for typing
// numbers), a notice shown in place of the last (`refuses`: why the typed number cannot be
// picked), or `pick` picked or dropped as a click on its cell would (0: Backspace found
// nothing to drop). `picks` are the screen's picks in order, for Backspace.
struct TypedOnGrid {
  enum class Does { Nothing, ShowNotice, Pick };
  Does does = Does::Nothing;
  std::string notice;
  bool refuses = false;
  int pick = 0;
};
TypedOnGrid TypeOnGrid(NumberTyping& typing, char c, const NumberSet& selection,
                       const std::vector<int>& picks);

// The notice at (x, y) when there is one: red for a refusal, navy for what is awaited.
void DrawTypingNotice(Surface& surface, int x, int y, const std::string& notice, bool refuses);

}  // namespace quintalis
