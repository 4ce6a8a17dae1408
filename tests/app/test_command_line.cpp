// The command line and the headless script: options are checked before anything starts,
// and every bad option or script line ends the run with exit code 2 and a message naming it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/platform/quiet_messages.h"
#include "app/startup/command_line.h"
#include "resources/command_ids.h"
#include "support/program_runner.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::Press;
using testing::ProgramResult;
using testing::ProgramSandbox;

// Runs the parser in-process. args is taken by value because argv needs writable characters; its
// pointers go into those strings, which live until the call returns. The first entry stands for
// the program's name, so the options start at index 1.
std::optional<std::string> Parse(std::vector<std::string> args, Options& options) {
  std::vector<char*> argv = {const_cast<char*>("quintalis")};
  for (std::string& arg : args) argv.push_back(arg.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(CommandLine, OptionsAndTheirValues) {
  Options o;
  ASSERT_EQ(Parse({"--headless", "--script", "s.txt", "--ops", "o.txt", "--builtin"}, o),
            std::nullopt);
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.builtin);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.ops, "o.txt");
  // Each command line gets a new Options, so no value checked here can be left over from an
  // earlier parse.
  Options d;
  ASSERT_EQ(Parse({"--dump-history", "--history", "h.csv"}, d), std::nullopt);
  EXPECT_TRUE(d.dumpHistory);
  EXPECT_EQ(d.historyPath, "h.csv");
  Options z;
  ASSERT_EQ(Parse({"--zoom", "3"}, z), std::nullopt);
  EXPECT_EQ(z.zoom, 3);
  Options joined;
  ASSERT_EQ(Parse({"--zoom=2", "--history=h.csv", "-h"}, joined), std::nullopt);
  EXPECT_EQ(joined.zoom, 2);
  EXPECT_EQ(joined.historyPath, "h.csv");
  EXPECT_TRUE(joined.help);
}

TEST(CommandLine, BadCombinationsAreRefusedWithAMessage) {
  // Only a fragment of each message is pinned. Where an option lacks its partner the fragment is
  // the missing one: --script alone must bring up --headless, and --headless alone --script.
  const struct {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"extra"}, "extra"},
      {{"-x"}, "-x"},
      {{"--bogus=1"}, "--bogus"},
      {{"--builtin", "extra"}, "extra"},
      {{"--headless", "--script"}, "--script"},
      {{"--ops"}, "--ops"},
      {{"--script", "s.txt"}, "--headless"},
      {{"--headless"}, "--script"},
      {{"--builtin", "--history", "h.csv"}, "--history"},
      {{"--zoom"}, "--zoom"},
      {{"--zoom", "0"}, "1 to 4"},
      {{"--zoom", "5"}, "1 to 4"},
      {{"--zoom", "2x"}, "1 to 4"},
      {{"--check"}, "--check"},
      {{"--check", "36"}, "'36' is not a number from 1 to 35"},
      {{"--check", "1 2", "--check", "4 4"}, "4 is given twice"},
      {{"--check", "1 2 3 4 5 6"}, "more than five numbers"},
      {{"--check", ""}, "no numbers"},
      {{"--check", "1", "--dump-history"}, "--check excludes"},
      {{"--check", "1", "--headless", "--script", "s.txt"}, "--check excludes"},
  };
  for (const auto& c : cases) {
    Options o;
    const auto error = Parse(c.args, o);
    ASSERT_TRUE(error.has_value()) << c.args[0];
    EXPECT_NE(error->find(c.mentions), std::string::npos) << *error;
  }
}

TEST(CommandLine, CheckSetsInTheOrderGiven) {
  Options o;
  ASSERT_EQ(Parse({"--check", "31 8,15", "--builtin", "--check=7"}, o), std::nullopt);
  // Sets stay in the order typed, unsorted inside too, and both spellings of the option add to the
  // same list.
  EXPECT_EQ(o.checkSets, (std::vector<std::vector<Number>>{{31, 8, 15}, {7}}));
}

