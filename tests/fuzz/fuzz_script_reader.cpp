// libFuzzer target of the script reader, fed a whole script and reading it line by line as
// the runner does. Whatever the bytes, it must not crash, leak or hang, and: a bad line has
// a short message without control characters and no arguments; a good line written in its
// plain form reads back as the same step, and so does it with a comment after it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/script_line.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();  // libFuzzer saves the input that got here
}

void CheckLine(std::string_view line) {
  using namespace quintalis;
  const ScriptLine step = ParseScriptLine(line);
  if (!step.error.empty()) {
    Require(step.error.size() < 200);
    for (const char c : step.error) Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    Require(step.numbers.empty() && step.text.empty() && !step.replaceDiffering);
    Require(ScriptLineText(step).empty());
    return;
  }
  const std::string text = ScriptLineText(step);
  Require(step.word.has_value() != text.empty());  // a blank line or a comment is no step
  const ScriptLine back = ParseScriptLine(text);
  Require(back == step);
  Require(ParseScriptLine(text + " # " + std::string(line)) == step);
  if (step.word) {
    Require(text.substr(0, NameOf(*step.word).size()) == NameOf(*step.word));
    Require(step.numbers.size() ==
            (*step.word == ScriptWord::Click ? 2u
             : *step.word == ScriptWord::Button || *step.word == ScriptWord::Menu ||
                     *step.word == ScriptWord::Item
                 ? 1u
                 : 0u));
    Require(!IsFileWord(*step.word) || NeedsNoDialog(*step.word));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  for (std::size_t start = 0; start <= script.size();) {
    const std::size_t end = std::min(script.find('\n', start), script.size());
    CheckLine(script.substr(start, end - start));
    start = end + 1;
  }
  return 0;
}
