// The checker that every wheel passes before it is shown: hand-counted small cases, a
// planted wrong design it must reject, and the lower bounds and records it is compared to.
#include <gtest/gtest.h>

#include "wheels/wheel_bounds.h"
#include "wheels/wheel_check.h"

namespace quintalis {
namespace {

const std::vector<int> kSeven = {1, 2, 3, 4, 5, 6, 7};

TEST(WheelCheck, CountsTheSubsetsNoTicketMeets) {
  struct Case {
    const char* name;
    std::vector<Ticket> tickets;
    Guarantee g;
    std::int64_t subsets, unmet;
  };
  // Pairs of 1..7: 21. {1..5} holds 10, {3..7} 10, both {3,4,5}'s 3, so 17 are met and
  // (1,6) (1,7) (2,6) (2,7) are not; {1,2,6,7,3} meets those four too.
  const Case cases[] = {
      {"two halves, 2 if 2", {{1, 2, 3, 4, 5}, {3, 4, 5, 6, 7}}, {2, 2}, 21, 4},
      {"three tickets, 2 if 2", {{1, 2, 3, 4, 5}, {3, 4, 5, 6, 7}, {1, 2, 3, 6, 7}}, {2, 2}, 21, 0},
      // Any 5 of 1..7 hold at least 3 of {1..5}: one ticket keeps 3 if 5.
      {"one ticket, 3 if 5", {{1, 2, 3, 4, 5}}, {3, 5}, 21, 0},
      // 3 if 3 needs the triple inside the ticket: C(5,3) = 10 of the 35 are.
      {"one ticket, 3 if 3", {{1, 2, 3, 4, 5}}, {3, 3}, 35, 25},
      // A 4-set meets {1..5} in 2 when it holds both 6 and 7: C(5,2) = 10 of the 35.
      {"one ticket, 3 if 4", {{1, 2, 3, 4, 5}}, {3, 4}, 35, 10},
      {"one ticket, 4 if 4", {{1, 2, 3, 4, 5}}, {4, 4}, 35, 30},
      {"no ticket", {}, {2, 2}, 21, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WheelCheck check = CheckWheel(kSeven, c.tickets, c.g);
    EXPECT_EQ(check.subsets, c.subsets);
    EXPECT_EQ(check.unmet, c.unmet);
  }
}

// A design that is right but for one number: the checker finds the subsets it loses.
TEST(WheelCheck, RejectsAPlantedWrongDesign) {
  // The pairs of 1..10 in six tickets (a record cover).
  std::vector<Ticket> cover = {{1, 2, 3, 4, 5},  {1, 2, 6, 7, 8},  {1, 3, 6, 9, 10},
                               {2, 4, 7, 9, 10}, {3, 5, 7, 8, 10}, {4, 5, 6, 8, 9}};
  const std::vector<int> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  ASSERT_EQ(CheckWheel(ten, cover, {2, 2}).unmet, 0);
  // 9 swapped for 10: (5,9) and (8,9) lie in no other ticket; (4,9) and (6,9) do.
  cover[5] = {4, 5, 6, 8, 10};
  const WheelCheck check = CheckWheel(ten, cover, {2, 2});
  EXPECT_EQ(check.subsets, 45);
  EXPECT_EQ(check.unmet, 2);
}

TEST(WheelBounds, SchoenheimCountAndRecords) {
  struct Case {
    int v;
    Guarantee g;
    int keys;
    std::int64_t bound;
  };
  const Case cases[] = {
      {10, {2, 2}, 0, 6},
      {15, {3, 3}, 0, 54},
      {21, {4, 4}, 0, 1197},
      {23, {4, 4}, 0, 1771},
      {11, {4, 4}, 0, 66},
      {35, {2, 2}, 0, 63},
      // 3 if 4 on 18: 3060 4-sets, each ticket meets C(5,3)*13 + C(5,4) = 135.
      {18, {3, 4}, 0, 23},
      {7, {3, 5}, 0, 1},
      // With keys only the count bound: 3 if 3 on 7 meets C(5,3) = 10 of 35 triples.
      {7, {3, 3}, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.v) + " " + GuaranteeText(c.g));
    EXPECT_EQ(WheelLowerBound(c.v, c.g, c.keys), c.bound);
  }
  EXPECT_EQ(BestKnownWheelSize(23, {4, 4}), 1771);
  EXPECT_EQ(BestKnownWheelSize(19, {3, 4}), 52);
  EXPECT_EQ(BestKnownWheelSize(24, {3, 3}), std::nullopt);
}

TEST(Guarantees, OfferedAndRead) {
  EXPECT_EQ(OfferedGuarantees().size(), 9u);
  EXPECT_EQ(OfferedGuarantees().front(), (Guarantee{2, 2}));
  EXPECT_EQ(OfferedGuarantees().back(), (Guarantee{4, 5}));
  EXPECT_EQ(ParseGuarantee("3if5"), (Guarantee{3, 5}));
  EXPECT_EQ(ParseGuarantee("3 IF 4"), (Guarantee{3, 4}));
  EXPECT_EQ(ParseGuarantee("2/3"), (Guarantee{2, 3}));
  for (const char* bad : {"5if5", "4if3", "1if2", "3if", "", "three if five"})
    EXPECT_EQ(ParseGuarantee(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace quintalis