// --check against the history the program would start from: the built-in draws, or a store.
TEST(CommandLine, CheckPrintsATablePerSetAndRefusesBadSets) {
  ProgramSandbox sandbox;
  // The latest built-in draw, Monday February 17, 1997, was 8 15 16 23 25.
  const ProgramResult r = sandbox.Run({"--builtin", "--check", "25 23 16 15 8", "--check", "1,2"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> lines = testing::Lines(r.out);
  // The fixed indexes below need these lines. A table of five numbers has three heading lines (0
  // to 2), four match rows each followed by its chance (3 to 10), a title at 11, the last draws at
  // 12 to 15, a title at 16 and the listed draws from 17.
  ASSERT_GE(lines.size(), 20u) << r.out;
  EXPECT_EQ(lines[0], "Numbers: 8 15 16 23 25");
  EXPECT_EQ(lines[1], "Window         All     208     104      52      26      13");
  EXPECT_EQ(lines[2], "Draws          455     208     104      52      26      13");
  EXPECT_EQ(lines[3], "Match 5          1       1       1       1       1       1");
  EXPECT_EQ(lines[4], "  chance      0.00    0.00    0.00    0.00    0.00    0.00");
  EXPECT_EQ(lines[12], "  Match 5   Monday February 17, 1997");
  EXPECT_EQ(lines[17], "  Monday February 17, 1997       [8] [15] [16] [23] [25]");
  const auto second = std::find(lines.begin(), lines.end(), "Numbers: 1 2");
  ASSERT_NE(second, lines.end()) << r.out;
  EXPECT_EQ(*(second - 1), "");  // a blank line between the tables
  // Two numbers have the same three heading lines, so their Match 2 row is three below the first.
  EXPECT_EQ(*(second + 3), "Match 2          4       2       1       1       0       0");
  EXPECT_EQ(lines.back(), "Latest draws with 3 or more matches: none");

  // A store of three draws is what the program would show, so it is what --check counts.
  const std::string threeDraws =
      "index,date,n1,n2,n3,n4,n5\n"
      "0,1992-04-11,1,2,3,4,5\n"
      "1,1992-04-18,1,2,3,30,31\n"
      "2,1992-04-25,6,7,8,9,10\n";
  const std::string store = sandbox.WriteFile("three.csv", threeDraws);
  const ProgramResult stored = sandbox.Run({"--history", store, "--check", "1 2 3 4 5"});
  ASSERT_EQ(stored.exitCode, 0) << stored.err;
  const std::vector<std::string> storedLines = testing::Lines(stored.out);
  ASSERT_GE(storedLines.size(), 10u) << stored.out;
  // Three draws are fewer than the narrowest window, so every column counts all of them. The first
  // draw matches five numbers, the second three (1 2 3) and the third none, hence one each in the
  // rows at 3 and 7.
  EXPECT_EQ(storedLines[2], "Draws            3       3       3       3       3       3");
  EXPECT_EQ(storedLines[3], "Match 5          1       1       1       1       1       1");
  EXPECT_EQ(storedLines[7], "Match 3          1       1       1       1       1       1");
  EXPECT_EQ(sandbox.ReadFile(store), threeDraws);  // only read

  for (const char* bad : {"0 1", "1 2 3 4 5 6", "3 3", "seven"}) {
    // A good set comes first, so this shows that all sets are checked before any table is printed.
    const ProgramResult refused = sandbox.Run({"--builtin", "--check", "1", "--check", bad});
    EXPECT_EQ(refused.exitCode, 2) << bad;
    EXPECT_EQ(refused.out, "") << bad;  // not even the good set before it
    EXPECT_NE(refused.err.find("--check: "), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find(bad), std::string::npos) << refused.err;
  }
}

// Tables that cannot be written (a full disk) are a failure, not a shorter answer.
TEST(CommandLine, CheckThatCannotBeWrittenFails) {
  ProgramSandbox sandbox;
  const std::string err = sandbox.Home() + "/check.err";
  // Writes to /dev/full, a Linux device, fail with no space left. The shell is used to send
  // standard output there, with the errors kept in a file to read afterwards.
  const std::string command =
      "'" + testing::ProgramPath() + "' --builtin --check '1 2 3' >/dev/full 2>'" + err + "'";
  const int status = std::system(command.c_str());
  // std::system gives a wait status, not an exit code; WEXITSTATUS has a meaning only when the
  // shell exited normally.
  ASSERT_TRUE(WIFEXITED(status));
  // 1 tells a failed run from a refused command line, which gives 2.
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string message = sandbox.ReadFile(err);
  EXPECT_NE(message.find("cannot write the figures to standard output"), std::string::npos)
      << message;
}

TEST(CommandLine, HelpVersionAndUnknownOptionsFromTheProgram) {
  ProgramSandbox sandbox;
  const ProgramResult help = sandbox.Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out, HelpText());
  const ProgramResult version = sandbox.Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // rfind from position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(version.out.rfind("quintalis ", 0), 0u) << version.out;
  EXPECT_EQ(version.out, VersionLine());
  const ProgramResult unknown = sandbox.Run({"--frobnicate"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_NE(unknown.err.find("--frobnicate"), std::string::npos) << unknown.err;
}

TEST(CommandLine, BadScriptLinesExitTwoNamingTheLine) {
  ProgramSandbox sandbox;
  // 4242 is an id that no button or menu item carries.
  const std::string pressWithExtra = "button " + std::to_string(cmFrequencyAnalyses) + " 1";
  // Among these are an unknown command, missing and malformed arguments, extra ones and ids that
  // nothing carries; each must be refused on its own.
  const std::string badLines[] = {
      "bogus",   "button",    "button x",    pressWithExtra, "button 4242",  "menu 4242", "menu",
      "click 1", "click a b", "repaint now", "close now",    "state extra",  "windows 1", "dialog",
      "ok",      "shot",      "key",         "key Tab",      "key Escape 2",
  };
  // Each bad line needs a run of its own, because the first one ends the run.
  for (const std::string& bad : badLines) {
    // Comments and blank lines count as lines; the bad one is line 4.
    const ProgramResult r = sandbox.Run(
        {}, "# a comment\n\nstate # trailing comment\n" + bad + "\n" + Press(cmFrequencyAnalyses));
    EXPECT_EQ(r.exitCode, 2) << bad;
    EXPECT_NE(r.err.find(".script:4: "), std::string::npos) << bad << ": " << r.err;
  }
  // A script path that names no readable file runs nothing and fails, whatever it names.
  for (const std::string& path :
       {std::string("/nonexistent-script"), sandbox.Home(), std::string("/dev/null")}) {
    // The three paths are a missing file, a directory and a device.
    const ProgramResult r = sandbox.Run({"--headless", "--script", path});
    EXPECT_EQ(r.exitCode, 2) << path;
    EXPECT_NE(r.err.find("cannot read script " + path), std::string::npos) << r.err;
  }
}

TEST(CommandLine, DumpOfTheBuiltInHistoryIsTheDataFile) {
  ProgramSandbox sandbox;
  const ProgramResult r = sandbox.Run({"--dump-history", "--builtin"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The data file is found from this source file's path, two directories up, so the source tree
  // has to be present where the test runs.
  std::ifstream file(std::filesystem::path(__FILE__).parent_path() /
                     "../../data/builtin-history.csv");
  std::stringstream data;
  data << file.rdbuf();
  EXPECT_EQ(r.out, data.str());
  const std::vector<std::string> lines = testing::Lines(r.out);
  // One heading line and 455 draws, so draw k is on line k + 1: 247 at 248, 454 at 455.
  ASSERT_EQ(lines.size(), 456u);
  EXPECT_EQ(lines[1], "0,1992-04-11,5,11,12,25,30");
  EXPECT_EQ(lines[248], "247,1995-10-23,3,6,7,21,22");
  EXPECT_EQ(lines[455], "454,1997-02-17,8,15,16,23,25");
}

// Headless runs drop the offscreen platform's warnings about features it lacks, and
// nothing else.
TEST(CommandLine, HeadlessMessageFilterDropsOnlyPlatformWarnings) {
  const QString sizeHints = "This plugin does not support propagateSizeHints()";
  // In the default category, or with none, only the text can mark the message as noise.
  EXPECT_TRUE(IsPlatformNoise(QtWarningMsg, "default", sizeHints));
  EXPECT_TRUE(IsPlatformNoise(QtWarningMsg, nullptr, sizeHints));
  // A qt.qpa. category is enough by itself, whatever the text, for warnings and infos.
  EXPECT_TRUE(IsPlatformNoise(QtWarningMsg, "qt.qpa.offscreen", "anything"));
  EXPECT_TRUE(IsPlatformNoise(QtInfoMsg, "qt.qpa.fonts", "anything"));
  // Severity comes first: a critical or fatal message is kept even with a noisy category or text.
  EXPECT_FALSE(IsPlatformNoise(QtCriticalMsg, "qt.qpa.plugin", "could not load the plugin"));
  EXPECT_FALSE(IsPlatformNoise(QtCriticalMsg, "default", sizeHints));
  EXPECT_FALSE(IsPlatformNoise(QtFatalMsg, "default", sizeHints));
  EXPECT_FALSE(IsPlatformNoise(QtWarningMsg, "default",
                               "QPainter::begin: Paint device returned engine == 0"));
  // qt.qpainting begins with qt.qpa but lacks the dot after it, so matching the prefix without its
  // dot would drop this message.
  EXPECT_FALSE(IsPlatformNoise(QtWarningMsg, "qt.qpainting", "anything"));
}

}  // namespace
}  // namespace quintalis
