// Draws in and out on the command line: --import of every accepted form into a store that
// lacks the latest draws, all-or-nothing refusals, the explicit choice to replace differing
// draws, the backup of the previous store, and --export.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/program_runner.h"
#include "support/published_layouts.h"

namespace quintalis {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::ProgramResult;
using testing::ProgramSandbox;

// The folder comes from the build as a macro. It is used without a slash at its end, so the tests
// put one before each file name.
const std::string kFixtures = QUINTALIS_IMPORT_FIXTURES;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The built-in draws as the store holds them, header included.
std::vector<std::string> BuiltinStoreLines(const ProgramSandbox& sandbox) {
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot stand
  // in a function that returns one. After a failed run the lines may be missing, which the size
  // check in SetUp then catches.
  const ProgramResult dump = sandbox.Run({"--builtin", "--dump-history"});
  EXPECT_EQ(dump.exitCode, 0) << dump.err;
  return Lines(dump.out);
}

// Puts a newline after every line, the last one included. A count beyond the end just takes all
// the lines.
std::string Joined(const std::vector<std::string>& lines, size_t count) {
  std::string text;
  for (size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\n";
  return text;
}

// Each test gets its own sandbox and its own dump of the built-in draws, so a store changed by one
// test cannot reach another.
class Import : public ::testing::Test {
 protected:
  void SetUp() override {
    builtin_ = BuiltinStoreLines(sandbox_);
    // The header and 455 draws, numbered 0 to 454. So builtin_[i] holds draw i - 1, an offset the
    // tests below rely on when they pick or check single lines.
    ASSERT_EQ(builtin_.size(), 456u);
  }
  // A store of the first `draws` built-in draws.
  std::string StoreOf(size_t draws) {
    // One line more than the draws, for the header: StoreOf(400) holds draws 0 to 399. The file
    // name is the same each time, so a test starts over by calling this again.
    return sandbox_.WriteFile("store.csv", Joined(builtin_, draws + 1));
  }
  ProgramResult ImportInto(const std::string& store, const std::string& file,
                           std::vector<std::string> more = {}) {
    // The extra options go after the import and store arguments.
    std::vector<std::string> args = {"--import", file, "--history", store};
    args.insert(args.end(), more.begin(), more.end());
    return sandbox_.Run(args);
  }
  std::vector<std::string> DumpOf(const std::string& store) {
    // Reads the store through the program and not as a file, so it also checks that the program
    // accepts what was written.
    const ProgramResult dump = sandbox_.Run({"--history", store, "--dump-history"});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    return Lines(dump.out);
  }

  ProgramSandbox sandbox_;
  std::vector<std::string> builtin_;
};

TEST_F(Import, EveryAcceptedFormAddsTheMissingDrawsAndKeepsABackup) {
  const char* const files[] = {"results-store-form.csv", "results-iso-comma.csv",
                               "results-us-semicolon.csv", "results-european-tab.tsv",
                               "results-blank.txt"};
  for (const char* name : files) {
    SCOPED_TRACE(name);
    const std::string store = StoreOf(400);
    const std::string before = sandbox_.ReadFile(store);
    // Takes away the backup of the round before, so that the one checked below must come from this
    // import. In the first round there is none, and fs::remove then just returns false.
    fs::remove(store + ".bak");
    const ProgramResult r = ImportInto(store, kFixtures + "/" + name);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Contains(r.out, "55 draws to add: draws 400 to 454")) << r.out;
    EXPECT_TRUE(Contains(r.out, "400 draws already stored and equal")) << r.out;
    EXPECT_TRUE(Contains(r.out, "Imported: the history now holds 455 draws.")) << r.out;
    EXPECT_TRUE(Contains(r.out, "the previous store was kept as " + store + ".bak")) << r.out;
    EXPECT_EQ(r.err, "");
    // 400 stored draws and 55 added make the full 455. The dump must match line for line, header
    // and draw numbers included, whichever form the file had.
    EXPECT_EQ(DumpOf(store), builtin_);
    // The backup is the store as it was, and loads as a store.
    EXPECT_EQ(sandbox_.ReadFile(store + ".bak"), before);
    // The 400 draws from before the import and the header.
    EXPECT_EQ(DumpOf(store + ".bak").size(), 401u);
  }
}

TEST_F(Import, AFileOfStoredDrawsChangesNothingAndSucceeds) {
  const std::string store = StoreOf(455);
  const ProgramResult r = ImportInto(store, kFixtures + "/results-iso-comma.csv");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(Contains(r.out, "Nothing to import")) << r.out;
  // Nothing was to be written, so no previous store had to be kept.
  EXPECT_FALSE(fs::exists(store + ".bak"));
}

// Each published layout holds draws of the built-in history: imported into a store of those
// draws, every one of them is already stored and equal.
TEST_F(Import, EveryPublishedLayoutIsAlreadyStoredAndEqual) {
  // One store serves all the layouts because none of them may change it. The backup check after
  // the loop therefore covers every import at once.
  const std::string store = StoreOf(455);
  for (const auto& [name, count] : testing::kPublishedLayouts) {
    SCOPED_TRACE(name);
    const ProgramResult r = ImportInto(store, kFixtures + "/" + name);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Contains(r.out, std::to_string(count) + " draws already stored and equal"))
        << r.out;
    EXPECT_TRUE(Contains(r.out, "Nothing to import")) << r.out;
    EXPECT_EQ(r.err, "");
  }
  EXPECT_FALSE(fs::exists(store + ".bak"));
}

