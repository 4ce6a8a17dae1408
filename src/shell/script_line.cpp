/*
 * Turns a script line into a step and a step back into its plain text. Parsing cuts the comment,
 * splits the rest at blanks, looks the first word up in one table and lets a switch on that word
 * check and store the arguments. The table also supplies the names and the help forms, but the
 * switch holds the argument rules on its own, so the two must be changed together.
 */
#include "shell/script_line.h"

#include <array>
#include <sstream>
#include <utility>

#include "store/input_file.h"

namespace quintalis {

namespace {

// Each word with the arguments it takes, as --help and the manual page list them.
struct WordForm {
  ScriptWord word;
  // The arguments are text for the help only; parsing does not read them.
  std::string_view name, arguments;
};

// A new word needs a row here, a larger size and a case in ReadArguments. A size larger than the
// rows would leave an empty row that ScriptWordForms lists as an empty string.
constexpr std::array<WordForm, 19> kWords = {{
    {ScriptWord::Button, "button", "ID"},
    {ScriptWord::Menu, "menu", "ID"},
    {ScriptWord::Click, "click", "X Y"},
    {ScriptWord::Key, "key", "NAME"},
    {ScriptWord::Repaint, "repaint", ""},
    {ScriptWord::Close, "close", ""},
    {ScriptWord::Shot, "shot", "FILE"},
    {ScriptWord::State, "state", ""},
    {ScriptWord::Windows, "windows", ""},
    {ScriptWord::Menus, "menus", ""},
    {ScriptWord::Item, "item", "ID"},
    {ScriptWord::Dialog, "dialog", ""},
    {ScriptWord::Ok, "ok", ""},
    {ScriptWord::Png, "png", "FILE"},
    {ScriptWord::Svg, "svg", "FILE"},
    {ScriptWord::Pdf, "pdf", "FILE"},
    {ScriptWord::Figures, "figures", "FILE"},
    {ScriptWord::Import, "import", "FILE [replace-differing]"},
    {ScriptWord::Export, "export", "FILE"},
}};

std::optional<ScriptWord> WordNamed(std::string_view name) {
  for (const WordForm& form : kWords)
    if (form.name == name) return form.word;
  return std::nullopt;
}

// There is no quoting, so a path with a blank falls apart: "shot my file.png" has two arguments
// and is refused.
std::vector<std::string> Words(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// stoi stops at the first character that is no digit, so "12x" gives 12 with used 2 of 3 and
// fails. Words without a number and numbers too large for int throw, which also gives false.
bool ToInt(const std::string& word, int& value) {
  try {
    size_t used = 0;
    value = std::stoi(word, &used);
    return used == word.size();
  } catch (...) {
    return false;
  }
}

// The arguments after the word, or false when they do not fit it.
bool ReadArguments(ScriptLine& step, const std::vector<std::string>& w) {
  // The caller has already returned for an empty line, so w holds at least the word and the
  // subtraction cannot wrap.
  const size_t count = w.size() - 1;
  switch (*step.word) {
    case ScriptWord::Button:
    case ScriptWord::Menu:
    case ScriptWord::Item:
    case ScriptWord::Click: {
      const size_t wanted = *step.word == ScriptWord::Click ? 2 : 1;
      if (count != wanted) return false;
      for (size_t i = 1; i <= wanted; ++i) {
        int value;
        if (!ToInt(w[i], value)) return false;
        // Stored before the next one is checked: "click 10 x" fails with 10 already in the list,
        // which ParseScriptLine then clears.
        step.numbers.push_back(value);
      }
      return true;
    }
    case ScriptWord::Import:
      if (count == 2) {
        if (w[2] != "replace-differing") return false;
        step.replaceDiffering = true;
      } else if (count != 1) {
        return false;
      }
      step.text = w[1];
      return true;
    case ScriptWord::Key:
    case ScriptWord::Shot:
    case ScriptWord::Png:
    case ScriptWord::Svg:
    case ScriptWord::Pdf:
    case ScriptWord::Figures:
    case ScriptWord::Export:
      if (count != 1) return false;
      step.text = w[1];
      return true;
    case ScriptWord::Repaint:
    case ScriptWord::Close:
    case ScriptWord::State:
    case ScriptWord::Windows:
    case ScriptWord::Menus:
    case ScriptWord::Dialog:
    case ScriptWord::Ok:
      return count == 0;
  }
  // Reached only by a word without a case above, which is then reported as having wrong arguments.
  return false;
}

}  // namespace

std::string_view NameOf(ScriptWord word) {
  for (const WordForm& form : kWords)
    if (form.word == word) return form.name;
  return {};
}

std::vector<std::string> ScriptWordForms() {
  std::vector<std::string> forms;
  for (const WordForm& form : kWords) {
    std::string text(form.name);
    if (!form.arguments.empty()) text += " " + std::string(form.arguments);
    forms.push_back(text);
  }
  return forms;
}

// Shot also takes a path but is not among these, and so it stays usable while a dialog is open.
bool IsFileWord(ScriptWord word) {
  return word == ScriptWord::Png || word == ScriptWord::Svg || word == ScriptWord::Pdf ||
         word == ScriptWord::Figures || word == ScriptWord::Import || word == ScriptWord::Export;
}

bool NeedsNoDialog(ScriptWord word) {
  return word == ScriptWord::Button || word == ScriptWord::Menu || word == ScriptWord::Click ||
         word == ScriptWord::Key || word == ScriptWord::Repaint || word == ScriptWord::Close ||
         IsFileWord(word);
}

ScriptLine ParseScriptLine(std::string_view line) {
  // Without a '#' find gives npos and substr keeps the whole line. A '#' inside a path cuts it
  // too: "shot a#1.png" is read as "shot a".
  const std::vector<std::string> w = Words(line.substr(0, line.find('#')));
  ScriptLine step;
  // A blank or comment line has neither a word nor an error, which tells it from an unknown word.
  if (w.empty()) return step;
  step.word = WordNamed(w[0]);
  // A word is quoted short and escaped: a script line may hold anything.
  if (!step.word) {
    step.error = "unknown word " + QuotedField(w[0]);
  } else if (!ReadArguments(step, w)) {
    step.error = "wrong arguments for '" + w[0] + "'";
  }
  if (!step.error.empty()) {  // a bad line carries nothing but its word and what is wrong
    step.numbers.clear();
    step.text.clear();
    step.replaceDiffering = false;
  }
  return step;
}

std::string ScriptLineText(const ScriptLine& step) {
  // A faulty step has lost its arguments, so no line could be rebuilt from it.
  if (!step.word || !step.error.empty()) return {};
  std::string text(NameOf(*step.word));
  for (const int n : step.numbers) text += " " + std::to_string(n);
  if (!step.text.empty()) text += " " + step.text;
  if (step.replaceDiffering) text += " replace-differing";
  return text;
}

}  // namespace quintalis
