/*
 * Writes an archive as CSV text, a header line and then one row for each draw.
 */
#include "history/history_file.h"

#include <ostream>

#include "history/schedule.h"

namespace quintalis {

void WriteHistoryCsv(const std::vector<Draw>& archive, std::ostream& out) {
  out << "index,date,n1,n2,n3,n4,n5\n";
  for (size_t i = 0; i < archive.size(); ++i) {
    out << i << ',' << IsoDateText(DateOfDraw(static_cast<int>(i)));
    // Number is a byte type, which a stream would print as a character without the cast.
    for (Number n : archive[i].numbers) out << ',' << static_cast<int>(n);
    out << '\n';
  }
}

}  // namespace quintalis
