// The reading of script lines: every word with its arguments, the lines that are no step,
// and the messages of bad lines, which quote what the script holds short and escaped.
#include <gtest/gtest.h>

#include <string>

#include "shell/script_line.h"

namespace quintalis {
namespace {

// A line fills either step or error. Both stay empty for a blank line or a bare comment, which is
// neither a step nor a mistake.
struct Case {
  std::string line;
  std::string step;   // the line in its plain form, when it is good
  std::string error;  // else what is wrong with it
};

TEST(ScriptLine, ReadsEachWordWithItsArguments) {
  // The plain form drops comments, extra blanks, a trailing carriage return and a leading plus
  // sign. 2147483648 is one more than a 32-bit int can hold and is refused, not wrapped. Words are
  // case-sensitive, so "Button" is unknown, and an extra argument is as wrong as a lacking one.
  const Case cases[] = {
      {"button 1000", "button 1000", ""},
      {"  menu\t4100  # Check Numbers", "menu 4100", ""},
      {"click +10 -20\r", "click 10 -20", ""},
      {"key Ctrl+K", "key Ctrl+K", ""},
      {"repaint", "repaint", ""},
      {"close", "close", ""},
      {"close now", "", "wrong arguments for 'close'"},
      {"shot out.png", "shot out.png", ""},
      {"state", "state", ""},
      {"windows", "windows", ""},
      {"menus", "menus", ""},
      {"item 4000", "item 4000", ""},
      {"dialog", "dialog", ""},
      {"ok", "ok", ""},
      {"png a.png", "png a.png", ""},
      {"svg a.svg", "svg a.svg", ""},
      {"pdf a.pdf", "pdf a.pdf", ""},
      {"figures f.csv", "figures f.csv", ""},
      {"import d.csv", "import d.csv", ""},
      {"import d.csv replace-differing", "import d.csv replace-differing", ""},
      {"export h.csv", "export h.csv", ""},
      {"", "", ""},
      {"   # only a comment", "", ""},
      {"button", "", "wrong arguments for 'button'"},
      {"button 12x", "", "wrong arguments for 'button'"},
      {"button 2147483648", "", "wrong arguments for 'button'"},
      {"click 1", "", "wrong arguments for 'click'"},
      {"key", "", "wrong arguments for 'key'"},
      {"state now", "", "wrong arguments for 'state'"},
      {"import d.csv replace", "", "wrong arguments for 'import'"},
      {"export", "", "wrong arguments for 'export'"},
      {"frobnicate 1", "", "unknown word 'frobnicate'"},
      {"Button 1", "", "unknown word 'Button'"},
  };
  for (const Case& c : cases) {
    const ScriptLine step = ParseScriptLine(c.line);
    // A bad line must give an empty text here even if its word was recognised and kept, as the
    // next test shows for "button x".
    EXPECT_EQ(ScriptLineText(step), c.step) << c.line;
    EXPECT_EQ(step.error, c.error) << c.line;
  }
}

TEST(ScriptLine, KeepsTheWordOfABadLineSoTheRunnerCanSayItCannotRunNow) {
  const ScriptLine step = ParseScriptLine("button x");
  // The word may be absent, so this must stop the test before the dereference below.
  ASSERT_TRUE(step.word);
  EXPECT_EQ(*step.word, ScriptWord::Button);
  // True marks a word that cannot be run while a dialog is open. Ok must be false, since it is the
  // step that answers the dialog.
  EXPECT_TRUE(NeedsNoDialog(ScriptWord::Button));
  EXPECT_TRUE(NeedsNoDialog(ScriptWord::Export));
  EXPECT_TRUE(NeedsNoDialog(ScriptWord::Close));
  EXPECT_FALSE(NeedsNoDialog(ScriptWord::Ok));
  EXPECT_FALSE(NeedsNoDialog(ScriptWord::Shot));
}

TEST(ScriptLine, QuotesAnUnknownWordShortWithItsControlCharactersEscaped) {
  // The input holds a real escape character, while the expected text holds a backslash, an x and
  // two upper-case hex digits, so printing the message cannot send a control sequence to a
  // terminal.
  EXPECT_EQ(ParseScriptLine("\x1b[2Jboom").error, "unknown word '\\x1B[2Jboom'");
  // The message gives the full length beside the shortened word, so a reader can tell that it was
  // cut.
  const ScriptLine step = ParseScriptLine(std::string(100000, 'w'));
  EXPECT_EQ(step.error, "unknown word 'wwwwwwwwwwwwwwwwwwwwwwww...' (100000 characters)");
}

}  // namespace
}  // namespace quintalis
