// The store through the program: saved draws survive a restart, a bad store is refused and
// kept, --builtin and --history, a save that cannot be written, and SIGKILL during saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "history/builtin_history.h"
#include "resources/command_ids.h"
#include "store/history_store.h"
#include "support/program_runner.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::Press;
using testing::ProgramResult;
using testing::ProgramSandbox;

// The data-entry date screen opens on the latest draw (8, 15, 16, 23, 25); cells of the
// entry grid: 8 at (131, 155), 9 at (131, 194), 1..5 down the first column from (90, 155).
const std::string kOpenEntryDates = Press(cmEnterOrChangeData);
const std::string kLatestTo9 =
    Press(cmOpenView) + "click 131 155\nclick 131 194\n" + Press(cmSaveNewData);
const std::string kLatestBackTo8 =
    Press(cmOpenView) + "click 131 194\nclick 131 155\n" + Press(cmSaveNewData);
const std::string kAppend1To5 = Press(cmOneDrawAhead) + Press(cmOpenView) +
                                "click 90 155\nclick 90 194\nclick 90 233\nclick 90 272\n"
                                "click 90 311\n" +
                                Press(cmSaveNewData);
const std::string kLatestIs8 = "454,1997-02-17,8,15,16,23,25";
const std::string kLatestIs9 = "454,1997-02-17,9,15,16,23,25";

class Persistence : public ::testing::Test {
 protected:
  std::string StorePath() const { return sandbox_.Home() + "/.local/share/quintalis/history.csv"; }
  std::string StoreFolder() const { return sandbox_.Home() + "/.local/share/quintalis"; }
  ProgramResult Dump(std::vector<std::string> args = {}) const {
    args.push_back("--dump-history");
    return sandbox_.Run(args);
  }
  std::vector<std::string> FolderNames(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static bool Mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }

  ProgramSandbox sandbox_;
};

TEST_F(Persistence, SavedDrawsSurviveARestart) {
  ASSERT_FALSE(fs::exists(StorePath()));
  ProgramResult first = sandbox_.Run({}, kOpenEntryDates + kLatestTo9);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_TRUE(fs::exists(StorePath()));

  // The second run starts from the store: the changed draw is there, and it appends one.
  ProgramResult second = sandbox_.Run({}, kOpenEntryDates + kAppend1To5 + "state\n");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_TRUE(Has(Lines(second.out), "TotalDraws=456")) << second.out;

  const ProgramResult dump = Dump();
  ASSERT_EQ(dump.exitCode, 0) << dump.err;
  const std::vector<std::string> lines = Lines(dump.out);
  ASSERT_EQ(lines.size(), 1u + 456u);
  EXPECT_EQ(lines[455], kLatestIs9);
  EXPECT_EQ(lines[456], "455,1997-02-20,1,2,3,4,5");
  EXPECT_EQ(FolderNames(StoreFolder()), std::vector<std::string>{"history.csv"});

  // A third run opens the entry screen on the appended draw.
  ProgramResult third = sandbox_.Run({}, kOpenEntryDates + Press(cmOpenView) + "state\n");
  EXPECT_TRUE(Has(Lines(third.out), "EntrySelection=1 2 3 4 5")) << third.out;
}

struct BadStore {
  const char* name;
  std::string content;
  std::string where;  // ":LINE: " expected right after the file name
};

