// The store file: what is refused and where, the round trip, the atomic replacement (also
// under SIGKILL), moving a bad store aside, and the session that loads and saves it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "history/builtin_history.h"
#include "history/draw_history.h"
#include "history/schedule.h"
#include "store/history_file.h"
#include "store/history_store.h"
#include "store/store_session.h"

namespace quintalis {
namespace {

namespace fs = std::filesystem;

const std::string kHeader = "index,date,n1,n2,n3,n4,n5\n";
const std::string kDraw0 = "0,1992-04-11,5,11,12,25,30\n";
const std::string kDraw1 = "1,1992-04-18,4,5,8,10,33\n";

// Gives each test an empty folder of its own, which is why a test can compare Names() with a full
// list of files and so notice a stray temporary.
class StoreFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's with the name it chose, so it needs a writable buffer; the
    // pattern is kept as a std::string and read back afterwards.
    std::string pattern = (fs::temp_directory_path() / "quintalis-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  // remove_all deletes symbolic links without following them, so the link tests, even the one
  // whose link names itself, are cleared away like the rest.
  void TearDown() override { fs::remove_all(folder_); }

  // Binary mode keeps "\r\n" and odd bytes as given. The stream is a temporary that closes at the
  // end of its statement, so the content is in the file before the path is returned. A subfolder
  // in the name must already exist.
  std::string Write(const std::string& name, const std::string& content) const {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  // A file that cannot be opened reads as an empty string, so a comparison with non-empty content
  // also proves that the file is there.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Directory order is unspecified, hence the sort. Only the top level is listed: what lies inside
  // a subfolder does not show up.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

// The expected bytes come from the program's own CSV writer, so a comparison with this shows that
// the file holds what the writer produced; the format itself is pinned by the literal texts in
// other tests.
std::string CsvOf(const std::vector<Draw>& draws) {
  std::ostringstream text;
  WriteHistoryCsv(draws, text);
  return text.str();
}

// Changes the last draw alone, so the result has as many draws as the built-in history but can be
// told apart from it and from another variant.
std::vector<Draw> BuiltinWithLatest(const Draw& latest) {
  std::vector<Draw> draws = BuiltinDraws();
  draws.back() = latest;
  return draws;
}

// A store that must be refused: the file name to use, its content, the 1-based line the message
// must point at, and a part of the message's wording.
struct BadStore {
  const char* name;
  std::string content;
  int line;  // 0: the file as a whole
  const char* what;
};

// Checks the start of the message for the place and searches the rest for the reason, so the
// wording around the reason can change without touching the table.
TEST_F(StoreFolder, RefusesEachBadStoreNamingFileAndLine) {
  // Where the fault is in draw 1, draw 0 before it is good, which shows that the line is counted
  // and not fixed. In long_index the eleven-digit index still counts as 1, so the complaint is
  // about '33x' further along the same line.
  const std::vector<BadStore> cases = {
      {"empty", "", 0, "the file is empty"},
      {"header_only", kHeader, 0, "holds no draws"},
      {"not_csv", "\x89PNG\r\n\x1a\n", 1, "not a draw history"},
      {"wrong_header", "index,date,a,b,c,d,e\n" + kDraw0, 1, "first line must be"},
      {"four_numbers", kHeader + kDraw0 + "1,1992-04-18,4,5,8,10\n", 3,
       "4 numbers where a draw has five"},
      {"no_fields", kHeader + "0\n", 2, "0 numbers where a draw has five"},
      {"extra_field", kHeader + "0,1992-04-11,5,11,12,25,30,7\n", 2, "extra fields"},
      {"number_36", kHeader + kDraw0 + "1,1992-04-18,4,5,8,10,36\n", 3, "36 is outside 1..35"},
      {"number_0", kHeader + "0,1992-04-11,0,11,12,25,30\n", 2, "0 is outside 1..35"},
      {"not_a_number", kHeader + "0,1992-04-11,5,x1,12,25,30\n", 2, "'x1' is not a whole"},
      {"signed_number", kHeader + "0,1992-04-11,+5,11,12,25,30\n", 2, "'+5' is not a whole"},
      {"repeated", kHeader + "0,1992-04-11,5,11,11,25,30\n", 2, "11 appears twice"},
      {"unsorted", kHeader + "0,1992-04-11,11,5,12,25,30\n", 2, "not in ascending order"},
      {"gap", kHeader + kDraw0 + "2,1992-04-25,4,5,8,10,33\n", 3, "index 2 where 1 was"},
      {"first_index_1", kHeader + kDraw1, 2, "index 1 where 0 was"},
      {"bad_index", kHeader + "zero,1992-04-11,5,11,12,25,30\n", 2, "'zero' is not a whole"},
      {"date_not_later", kHeader + kDraw0 + "1,1992-04-11,4,5,8,10,33\n", 3,
       "'1992-04-11' is not later than the date of draw 0 (1992-04-11)"},
      {"date_earlier", kHeader + kDraw0 + "1,1992-04-10,4,5,8,10,33\n", 3,
       "'1992-04-10' is not later than the date of draw 0"},
      {"no_such_date", kHeader + kDraw0 + "1,1992-02-30,4,5,8,10,33\n", 3,
       "'1992-02-30' is not a date written YYYY-MM-DD"},
      {"slash_date", kHeader + kDraw0 + "1,4/18/1992,4,5,8,10,33\n", 3,
       "'4/18/1992' is not a date written YYYY-MM-DD"},
      {"blank_line", kHeader + kDraw0 + "\n" + kDraw1, 3, "an empty line"},
      {"three_digits", kHeader + "0,1992-04-11,5,11,12,25,130\n", 2, "130 is outside 1..35"},
      {"comma_at_end", kHeader + "0,1992-04-11,5,11,12,25,30,\n", 2, "extra fields"},
      {"date_and_more", kHeader + "0,1992-04-110,5,11,12,25,30\n", 2,
       "'1992-04-110' is not a date"},
      {"long_index", kHeader + kDraw0 + "00000000001,1992-04-18,4,5,8,10,33x\n", 3,
       "'33x' is not a whole number"},
  };
  for (const BadStore& bad : cases) {
    SCOPED_TRACE(bad.name);
    const std::string path = Write(bad.name, bad.content);
    const StoreContents contents = ReadHistoryStore(path);
    ASSERT_TRUE(contents.problem);
    // Nothing is handed over from a refused store, not even the good draws before the fault, such
    // as draw 0 in the gap case.
    EXPECT_TRUE(contents.draws.empty());
    const std::string where =
        bad.line == 0 ? path + ": " : path + ":" + std::to_string(bad.line) + ": ";
    // rfind with position 0 can match only at the start, so this is a starts-with test.
    EXPECT_EQ(contents.problem->Text().rfind(where, 0), 0u) << contents.problem->Text();
    EXPECT_NE(contents.problem->Text().find(bad.what), std::string::npos)
        << contents.problem->Text();
    EXPECT_EQ(Read(path), bad.content);  // reading never changes the file
  }
}

TEST_F(StoreFolder, MissingStoreOrFolderCannotBeRead) {
  // For the plain reader a missing file is a problem; the session test further down shows that
  // StoreSession does not count it as one.
  const StoreContents contents = ReadHistoryStore((folder_ / "absent.csv").string());
  ASSERT_TRUE(contents.problem);
  EXPECT_NE(contents.problem->Text().find("cannot be read"), std::string::npos);
  const StoreContents folder = ReadHistoryStore(folder_.string());
  ASSERT_TRUE(folder.problem);
  EXPECT_NE(folder.problem->Text().find("is a folder"), std::string::npos);
}

TEST_F(StoreFolder, AcceptsShortStoresAndWindowsLineEnds) {
  const StoreContents one = ReadHistoryStore(Write("one.csv", kHeader + kDraw0));
  // The text after << is evaluated only when the assertion fails, which is just when problem holds
  // a value to dereference. The same pattern recurs below.
  ASSERT_FALSE(one.problem) << one.problem->Text();
  EXPECT_EQ(one.draws, (std::vector<Draw>{Draw{{5, 11, 12, 25, 30}}}));
  // Two string literals cannot be joined with +, so one side is made a std::string.
  const StoreContents crlf = ReadHistoryStore(Write(
      "crlf.csv", "index,date,n1,n2,n3,n4,n5\r\n" + std::string("0,1992-04-11,5,11,12,25,30\r\n")));
  ASSERT_FALSE(crlf.problem) << crlf.problem->Text();
  EXPECT_EQ(crlf.draws, one.draws);
}

// What editors and `echo >> history.csv` leave behind is no reason to refuse a store.
TEST_F(StoreFolder, AcceptsAByteOrderMarkTrailingBlanksAndBlankLinesAtTheEnd) {
  // The cases below are different spellings of these two draws, so one expected value serves them
  // all.
  const std::vector<Draw> two = {Draw{{5, 11, 12, 25, 30}}, Draw{{4, 5, 8, 10, 33}}};
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"blank_line_at_end", kHeader + kDraw0 + kDraw1 + "\n"},
      {"blank_lines_at_end", kHeader + kDraw0 + kDraw1 + "\n \n\t\n\n"},
      {"no_last_line_end", kHeader + kDraw0 + "1,1992-04-18,4,5,8,10,33"},
      {"byte_order_mark", "\xEF\xBB\xBF" + kHeader + kDraw0 + kDraw1},
      {"trailing_blanks", "index,date,n1,n2,n3,n4,n5  \n0,1992-04-11,5,11,12,25,30 \t\n" + kDraw1},
      {"leading_zeros", kHeader + "00,1992-04-11,05,11,12,25,30\n001,1992-04-18,4,05,08,10,33\n"},
      {"windows_editor",
       "\xEF\xBB\xBFindex,date,n1,n2,n3,n4,n5\r\n0,1992-04-11,5,11,12,25,30\r\n"
       "1,1992-04-18,4,5,8,10,33 \r\n\r\n"},
  };
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(name);
    const StoreContents contents = ReadHistoryStore(Write(name, content));
    ASSERT_FALSE(contents.problem) << contents.problem->Text();
    EXPECT_EQ(contents.draws, two);
  }
}

// A store is read a piece at a time; where the pieces end changes nothing of what is found.
TEST(StoreTextReader, PiecesOfAnySizeGiveWhatTheWholeTextGives) {
  // One character over the limit, the shortest line that must be refused for its length.
  const std::string longLine(kMaxStoreLineLength + 1, '7');
  // Besides good stores, these cover a fault in mid-file, an overlong line with and without its
  // line end, a byte order mark alone and cut short, and empty or nearly empty input: the places
  // where a reader has to carry state from one piece to the next.
  const std::vector<std::string> texts = {
      kHeader + kDraw0 + kDraw1,
      "\xEF\xBB\xBF" + kHeader + kDraw0 + "1,1992-04-18,4,5,8,10,33",
      "index,date,n1,n2,n3,n4,n5\r\n0,1992-04-11,5,11,12,25,30 \r\n\r\n \n",
      kHeader + kDraw0 + "1,1992-04-18,4,5,8,10,36\n" + kDraw1,
      kHeader + kDraw0 + "\n" + kDraw1,
      kHeader + kDraw0 + longLine + "\n",
      kHeader + kDraw0 + longLine,
      longLine + "\n" + kDraw0,
      "\xEF\xBB\xBF",
      "\xEF\xBB",
      "",
      "\n",
      kHeader,
  };
  for (std::size_t t = 0; t < texts.size(); ++t) {
    // The same name goes to both readers because it is part of the message text compared below.
    const StoreContents whole = ParseHistoryText(texts[t], "store.csv");
    // A header line is 25 characters and its line end, so pieces of 26 break exactly between the
    // header and draw 0; pieces of 1 and 2 split the three-byte mark and each "\r\n".
    for (const std::size_t piece : {1, 2, 3, 7, 26, 64}) {
      SCOPED_TRACE("text " + std::to_string(t) + " in pieces of " + std::to_string(piece));
      StoreTextReader reader("store.csv", 0);
      for (std::size_t at = 0; at < texts[t].size(); at += piece)
        if (!reader.Feed(std::string_view(texts[t]).substr(at, piece))) break;
      // Finish is called even when Feed returned false and ended the loop early; it still has to
      // give the problem that the whole text gives.
      const StoreContents pieces = reader.Finish();
      EXPECT_EQ(pieces.draws, whole.draws);
      // This has to stop the test on a mismatch, since the comparison below dereferences both
      // problems.
      ASSERT_EQ(pieces.problem.has_value(), whole.problem.has_value());
      if (whole.problem) {
        EXPECT_EQ(pieces.problem->Text(), whole.problem->Text());
      }
    }
  }
}

TEST_F(StoreFolder, RefusesOverlongLinesAndFilesBeyondTheLimitWithoutReadingThem) {
  // The line is all commas, so it is bad as a draw too; the expected message shows that its length
  // is what gets reported.
  const std::string longLine =
      Write("long_line", kHeader + kDraw0 + std::string(kMaxStoreLineLength + 1, ',') + "\n");
  const StoreContents line = ReadHistoryStore(longLine);
  ASSERT_TRUE(line.problem);
  EXPECT_EQ(line.problem->line, 3);
  EXPECT_NE(line.problem->what.find("longer than 1024 characters"), std::string::npos)
      << line.problem->what;

  // A sparse file: as large as it says, without taking the disk space.
  const std::string huge = Write("huge", kHeader + kDraw0);
  // Growing the file by resize leaves a hole that reads as zero bytes. The size is one byte past
  // the limit, the smallest that must be refused.
  fs::resize_file(huge, kMaxStoreBytes + 1);
  const StoreContents big = ReadHistoryStore(huge);
  ASSERT_TRUE(big.problem);
  // The whole text is compared: it has no line number, and it does not complain about the zero
  // bytes after draw 0, so the size is what decided.
  EXPECT_EQ(big.problem->Text(), huge + ": " + StoreTooLargeText());
  EXPECT_NE(StoreTooLargeText().find("256 MiB"), std::string::npos);
}

// A message quotes a short, printable prefix of a bad field, however long (up to the line limit) or
// odd.
TEST_F(StoreFolder, QuotesOfBadFieldsAreShortAndEscaped) {
  // With the fields around it the line is 925 characters, below the limit of 1024, so the field is
  // what gets refused and not the line's length.
  const std::string longField(900, 'x');
  // The expected texts hold the escapes as visible characters: the byte 0x1B must appear as a
  // backslash, x, 1 and B. A backslash in the field is itself doubled, so it cannot be mistaken
  // for the start of an escape, and a UTF-8 letter is escaped byte by byte.
  const std::vector<std::tuple<const char*, std::string, std::string>> cases = {
      {"long_number", "0,1992-04-11," + longField + ",11,12,25,30",
       "number 'xxxxxxxxxxxxxxxxxxxxxxxx...' (900 characters) is not a whole number"},
      {"escape", "0,1992-04-11,\x1b[31m,11,12,25,30", "number '\\x1B[31m' is not a whole number"},
      {"date", "0,\x07\\\x7f\xC3\xA9,5,11,12,25,30",
       "date '\\x07\\\\\\x7F\\xC3\\xA9' is not a date written YYYY-MM-DD"},
  };
  for (const auto& [name, line, quoted] : cases) {
    SCOPED_TRACE(name);
    const StoreContents contents = ReadHistoryStore(Write(name, kHeader + line + "\n"));
    ASSERT_TRUE(contents.problem);
    EXPECT_NE(contents.problem->what.find(quoted), std::string::npos) << contents.problem->what;
    // The bound includes the path, and the 900-character field alone would break it if it were
    // quoted in full.
    EXPECT_LT(contents.problem->Text().size(), 300u);
  }
}

// Nothing but a regular file is read: a FIFO would block the read, a device never end it.
TEST_F(StoreFolder, RefusesAFifoADeviceAndAFolderAtOnceNamingThePath) {
  const std::string fifo = (folder_ / "fifo.csv").string();
  // Nothing ever opens this FIFO for writing, so a reader that opened it in the ordinary way would
  // hang the test instead of failing it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {fifo, "is a named pipe (FIFO), not a store file"},
      {"/dev/zero", "is a device, not a store file"},
      {folder_.string(), "is a folder, not a store file"},
  };
  for (const auto& [path, what] : cases) {
    SCOPED_TRACE(path);
    const StoreContents contents = ReadHistoryStore(path);
    ASSERT_TRUE(contents.problem);
    // Read problems put a colon between path and reason, while the save error checked below has a
    // space there.
    EXPECT_EQ(contents.problem->Text(), path + ": " + what);
    // Nor is it replaced by a save.
    const StoreWriteResult write = ReplaceHistoryStore(path, BuiltinDraws());
    ASSERT_TRUE(write.error);
    EXPECT_NE(write.error->find(path + " " + what), std::string::npos) << *write.error;
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(StoreFolder, RoundTripKeepsEveryDrawAndLeavesNoTemporaryFile) {
  const std::string path = (folder_ / "history.csv").string();
  // The added draws end in 5 + i % 30, which runs from 5 to 34: above the 4 before it and within
  // 1..35, so the reader accepts each of them.
  std::vector<Draw> draws = BuiltinDraws();
  for (int i = 0; i < 300; ++i)
    draws.push_back(Draw{{1, 2, 3, 4, static_cast<Number>(5 + i % 30)}});
  ASSERT_EQ(WriteHistoryStore(path, draws), std::nullopt);
  EXPECT_EQ(Read(path), CsvOf(draws));
  const StoreContents back = ReadHistoryStore(path);
  ASSERT_FALSE(back.problem) << back.problem->Text();
  EXPECT_EQ(back.draws, draws);
  // The writer's temporary file must have been renamed or removed by now, so the store is all that
  // is left in the folder.
  EXPECT_EQ(Names(), std::vector<std::string>{"history.csv"});
}

// Draws on dates of their own (a daily game from 1999 on) follow the built-in ones; the
// first on its schedule date keeps no date of its own. Read back whole and in pieces of any
// size, the store gives the same draws and dates.
TEST_F(StoreFolder, RoundTripOfDrawsOnTheirOwnDates) {
  const std::string path = (folder_ / "history.csv").string();
  std::vector<Draw> draws = BuiltinDraws();
  // Day numbers count single days, so first + i is the date i days after 1 January 1999.
  const DayNumber first = DayNumberOf({1999, 1, 1});
  for (int i = 0; i < 2000; ++i)
    draws.push_back(DatedDraw(Draw{{1, 2, 3, 4, static_cast<Number>(5 + i % 30)}},
                              static_cast<int>(draws.size()), first + i));
  // The built-in draws are 0 to 454, so 455 is the first one added. Its scheduled day has to fall
  // between draw 454 and the 2 January 1999 of draw 456, or the store would be refused for dates
  // out of order.
  draws[455] = DatedDraw(draws[455], 455, ScheduledDayOfDraw(455));
  ASSERT_EQ(draws[455].ownDay, kOnSchedule);
  ASSERT_EQ(WriteHistoryStore(path, draws), std::nullopt);
  const std::string text = Read(path);
  // The size worked out from the draws must match the file to the byte, own dates included.
  EXPECT_EQ(HistoryCsvBytes(draws), text.size());
  // Draw 456 was added with i = 1: one day after the first, and its last number is 5 + 1 = 6.
  EXPECT_NE(text.find("\n456,1999-01-02,1,2,3,4,6\n"), std::string::npos);
  // Draw 2454 was added with i = 1999. The five years 1999 to 2003 take 1826 days, and the 173
  // left over lead from 1 January to 22 June in the leap year 2004.
  EXPECT_NE(text.find("\n2454,2004-06-22,"), std::string::npos);
  const StoreContents back = ReadHistoryStore(path);
  ASSERT_FALSE(back.problem) << back.problem->Text();
  EXPECT_EQ(back.draws, draws);
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
    StoreTextReader reader("pieces", 0);
    for (std::size_t at = 0; at < text.size(); at += piece)
      reader.Feed(std::string_view(text).substr(at, piece));
    EXPECT_EQ(reader.Finish().draws, draws) << piece;
  }
}

// Two hundred thousand draws run past 2100 and through every month end and leap day.
TEST_F(StoreFolder, RoundTripOfALongHistory) {
  const std::string path = (folder_ / "history.csv").string();
  std::vector<Draw> draws = BuiltinDraws();
  // The columns run over 1 to 7, 9, 10 to 20, 30 and 31 to 35. These ranges do not overlap, so the
  // numbers ascend whatever i is.
  for (int i = 0; draws.size() < 200'000; ++i)
    draws.push_back(Draw{{static_cast<Number>(1 + i % 7), 9, static_cast<Number>(10 + i % 11), 30,
                          static_cast<Number>(31 + i % 5)}});
  ASSERT_EQ(WriteHistoryStore(path, draws), std::nullopt);
  // After this, lines[0] is the header and lines[s + 1] is draw s.
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> all;
    std::istringstream in(Read(path));
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
  }();
  ASSERT_EQ(lines.size(), draws.size() + 1);
  // The inner find gives the comma after the index and the outer one the comma after the date, so
  // the part compared is "0,1992-04-11" for draw 0. The positions lie at the start, just past the
  // built-in draws, far on and at the very end.
  for (const int s : {0, 459, 70'000, 199'999})
    EXPECT_EQ(lines[s + 1].substr(0, lines[s + 1].find(',', lines[s + 1].find(',') + 1)),
              std::to_string(s) + "," + IsoDateText(ScheduledDateOfDraw(s)));
  const StoreContents back = ReadHistoryStore(path);
  ASSERT_FALSE(back.problem) << back.problem->Text();
  EXPECT_EQ(back.draws, draws);
}

TEST_F(StoreFolder, FailedReplacementLeavesTheOldContentAndNoTemporaryFile) {
  // A folder where the store should be: the rename fails, nothing under it changes.
  const std::string path = (folder_ / "history.csv").string();
  // A file cannot be renamed over a folder, so the write gets as far as its last step and must
  // then clean up after itself.
  fs::create_directory(path);
  Write("history.csv/kept", "old");
  const std::optional<std::string> error = WriteHistoryStore(path, BuiltinDraws());
  ASSERT_TRUE(error);
  EXPECT_NE(error->find(path), std::string::npos) << *error;
  EXPECT_EQ(Read(path + "/kept"), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"history.csv"});
  // No folder to write in at all.
  EXPECT_TRUE(WriteHistoryStore((folder_ / "none/history.csv").string(), BuiltinDraws()));
}

