// libFuzzer target of the import reader. Whatever the bytes, it must not crash, leak or
// hang, and what it keeps must make sense: valid draws placed on real draw indices, on
// lines of the file, every line it names one of the file's, and a screenful of faults at most.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "store/import_reader.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();  // libFuzzer saves the input that got here
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quintalis;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  // The first byte also picks an order of day and month, as the user may choose one.
  const ImportChoices choices{{}, size > 0 && (data[0] & 1) ? DateOrder::DayFirst
                                                             : DateOrder::Unknown};
  const ImportFile file = ParseImportText(in, "fuzz.csv", choices);
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  Require(!file.draws.empty() || !file.errors.empty());
  for (const ImportedDraw& draw : file.draws) {
    Require(IsValidDraw(draw.draw));
    Require(draw.index >= 0);
    Require(draw.line >= 1 && draw.line <= lines);
  }
  for (const StoreProblem& error : file.errors) Require(error.line >= 0 && error.line <= lines);
  // Faults are kept by kind: never more than a screenful of them.
  Require(file.errors.size() <= 21);
  Require(file.preview.rows.size() <= 12);
  return 0;
}
