// make_history COUNT FILE [SEED]: writes a valid store of COUNT draws (the built-in draws
// first, then made-up ones on the draw schedule) to FILE, to try the program at any size:
//   build/tools/make_history 1000000 /tmp/million.csv && quintalis --history /tmp/million.csv
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "generated_history.h"
#include "store/history_store.h"

namespace {

bool ReadNumber(const char* text, long long low, long long high, long long& value) {
  const std::string_view s(text);
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  return error == std::errc() && end == s.data() + s.size() && value >= low && value <= high;
}

}  // namespace

int main(int argc, char** argv) {
  long long count = 0, seed = 1;
  if (argc < 3 || argc > 4 || !ReadNumber(argv[1], 1, 7'000'000, count) ||
      (argc == 4 && !ReadNumber(argv[3], 0, 0xFFFFFFFFLL, seed))) {
    std::fprintf(stderr, "usage: make_history COUNT FILE [SEED]  (COUNT 1..7000000)\n");
    return 2;
  }
  const auto draws =
      quintalis::GeneratedHistory(static_cast<int>(count), static_cast<unsigned>(seed));
  if (const auto error = quintalis::WriteHistoryStore(argv[2], draws)) {
    std::fprintf(stderr, "make_history: %s\n", error->c_str());
    return 1;
  }
  return 0;
}
