// Reading files of draws: every accepted form gives the built-in draws, each kind of wrong
// line is named with its line, and the date of a draw is found by searching the schedule.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "history/builtin_history.h"
#include "history/draw_calendar.h"
#include "history/schedule.h"
#include "store/history_store.h"
#include "store/import_dates.h"
#include "store/import_plan.h"
#include "store/import_reader.h"
#include "support/published_layouts.h"

namespace quintalis {
namespace {

const std::string kFixtures = QUINTALIS_IMPORT_FIXTURES;

ImportFile Parse(const std::string& text) {
  std::istringstream in(text);
  return ParseImportText(in, "draws.csv");
}

TEST(DrawCalendar, EveryDrawDateLeadsBackToItsIndex) {
  for (int s = 0; s <= 3000; ++s) {
    const CalendarDate date = CalendarDateOfDraw(s);
    ASSERT_EQ(DrawIndexOn(date), s) << "draw " << s;
    // The day after a draw is never a draw day: draws are at least two days apart.
    const CalendarDate next{date.year, date.month, date.day + 1};
    if (IsCalendarDate(next)) {
      EXPECT_EQ(DrawIndexOn(next), std::nullopt) << "draw " << s;
    }
  }
  EXPECT_EQ(DrawIndexOn({1992, 4, 4}), std::nullopt);
  EXPECT_EQ(FirstDrawOnOrAfter({1900, 1, 1}), 0);
  EXPECT_EQ(FirstDrawOnOrAfter({1997, 2, 18}), 455);
}

TEST(DrawCalendar, GregorianDates) {
  EXPECT_TRUE(IsCalendarDate({2000, 2, 29}));
  EXPECT_FALSE(IsCalendarDate({1900, 2, 29}));
  EXPECT_TRUE(IsCalendarDate({1996, 2, 29}));
  EXPECT_FALSE(IsCalendarDate({1997, 2, 29}));
  EXPECT_FALSE(IsCalendarDate({1997, 4, 31}));
  EXPECT_FALSE(IsCalendarDate({1997, 13, 1}));
  EXPECT_FALSE(IsCalendarDate({10000, 1, 1}));
  // Past 9999, as the store writes the dates of a long history, the weekdays still hold.
  EXPECT_EQ(LongDateText({10000, 1, 1}), "Saturday January 1, 10000");
  EXPECT_EQ(LongDateText({1997, 2, 18}), "Tuesday February 18, 1997");
}

TEST(ImportReader, EveryAcceptedFormGivesTheBuiltinDraws) {
  const char* const files[] = {"results-store-form.csv", "results-iso-comma.csv",
                               "results-us-semicolon.csv", "results-european-tab.tsv",
                               "results-blank.txt"};
  const std::vector<Draw>& builtin = BuiltinDraws();
  for (const char* name : files) {
    const ImportFile file = ReadImportFile(kFixtures + "/" + name);
    ASSERT_TRUE(file.errors.empty()) << name << ": " << file.errors.front().Text();
    ASSERT_EQ(file.draws.size(), builtin.size()) << name;
    std::vector<bool> seen(builtin.size());
    for (const ImportedDraw& d : file.draws) {
      ASSERT_LT(d.index, static_cast<int>(builtin.size())) << name << " line " << d.line;
      EXPECT_EQ(d.draw, builtin[d.index]) << name << " line " << d.line;
      seen[d.index] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 455) << name;
  }
}

// Each kind of fault is one message with the lines it hits, in the order of the file, and
// says what to change.
TEST(ImportReader, EveryKindOfErrorIsNamedOnceWithItsLines) {
  const std::string path = kFixtures + "/results-with-errors.csv";
  const ImportFile file = ReadImportFile(path);
  const std::string dateForms =
      "write dates such as 1997-02-17, 2/17/1997, 17.2.1997, 17-Feb-1997 or February 17, 1997, "
      "with four-digit years";
  const std::string numbers = "the numbers of a draw must be five distinct numbers from 1 to 35";
  const std::pair<int, std::string> expected[] = {
      {0,
       "lines 3, 15 and 26: the date Tuesday February 18, 1997 is not a draw date: the draws "
       "before and after it were on Monday February 17, 1997 and Thursday February 20, 1997 "
       "(line 3) and the like; each draw must have the date of a draw of the schedule"},
      {0, "lines 4 and 25: number 36 is outside 1..35 (line 4) and the like; " + numbers},
      {5, "number 4 appears twice; " + numbers},
      {0, "lines 6 and 19: 4 numbers where a draw has five; " + numbers},
      {8, "number 'x' is not a whole number; " + numbers},
      {9, "date '17.2.97' has a two-digit year; " + dateForms},
      {0,
       "lines 10, 16 and 17: date '1997/02/17' is not in a form read here (line 10) and the "
       "like; " +
           dateForms},
      {0,
       "lines 11 and 12: there is no day 30 in February 1997 (the file's dates read month "
       "first) (line 11) and the like; " +
           dateForms},
      {12,
       "line 11 writes '2/30/1997' month first but line 12 writes '22/2/1997' day first; "
       "write every date of the file day first or every date month first"},
      {18, "7 numbers where a draw has five; " + numbers},
      {0, "lines 20 to 22: 3 numbers where a draw has five; " + numbers},
      {23,
       "a second draw for Monday February 17, 1997 (draw 454, first on line 2) with other "
       "numbers; keep one line for each date"},
      {24, "no date; " + dateForms},
  };
  ASSERT_EQ(file.errors.size(), std::size(expected));
  for (size_t i = 0; i < file.errors.size(); ++i) {
    EXPECT_EQ(file.errors[i].file, path);
    EXPECT_EQ(file.errors[i].line, expected[i].first) << i;
    EXPECT_EQ(file.errors[i].what, expected[i].second) << i;
  }
  // Line 14 repeats line 2 word for word: read once, no error.
  EXPECT_EQ(file.repeatedLines, 1);
  ASSERT_EQ(file.draws.size(), 3u);
  EXPECT_EQ(file.draws[0].index, 454);
  EXPECT_EQ(file.errors[2].Text(), path + ":5: " + expected[2].second);
}

// However many lines a fault hits, it is one message, and the error records stay few.
TEST(ImportReader, ManyBadLinesMakeOneMessage) {
  std::string text = "Date,N1,N2,N3,N4,N5\n";
  for (int i = 0; i < 5000; ++i) text += "1997-02-17,1,2,3,4\n";
  const ImportFile file = Parse(text);
  ASSERT_EQ(file.errors.size(), 1u);
  EXPECT_EQ(file.errors[0].Text(),
            "draws.csv: lines 2 to 5001: 4 numbers where a draw has five; the numbers of a draw "
            "must be five distinct numbers from 1 to 35");
  std::string scattered = "Date,N1,N2,N3,N4,N5\n";
  for (int i = 0; i < 20; ++i) scattered += "1997-02-17,1,2,3,4,5\n1997-02-17,1,2,3,4,36\n";
  const ImportFile many = Parse(scattered);
  ASSERT_EQ(many.errors.size(), 1u);
  EXPECT_EQ(many.errors[0].what.substr(0, 66),
            "lines 3, 5, 7, 9, 11, 13 and 14 more: number 36 is outside 1..35 (");
  EXPECT_EQ(many.repeatedLines, 19);
}

TEST(ImportReader, HarmlessBytesAndLayouts) {
  const Draw first{{5, 11, 12, 25, 30}};
  const char* const texts[] = {
      "\xEF\xBB\xBF"
      "1992-04-11,30,25,12,11,5\r\n",
      "\n\n  1992-04-11 , 5 , 11 , 12 , 25 , 30   \n\n",
      "1992-04-11\t5\t11\t12\t25\t30\t\n",
      "Date;Numbers\r\n11.4.1992;5;11;12;25;30\r\n",
      "30 25 12 11 5 1992-04-11",
      "index,date,n1,n2,n3,n4,n5\n0,1992-04-11,5,11,12,25,30\n",
  };
  for (const char* text : texts) {
    const ImportFile file = Parse(text);
    ASSERT_TRUE(file.errors.empty()) << text << file.errors.front().Text();
    ASSERT_EQ(file.draws.size(), 1u) << text;
    EXPECT_LE(file.repeatedLines, 1) << text;
    EXPECT_EQ(file.draws[0].index, 0) << text;
    EXPECT_EQ(file.draws[0].draw, first) << text;
  }
}

TEST(ImportReader, LineNumbersCountBlankLinesAndTheHeader) {
  const ImportFile file = Parse("Date,Numbers\n\n1992-04-11,5,11,12,25,30\n\nabc\n");
  ASSERT_EQ(file.errors.size(), 1u);
  EXPECT_EQ(file.errors[0].line, 5);
  EXPECT_EQ(file.draws[0].line, 3);
}

TEST(ImportReader, AFileWithoutDrawsIsAnError) {
  for (const char* text : {"", "\xEF\xBB\xBF\r\n  \n", "Date,Ball 1\n"}) {
    const ImportFile file = Parse(text);
    ASSERT_EQ(file.errors.size(), 1u) << text;
    EXPECT_EQ(file.errors[0].Text(), "draws.csv: the file holds no draws");
  }
  EXPECT_EQ(ReadImportFile(kFixtures).errors.at(0).what, "is a folder, not a file of draws");
  EXPECT_EQ(ReadImportFile(kFixtures + "/missing.csv").errors.at(0).what,
            "cannot be read: No such file or directory");
}

// A FIFO would block the reading forever and a device never end it: both are refused at
// once, as is a file larger than any file of draws.
TEST(ImportReader, OnlyRegularFilesOfBoundedSizeAreRead) {
  std::string folder =
      (std::filesystem::temp_directory_path() / "quintalis-import-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::string fifo = folder + "/draws.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(ReadImportFile(fifo).errors.at(0).what, "is a named pipe (FIFO), not a file of draws");
  EXPECT_EQ(ReadImportFile("/dev/zero").errors.at(0).what, "is a device, not a file of draws");
  const std::string large = folder + "/large.csv";
  { std::ofstream create(large); }
  std::filesystem::resize_file(large, kMaxStoreBytes + 1);
  EXPECT_EQ(ReadImportFile(large).errors.at(0).what,
            "is larger than 256 MiB, more than any file of draws holds");
  std::filesystem::remove_all(folder);
}

// A message quotes a short prefix of a bad field with its control characters escaped.
TEST(ImportReader, QuotesOfBadFieldsAreShortAndEscaped) {
  const std::string longNumber(1'000'000, '7');
  const std::string start = "Date,N1,N2,N3,N4,N5\n1992-04-11,5,11,12,25,30\n";
  const ImportFile file = Parse(start + "1992-04-18,5,11,12,25," + longNumber + "x\n");
  ASSERT_EQ(file.errors.size(), 1u);
  EXPECT_EQ(file.errors[0].what,
            "number '777777777777777777777777...' (1000001 characters) is not a whole number; the "
            "numbers of a draw must be five distinct numbers from 1 to 35");
  const ImportFile escape = Parse(start + "1992-04-18,4,5,8,\x1b[31m,33\n");
  ASSERT_EQ(escape.errors.size(), 1u);
  EXPECT_EQ(escape.errors[0].what.substr(0, 39), "number '\\x1B[31m' is not a whole number");
}

// Day or month first is decided for the whole file: a first part above 12 anywhere means day
// first, a second part above 12 month first; when every date reads both ways, the user says.
TEST(ImportReader, TheFileDecidesTheOrderOfDayAndMonth) {
  const ImportFile open = Parse("3/1/1997,1,2,3,4,5\n");
  ASSERT_EQ(open.errors.size(), 1u);
  EXPECT_EQ(open.errors[0].Text(),
            "draws.csv: every date of the file reads day first as well as month first (line 1: "
            "'3/1/1997'): say which with --date-order dmy (day first) or mdy (month first), or "
            "choose it in the import dialog");
  EXPECT_TRUE(open.draws.empty());
  EXPECT_TRUE(open.preview.dateOrderOpen);
  std::istringstream again("3/1/1997,1,2,3,4,5\n");
  const ImportFile monthFirst = ParseImportText(again, "draws.csv", {{}, DateOrder::MonthFirst});
  ASSERT_TRUE(monthFirst.errors.empty());
  EXPECT_EQ(monthFirst.draws.at(0).index, 459);  // March 1, 1997
  // 22/2/1997 can only be day first, so 11/11/1995 and 1/2/1997 are read day first too.
  const ImportFile dayFirst =
      Parse("22/2/1997,1,2,3,4,5\n11/11/1995,1,2,3,4,5\n1/2/1997,1,2,3,4,5\n");
  ASSERT_TRUE(dayFirst.errors.empty()) << dayFirst.errors[0].Text();
  EXPECT_EQ(dayFirst.preview.dateOrder, DateOrder::DayFirst);
  EXPECT_EQ(dayFirst.draws.at(1).index, 255);
  EXPECT_EQ(dayFirst.draws.at(2).date, (CalendarDate{1997, 2, 1}));
  // Dates that read the same either way need no choice.
  EXPECT_TRUE(Parse("11/11/1995,1,2,3,4,5\n").errors.empty());
}

// Every date form of the reader, field by field.
TEST(ImportDates, EveryFormReadsItsDate) {
  const std::pair<const char*, WrittenDate> rows[] = {
      {"1997-02-17", {1997, 2, 17, false}},
      {"1997-02-17T00:00:00.000", {1997, 2, 17, false}},
      {"1997-02-17 00:00:00", {1997, 2, 17, false}},
      {"12345-06-07", {12345, 6, 7, false}},
      {"12345-06-07T00:00:00", {12345, 6, 7, false}},
      {"2/17/1997", {1997, 2, 17, true}},
      {"17/2/1997", {1997, 17, 2, true}},
      {"17-2-1997", {1997, 17, 2, true}},
      {"17.2.1997", {1997, 2, 17, false}},
      {"17-Feb-1997", {1997, 2, 17, false}},
      {"17 February 1997", {1997, 2, 17, false}},
      {"February 17, 1997", {1997, 2, 17, false}},
      {"Monday, February 17, 1997", {1997, 2, 17, false}},
      {"Mon 17 Feb 1997", {1997, 2, 17, false}},
      {"Sept 9, 1995", {1995, 9, 9, false}},
      {"February 17, 1997 12:00:00 AM", {1997, 2, 17, false}},
  };
  for (const auto& [field, date] : rows) {
    const DateRead read = ReadDateField(field);
    ASSERT_EQ(read.fault, DateFault::None) << field;
    EXPECT_EQ(read.date.year, date.year) << field;
    EXPECT_EQ(read.date.month, date.month) << field;
    EXPECT_EQ(read.date.day, date.day) << field;
    EXPECT_EQ(read.date.openOrder, date.openOrder) << field;
  }
  for (const char* field : {"17.2.97", "2/17/97", "17-Feb-97"})
    EXPECT_EQ(ReadDateField(field).fault, DateFault::TwoDigitYear) << field;
  for (const char* field : {"1997/02/17", "Date", "8 15 16 23 25", "1997-02", "17 Foo 1997", "x"})
    EXPECT_EQ(ReadDateField(field).fault, DateFault::NoForm) << field;
}

// Each layout a lottery or spreadsheet publishes gives draws of the built-in history, each
// with its numbers, however its columns, dates and bytes are laid out.
TEST(ImportReader, EveryPublishedLayoutGivesBuiltinDraws) {
  const std::vector<Draw>& builtin = BuiltinDraws();
  for (const auto& [name, count] : testing::kPublishedLayouts) {
    const ImportFile file = ReadImportFile(kFixtures + "/" + name);
    ASSERT_TRUE(file.errors.empty()) << name << ": " << file.errors.front().Text();
    ASSERT_EQ(file.draws.size(), count) << name;
    for (const ImportedDraw& d : file.draws) {
      ASSERT_LT(d.index, static_cast<int>(builtin.size())) << name << " line " << d.line;
      EXPECT_EQ(d.draw, builtin[d.index]) << name << " line " << d.line;
      EXPECT_EQ(d.date, CalendarDateOfDraw(d.index)) << name << " line " << d.line;
    }
  }
}

// Columns named by the user win over what the reader finds; columns it cannot tell apart
// are refused with the way to name them.
TEST(ImportReader, ColumnsNamedOrRefused) {
  ColumnRoles roles;
  ASSERT_EQ(ParseColumnRoles("date=2,numbers=4-8", roles), std::nullopt);
  EXPECT_EQ(ColumnRolesText(roles), "date=2,numbers=4-8");
  const std::string text =
      "7,1992-04-11,9,5,11,12,25,30\n8,1992-04-18,3,4,5,8,10,33\n9,1992-04-25,20,14,15,25,28,35\n";
  std::istringstream in(text);
  const ImportFile named = ParseImportText(in, "draws.csv", {roles, DateOrder::Unknown});
  ASSERT_TRUE(named.errors.empty()) << named.errors[0].Text();
  EXPECT_EQ(named.draws.at(1).draw, (Draw{{4, 5, 8, 10, 33}}));
  // Unnamed, the draw number counts the lines and is no winning number, but the bonus column
  // could be one.
  const ImportFile refused = Parse(text);
  ASSERT_EQ(refused.errors.size(), 1u);
  EXPECT_EQ(refused.errors[0].what.substr(0, 48),
            "column 8 holds numbers from 1 to 35 as well as t");
  EXPECT_NE(refused.errors[0].what.find("--columns"), std::string::npos);
  for (const char* bad : {"", "date", "date=0,numbers=2-6", "when=1,numbers=2-6", "date=1",
                          "numbers=2-6", "date=1,numbers=1-5", "date=1,numbers=6-2"})
    EXPECT_NE(ParseColumnRoles(bad, roles), std::nullopt) << bad;
}

// Without a header, month, day and year in three columns are found by their shape; when
// another reading of the columns would do as well, the file is refused with the way to name
// them.
TEST(ImportReader, DateInThreeColumnsWithoutAHeader) {
  struct Case {
    const char* text;
    const char* roles;  // found, or the start of the problem
  };
  const Case found[] = {
      // Five-digit years, as the store writes them.
      {"2,24,01996,15,16,18,20,23\n", "month=1,day=2,year=3,numbers=4-8"},
      {"1996,2,24,13,15,17,18,23\n", "year=1,month=2,day=3,numbers=4-8"},
      // A draw number that counts the lines is no winning number.
      {"7,24,2,1996,1,5,7,18,23\n8,26,2,1996,5,15,18,24,32\n9,28,2,1996,3,11,14,15,33\n",
       "day=2,month=3,year=4,numbers=5-9"},
      // Read as year, month and day, columns 3 to 5 would give dates out of order.
      {"2,24,1996,1,5,7,18,23\n2,26,1996,5,15,18,24,32\n2,28,1996,2,11,14,15,33\n",
       "month=1,day=2,year=3,numbers=4-8"},
  };
  for (const Case& c : found) {
    const ImportFile file = Parse(c.text);
    EXPECT_TRUE(file.errors.empty()) << c.text << file.errors.at(0).Text();
    EXPECT_EQ(ColumnRolesText(file.preview.roles), c.roles) << c.text;
  }
  const Case refused[] = {
      // The day could be a winning number, and 1996-01-05 a date.
      {"2,24,1996,1,5,7,18,23\n2,26,1996,5,15,18,24,32\n",
       "columns 1 to 3 read as month, day and year and columns 3 to 5 as year, month and day"},
      {"3,4,1997,13,14,15,18,23\n",
       "columns 1 to 3 read as month, day and year and also as "
       "day, month and year on every line: which is the day"},
      // Six numbers besides the date: the extra one is named.
      {"2,24,1996,15,16,18,20,23,30\n", "column 9 holds numbers from 1 to 35"},
  };
  for (const Case& c : refused) {
    const ImportFile file = Parse(c.text);
    ASSERT_EQ(file.errors.size(), 1u) << c.text;
    EXPECT_EQ(file.errors[0].what.substr(0, std::string(c.roles).size()), c.roles) << c.text;
    EXPECT_NE(file.errors[0].what.find("--columns"), std::string::npos) << file.errors[0].what;
    EXPECT_TRUE(file.draws.empty());
  }
}

// A workbook or another binary file gets one message, however long it is.
TEST(ImportReader, ABinaryFileIsOneMessage) {
  std::string workbook = "PK\x03\x04";
  workbook += std::string("\x14\0\x06\0\x08\0\0\0!\0", 10);
  for (int i = 0; i < 10000; ++i) workbook += static_cast<char>(i * 7 % 256);
  const ImportFile file = Parse(workbook);
  ASSERT_EQ(file.errors.size(), 1u);
  EXPECT_EQ(file.errors[0].Text(),
            "draws.csv: is not a text table (it holds bytes no text holds, as a spreadsheet "
            "workbook does): save the table from the spreadsheet as CSV or as tab-separated text "
            "and import that file");
}

// Quoted fields hold separators, doubled quotes and line ends; a line given twice is read
// once.
TEST(ImportReader, QuotedFieldsAndRepeatedLines) {
  const ImportFile file = Parse(
      "Date,Numbers,Notes\n"
      "1992-04-11,\"5,11,12,25,30\",\"a \"\"first\"\", with a comma\nand a line end\"\n"
      "1992-04-18,\"4,5,8,10,33\",\n"
      "1992-04-18,\"4,5,8,10,33\",\n");
  ASSERT_TRUE(file.errors.empty()) << file.errors[0].Text();
  ASSERT_EQ(file.draws.size(), 2u);
  EXPECT_EQ(file.draws[1].line, 4);
  EXPECT_EQ(file.repeatedLines, 1);
  EXPECT_EQ(Parse("1992-04-11,\"5,11,12,25,30\n").errors.at(0).what.substr(0, 29),
            "a quoted field that is not cl");
}

// Plain lines take a quick way through the reader; quoted, the same lines take the general
// one. Both give the same draws, and a plain line with a fault is named as any other.
TEST(ImportReader, PlainAndQuotedLinesReadAlike) {
  std::ifstream in(kFixtures + "/results-store-form.csv");
  std::string plain, quoted, line;
  while (std::getline(in, line)) {
    plain += line + "\n";
    const size_t comma = line.find(',');
    const size_t second = line.find(',', comma + 1);
    quoted += line.substr(0, comma + 1) + "\"" + line.substr(comma + 1, second - comma - 1) + "\"" +
              line.substr(second) + "\n";
  }
  const ImportFile fast = Parse(plain), general = Parse(quoted);
  ASSERT_TRUE(fast.errors.empty() && general.errors.empty());
  ASSERT_EQ(fast.draws.size(), general.draws.size());
  for (size_t i = 0; i < fast.draws.size(); ++i) {
    EXPECT_EQ(fast.draws[i].index, general.draws[i].index) << i;
    EXPECT_EQ(fast.draws[i].line, general.draws[i].line) << i;
    EXPECT_EQ(fast.draws[i].draw, general.draws[i].draw) << i;
  }
  const ImportFile faults = Parse(
      "index,date,n1,n2,n3,n4,n5\n0,1992-04-11,5,11,12,25,5\n"
      "1,1992-04-18,4,5,8,10,36\n2,1992-04-25,14,15,25,28\n");
  ASSERT_EQ(faults.errors.size(), 3u);
  EXPECT_EQ(faults.errors[0].what.substr(0, 22), "number 5 appears twice");
  EXPECT_EQ(faults.errors[1].what.substr(0, 26), "number 36 is outside 1..35");
  EXPECT_EQ(faults.errors[2].what.substr(0, 31), "4 numbers where a draw has five");
}

// The store writes five-digit years once its history is long enough; they read back.
TEST(ImportReader, FiveDigitYearsReadBack) {
  const int index = 1'253'170;
  const CalendarDate date = CalendarDateOfDraw(index);
  ASSERT_GE(date.year, 10000);
  const std::string line = std::to_string(index) + "," + IsoDateText(date) + ",1,2,3,4,5\n";
  const ImportFile file = Parse("index,date,n1,n2,n3,n4,n5\n" + line);
  ASSERT_TRUE(file.errors.empty()) << file.errors[0].Text();
  EXPECT_EQ(file.draws.at(0).index, index);
}

// The size of the address space now, in bytes.
std::size_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Reads `path` and plans its import onto the built-in draws in a child process whose address
// space may grow by at most `times` the file's size (and a little for the reading's pieces).
// The child's exit status: 0 when it got through, 2 when the reader said it ran out of memory.
int ImportUnderLimit(const std::string& path, double times, std::size_t* draws) {
  const std::size_t size = std::filesystem::file_size(path);
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    const std::vector<Draw>& held = BuiltinDraws();
    const rlim_t limit = AddressSpaceInUse() + static_cast<rlim_t>(times * size) + (8u << 20);
    const struct rlimit bound = {limit, limit};
    if (::setrlimit(RLIMIT_AS, &bound) != 0) ::_exit(3);
    ImportFile file = ReadImportFile(path);
    const std::size_t read = file.draws.size();
    const bool memoryFault =
        !file.errors.empty() && file.errors[0].what.find("not enough memory") != std::string::npos;
    const ImportPlan plan = PlanImport(held, std::move(file), false);
    if (::write(pipeEnds[1], &read, sizeof read) != sizeof read) ::_exit(4);
    ::_exit(memoryFault ? 2 : plan.drawsInFile == static_cast<int>(read) ? 0 : 5);
  }
  ::close(pipeEnds[1]);
  *draws = 0;
  if (::read(pipeEnds[0], draws, sizeof *draws) != sizeof *draws) *draws = 0;
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ImportsWithinTwiceItsSize(const std::string& path, std::size_t* draws) {
  return ImportUnderLimit(path, 2, draws) == 0;
}

// A file within the size limit costs at most twice its size in memory: a file of bad lines
// keeps a few records of its faults, a file of draws a small record a draw.
TEST(ImportReader, AFileTakesAtMostTwiceItsSizeInMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
  std::string folder =
      (std::filesystem::temp_directory_path() / "quintalis-import-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::string bad = folder + "/bad.csv";
  {
    std::ofstream out(bad);
    for (int i = 0; i < 2'000'000; ++i) out << "x,1\n1992-04-11,1,2\n";
  }
  std::size_t draws = 0;
  EXPECT_TRUE(ImportsWithinTwiceItsSize(bad, &draws));
  EXPECT_EQ(draws, 0u);
  // Short lines of draws, a date and its numbers in one field.
  const std::string good = folder + "/good.csv";
  {
    std::ofstream out(good);
    IsoDateSequence dates;
    for (int s = 0; s < 600'000; ++s) out << dates.Of(s) << ",1 2 3 4 5\n";
  }
  EXPECT_TRUE(ImportsWithinTwiceItsSize(good, &draws));
  EXPECT_EQ(draws, 600'000u);
  // With too little memory the reader says so instead of ending the program.
  EXPECT_EQ(ImportUnderLimit(good, 0.5, &draws), 2);
  EXPECT_EQ(draws, 0u);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quintalis