// --import - reads standard input; --columns and --date-order say what the file leaves open.
TEST_F(Import, StandardInputColumnsAndDateOrder) {
  // Lacks only draw 454, the one the file below brings.
  const std::string store = StoreOf(454);
  // Nine columns, with the date in the third and the draw in the last five, written backwards. The
  // 7 and the 9 could be numbers as well, so the reader cannot choose by itself.
  const std::string file = sandbox_.WriteFile("latest.txt", "7;Cash 5;2/17/1997;9;25;23;16;15;8\n");
  const ProgramResult refused = sandbox_.RunReading({"--import", "-", "--history", store}, file);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(Contains(refused.err, "standard input: ")) << refused.err;
  EXPECT_TRUE(Contains(refused.err, "--columns")) << refused.err;
  // Columns are counted from 1: date=3 is 2/17/1997, and numbers=5-9 is 25 23 16 15 8. The store
  // is the one the refused import was given, so adding one draw and matching the built-in history
  // also shows that the refusal left it alone.
  const ProgramResult named = sandbox_.RunReading(
      {"--import", "-", "--history", store, "--columns", "date=3,numbers=5-9"}, file);
  EXPECT_EQ(named.exitCode, 0) << named.err;
  EXPECT_TRUE(Contains(named.out, "Import from standard input: 1 draw read.")) << named.out;
  EXPECT_EQ(DumpOf(store), builtin_);

  const std::string open = sandbox_.WriteFile("open.csv", "1/2/1997,1,2,3,4,5\n");
  // Both days, February 1 and January 2, are possible for 1/2/1997, and the message must name the
  // option that settles it.
  const ProgramResult ambiguous = ImportInto(StoreOf(455), open);
  EXPECT_EQ(ambiguous.exitCode, 1);
  EXPECT_TRUE(Contains(ambiguous.err, "--date-order dmy")) << ambiguous.err;
  // Read day first, the line falls on a stored draw with other numbers, so the answer shows in the
  // report as a difference.
  const ProgramResult dayFirst = ImportInto(StoreOf(455), open, {"--date-order", "dmy"});
  EXPECT_TRUE(Contains(dayFirst.out, "1 draw differs")) << dayFirst.out;  // February 1, 1997
}

// A spreadsheet workbook is one message, and nothing changes.
TEST_F(Import, AWorkbookIsOneMessage) {
  const std::string store = StoreOf(455);
  // The length is given because the literal contains zero bytes: without it the string would end
  // at the first one, after five characters.
  std::string workbook("PK\x03\x04\x14\0\x06\0", 8);
  // A fixed formula, so the bytes are the same in each run. They include zeros, newlines and
  // values above 127, which could otherwise give a long list of line errors where one message is
  // wanted.
  for (int i = 0; i < 50000; ++i) workbook += static_cast<char>(i * 13 % 256);
  const std::string file = sandbox_.WriteFile("results.xlsx", workbook);
  const ProgramResult r = ImportInto(store, file);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
  EXPECT_TRUE(Contains(r.err, "is not a text table")) << r.err;
  EXPECT_EQ(DumpOf(store), builtin_);
}

TEST_F(Import, OneBadLineChangesNothing) {
  std::vector<std::string> lines = builtin_;
  lines[300] = "299,1996-03-02,1,2,3,4,36";  // a number out of range, the rest sound
  const std::string file = sandbox_.WriteFile("one-bad.csv", Joined(lines, lines.size()));
  // The store lacks draws 400 to 454, which the file gives correctly. They could be added on their
  // own, but one bad line must hold back the whole file.
  const std::string store = StoreOf(400);
  const std::string before = sandbox_.ReadFile(store);
  const ProgramResult r = ImportInto(store, file);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(Contains(r.out, "Nothing can be imported: the file has errors.")) << r.out;
  EXPECT_TRUE(Contains(r.err, file + ":301: ")) << r.err;
  EXPECT_EQ(sandbox_.ReadFile(store), before);
  EXPECT_FALSE(fs::exists(store + ".bak"));
}

