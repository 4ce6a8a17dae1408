// make_history writes stores the program's own reader accepts, with the draws the benchmarks
// use, and refuses counts it cannot make.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "generated_history.h"
#include "history/builtin_history.h"
#include "store/history_store.h"

namespace quintalis {
namespace {

int RunGenerator(const std::string& arguments) {
  const int status = std::system((std::string(QUINTALIS_MAKE_HISTORY) + " " + arguments).c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string TempStore() {
  return (std::filesystem::temp_directory_path() /
          ("quintalis-generated-" + std::to_string(::getpid()) + ".csv"))
      .string();
}

TEST(MakeHistory, WritesAStoreTheReaderAcceptsWithTheBenchmarksDraws) {
  const std::string path = TempStore();
  ASSERT_EQ(RunGenerator("3000 " + path), 0);
  const StoreContents store = ReadHistoryStore(path);
  std::filesystem::remove(path);
  ASSERT_FALSE(store.problem) << store.problem->Text();
  EXPECT_EQ(store.draws, GeneratedHistory(3000));
  PerNumber<int> counts{};
  for (const Draw& draw : store.draws)
    for (Number n : draw.numbers) ++counts[n];
  // 3000 draws give each number about 429 drawings; a fair generator stays well within 30%.
  for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
    EXPECT_GT(counts[n], 300) << n;
    EXPECT_LT(counts[n], 560) << n;
  }
}

TEST(MakeHistory, TheBuiltinDrawsFirstThenTheSameDrawsForTheSameSeed) {
  const std::vector<Draw> made = GeneratedHistory(1000);
  const std::vector<Draw>& builtin = BuiltinDraws();
  EXPECT_TRUE(std::equal(builtin.begin(), builtin.end(), made.begin()));
  EXPECT_EQ(made, GeneratedHistory(1000));
  EXPECT_NE(made, GeneratedHistory(1000, 2));
}

TEST(MakeHistory, RefusesBadCountsWithExitCode2) {
  for (const char* arguments : {"", "10", "0 f.csv", "-5 f.csv", "12x f.csv", "99999999 f.csv",
                                "10 f.csv 1 2", "10 f.csv -1"})
    EXPECT_EQ(RunGenerator(std::string(arguments) + " 2>/dev/null >/dev/null"), 2) << arguments;
}

TEST(MakeHistory, AFileThatCannotBeWrittenIsReportedWithExitCode1) {
  EXPECT_EQ(RunGenerator("10 /nonexistent-folder/store.csv 2>/dev/null"), 1);
}

}  // namespace
}  // namespace quintalis
