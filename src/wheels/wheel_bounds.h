// What is known of the smallest wheel of a case: a lower bound no wheel can beat and the
// best sizes published for the cases the program knows (plain covers "T if T" and a few
// "3 if 4" lotto designs). Pure arithmetic on the case; knows nothing of tickets.
#pragma once

#include <cstdint>
#include <optional>

#include "wheels/guarantee.h"

namespace quintalis {

// C(n, k), 0 outside 0 <= k <= n.
std::int64_t Binomial(int n, int k);

// M-subsets of `v` numbers that one ticket meets in T numbers or more: the same for every
// ticket, key numbers or not.
std::int64_t SubsetsMetByTicket(int v, Guarantee g);

// The lower bound for `v` picked numbers: for a plain cover without keys the Schönheim bound
// (every number lies in enough tickets to cover the pairs, triples... through it); otherwise
// the count bound, every M-subset met by some ticket and each ticket meeting the same number.
std::int64_t WheelLowerBound(int v, Guarantee g, int keys);

// The smallest size published for that case without key numbers, where the program knows it.
std::optional<int> BestKnownWheelSize(int v, Guarantee g);

}  // namespace quintalis