TEST_F(Persistence, BadStoreIsRefusedKeptUntilTheFirstSaveThenMovedAside) {
  const std::string header = "index,date,n1,n2,n3,n4,n5\n";
  const std::vector<BadStore> cases = {
      {"number_36", header + "0,1992-04-11,5,11,12,25,36\n", ":2: "},
      {"gap", header + "0,1992-04-11,5,11,12,25,30\n2,1992-04-25,1,2,3,4,5\n", ":3: "},
      {"not_csv", "<html>history</html>\n", ":1: "},
  };
  for (const BadStore& bad : cases) {
    SCOPED_TRACE(bad.name);
    fs::remove_all(StoreFolder());
    fs::create_directories(StoreFolder());
    { std::ofstream(StorePath(), std::ios::binary) << bad.content; }

    const ProgramResult dump = Dump();
    EXPECT_NE(dump.exitCode, 0);
    EXPECT_TRUE(Mentions(dump.err, StorePath() + bad.where)) << dump.err;
    EXPECT_EQ(dump.out, "");

    // Started without saving: the built-in draws, the reason, the file as it was.
    const ProgramResult look = sandbox_.Run({}, "state\n");
    EXPECT_EQ(look.exitCode, 0) << look.err;
    EXPECT_TRUE(Mentions(look.err, StorePath() + bad.where)) << look.err;
    EXPECT_TRUE(Has(Lines(look.out), "TotalDraws=455"));
    EXPECT_EQ(sandbox_.ReadFile(StorePath()), bad.content);

    // The first save moves it aside and says where to.
    const ProgramResult save = sandbox_.Run({}, kOpenEntryDates + kLatestTo9);
    EXPECT_EQ(save.exitCode, 0) << save.err;
    const std::vector<std::string> names = FolderNames(StoreFolder());
    ASSERT_EQ(names.size(), 2u);
    ASSERT_EQ(names[1].rfind("history.csv.bad-", 0), 0u) << names[1];
    const std::string aside = StoreFolder() + "/" + names[1];
    EXPECT_TRUE(Mentions(save.err, "moved to " + aside)) << save.err;
    EXPECT_EQ(sandbox_.ReadFile(aside), bad.content);
    EXPECT_TRUE(Has(Lines(Dump().out), kLatestIs9));
  }
}

TEST_F(Persistence, BuiltinIgnoresTheStoreAndSavesNothing) {
  // Without a store: a saving run leaves no folder behind.
  const ProgramResult save = sandbox_.Run({"--builtin"}, kOpenEntryDates + kLatestTo9);
  EXPECT_EQ(save.exitCode, 0) << save.err;
  EXPECT_FALSE(fs::exists(sandbox_.Home() + "/.local"));

  // With a store: it is neither read nor changed.
  ASSERT_EQ(sandbox_.Run({}, kOpenEntryDates + kLatestTo9).exitCode, 0);
  const std::string stored = sandbox_.ReadFile(StorePath());
  EXPECT_TRUE(Has(Lines(Dump({"--builtin"}).out), kLatestIs8));
  ASSERT_EQ(sandbox_.Run({"--builtin"}, kOpenEntryDates + kAppend1To5).exitCode, 0);
  EXPECT_EQ(sandbox_.ReadFile(StorePath()), stored);
  EXPECT_EQ(FolderNames(StoreFolder()), std::vector<std::string>{"history.csv"});
}

TEST_F(Persistence, NamedStoreIsCreatedAtTheFirstSave) {
  const std::string named = sandbox_.WriteFile("mine/placeholder", "") + ".csv";
  ASSERT_FALSE(fs::exists(named));
  const ProgramResult before = Dump({"--history", named});
  EXPECT_EQ(before.exitCode, 0) << before.err;
  EXPECT_TRUE(Has(Lines(before.out), kLatestIs8));
  EXPECT_EQ(sandbox_.Run({"--history", named}, "state\n").exitCode, 0);
  EXPECT_FALSE(fs::exists(named));  // nothing is written before a save

  EXPECT_EQ(sandbox_.Run({"--history", named}, kOpenEntryDates + kLatestTo9).exitCode, 0);
  EXPECT_TRUE(Has(Lines(Dump({"--history", named}).out), kLatestIs9));
  EXPECT_FALSE(fs::exists(StorePath()));  // the user's store stays out of it
  EXPECT_TRUE(Has(Lines(Dump().out), kLatestIs8));
}

