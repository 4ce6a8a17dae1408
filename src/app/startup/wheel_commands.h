// The command line's wheel actions: --wheel prints the tickets of a wheel, one a line;
// --check-tickets prints how a file's tickets did against the history. Each returns the
// program's exit status and reports its failures on `err`.
#pragma once

#include <iosfwd>
#include <string>

#include "wheels/wheel_generator.h"

namespace quintalis {

class StoreSession;

// 0 with the tickets written; 1 when they cannot be written (or the generator failed).
int PrintWheel(const WheelRequest& request, std::ostream& out, std::ostream& err);

// 0 with the table written; 1 for a file that cannot be read or holds a wrong line.
int PrintTicketCheck(StoreSession& store, const std::string& path, std::ostream& out,
                     std::ostream& err);

}  // namespace quintalis
