// The draws compiled into the program: 455 draws from Saturday April 11, 1992 to
// Monday February 17, 1997, generated at build time from data/builtin-history.csv.
#pragma once

#include <vector>

#include "history/draw.h"

namespace quintalis {

const std::vector<Draw>& BuiltinDraws();

}  // namespace quintalis