// The new store is another file renamed over the old one, so it has the old permissions only if
// the writer carries them over. Without that, a store its owner had made private could become
// readable to others.
TEST_F(StoreFolder, ReplacementKeepsTheStorePermissions) {
  const std::string path = Write("history.csv", kHeader + kDraw0);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(WriteHistoryStore(path, BuiltinDraws()), std::nullopt);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// Loading falls back to the built-in draws and records a problem, as for a bad store, but the save
// must fail here instead of renaming the user's folder and putting a file in its place.
TEST_F(StoreFolder, SessionNeverMovesAFolderAside) {
  const std::string path = (folder_ / "history.csv").string();
  fs::create_directory(path);
  StoreSession session(NamedStoreLocation(path));
  EXPECT_EQ(session.Load(), BuiltinDraws());
  ASSERT_TRUE(session.LoadProblem());
  EXPECT_TRUE(session.Save(BuiltinDraws()).error);
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_EQ(Names(), std::vector<std::string>{"history.csv"});
}

// A rename onto the link's own path would replace the link with a plain file and leave the target
// out of date, so the writer has to resolve the link first.
TEST_F(StoreFolder, WritingThroughALinkReplacesTheFileItNames) {
  const std::string target = Write("real.csv", kHeader + kDraw0);
  const fs::path link = folder_ / "history.csv";
  fs::create_symlink(target, link);
  ASSERT_EQ(WriteHistoryStore(link.string(), BuiltinDraws()), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), CsvOf(BuiltinDraws()));
}

