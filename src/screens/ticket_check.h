// How a file's tickets would have done against the history, for --check-tickets and the
// Wheel Generator's "Check Tickets...": for each ticket, and for all of them together, how
// many draws matched 5, 4 and 3 of its numbers in the whole history and in the latest 208
// draws, and how many numbers the latest draw gave it. Pure; the counts come from
// screens/check_figures.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "history/draw_history.h"

namespace quintalis {

inline constexpr int kTicketLevels[] = {5, 4, 3};

struct TicketMatches {
  std::array<int, 5> ticket{};
  std::array<std::int64_t, 6> whole{};   // draws matching exactly m numbers, whole history
  std::array<std::int64_t, 6> recent{};  // the same in the latest 208 draws
  int latest = 0;                        // numbers the latest draw gave the ticket
};

struct TicketCheck {
  int draws = 0, recentDraws = 0;
  std::vector<TicketMatches> tickets;
  TicketMatches all;  // sums over the tickets; `latest` is the sum of what each got
};

TicketCheck CheckTickets(const DrawHistory& history,
                         const std::vector<std::array<int, 5>>& tickets);

// The check as lines of text: a header naming the history's extent and the latest draw,
// a row a ticket and a row for them all. Every line ends with a newline.
std::string TicketCheckText(const DrawHistory& history, const TicketCheck& check);

}  // namespace quintalis