TEST_F(Import, EachKindOfFaultIsNamedOnce) {
  const std::string store = StoreOf(455);
  const std::string file = kFixtures + "/results-with-errors.csv";
  const ProgramResult r = ImportInto(store, file);
  EXPECT_EQ(r.exitCode, 1);
  // Thirteen kinds of fault, each on one line with the lines it hits.
  std::vector<std::string> named;
  for (const std::string& line : Lines(r.err))
    if (line.rfind(file + ":", 0) == 0) named.push_back(line.substr(file.size() + 1));
  EXPECT_EQ(named.size(), 13u) << r.err;
  for (const char* start : {" lines 3, 15 and 26: ", "5: ", " lines 6 and 19: ", "8: ", "9: ",
                            "18: ", " lines 20 to 22: ", "23: ", "24: "})
    EXPECT_TRUE(std::any_of(named.begin(), named.end(),
                            [&](const std::string& line) { return line.rfind(start, 0) == 0; }))
        << start << "\n"
        << r.err;
  EXPECT_TRUE(Contains(r.out,
                       "1 line repeats the date and numbers of an earlier line and was "
                       "read once"))
      << r.out;
  EXPECT_EQ(DumpOf(store), builtin_);
}

TEST_F(Import, DifferingDrawsAreReplacedOnlyWhenChosen) {
  const std::string store = StoreOf(455);
  // One stored draw with other numbers and one new draw. Without the option even the new one is
  // not added, as the dump after the refusal shows.
  const std::string file = sandbox_.WriteFile("changed.csv",
                                              "Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5\n"
                                              "1997-02-17,1,2,3,4,5\n"
                                              "1997-02-20,6,7,8,9,10\n");
  const ProgramResult refused = ImportInto(store, file);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(Contains(refused.out, "stored 8 15 16 23 25, in the file 1 2 3 4 5")) << refused.out;
  EXPECT_TRUE(Contains(refused.out, "unless the differing draws are replaced")) << refused.out;
  EXPECT_TRUE(Contains(refused.out, "import again with --replace-differing")) << refused.out;
  EXPECT_EQ(DumpOf(store), builtin_);

  const ProgramResult replaced = ImportInto(store, file, {"--replace-differing"});
  EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
  const std::vector<std::string> after = DumpOf(store);
  // The header, the 455 draws and the new one: the replaced draw keeps its number 454 and its
  // place, and the new one follows as 455.
  ASSERT_EQ(after.size(), 457u);
  EXPECT_EQ(after[455], "454,1997-02-17,1,2,3,4,5");
  EXPECT_EQ(after[456], "455,1997-02-20,6,7,8,9,10");
  // The backup still holds the old numbers of draw 454, so a replacement can be undone from it.
  EXPECT_EQ(DumpOf(store + ".bak"), builtin_);
}

TEST_F(Import, AStoreThatCannotBeUsedTakesNoImport) {
  // The file lacks the form of a store. The import must stop there and leave it byte for byte, not
  // write a new store over it.
  const std::string store = sandbox_.WriteFile("bad.csv", "not a store\n");
  const ProgramResult r = ImportInto(store, kFixtures + "/results-iso-comma.csv");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(Contains(r.err, "cannot be used")) << r.err;
  EXPECT_EQ(sandbox_.ReadFile(store), "not a store\n");
}

TEST_F(Import, AMissingFileIsNamed) {
  const std::string store = StoreOf(455);
  const ProgramResult r = ImportInto(store, sandbox_.Home() + "/no-such.csv");
  EXPECT_EQ(r.exitCode, 1);
  // Only the file's name is looked for, so the wording of the message may change freely.
  EXPECT_TRUE(Contains(r.err, "no-such.csv")) << r.err;
}

TEST(ImportOptions, BadCombinationsExitWith2) {
  ProgramSandbox sandbox;
  // Options that need --import but stand without it, options that exclude each other, a missing
  // file name, and values that cannot be used: "date=1" names no number columns, and "ymd" is not
  // an accepted order.
  const std::vector<std::vector<std::string>> cases = {
      {"--replace-differing"},
      {"--import", "x.csv", "--builtin"},
      {"--import", "x.csv", "--export", "y.csv"},
      {"--import", "x.csv", "--dump-history"},
      {"--import"},
      {"--columns", "date=1,numbers=2-6"},
      {"--import", "x.csv", "--columns", "date=1"},
      {"--import", "x.csv", "--date-order", "ymd"},
  };
  for (const auto& args : cases) {
    const ProgramResult r = sandbox.Run(args);
    // A command line that makes no sense gives 2, while an import refused for its contents gives
    // 1, as in the tests above. A script can tell the two apart.
    EXPECT_EQ(r.exitCode, 2) << args[0] << " " << r.err;
    EXPECT_NE(r.err, "");
  }
}

TEST(Export, WritesWhatDumpHistoryPrints) {
  ProgramSandbox sandbox;
  const std::string target = sandbox.Home() + "/export.csv";
  const ProgramResult r = sandbox.Run({"--builtin", "--export", target});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Compared as whole texts, so the export has the header and line ends of the dump, and with them
  // the form in which a store is kept.
  EXPECT_EQ(sandbox.ReadFile(target), sandbox.Run({"--builtin", "--dump-history"}).out);

  // The folder is never created. The export must not make it but fail with exit code 1 and name
  // the path it could not write.
  const std::string unwritable = sandbox.Home() + "/no-folder/export.csv";
  const ProgramResult failed = sandbox.Run({"--builtin", "--export", unwritable});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_TRUE(Contains(failed.err, unwritable)) << failed.err;
}

}  // namespace
}  // namespace quintalis