TEST_F(Persistence, SaveThatCannotBeWrittenIsReportedAndChangesNothing) {
  // A file where the data folder should be.
  const std::string blocker = sandbox_.Home() + "/.local/share/quintalis";
  fs::create_directories(sandbox_.Home() + "/.local/share");
  { std::ofstream(blocker) << "not a folder"; }
  const ProgramResult save = sandbox_.Run({}, kOpenEntryDates + kLatestTo9 + "state\n");
  EXPECT_NE(save.exitCode, 0);
  EXPECT_TRUE(Mentions(save.err, "not saved")) << save.err;
  EXPECT_TRUE(Mentions(save.err, StorePath())) << save.err;
  EXPECT_EQ(sandbox_.ReadFile(blocker), "not a folder");

  // A named store whose folder would have to be made inside a file.
  const std::string nowhere = blocker + "/history.csv";
  const ProgramResult named = sandbox_.Run({"--history", nowhere}, kOpenEntryDates + kLatestTo9);
  EXPECT_NE(named.exitCode, 0);
  EXPECT_TRUE(Mentions(named.err, "not saved")) << named.err;
  EXPECT_EQ(sandbox_.ReadFile(blocker), "not a folder");
}

TEST_F(Persistence, NamedStoreInAMissingFolderMakesTheFolder) {
  const std::string named = sandbox_.Home() + "/missing/deeper/history.csv";
  const ProgramResult save = sandbox_.Run({"--history", named}, kOpenEntryDates + kLatestTo9);
  EXPECT_EQ(save.exitCode, 0) << save.err;
  EXPECT_TRUE(Has(Lines(Dump({"--history", named}).out), kLatestIs9));
}

// A FIFO would block a plain read forever and a device never end it: both are refused at
// once, by name, and left as they are.
TEST_F(Persistence, OddFilesAtTheStorePathAreRefusedAtOnce) {
  const std::string fifo = sandbox_.Home() + "/history.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/zero"), sandbox_.Home()}) {
    SCOPED_TRACE(path);
    const ProgramResult dump = Dump({"--history", path});
    EXPECT_NE(dump.exitCode, 0);
    EXPECT_TRUE(Mentions(dump.err, path + ": is a ")) << dump.err;
    EXPECT_EQ(dump.out, "");
  }
  const ProgramResult save = sandbox_.Run({"--history", fifo}, kOpenEntryDates + kLatestTo9);
  EXPECT_NE(save.exitCode, 0);
  EXPECT_TRUE(Mentions(save.err, "not saved")) << save.err;
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(Persistence, AStoreWithABlankLineAtTheEndOrAByteOrderMarkLoads) {
  ASSERT_EQ(sandbox_.Run({}, kOpenEntryDates + kLatestTo9).exitCode, 0);
  const std::string stored = sandbox_.ReadFile(StorePath());
  { std::ofstream(StorePath(), std::ios::binary) << "\xEF\xBB\xBF" << stored << "\n"; }
  const ProgramResult dump = Dump();
  EXPECT_EQ(dump.exitCode, 0) << dump.err;
  EXPECT_EQ(dump.out, stored);
}

// The built-in draws followed by made-up ones up to `total`, the last one `latest`.
std::vector<Draw> LongHistory(int total, const Draw& latest) {
  std::vector<Draw> draws = BuiltinDraws();
  for (int i = static_cast<int>(draws.size()); i < total - 1; ++i) {
    const Number low = static_cast<Number>(1 + i % 31);
    draws.push_back(
        Draw{{low, Number(low + 1), Number(low + 2), Number(low + 3), Number(low + 4)}});
  }
  draws.push_back(latest);
  return draws;
}

