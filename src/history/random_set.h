// Five distinct random numbers 1..35, from a uniform generator seeded from the time of day
// at every generation, kept ascending: the order in which every screen shows them.
#pragma once

#include <array>

#include "history/draw.h"

namespace quintalis {

using NumberSet = std::array<Number, kNumbersPerDraw>;

void GenerateRandomSet(NumberSet& set);
// Ascending in place.
void SortRandomSet(NumberSet& set);

}  // namespace quintalis
