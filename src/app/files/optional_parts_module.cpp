// The module's one entry point, looked up by name when the program loads it.
#include "app/files/optional_parts.h"

extern "C" Q_DECL_EXPORT quintalis::OptionalParts* quintalis_optional_parts() {
  return &quintalis::LinkedOptionalParts();
}
