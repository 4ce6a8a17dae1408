// Made-up histories of any length for benchmarks and trials at scale: the built-in draws,
// then draws of five distinct numbers picked by a seeded generator (the same for the same
// length and seed). Dates need nothing here: a store's dates follow from each draw's index.
#pragma once

#include <vector>

#include "history/draw.h"

namespace quintalis {

std::vector<Draw> GeneratedHistory(int count, unsigned seed = 1);

}  // namespace quintalis