// The target does not exist yet, so a check on the file behind the link finds nothing; the writer
// still has to follow the link's text to know where to create the store.
TEST_F(StoreFolder, ADanglingLinkGetsItsTargetCreatedAndStays) {
  const fs::path link = folder_ / "history.csv";
  fs::create_directory(folder_ / "elsewhere");
  fs::create_symlink("elsewhere/real.csv", link);  // relative to the link's own folder
  ASSERT_EQ(WriteHistoryStore(link.string(), BuiltinDraws()), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read((folder_ / "elsewhere/real.csv").string()), CsvOf(BuiltinDraws()));
  EXPECT_EQ(ReadHistoryStore(link.string()).draws, BuiltinDraws());
}

TEST_F(StoreFolder, ABadStoreBehindALinkIsMovedAsideNotTheLink) {
  const std::string target = Write("real.csv", "bad");
  const fs::path link = folder_ / "history.csv";
  fs::create_symlink(target, link);
  const MoveAsideResult moved = MoveStoreAside(link.string(), std::time(nullptr));
  ASSERT_EQ(moved.error, std::nullopt);
  // The new name is built from the target's path, so the bad file stays in the folder where it
  // really lives, and the link is left dangling until the next write.
  EXPECT_EQ(moved.movedTo.rfind(target + ".bad-", 0), 0u) << moved.movedTo;
  EXPECT_EQ(Read(moved.movedTo), "bad");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_FALSE(fs::exists(target));

  const fs::path loop = folder_ / "loop.csv";
  // A link that names itself can never be resolved, so following links needs an end; the write
  // must report this and not loop.
  fs::create_symlink(loop, loop);
  const std::optional<std::string> error = WriteHistoryStore(loop.string(), BuiltinDraws());
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("too many levels of symbolic links"), std::string::npos) << *error;
}

