// The generator's search for a smaller wheel: drop a ticket, then change tickets one number
// at a time until every M-subset is met again, while the budget lasts; weighted (the best
// change, unmet subsets weighing more while none helps) or annealing (a random change, a
// worse one taken with a chance).
#pragma once

#include <cstdint>
#include <vector>

#include "wheels/wheel_space.h"

namespace quintalis::wheel_space {

// The smallest complete cover found from `tickets` (a complete cover), stopping at `enough`
// tickets or when the budget is over.
std::vector<Mask> SearchSmaller(const Wheel& w, std::vector<Mask> tickets, Random& random,
                                Budget& budget, bool annealing, std::int64_t enough);

}  // namespace quintalis::wheel_space
