// The ticket file reader: the forms it takes (blanks, commas, semicolons, quotes, a byte
// order mark, a header, Windows line ends) and every wrong line named with its number.
#include <gtest/gtest.h>

#include "store/ticket_reader.h"

namespace quintalis {
namespace {

using Tickets = std::vector<std::array<int, 5>>;

TEST(TicketReader, FormsItReads) {
  // The text is a C string, so a case ends at its first null character; tickets holds what the
  // whole text must give, each ticket in ascending order.
  struct Case {
    const char* name;
    const char* text;
    Tickets tickets;
  };
  // Ticket order follows the lines, while the numbers within a ticket come out sorted: "35;1;\t17
  // ; 9;20" gives 1, 9, 17, 20, 35. In the byte order mark the escape \xBF ends only because n is
  // no hex digit; a header starting with a to f or a digit would run into it.
  const Case cases[] = {
      {"blanks", "1 2 3 4 5\n6 7 8 9 10\n", {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}},
      {"commas in any order, no last line end", "5,4,3,2,1", {{1, 2, 3, 4, 5}}},
      {"semicolons with blanks", "35;1;\t17 ; 9;20\n", {{1, 9, 17, 20, 35}}},
      {"tabs", "35\t1\t17\t9\t20\n", {{1, 9, 17, 20, 35}}},
      {"quoted fields", "\"1\",\"2\",\" 3\",\"4\",\"5\"\n", {{1, 2, 3, 4, 5}}},
      {"a byte order mark and a header",
       "\xEF\xBB\xBFn1,n2,n3,n4,n5\n1,2,3,4,5\n",
       {{1, 2, 3, 4, 5}}},
      {"Windows line ends, blank lines",
       "\r\n1 2 3 4 5\r\n  \r\n6 7 8 9 10\r\n",
       {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}},
  };
  for (const Case& c : cases) {
    const TicketLines lines = ParseTicketText(c.text, "t.csv");
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(lines.errors.empty()) << c.name << ": " << lines.errors.front();
    EXPECT_EQ(lines.tickets, c.tickets) << c.name;
  }
}

TEST(TicketReader, EveryWrongLineIsNamedAndNothingKept) {
  const TicketLines lines = ParseTicketText(
      "1 2 3 4 5\n1 2 3 4\n1 2 3 4 36\n1 1 2 3 4\nn1 n2 n3 n4 n5\n1,2,3,4,5,6\n", "t.csv");
  EXPECT_TRUE(lines.tickets.empty());
  EXPECT_EQ(lines.errors, (std::vector<std::string>{
                              "t.csv:2: a ticket needs 5 numbers, this line has 4",
                              "t.csv:3: '36' is not a number from 1 to 35",
                              "t.csv:4: 1 is given twice",
                              "t.csv:5: 'n1' is not a number from 1 to 35",
                              "t.csv:6: a ticket needs 5 numbers, this line has 6",
                          }));
  // With no line to blame, the message names the file without a line number; a header alone is no
  // error but still leaves no tickets.
  EXPECT_EQ(ParseTicketText("", "e.csv").errors,
            (std::vector<std::string>{"e.csv: holds no tickets"}));
  EXPECT_EQ(ParseTicketText("n1,n2\n", "h.csv").errors,
            (std::vector<std::string>{"h.csv: holds no tickets"}));
  const TicketLines missing = ReadTicketFile("/nonexistent/tickets.csv");
  // Stops the test here if there is no message, since front() below needs one.
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_EQ(missing.errors.front().rfind("/nonexistent/tickets.csv ", 0), 0u)
      << missing.errors.front();
}

}  // namespace
}  // namespace quintalis