// The store is renamed into place before the folder is flushed: when only that flush fails,
// the new store is there and is reported so, with what a power failure might still undo.
TEST_F(StoreFolder, AFailedFolderFlushAfterTheRenameIsToldAsSuch) {
  const std::string path = Write("history.csv", kHeader + kDraw0);
  StoreWriteOptions options;
  // Stands in for the flush of the folder and fails the way a system call does, with -1 and errno
  // set. The store's own write and rename run as usual.
  options.flushFolder = [](int) {
    errno = EIO;
    return -1;
  };
  const StoreWriteResult result = ReplaceHistoryStore(path, BuiltinDraws(), options);
  // error stays empty because the replacement took place; the doubt about its durability is told
  // apart from that, in unflushed.
  EXPECT_EQ(result.error, std::nullopt);
  ASSERT_TRUE(result.unflushed);
  EXPECT_NE(result.unflushed->find("the new store " + path + " is in place"), std::string::npos)
      << *result.unflushed;
  EXPECT_NE(result.unflushed->find("power failure"), std::string::npos) << *result.unflushed;
  EXPECT_EQ(ReadHistoryStore(path).draws, BuiltinDraws());
}

// Kills a process at varying moments while it rewrites the store over and over. Whatever step was
// cut off, the path must hold one complete version.
TEST_F(StoreFolder, KilledWriterLeavesTheOldOrTheNewStore) {
  const std::string path = (folder_ / "history.csv").string();
  const std::vector<Draw> first = BuiltinWithLatest(Draw{{8, 15, 16, 23, 25}});
  const std::vector<Draw> second = BuiltinWithLatest(Draw{{9, 15, 16, 23, 25}});
  // Written before the first fork, so there is a whole store to find even if a writer is killed
  // before its first rename.
  ASSERT_EQ(WriteHistoryStore(path, first), std::nullopt);
  for (int round = 0; round < 20; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // The child loops until it is killed, so it never returns into the test framework or runs
    // TearDown, which would delete the parent's folder.
    if (writer == 0) {
      for (int i = 0;; ++i) WriteHistoryStore(path, i % 2 ? first : second);
    }
    // Multiplication and remainder come before the addition, so the wait is 1000 plus 0 to 8999
    // microseconds: 1000 in round 0, 9973 in round 9, 1970 in round 10. The kills thus land at
    // different stages of a write.
    usleep(1000 + 997 * round % 9000);
    kill(writer, SIGKILL);
    // Waits until the writer is really gone, so that nothing changes the store during the read,
    // and leaves no zombie process behind.
    waitpid(writer, nullptr, 0);
    const StoreContents contents = ReadHistoryStore(path);
    ASSERT_FALSE(contents.problem) << "round " << round << ": " << contents.problem->Text();
    // A store cut off at a line end would read without a problem, so the draws have to be compared
    // as a whole.
    EXPECT_TRUE(contents.draws == first || contents.draws == second) << "round " << round;
  }
}

