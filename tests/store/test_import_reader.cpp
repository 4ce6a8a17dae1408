// Reading files of draws: every accepted form gives the built-in draws, each kind of wrong
// line is named with its line, and the date of a draw is found by searching the schedule.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "history/builtin_history.h"
#include "history/draw_calendar.h"
#include "store/history_store.h"
#include "store/import_reader.h"
#include "history/schedule.h"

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

TEST(ImportReader, EveryKindOfErrorNamesItsLine) {
  const ImportFile file = ReadImportFile(kFixtures + "/results-with-errors.csv");
  const std::pair<int, std::string> expected[] = {
      {3,
       "date '1997-02-18' (Tuesday February 18, 1997) is not a draw date: the draws before "
       "and after it were on Monday February 17, 1997 and Thursday February 20, 1997"},
      {4, "number 36 is outside 1..35"},
      {5, "number 4 appears twice"},
      {6, "4 numbers where a draw has five"},
      {7, "6 numbers where a draw has five"},
      {8, "number 'x' is not a whole number"},
      {9, "date '17.2.97' has a two-digit year: write it with four digits"},
      {10, "date '1997/02/17' is not in a form read here (YYYY-MM-DD, M/D/YYYY or D.M.YYYY)"},
      {11, "date '2/30/1997' does not exist"},
      {12,
       "date '22/2/1997' is written day first, but dates with slashes are read month first "
       "(M/D/YYYY); write day-first dates as D.M.YYYY"},
      {13,
       "date '3/1/1997' is ambiguous: line 12 writes a slash date day first, so this one may "
       "be day first too"},
      {14, "a second draw for the date '1997-02-17' (draw 454, first on line 2)"},
      {15,
       "date '1992-04-04' (Saturday April 4, 1992) is not a draw date: the first draw was on "
       "Saturday April 11, 1992"},
      {16, "index 1 does not match the date '1992-04-11', which is the date of draw 0"},
      {17, "no date (dates are written YYYY-MM-DD, M/D/YYYY or D.M.YYYY)"},
      {18, "more than one date on the line"},
      {19, "an empty field (two separators with nothing between them)"},
  };
  ASSERT_EQ(file.errors.size(), std::size(expected));
  for (size_t i = 0; i < file.errors.size(); ++i) {
    EXPECT_EQ(file.errors[i].file, kFixtures + "/results-with-errors.csv");
    EXPECT_EQ(file.errors[i].line, expected[i].first);
    EXPECT_EQ(file.errors[i].what, expected[i].second);
  }
  ASSERT_EQ(file.draws.size(), 1u);
  EXPECT_EQ(file.draws[0].index, 454);
  EXPECT_EQ(file.errors[0].Text(), kFixtures + "/results-with-errors.csv:3: " + expected[0].second);
}

TEST(ImportReader, HarmlessBytesAndLayouts) {
  const Draw first{{5, 11, 12, 25, 30}};
  const char* const texts[] = {
      "\xEF\xBB\xBF"
      "1992-04-11,30,25,12,11,5\r\n",
      "\n\n  1992-04-11 , 5 , 11 , 12 , 25 , 30   \n\n",
      "1992-04-11\t5\t11\t12\t25\t30\t\n",
      "Date;Numbers\r\n11.4.1992;5;11;12;25;30\r\n",
      "30 25 12 11 5 4/11/1992",
      "index,date,n1,n2,n3,n4,n5\n0,1992-04-11,5,11,12,25,30\n",
  };
  for (const char* text : texts) {
    const ImportFile file = Parse(text);
    ASSERT_TRUE(file.errors.empty()) << text << file.errors.front().Text();
    ASSERT_EQ(file.draws.size(), 1u) << text;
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
  const ImportFile file =
      Parse("1992-04-11,5,11,12,25," + longNumber + "x\n1992-04-18,4,5,8,\x1b[31m,33\n");
  ASSERT_EQ(file.errors.size(), 2u);
  EXPECT_EQ(file.errors[0].what,
            "number '777777777777777777777777...' (1000001 characters) is not a whole number");
  EXPECT_EQ(file.errors[1].what, "number '\\x1B[31m' is not a whole number");
}

TEST(ImportReader, SlashDatesAreMonthFirstUnlessTheFileSaysOtherwise) {
  // Without a day-first date in the file, 3/1/1997 is March 1, 1997 (draw 459).
  const ImportFile file = Parse("3/1/1997,1,2,3,4,5\n");
  ASSERT_TRUE(file.errors.empty());
  EXPECT_EQ(file.draws.at(0).index, 459);
  // A date whose day and month are the same reads the same both ways.
  const ImportFile same = Parse("22/2/1997,1,2,3,4,5\n11/11/1995,1,2,3,4,5\n");
  ASSERT_EQ(same.errors.size(), 1u);
  EXPECT_EQ(same.errors[0].line, 1);
  EXPECT_EQ(same.draws.at(0).index, 255);
}

}  // namespace
}  // namespace quintalis
