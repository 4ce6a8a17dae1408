// One line of a headless script read into the step it stands for: its word and arguments,
// or what is wrong with it. Only the form is checked here (the word, how many arguments,
// which are numbers); whether a button, item, key or file exists is for the runner to find.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintalis {

enum class ScriptWord {
  Button,
  Menu,
  Click,
  Key,
  Repaint,
  Close,
  Shot,
  State,
  Windows,
  Menus,
  Item,
  Dialog,
  Ok,
  Png,
  Svg,
  Pdf,
  Figures,
  Import,
  Export,
};

struct ScriptLine {
  std::optional<ScriptWord> word;  // none for a blank line, a comment or an unknown word
  std::vector<int> numbers;        // button, menu, item: the id; click: x and y
  std::string text;                // key: its name; shot and the file words: the path
  bool replaceDiffering = false;   // import FILE replace-differing
  std::string error;               // what is wrong with the line; empty if it can run
  bool operator==(const ScriptLine&) const = default;
};

// `#` starts a comment; words are separated by blanks. A known word with wrong arguments
// keeps its `word`, so that the runner can first say that the word cannot run now.
ScriptLine ParseScriptLine(std::string_view line);
// The line a step is read from, in its plain form ("click 10 20"); empty for no step.
std::string ScriptLineText(const ScriptLine& step);
std::string_view NameOf(ScriptWord word);
// Every word with the arguments it takes ("click X Y"), in one fixed order: what --help and
// the manual page list.
std::vector<std::string> ScriptWordForms();
// The words that act on a window and so cannot run while a dialog is open.
bool NeedsNoDialog(ScriptWord word);
// The words that write or read a file as the File menu does.
bool IsFileWord(ScriptWord word);

}  // namespace quintalis