TEST_F(StoreFolder, BadStoreMovesAsideUnderAFreeName) {
  // tm counts years from 1900 and months from 0, so 11 is December. With tm_isdst at -1, mktime
  // works out daylight saving itself. The time is local, as in the expected name, so the test
  // gives the same result in other time zones.
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 22;
  local.tm_hour = 3;
  local.tm_min = 4;
  local.tm_sec = 5;
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  const std::string path = Write("history.csv", "bad");
  EXPECT_EQ(BadStoreName(path, when), path + ".bad-20261222-030405");
  // Takes the name that the move would choose first, so the move must go on to "-2" and leave this
  // earlier file as it is.
  Write("history.csv.bad-20261222-030405", "earlier");

  const MoveAsideResult moved = MoveStoreAside(path, when);
  ASSERT_EQ(moved.error, std::nullopt);
  EXPECT_EQ(moved.movedTo, path + ".bad-20261222-030405-2");
  EXPECT_EQ(Read(moved.movedTo), "bad");
  EXPECT_EQ(Read(path + ".bad-20261222-030405"), "earlier");
  EXPECT_FALSE(fs::exists(path));
  // A missing store yields an empty movedTo, which is how a caller can tell that nothing was
  // moved.
  EXPECT_EQ(MoveStoreAside(path, when).movedTo, "");  // nothing left to move
}

