// Wheels as text for the command line: a list of picked numbers typed as "1 2 3" or
// "1,2,3" read into numbers, and tickets written one a line. Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wheels/wheel_check.h"

namespace quintalis {

// Reads distinct numbers 1..35 separated by blanks or commas into `numbers` (in the order
// given); an empty text gives none. Returns what is wrong instead, naming the bad part.
std::optional<std::string> ReadNumberList(std::string_view text, std::vector<int>& numbers);

// "1 2 3 4 5\n" a ticket.
std::string TicketLinesText(const std::vector<Ticket>& tickets);

}  // namespace quintalis
