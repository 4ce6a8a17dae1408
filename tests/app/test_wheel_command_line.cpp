// The wheel actions of the command line: --wheel prints checked tickets and refuses a bad
// set or guarantee with exit status 2, naming it; --check-tickets counts a file's tickets
// against a hand-counted store and refuses a wrong file; the screen through a headless run.
#include <gtest/gtest.h>

#include <sstream>

#include "support/program_runner.h"
#include "wheels/wheel_check.h"

namespace quintalis {
namespace {

using testing::ProgramResult;
using testing::ProgramSandbox;

// Takes the numbers five at a time and ignores line breaks, so "1 2 3 4" and "5" on two lines
// would still make one ticket. Reading stops at the first word that is no number, and a last group
// of fewer than five is dropped without a sign. Callers must check the layout themselves.
std::vector<Ticket> ReadTickets(const std::string& text) {
  std::vector<Ticket> tickets;
  std::istringstream in(text);
  Ticket t;
  while (in >> t[0] >> t[1] >> t[2] >> t[3] >> t[4]) tickets.push_back(t);
  return tickets;
}

TEST(WheelCommandLine, PrintsCheckedTicketsOneALine) {
  ProgramSandbox sandbox;
  const ProgramResult r = sandbox.Run({"--wheel", "3 5 8 13 21 22 30 34 1", "--guarantee", "3if4",
                                       "--keys", "13", "--seconds", "0.5", "--seed", "4"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<Ticket> tickets = ReadTickets(r.out);
  ASSERT_FALSE(tickets.empty());
  // ReadTickets cannot see line breaks or leftover text, so equal counts are what show that each
  // ticket has its own line and nothing else was printed.
  EXPECT_EQ(testing::Lines(r.out).size(), tickets.size());
  // The guarantee is counted again here from the printed tickets, {3, 4} standing for 3 if 4, so
  // the exit status alone is not relied on. The picks stay in the order given, with 1 last.
  EXPECT_EQ(CheckWheel({3, 5, 8, 13, 21, 22, 30, 34, 1}, tickets, {3, 4}).unmet, 0);
  // A key number has to be on every ticket, not just on some.
  for (const Ticket& t : tickets) EXPECT_NE(std::find(t.begin(), t.end(), 13), t.end());
  // A case at its bound ends at once: three of the five drawn among ten numbers.
  const ProgramResult halves =
      sandbox.Run({"--wheel", "1,2,3,4,5,6,7,8,9,10", "--guarantee", "3if5"});
  ASSERT_EQ(halves.exitCode, 0) << halves.err;
  // Two is the least possible. One ticket misses a draw made wholly of the other five numbers,
  // while with two halves such as 1-5 and 6-10 any five drawn numbers put at least three in one
  // half.
  EXPECT_EQ(ReadTickets(halves.out).size(), 2u);
}

TEST(WheelCommandLine, RefusesABadSetOrGuaranteeNamingIt) {
  ProgramSandbox sandbox;
  // Each message is a fragment that must occur somewhere in the error text. The case with two keys
  // is impossible by counting: keys 1 and 2 take two places on every ticket, which leaves three,
  // so four drawn numbers from 3 to 7 can never all be on one.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--wheel", "1 2 3 4 5 36", "--guarantee", "3if3"},
       "--wheel: '36' is not a number from 1 to 35"},
      {{"--wheel", "1 2 3 4 5", "--guarantee", "3if3"},
       "--wheel: a wheel needs 6 to 35 numbers, not 5"},
      {{"--wheel", "1 2 3 4 5 5", "--guarantee", "3if3"}, "--wheel: 5 is given twice"},
      {{"--wheel", "1 2 3 4 5 6", "--guarantee", "5if5"}, "--guarantee: '5if5' is not one of"},
      {{"--wheel", "1 2 3 4 5 6"}, "--wheel needs --guarantee TifM"},
      {{"--guarantee", "3if4"}, "--guarantee needs --wheel NUMBERS"},
      {{"--wheel", "1 2 3 4 5 6", "--guarantee", "3if3", "--keys", "7"},
       "--wheel: key number 7 is not picked"},
      {{"--wheel", "1 2 3 4 5 6 7", "--guarantee", "4if4", "--keys", "1 2"},
       "--wheel: no wheel keeps 4 if 4 with 2 key numbers"},
      {{"--wheel", "1 2 3 4 5 6", "--guarantee", "3if3", "--seconds", "0"}, "--seconds needs"},
      {{"--wheel", "1 2 3 4 5 6", "--guarantee", "3if3", "--seed", "-1"}, "--seed needs"},
      {{"--wheel", "1 2 3 4 5 6", "--guarantee", "3if3", "--check", "1"}, "exclude each other"},
  };
  for (const auto& [args, message] : cases) {
    const ProgramResult r = sandbox.Run(args);
    // Status 2 marks a bad command line; a ticket file with bad content ends with 1 in the next
    // test.
    EXPECT_EQ(r.exitCode, 2) << message;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST(WheelCommandLine, CheckTicketsAgainstAHandCountedStore) {
  ProgramSandbox sandbox;
  const std::string store = sandbox.WriteFile("three.csv",
                                              "index,date,n1,n2,n3,n4,n5\n"
                                              "0,1992-04-11,1,2,3,4,5\n"
                                              "1,1992-04-18,1,2,3,30,31\n"
                                              "2,1992-04-25,6,7,8,9,10\n");
  // By hand: 1..5 holds draw 0 whole and three of draw 1; 1 2 3 6 30 four of draw 1, three
  // of draw 0, one of the latest; 6 7 8 9 31 four of the latest.
  const std::string tickets = sandbox.WriteFile(
      "tickets.csv",
      "\xEF\xBB\xBFn1,n2,n3,n4,n5\n1 2 3 4 5\n\"1\",\"2\",\"3\",\"30\",\"6\"\n6 7 8 9 31\n");
  // The ticket file mixes forms on purpose: a byte order mark, a header, numbers parted by spaces,
  // and quoted ones parted by commas. The quoted ticket has 30 before 6, and the table below
  // prints it sorted.
  const ProgramResult r = sandbox.Run({"--history", store, "--check-tickets", tickets});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // With only three draws stored, "Latest 3" must repeat the "All 3 draws" columns. The last row
  // adds up the tickets: the 4s are 0 + 1 + 1 = 2, and the hits in the latest draw 0 + 1 + 4 = 5.
  EXPECT_EQ(testing::Lines(r.out),
            (std::vector<std::string>{
                "Tickets: 3, draws: 3, latest draw Saturday April 25, 1992: 6 7 8 9 10",
                "                   All 3 draws          Latest 3              Latest",
                "Ticket                 5s     4s     3s     5s     4s     3s    draw",
                "  1  2  3  4  5         1      0      1      1      0      1       0",
                "  1  2  3  6 30         0      1      1      0      1      1       1",
                "  6  7  8  9 31         0      1      0      0      1      0       4",
                "All tickets             1      2      2      1      2      2       5",
            }));

  const std::string wrong = sandbox.WriteFile("wrong.csv", "1 2 3 4 5\n1 2 3\n1 2 3 4 99\n");
  const ProgramResult refused = sandbox.Run({"--history", store, "--check-tickets", wrong});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("wrong.csv:2: a ticket needs 5 numbers, this line has 3"),
            std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("wrong.csv:3: '99' is not a number from 1 to 35"), std::string::npos)
      << refused.err;
  const ProgramResult folder = sandbox.Run({"--builtin", "--check-tickets", sandbox.Home()});
  EXPECT_EQ(folder.exitCode, 1);
  EXPECT_NE(folder.err.find(sandbox.Home()), std::string::npos) << folder.err;
}

// The real program: the screen from Tools, a wheel generated and exported as figures that
// --check-tickets reads back.
TEST(WheelCommandLine, TheScreenHeadlessAndItsFiguresReadBack) {
  ProgramSandbox sandbox;
  std::string script = "item 4110\nmenu 4110\nstate\nwindows\nmenu 4121\n";
  // The numbers run down columns of seven, with cells 41 pixels apart across and 39 down; the
  // added 10 puts the click inside the cell. So 7 is clicked at 34,284 and 8 starts the next
  // column at 75,50.
  for (int n = 1; n <= 10; ++n)
    script += "click " + std::to_string(24 + 41 * ((n - 1) / 7) + 10) + " " +
              std::to_string(40 + 39 * ((n - 1) % 7) + 10) + "\n";
  const std::string csv = sandbox.Home() + "/wheel.csv";
  script += "button 4112\nfigures " + csv + "\nbutton 1013\nstate\n";
  const ProgramResult r = sandbox.Run({"--builtin"}, script, true);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> out = testing::Lines(r.out);
  EXPECT_EQ(out.front(), "item 4110 menum enabled");
  const std::vector<std::string> states = {"ScreenState=15", "ScreenState=0"};
  std::vector<std::string> shown;
  for (const std::string& line : out)
    if (line.rfind("ScreenState=", 0) == 0) shown.push_back(line);
  // The script asks for the state twice, with the screen open and after the last button. Comparing
  // whole lists checks the order and that no further state line was printed.
  EXPECT_EQ(shown, states);
  EXPECT_NE(std::find(out.begin(), out.end(), "window 15 \"Wheel Generator\" menu menu_wheel"),
            out.end())
      << r.out;
  // 252 is the number of ways to draw 5 of 10, so this text also shows that all ten clicks picked
  // a number.
  EXPECT_NE(std::find(r.ops.begin(), r.ops.end(),
                      "text 254 46 007F00 \"Guarantee holds: checked on all 252 5-sets\""),
            r.ops.end());
  const std::string figures = sandbox.ReadFile(csv);
  EXPECT_EQ(testing::Lines(figures).size(), 3u) << figures;  // the header and two tickets
  const ProgramResult check = sandbox.Run({"--builtin", "--check-tickets", csv});
  ASSERT_EQ(check.exitCode, 0) << check.err;
  // Finding the text at position 0 makes this a test of how the output begins; the table after it
  // is left open.
  EXPECT_EQ(check.out.rfind("Tickets: 2, draws: 455", 0), 0u) << check.out;
}

}  // namespace
}  // namespace quintalis