TEST_F(StoreFolder, SessionStartsFromBuiltinAndMovesABadStoreAsideAtTheFirstSave) {
  const std::string bad = kHeader + kDraw0 + "1,1992-04-18,4,5,8,10,36\n";
  const std::string path = Write("history.csv", bad);
  StoreSession session(NamedStoreLocation(path));
  EXPECT_EQ(session.Load(), BuiltinDraws());
  ASSERT_TRUE(session.LoadProblem());
  EXPECT_EQ(session.LoadProblem()->line, 3);
  // Loading alone leaves the bad file where it is; it is moved only when a save is about to take
  // its place.
  EXPECT_EQ(Read(path), bad);

  const std::vector<Draw> saved = BuiltinWithLatest(Draw{{9, 15, 16, 23, 25}});
  const SaveReport first = session.Save(saved);
  ASSERT_EQ(first.error, std::nullopt);
  ASSERT_EQ(first.notices.size(), 1u);
  const std::vector<std::string> names = Names();
  ASSERT_EQ(names.size(), 2u);
  // Names() is sorted, and "history.csv" comes before longer names that begin with it, so names[1]
  // is the file moved aside.
  const std::string aside = (folder_ / names[1]).string();
  EXPECT_EQ(names[1].rfind("history.csv.bad-", 0), 0u);
  EXPECT_NE(first.notices[0].find(aside), std::string::npos) << first.notices[0];
  EXPECT_EQ(Read(aside), bad);
  EXPECT_EQ(ReadHistoryStore(path).draws, saved);

  // Later saves only replace the store.
  EXPECT_TRUE(session.Save(BuiltinDraws()).notices.empty());
  // A second file moved aside would make three: the good store written by the first save must be
  // replaced, not kept.
  EXPECT_EQ(Names().size(), 2u);
}

