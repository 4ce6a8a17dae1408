// Makes a wheel: tickets of five of the picked numbers, each holding the key numbers, that
// keep a guarantee "T if M". A greedy cover first, pruned of tickets it does not need, and
// wheels made of whole orbits of a group moving the numbers (without key numbers), then from
// the smallest a search that drops a ticket and repairs the cover by changing tickets one
// number at a time, steered by weights on the M-subsets left unmet, while the budget lasts.
// The result is checked over every M-subset (wheel_check.h) before it is returned. Plain
// C++: a caller may run it on a thread of its own and read its progress and cancel it
// through WheelControl.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wheels/guarantee.h"
#include "wheels/wheel_check.h"

namespace quintalis {

inline constexpr int kFewestWheelNumbers = 6;
inline constexpr int kMostWheelNumbers = 35;
inline constexpr int kMostKeyNumbers = 4;
inline constexpr double kDefaultWheelSeconds = 5.0;

struct WheelRequest {
  std::vector<int> numbers;  // the picked numbers, keys among them; any order
  std::vector<int> keys;     // numbers every ticket holds
  Guarantee guarantee;
  double seconds = kDefaultWheelSeconds;  // the search's budget
  std::uint64_t seed = 1;
  // The search's budget in steps of work; 0 takes `seconds` times what this machine class
  // does in a second, so that a seed gives the same tickets wherever the clock allows it.
  std::uint64_t work = 0;
  bool improve = true;  // false stops after the pruned greedy cover
};

// Shared with a thread that watches the work: the watcher sets `cancel`, the generator keeps
// the other fields up to date.
struct WheelControl {
  std::atomic<bool> cancel{false};
  std::atomic<int> tickets{0};   // size of the best wheel so far, 0 before the first one
  std::atomic<int> permille{0};  // share of the budget used
};

struct WheelResult {
  std::vector<Ticket> tickets;  // ascending numbers each, tickets in ascending order
  int greedyTickets = 0;        // the pruned greedy cover the search started from
  std::int64_t lowerBound = 0;
  std::optional<int> bestKnown;
  double seconds = 0;  // time taken
  bool cancelled = false;
  WheelCheck check;  // of `tickets`: unmet is 0 for every result returned
};

// What is wrong with the request (naming the number or the guarantee), or nothing.
std::optional<std::string> WheelRequestProblem(const WheelRequest& request);

// The wheel of a sound request (see WheelRequestProblem; throws std::invalid_argument for
// another). Throws std::logic_error if the tickets found fail the check, which would be a
// fault of the generator: such tickets are never returned.
WheelResult GenerateWheel(const WheelRequest& request, WheelControl* control = nullptr);

}  // namespace quintalis
