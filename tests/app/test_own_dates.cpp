// A history of the game's own dates through the real program: --new-history from results
// files of a Tuesday and Friday game, a daily game and one with a draw moved for a holiday;
// --dump-history gives the file's dates, the date screens show them, the next draw is
// proposed on the game's draw days, imports continue it and the backup keeps the store it
// replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "resources/command_ids.h"
#include "support/program_runner.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::Lines;
using testing::Press;
using testing::ProgramResult;
using testing::ProgramSandbox;

const std::string kFixtures = QUINTALIS_OWN_DATES_FIXTURES;

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// "index,YYYY-MM-DD,n1,..,n5" lines made from a fixture of M/D/YYYY dates and a header.
std::vector<std::string> StoreLinesOfSlashFile(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);  // the header
  std::vector<std::string> lines = {"index,date,n1,n2,n3,n4,n5"};
  for (int index = 0; std::getline(in, line); ++index) {
    const std::string date = line.substr(0, 10), numbers = line.substr(11);
    lines.push_back(std::to_string(index) + "," + date.substr(6, 4) + "-" + date.substr(0, 2) +
                    "-" + date.substr(3, 2) + "," + numbers);
  }
  return lines;
}

class OwnDates : public ::testing::Test {
 protected:
  ProgramResult NewHistory(const std::string& fixture) {
    return sandbox_.Run({"--history", store_, "--new-history", kFixtures + "/" + fixture});
  }
  std::vector<std::string> Dump(const std::string& store) {
    const ProgramResult dump = sandbox_.Run({"--history", store, "--dump-history"});
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    return Lines(dump.out);
  }
  std::vector<std::string> StateAfter(const std::string& script) {
    const ProgramResult run = sandbox_.Run({"--history", store_}, script + "state\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return Lines(run.out);
  }
  // The date the data-entry date screen shows for the next draw, row 209.
  std::string NextDrawText() {
    for (const std::string& line : StateAfter(Press(cmEnterOrChangeData) + Press(cmOneDrawAhead)))
      if (line.rfind("SelectedDateText=", 0) == 0) return line;
    return "";
  }

  ProgramSandbox sandbox_;
  std::string store_ = sandbox_.WriteFile("store.csv", "");
};

TEST_F(OwnDates, TuesdayAndFridayGameBecomesTheHistoryAndGoesOn) {
  // A store of the built-in draws to be replaced.
  const ProgramResult builtin = sandbox_.Run({"--builtin", "--export", store_});
  ASSERT_EQ(builtin.exitCode, 0) << builtin.err;
  const std::vector<std::string> before = Dump(store_);
  // An import keeps the built-in schedule's rules for a history that follows it, and says
  // how to make a game of other draw days the history.
  const ProgramResult imported =
      sandbox_.Run({"--history", store_, "--import", kFixtures + "/tuesday-friday-300.csv"});
  EXPECT_EQ(imported.exitCode, 1);
  EXPECT_TRUE(Contains(imported.out, "use --new-history FILE")) << imported.out;
  EXPECT_EQ(Dump(store_), before);

  const ProgramResult made = NewHistory("tuesday-friday-300.csv");
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EXPECT_TRUE(Contains(made.out, "2024-01-02 to 2026-11-13, 300 draws")) << made.out;
  EXPECT_TRUE(Contains(made.out, "the previous store was kept as " + store_ + ".bak")) << made.out;
  EXPECT_EQ(Dump(store_), StoreLinesOfSlashFile(kFixtures + "/tuesday-friday-300.csv"));
  EXPECT_EQ(Dump(store_ + ".bak"), before);

  // The date screens show the last draw's date; the next draw is the next Tuesday.
  const std::vector<std::string> last = StateAfter(Press(cmEnterOrChangeData));
  EXPECT_TRUE(Has(last, "SelectedDateText=\"Friday November 13, 2026\""));
  EXPECT_TRUE(Has(last, "TotalDraws=300"));
  EXPECT_EQ(NextDrawText(), "SelectedDateText=\"Tuesday November 17, 2026\"");
  const std::vector<std::string> chart = StateAfter(Press(cmFrequencyChart));
  EXPECT_TRUE(Has(chart, "SelectedDateText=\"Friday November 13, 2026\""));

  const ProgramResult added =
      sandbox_.Run({"--history", store_, "--import", kFixtures + "/tuesday-friday-next-two.csv"});
  ASSERT_EQ(added.exitCode, 0) << added.out << added.err;
  const std::vector<std::string> after = Dump(store_);
  ASSERT_EQ(after.size(), 303u);
  EXPECT_EQ(after[301], "300,2026-11-17,5,11,19,27,30");
  EXPECT_EQ(after[302], "301,2026-11-20,4,9,12,24,31");
  EXPECT_EQ(Dump(store_ + ".bak").size(), 301u);  // the store before the import

  // A draw entered on the screen goes on the proposed Tuesday.
  sandbox_.Run({"--history", store_}, Press(cmEnterOrChangeData) + Press(cmOneDrawAhead) +
                                          Press(cmOpenView) +
                                          "click 90 150\nclick 90 190\nclick 90 230\n"
                                          "click 131 150\nclick 131 190\n" +
                                          Press(cmSaveNewData));
  EXPECT_EQ(Dump(store_).back(), "302,2026-11-24,1,2,3,8,9");
}

TEST_F(OwnDates, DailyGameAndAHolidayMoveKeepTheirDrawDays) {
  ASSERT_EQ(NewHistory("daily-20.csv").exitCode, 0);
  EXPECT_EQ(Dump(store_)[20].substr(0, 14), "19,2025-03-20,");
  EXPECT_EQ(NextDrawText(), "SelectedDateText=\"Friday March 21, 2025\"");

  // Wednesdays and Saturdays; Christmas Day's draw moved to Thursday December 26.
  ASSERT_EQ(NewHistory("holiday-moved.csv").exitCode, 0);
  EXPECT_EQ(Dump(store_)[16].substr(0, 14), "15,2024-12-26,");
  EXPECT_EQ(NextDrawText(), "SelectedDateText=\"Saturday December 28, 2024\"");
}

TEST_F(OwnDates, ImportsOntoOwnDatesRefuseDatesBetweenDrawsAndTellLongPauses) {
  ASSERT_EQ(NewHistory("tuesday-friday-300.csv").exitCode, 0);
  const std::string between = sandbox_.WriteFile("between.csv", "2026-11-11,1,2,3,4,5\n");
  const ProgramResult refused = sandbox_.Run({"--history", store_, "--import", between});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(Contains(refused.err,
                       "between.csv:1: date 2026-11-11 (Wednesday November 11, "
                       "2026) lies between the stored draw 298 (Tuesday November "
                       "10, 2026) and draw 299 (Friday November 13, 2026)"))
      << refused.err;
  EXPECT_EQ(Dump(store_).size(), 301u);

  const std::string late = sandbox_.WriteFile("late.csv", "2027-01-05,1,2,3,4,5\n");
  const ProgramResult told = sandbox_.Run({"--history", store_, "--import", late});
  EXPECT_EQ(told.exitCode, 0) << told.err;
  EXPECT_TRUE(Contains(told.out,
                       "  no draws between Friday November 13, 2026 and Tuesday "
                       "January 5, 2027\n"))
      << told.out;
  EXPECT_EQ(Dump(store_).back(), "300,2027-01-05,1,2,3,4,5");
}

// The arrow keys move the entry's date a day, never onto or before the draw before it.
TEST_F(OwnDates, ArrowKeysMoveTheDateOfTheDrawEntered) {
  const std::string entry = Press(cmEnterOrChangeData) + Press(cmOneDrawAhead) + Press(cmOpenView) +
                            "click 90 150\nclick 90 190\nclick 90 230\nclick 131 150\n"
                            "click 131 190\n";
  // The built-in history: Thursday February 20, 1997 proposed, moved back to the Tuesday.
  const std::string builtin = sandbox_.WriteFile("builtin.csv", "");
  const ProgramResult run =
      sandbox_.Run({"--history", builtin}, entry + "key Left\nkey Left\nkey Left\nkey Left\n" +
                                               Press(cmSaveNewData) + "state\n");
  EXPECT_TRUE(Has(Lines(run.out), "SelectedDateText=\"Tuesday February 18, 1997\"")) << run.out;
  EXPECT_EQ(Dump(builtin).back(), "455,1997-02-18,1,2,3,8,9");

  // An old draw moved a day later, between its neighbours.
  ASSERT_EQ(NewHistory("tuesday-friday-300.csv").exitCode, 0);
  sandbox_.Run({"--history", store_}, Press(cmEnterOrChangeData) + Press(cmOneDrawBack) +
                                          Press(cmOpenView) + "key Right\nkey Right\n" +
                                          "key Right\n" + Press(cmSaveNewData));
  const std::vector<std::string> dump = Dump(store_);
  EXPECT_EQ(dump[299].substr(0, 15), "298,2026-11-12,");  // Tuesday 10th to Thursday 12th
  EXPECT_EQ(dump[300].substr(0, 15), "299,2026-11-13,");
}

TEST_F(OwnDates, NewHistoryRefusesABadFileAndChangesNothing) {
  const ProgramResult builtin = sandbox_.Run({"--builtin", "--export", store_});
  ASSERT_EQ(builtin.exitCode, 0);
  const std::vector<std::string> before = Dump(store_);
  const std::string twice =
      sandbox_.WriteFile("twice.csv", "2024-01-02,1,2,3,4,5\n2024-01-02,6,7,8,9,10\n");
  const ProgramResult refused = sandbox_.Run({"--history", store_, "--new-history", twice});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(Contains(refused.err, "twice.csv:2: a second draw for Tuesday January 2, 2024"))
      << refused.err;
  const std::string empty = sandbox_.WriteFile("empty.csv", "Date,A,B,C,D,E\n");
  EXPECT_EQ(sandbox_.Run({"--history", store_, "--new-history", empty}).exitCode, 1);
  EXPECT_EQ(Dump(store_), before);
  EXPECT_EQ(sandbox_.Run({"--builtin", "--new-history", twice}).exitCode, 2);
}

}  // namespace
}  // namespace quintalis
