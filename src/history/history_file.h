// The history as a CSV file (index,date,n1,n2,n3,n4,n5), the form of --dump-history and of
// the user's store. Dates come from the draw schedule.
#pragma once

#include <iosfwd>
#include <vector>

#include "history/draw.h"

namespace quintalis {

void WriteHistoryCsv(const std::vector<Draw>& archive, std::ostream& out);

}  // namespace quintalis
