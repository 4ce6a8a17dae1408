// The generator's tabu search for "3 if 4" designs: at a fixed number of tickets, lower the
// count of unmet 4-subsets by changing one number of one ticket at a time, without weights;
// a complete cover found is kept and the ticket whose loss unmeets fewest subsets is
// dropped. Its bookkeeping holds for any M of T + 1, but it was measured on 3 if 4 alone; it
// does not serve plain covers or other lotto designs (wheel_search.h does).
#pragma once

#include <cstdint>
#include <vector>

#include "wheels/wheel_space.h"

namespace quintalis::wheel_space {

// Whether TabuSearchSmaller serves the guarantee.
bool TabuSearchServes(Guarantee g);

// The smallest complete cover found from `tickets` (a complete cover), stopping at `enough`
// tickets or when the budget is over.
std::vector<Mask> TabuSearchSmaller(const Wheel& w, std::vector<Mask> tickets, Random& random,
                                    Budget& budget, std::int64_t enough);

}  // namespace quintalis::wheel_space
