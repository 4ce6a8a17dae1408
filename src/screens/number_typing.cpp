/*
 * Turns characters typed one at a time into picks on a number grid. Type holds at most one pending
 * digit between calls and reports what each character completed. TypeOnGrid passes it a character,
 * tests a named number with RefusalOfPick, and returns either a notice or a pick for the caller to
 * apply; the selection itself is only read here.
 */
#include "screens/number_typing.h"

#include <algorithm>

#include "draw/surface.h"
#include "screens/enter_new_data.h"

namespace quintalis {

NumberTyping::Result NumberTyping::Type(char c) {
  if (c >= '0' && c <= '9') {
    if (digit_ < 0) {
      digit_ = c - '0';
      return Result::Waiting;
    }
    // After a 3, a 5 gives 35, and 0 then 7 gives 7. Values such as 00 or 99 also pass, because
    // the range is tested later in RefusalOfPick.
    number_ = 10 * digit_ + (c - '0');
    digit_ = -1;
    return Result::Number;
  }
  if (c == ' ' || c == kConfirm) {
    if (digit_ < 0) return Result::Ignored;
    number_ = digit_;
    digit_ = -1;
    return Result::Number;
  }
  if (c == kBackspace) {
    if (digit_ < 0) return Result::DropLast;
    digit_ = -1;
    return Result::Waiting;
  }
  return Result::Ignored;
}

std::string TypingNotice(const std::string& text) {
  std::string padded = text.substr(0, kTypingNoticeWidth);
  padded.resize(kTypingNoticeWidth, ' ');
  return padded;
}

std::string SixthPickNotice() {
  return TypingNotice("Five numbers are picked: drop one");
}

std::string NoSuchNumberNotice(int number) {
  return TypingNotice("No number " + std::to_string(number) + ": pick 1 to 35");
}

std::string HalfTypedNotice(int digit) {
  if (digit < 0) return TypingNotice("");
  return TypingNotice("Typed " + std::to_string(digit) + ": one more digit, or Space");
}

std::string RefusalOfPick(const NumberSet& selection, int n) {
  if (n < kLowestNumber || n > kHighestNumber) return NoSuchNumberNotice(n);
  const bool selected = std::find(selection.begin(), selection.end(), n) != selection.end();
  // A selected number gets through even with five picked, since picking it again drops it.
  if (!selected && IsComplete(selection)) return SixthPickNotice();
  return "";
}

int LastPick(const NumberSet& selection, const std::vector<int>& picks) {
  // The list may still hold numbers dropped since: with picks 4, 9, 12 and 12 no longer selected,
  // the result is 9.
  for (auto it = picks.rbegin(); it != picks.rend(); ++it)
    if (std::find(selection.begin(), selection.end(), *it) != selection.end()) return *it;
  return *std::max_element(selection.begin(), selection.end());  // 0 when none is selected
}

TypedOnGrid TypeOnGrid(NumberTyping& typing, char c, const NumberSet& selection,
                       const std::vector<int>& picks) {
  TypedOnGrid typed;
  switch (typing.Type(c)) {
    case NumberTyping::Result::Ignored:
      break;
    case NumberTyping::Result::Waiting:
      typed.does = TypedOnGrid::Does::ShowNotice;
      // After Backspace the digit is -1, which gives the blank notice.
      typed.notice = HalfTypedNotice(typing.digit());
      break;
    case NumberTyping::Result::Number:
      typed.notice = RefusalOfPick(selection, typing.number());
      // An empty text from RefusalOfPick means the pick is accepted.
      typed.refuses = !typed.notice.empty();
      typed.does = typed.refuses ? TypedOnGrid::Does::ShowNotice : TypedOnGrid::Does::Pick;
      typed.pick = typed.refuses ? 0 : typing.number();
      break;
    case NumberTyping::Result::DropLast:
      typed.does = TypedOnGrid::Does::Pick;
      typed.pick = LastPick(selection, picks);
      break;
  }
  return typed;
}

void DrawTypingNotice(Surface& surface, int x, int y, const std::string& notice, bool refuses) {
  if (notice.empty()) return;
  surface.SetTextColour(refuses ? Colour::Red : Colour::Navy);
  surface.TextOut(x, y, notice);
}

}  // namespace quintalis
