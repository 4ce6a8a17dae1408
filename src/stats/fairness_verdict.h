// A fairness test's outcome in plain words: what its p-value says, and how large a bias the
// same number of draws would show in 80% of runs.
#pragma once

#include <string>

#include "stats/fairness_tests.h"

namespace quintalis::stats {

// "0.96" from 0.1 up, "0.0245" below, "< 0.0001" below that: how a verdict writes p.
std::string PValueText(double p);

// "No sign of bias (p = 0.96). With 455 draws this test would notice a number drawn about
// 1.5 times as often as the others (80% of the time)."
std::string VerdictText(const TestOutcome& outcome);

}  // namespace quintalis::stats
