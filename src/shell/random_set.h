// Five distinct random numbers 1..35 in drawing order, from a uniform generator seeded
// from the time of day at every generation.
#pragma once

#include "shell/app_state.h"

namespace quintalis {

void GenerateRandomSet(NumberSet& set);

}  // namespace quintalis