// A temporary file's name holds the store's name, the writer's process id and a number. The save
// may delete one only if it belongs to this store and its process no longer runs.
TEST_F(StoreFolder, SaveRemovesTemporariesOfKilledWritersOnly) {
  const std::string path = (folder_ / "history.csv").string();
  // No Linux process can have an id this high, so its writer counts as dead.
  Write("history.csv.tmp-999999999-0", "left by a writer killed mid-save");
  // The test's own id belongs to a process that is certainly running, so this file must stay.
  const std::string live = "history.csv.tmp-" + std::to_string(getpid()) + "-7";
  Write(live, "a writer still at work");
  Write("other.csv.tmp-999999999-0", "another store's");
  Write("history.csv.tmp-notes", "not a temporary file");
  StoreSession session(NamedStoreLocation(path));
  ASSERT_EQ(session.Save(BuiltinDraws()).error, std::nullopt);
  EXPECT_EQ(Names(), (std::vector<std::string>{"history.csv", live, "history.csv.tmp-notes",
                                               "other.csv.tmp-999999999-0"}));
}

// The first argument is the data folder and the second the home folder. A data folder that is
// empty, relative or null is passed over for .local/share under the home folder; with neither
// there is no path.
TEST_F(StoreFolder, SessionLocations) {
  EXPECT_EQ(UserStoreLocation("/x/data", "/home/u").path, "/x/data/quintalis/history.csv");
  EXPECT_EQ(UserStoreLocation("", "/home/u").path, "/home/u/.local/share/quintalis/history.csv");
  EXPECT_EQ(UserStoreLocation("relative", "/home/u").path,
            "/home/u/.local/share/quintalis/history.csv");
  const StoreLocation nowhere = UserStoreLocation(nullptr, nullptr);
  EXPECT_EQ(nowhere.path, "");
  // Without a path the session still offers the built-in draws, but a save has to report an error
  // and not seem to succeed.
  StoreSession homeless(nowhere);
  EXPECT_EQ(homeless.Load(), BuiltinDraws());
  EXPECT_TRUE(homeless.Save(BuiltinDraws()).error);
}

