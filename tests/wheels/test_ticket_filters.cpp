// Filters on a ticket's shape, their text forms, and a wheel passed through them: what is
// dropped and how many M-subsets lose the guarantee, counted by hand.
#include <gtest/gtest.h>

#include "wheels/ticket_filters.h"

namespace quintalis {
namespace {

TEST(TicketFilters, EachFilterOnItsEdges) {
  struct Case {
    const char* name;
    Ticket ticket;
    TicketFilters filters;
    bool passes;
  };
  TicketFilters sum, odd, low, run, decade;
  sum.sum = Range{60, 120};
  odd.odd = Range{2, 3};
  low.low = Range{2, 3};
  run.maxConsecutive = 2;
  decade.maxPerDecade = 2;
  const Case cases[] = {
      {"sum 60 at the low edge", {6, 9, 12, 15, 18}, sum, true},
      {"sum 59", {5, 9, 12, 15, 18}, sum, false},
      {"sum 120 at the high edge", {20, 22, 24, 26, 28}, sum, true},
      {"sum 121", {20, 22, 24, 26, 29}, sum, false},
      {"three odd", {1, 3, 5, 8, 10}, odd, true},
      {"four odd", {1, 3, 5, 7, 10}, odd, false},
      {"no odd", {2, 4, 6, 8, 10}, odd, false},
      {"17 is low, 18 is not", {1, 17, 18, 19, 20}, low, true},
      {"one low", {1, 18, 19, 20, 21}, low, false},
      {"runs of two", {1, 2, 4, 5, 7}, run, true},
      {"a run of three", {1, 2, 3, 5, 7}, run, false},
      {"two a decade; 9 and 10 in different ones", {8, 9, 10, 11, 20}, decade, true},
      {"three in the thirties", {1, 10, 30, 33, 35}, decade, false},
      {"no filter", {1, 2, 3, 4, 5}, {}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(PassesFilters(c.ticket, c.filters), c.passes) << c.name;
}

TEST(TicketFilters, TextsReadAndWritten) {
  TicketFilters f;
  EXPECT_EQ(FiltersText(f), "no filter");
  EXPECT_FALSE(f.Any());
  ASSERT_EQ(ParseFilters("sum=60-120,odd=2,consecutive=2,decade=3", f), std::nullopt);
  EXPECT_EQ(FiltersText(f), "sum 60-120, odd 2, at most 2 consecutive, at most 3 a decade");
  EXPECT_TRUE(f.Any());
  for (const char* bad : {"sum=120-60", "odd", "colour=red", "decade=0", "low=2-x"}) {
    TicketFilters g;
    const auto error = ParseFilters(bad, g);
    ASSERT_TRUE(error) << bad;
    EXPECT_NE(error->find(bad), std::string::npos) << *error;
  }
}

TEST(TicketFilters, AWheelFilteredSaysWhatLostTheGuarantee) {
  // 3 if 5 on 1..10 with the halves as tickets; "at most 2 consecutive" drops both.
  const std::vector<int> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const std::vector<Ticket> halves = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
  TicketFilters run;
  run.maxConsecutive = 2;
  FilteredWheel f = FilterWheel(ten, halves, {3, 5}, run);
  EXPECT_TRUE(f.kept.empty());
  EXPECT_EQ(f.dropped, 2);
  EXPECT_EQ(f.check.subsets, 252);
  EXPECT_EQ(f.check.unmet, 252);
  // A sum of at least 20 keeps {6..10}: a 5-set loses the guarantee when it holds at most 2
  // of 6..10, C(5,3)C(5,2) + C(5,4)C(5,1) + 1 = 126 of them.
  TicketFilters sum;
  sum.sum = Range{20, 200};
  f = FilterWheel(ten, halves, {3, 5}, sum);
  EXPECT_EQ(f.kept, (std::vector<Ticket>{{6, 7, 8, 9, 10}}));
  EXPECT_EQ(f.dropped, 1);
  EXPECT_EQ(f.check.unmet, 126);
}

}  // namespace
}  // namespace quintalis
