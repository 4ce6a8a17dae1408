// libFuzzer target of the store reader. Whatever the bytes, the reader must not crash, leak
// or hang, and: the text read in two pieces gives what it gives whole; a refused store has
// no draws and a short message without control characters; an accepted store holds valid
// draws, and writing them and reading that back gives the same draws.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "history/draw_history.h"
#include "store/history_file.h"
#include "store/history_store.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();  // libFuzzer saves the input that got here
}

std::string Formatted(const std::vector<quintalis::Draw>& draws) {
  std::string text;
  quintalis::FormatHistoryCsv(draws, [&text](std::string_view piece) {
    text += piece;
    return true;
  });
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quintalis;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const StoreContents whole = ParseHistoryText(text, "fuzz.csv");

  const std::size_t split = size == 0 ? 0 : (data[0] * 131u + size) % (size + 1);
  StoreTextReader reader("fuzz.csv", 0);
  if (reader.Feed(text.substr(0, split))) reader.Feed(text.substr(split));
  const StoreContents pieces = reader.Finish();
  Require(pieces.draws == whole.draws);
  Require(pieces.problem.has_value() == whole.problem.has_value());

  if (whole.problem) {
    const std::string message = whole.problem->Text();
    Require(message == pieces.problem->Text());
    Require(whole.draws.empty());
    Require(message.size() < 400);
    for (const char c : message) Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    return 0;
  }
  Require(!whole.draws.empty());
  for (const Draw& draw : whole.draws) Require(IsValidDraw(draw));
  const std::string written = Formatted(whole.draws);
  const StoreContents back = ParseHistoryText(written, "fuzz.csv");
  Require(!back.problem && back.draws == whole.draws);
  return 0;
}
