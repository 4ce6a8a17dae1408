// The parts linked into the binary (tests and benchmarks): nothing to load.
#include "app/files/optional_parts.h"

namespace quintalis {

OptionalParts* TheOptionalParts(std::string*) {
  return &LinkedOptionalParts();
}

}  // namespace quintalis
