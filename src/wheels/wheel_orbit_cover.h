// The cover problem between orbits (which orbits of M-subsets each ticket orbit meets) and
// a search for plain covers that picks the ticket orbits meeting every subset orbit with as
// few tickets as it can. The orbits themselves are made in wheel_orbits.cpp; this knows
// nothing of numbers or groups.
#pragma once

#include <cstdint>
#include <vector>

#include "wheels/wheel_space.h"

namespace quintalis::wheel_space {

struct OrbitProblem {
  std::vector<Mask> first;                        // a ticket of each ticket orbit
  std::vector<std::uint32_t> size;                // tickets in each ticket orbit
  std::vector<std::uint32_t> metAt, met;          // orbits of M-subsets met, by ticket orbit
  std::vector<std::uint32_t> meetingAt, meeting;  // ticket orbits meeting, by subset orbit
  std::uint32_t subsetOrbits = 0;
};

// The ticket orbits of the smallest complete cover found within the budget, stopping at
// `enough` tickets: a weighted search that keeps every ticket orbit's score up to date (see
// wheel_orbit_cover.cpp).
std::vector<std::uint32_t> SearchOrbitCover(const OrbitProblem& problem, Random& random,
                                            Budget& budget, std::int64_t enough);

}  // namespace quintalis::wheel_space
