// Applying one copy's save on top of a store that another copy (or an editor) changed in
// the meantime: a three-way merge per draw index. It decides only; it reads and writes
// nothing.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "history/draw.h"

namespace quintalis {

// `base`: what the store held when this copy last read or wrote it. `theirs`: what it holds
// now. `mineBefore` and `mine`: this copy's history at its last save and now. Every draw
// this copy changed or added since its last save goes on top of `theirs`; it is refused
// (the text says why) when the other side changed the same draw differently, or when the
// result would have a gap.
struct MergeConflict {
  std::string what;
};
std::variant<std::vector<Draw>, MergeConflict> MergeSave(const std::vector<Draw>& base,
                                                         const std::vector<Draw>& theirs,
                                                         const std::vector<Draw>& mineBefore,
                                                         const std::vector<Draw>& mine);

}  // namespace quintalis
