/*
 * Checks a list of five-number tickets against the draw history and lays the outcome out as a
 * fixed-width text table. CheckTickets takes each ticket's figures from CheckSet and adds them
 * into the totals; TicketCheckText formats that result and goes back to the history just for the
 * number of draws and the latest draw. Both must be given the same history, or the header and the
 * counts disagree.
 */
#include "screens/ticket_check.h"

#include "draw/number_text.h"
#include "history/date_text.h"
#include "screens/check_figures.h"

namespace quintalis {

namespace {
constexpr int kTicketWidth = 18, kCountWidth = 7;
constexpr int kRecentWindow = 1;  // the latest 208 draws among the check windows

std::string TicketText(const std::array<int, 5>& t) {
  std::string text;
  for (int n : t) text += IntText(n, 3);
  return text;
}

// Six counts of 7 characters and a last one of 8 make 50, the width the two heading rows fill
// after the ticket column.
std::string CountsText(const TicketMatches& m) {
  std::string text;
  for (int level : kTicketLevels) text += IntText(m.whole[level], kCountWidth);
  for (int level : kTicketLevels) text += IntText(m.recent[level], kCountWidth);
  return text + IntText(m.latest, kCountWidth + 1);
}
}  // namespace

TicketCheck CheckTickets(const DrawHistory& history,
                         const std::vector<std::array<int, 5>>& tickets) {
  TicketCheck check;
  const int total = history.TotalDraws();
  for (const std::array<int, 5>& ticket : tickets) {
    std::array<Number, 5> set{};
    for (int i = 0; i < 5; ++i) set[i] = static_cast<Number>(ticket[i]);
    const CheckFigures f = CheckSet(history, set, 0);
    TicketMatches m;
    m.ticket = ticket;
    for (int level = 0; level <= 5; ++level) {
      m.whole[level] = f.windows[kWholeHistory].matched[level];
      m.recent[level] = f.windows[kRecentWindow].matched[level];
      // One draw can match several tickets and is added once for each, so a total may exceed the
      // number of draws.
      check.all.whole[level] += m.whole[level];
      check.all.recent[level] += m.recent[level];
    }
    // An empty history has no draw at total - 1; the ticket's latest count then stays 0.
    if (total > 0)
      m.latest = static_cast<int>(MatchedNumbers(history.ArchiveDraw(total - 1), f.set).size());
    check.all.latest += m.latest;
    check.draws = f.windows[kWholeHistory].draws;
    check.recentDraws = f.windows[kRecentWindow].draws;
    check.tickets.push_back(m);
  }
  return check;
}

std::string TicketCheckText(const DrawHistory& history, const TicketCheck& check) {
  const int total = history.TotalDraws();
  std::string text =
      "Tickets: " + std::to_string(check.tickets.size()) + ", draws: " + std::to_string(total);
  if (total > 0) {
    const Draw& last = history.ArchiveDraw(total - 1);
    text += ", latest draw " + SelectedDateText(history.DateOfDraw(total - 1)) + ":";
    for (Number n : last.numbers) text += " " + std::to_string(n);
  }
  text += "\n";
  const std::string whole = "All " + std::to_string(check.draws) + " draws";
  const std::string recent = "Latest " + std::to_string(check.recentDraws);
  text += std::string(kTicketWidth, ' ') + PadRight(" " + whole, 3 * kCountWidth) +
          PadRight(" " + recent, 3 * kCountWidth) + "  Latest\n";
  text += PadRight("Ticket", kTicketWidth);
  // The level is set in 6 characters so that the "s" brings the heading to 7, the width of the
  // counts under it.
  for (int pass = 0; pass < 2; ++pass)
    for (int level : kTicketLevels) text += IntText(level, kCountWidth - 1) + "s";
  text += "    draw\n";
  for (const TicketMatches& m : check.tickets)
    text += PadRight(TicketText(m.ticket), kTicketWidth) + CountsText(m) + "\n";
  text += PadRight("All tickets", kTicketWidth) + CountsText(check.all) + "\n";
  return text;
}

}  // namespace quintalis
