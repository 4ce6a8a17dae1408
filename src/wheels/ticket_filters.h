// Filters on a ticket's shape: the sum of its numbers, how many are odd, how many low
// (1..17), the longest run of consecutive numbers and the most from one decade (1-9,
// 10-19, 20-29, 30-35). A wheel passed through them keeps only the tickets that pass, and
// this file says how many M-subsets lose their guarantee then. Pure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wheels/guarantee.h"
#include "wheels/wheel_check.h"

namespace quintalis {

inline constexpr int kHighestLowNumber = 17;

struct Range {
  int low = 0, high = 0;  // both included
  friend bool operator==(const Range&, const Range&) = default;
};

struct TicketFilters {
  std::optional<Range> sum;
  std::optional<Range> odd;
  std::optional<Range> low;
  std::optional<int> maxConsecutive;  // longest run of consecutive numbers allowed
  std::optional<int> maxPerDecade;
  bool Any() const { return sum || odd || low || maxConsecutive || maxPerDecade; }
  friend bool operator==(const TicketFilters&, const TicketFilters&) = default;
};

bool PassesFilters(const Ticket& ticket, const TicketFilters& filters);

// "sum 60-120, odd 2-3, at most 2 consecutive"; "no filter" when none is set.
std::string FiltersText(const TicketFilters& filters);

// Reads the form FiltersText writes without "at most": "sum=60-120,odd=2-3,low=2-3,
// consecutive=2,decade=2" (any of them, commas between); the error names the bad part.
std::optional<std::string> ParseFilters(std::string_view text, TicketFilters& filters);

struct FilteredWheel {
  std::vector<Ticket> kept;
  int dropped = 0;
  WheelCheck check;  // of the kept tickets: unmet says how many M-subsets lost the guarantee
};
FilteredWheel FilterWheel(const std::vector<int>& numbers, const std::vector<Ticket>& tickets,
                          Guarantee guarantee, const TicketFilters& filters);

}  // namespace quintalis