// Runs the program headless on `scriptPath` in the sandbox's home, without waiting.
pid_t StartProgram(const ProgramSandbox& sandbox, const std::string& scriptPath) {
  const pid_t child = fork();
  if (child != 0) return child;
  setenv("HOME", sandbox.Home().c_str(), 1);
  setenv("XDG_DATA_HOME", "", 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  freopen("/dev/null", "w", stdout);
  freopen("/dev/null", "w", stderr);
  const std::string program = testing::ProgramPath();
  execl(program.c_str(), program.c_str(), "--headless", "--script", scriptPath.c_str(),
        static_cast<char*>(nullptr));
  _exit(127);
}

TEST_F(Persistence, KilledDuringRepeatedSavesLeavesAValidStore) {
  std::string script = kOpenEntryDates;
  for (int i = 0; i < 400; ++i) script += kLatestTo9 + kLatestBackTo8;
  const std::string scriptPath = sandbox_.WriteFile("saves.script", script);
  // A long history makes every save a large write, so a torn store would be caught.
  const std::vector<Draw> with8 = LongHistory(40000, Draw{{8, 15, 16, 23, 25}});
  const std::vector<Draw> with9 = LongHistory(40000, Draw{{9, 15, 16, 23, 25}});
  fs::create_directories(StoreFolder());

  // tools/kill_test.sh runs a thousand rounds before a release; the tests run a few.
  const char* rounds = std::getenv("QUINTALIS_KILL_ROUNDS");
  const int roundCount = rounds && std::atoi(rounds) > 0 ? std::atoi(rounds) : 12;
  for (int round = 0; round < roundCount; ++round) {
    // Each run starts from the latest draw 8, 15, 16, 23, 25 in a store dated an hour back.
    ASSERT_EQ(WriteHistoryStore(StorePath(), with8), std::nullopt);
    const auto before = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(StorePath(), before);
    const pid_t program = StartProgram(sandbox_, scriptPath);
    ASSERT_GT(program, 0);
    // Kill only once the saves are under way (however slow the build), at a moment that
    // moves a little further into the run every round, up to 84 ms.
    bool saved = false;
    for (int waited = 0; waited < 3000 && !saved; ++waited) {
      usleep(10000);
      saved = fs::last_write_time(StorePath()) != before;
    }
    EXPECT_TRUE(saved) << "round " << round << ": no save within 30 seconds";
    usleep(static_cast<useconds_t>(84000LL * round / std::max(roundCount, 12)));
    kill(program, SIGKILL);
    int status = 0;
    waitpid(program, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "round " << round << ": ended before the kill, " << status;
    const StoreContents contents = ReadHistoryStore(StorePath());
    ASSERT_FALSE(contents.problem) << "round " << round << ": " << contents.problem->Text();
    EXPECT_TRUE(contents.draws == with8 || contents.draws == with9) << "round " << round;
  }
  const ProgramResult dump = Dump();
  EXPECT_EQ(dump.exitCode, 0) << dump.err;
}

TEST_F(Persistence, HistoryGrowsPast32767Draws) {
  fs::create_directories(StoreFolder());
  ASSERT_EQ(WriteHistoryStore(StorePath(), LongHistory(40000, Draw{{8, 15, 16, 23, 25}})),
            std::nullopt);
  const ProgramResult run = sandbox_.Run({}, kOpenEntryDates + kAppend1To5 + "state\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> state = Lines(run.out);
  EXPECT_TRUE(Has(state, "TotalDraws=40001")) << run.out;
  EXPECT_TRUE(Has(state, "EntryTotalDraws=40001")) << run.out;
  EXPECT_TRUE(Has(state, "SelectedDraw=40000")) << run.out;
  const std::vector<std::string> dump = Lines(Dump().out);
  ASSERT_EQ(dump.size(), 1u + 40001u);
  EXPECT_EQ(dump.back().rfind("40000,", 0), 0u) << dump.back();
  EXPECT_EQ(dump.back().substr(dump.back().size() - 10), ",1,2,3,4,5");
}

// A full disk or a closed pipe under --dump-history is a failure, not a short history.
TEST_F(Persistence, DumpHistoryThatCannotBeWrittenFails) {
  const std::string err = sandbox_.Home() + "/dump.err";
  const std::string command =
      "'" + testing::ProgramPath() + "' --builtin --dump-history >/dev/full 2>'" + err + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string message = sandbox_.ReadFile(err);
  EXPECT_TRUE(Mentions(message, "cannot write the history to standard output")) << message;
}

}  // namespace
}  // namespace quintalis
