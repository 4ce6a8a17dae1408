// The generator's first covers: the greedy over every candidate ticket (or over samples,
// for cases too large to keep a gain per candidate), a start from the tickets of one sum for
// 4 if 4 covers, and the pruning of tickets a cover does not need. Each gives a complete cover.
#pragma once

#include <vector>

#include "wheels/wheel_space.h"

namespace quintalis::wheel_space {

// Takes `start` first, then tickets that meet the most unmet subsets until all are met.
std::vector<Mask> ExactGreedy(const Wheel& w, Random& random, Budget& budget,
                              const std::vector<Mask>& start = {});
// The tickets whose numbers add up to one value modulo v, for 4 if 4 without keys.
std::vector<Mask> SumClassTickets(const Wheel& w);
// The first unmet subset met by the best of a sample of the tickets that meet it, until all are.
std::vector<Mask> SampledGreedy(const Wheel& w, Random& random, Budget& budget);
// Drops, latest first, every ticket whose subsets all have another ticket meeting them.
void PruneRedundant(const Wheel& w, std::vector<Mask>& tickets);

}  // namespace quintalis::wheel_space
