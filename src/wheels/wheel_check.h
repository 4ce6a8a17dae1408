// The independent check of a wheel: walks every M-subset of the picked numbers and looks
// for a ticket holding T of it. It shares no code with the generator, so that a fault there
// cannot hide itself here. Pure; numbers are 1..35, tickets are five of them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "wheels/guarantee.h"

namespace quintalis {

using Ticket = std::array<int, 5>;  // ascending numbers

struct WheelCheck {
  std::int64_t subsets = 0;  // M-subsets of the picked numbers
  std::int64_t unmet = 0;    // of them, how many no ticket meets in T numbers
};

// Checks `tickets` against every M-subset of `numbers` (distinct, any order).
WheelCheck CheckWheel(const std::vector<int>& numbers, const std::vector<Ticket>& tickets,
                      Guarantee guarantee);

}  // namespace quintalis