TEST_F(StoreFolder, SessionCreatesTheDataFolderAndReportsAFolderItCannotMake) {
  // The temporary string lives until the end of the whole statement, so the pointer from c_str()
  // is valid during the call.
  StoreSession fresh(UserStoreLocation((folder_ / "data").string().c_str(), nullptr));
  EXPECT_EQ(fresh.Load(), BuiltinDraws());
  // No store yet is the normal state at a first start, so the session reports no problem for it.
  EXPECT_EQ(fresh.LoadProblem(), std::nullopt);
  ASSERT_EQ(fresh.Save(BuiltinDraws()).error, std::nullopt);
  // Neither data nor data/quintalis existed, so the save had to create both levels.
  EXPECT_EQ(Read((folder_ / "data/quintalis/history.csv").string()), CsvOf(BuiltinDraws()));

  Write("blocked", "a file where the data folder should be");
  // No folder can be created beneath a regular file, so this save fails before there is a place to
  // write; the file in the way must keep its content.
  StoreSession blocked(UserStoreLocation((folder_ / "blocked").string().c_str(), nullptr));
  const SaveReport report = blocked.Save(BuiltinDraws());
  ASSERT_TRUE(report.error);
  EXPECT_NE(report.error->find("not saved"), std::string::npos) << *report.error;
  EXPECT_EQ(Read((folder_ / "blocked").string()), "a file where the data folder should be");
}

}  // namespace
}  // namespace quintalis
