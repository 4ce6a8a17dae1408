#include "wheels/wheel_greedy.h"

namespace quintalis::wheel_space {

namespace {
constexpr std::int64_t kSampledGreedyWork = 300'000;  // per ticket picked, in steps of work
// The exact greedy looks at the watcher's cancel this often (picks); 35 numbers pick thousands.
constexpr std::size_t kPicksBetweenCancelChecks = 64;

// A random ticket that meets subset `s`: enough of its free numbers, the rest at random.
Mask RandomTicketMeeting(const Wheel& w, Mask s, Random& random) {
  const int need = std::max(0, w.G().t - std::popcount(s & w.KeyMask()));
  int inS[6], count = 0;
  for (Mask m = s & w.FreeMask(); m; m &= m - 1) inS[count++] = std::countr_zero(m);
  Mask ticket = 0;
  for (int i = 0; i < need; ++i) {
    const int j = i + static_cast<int>(random.Below(count - i));
    std::swap(inS[i], inS[j]);
    ticket |= Bit(inS[i]);
  }
  while (std::popcount(ticket) < w.FreePerTicket())
    ticket |= Bit(static_cast<int>(random.Below(w.FreeCount())));
  return ticket | w.KeyMask();
}

// Meets every subset not yet `met`, the first first, each by the best of `samples` random
// tickets meeting it. With a budget, that is charged for the samples, and a cancel makes the
// rest quick: one sample each, a larger cover at once rather than a better one later.
void MeetTheRest(const Wheel& w, Random& random, std::vector<bool>& met, std::vector<Mask>& tickets,
                 int samples, Budget* budget = nullptr) {
  const std::int64_t perCandidate = w.MetByTicket();
  for (std::uint32_t next = 0; next < w.SubsetCount(); ++next) {
    if (met[next]) continue;
    if (budget && samples > 1 && budget->CancelRequested()) samples = 1;
    Mask best = 0;
    std::int64_t bestGain = -1;
    for (int i = 0; i < samples; ++i) {
      const Mask ticket = RandomTicketMeeting(w, w.Subset(next), random);
      std::int64_t gain = 0;
      w.ForEachMet(ticket, [&](std::uint32_t s) { gain += !met[s]; });
      if (gain > bestGain) bestGain = gain, best = ticket;
    }
    if (budget) budget->Spend(static_cast<std::uint64_t>(samples * perCandidate));
    tickets.push_back(best);
    w.ForEachMet(best, [&](std::uint32_t s) { met[s] = true; });
  }
}
}  // namespace

// Greedy over every candidate ticket: each step takes one that meets the most subsets not
// yet met. Gains only fall, so a candidate popped with a stale gain goes back into the
// bucket of its true gain; one popped with its true gain from the highest bucket is a best.
// `start` are taken first, as if the greedy had chosen them.
std::vector<Mask> ExactGreedy(const Wheel& w, Random& random, Budget& budget,
                              const std::vector<Mask>& start) {
  std::vector<Mask> candidates;
  Wheel::ForEachSubsetInOrder(w.FreeMask(), w.FreePerTicket(),
                              [&](Mask m) { candidates.push_back(m); });
  const int top = static_cast<int>(w.MetByTicket());
  std::vector<std::int32_t> gain(candidates.size(), top);
  std::vector<std::vector<std::uint32_t>> buckets(top + 1);
  std::vector<std::uint32_t>& first = buckets[top];
  for (std::uint32_t c = 0; c < candidates.size(); ++c) first.push_back(c);
  for (std::size_t i = first.size(); i > 1; --i) std::swap(first[i - 1], first[random.Below(i)]);
  std::vector<bool> met(w.SubsetCount(), false);
  std::size_t unmet = w.SubsetCount();
  std::vector<Mask> tickets;
  int level = top;
  std::size_t started = 0;
  while (unmet > 0) {
    if (tickets.size() % kPicksBetweenCancelChecks == 0 && budget.CancelRequested()) {
      MeetTheRest(w, random, met, tickets, 1);
      break;
    }
    std::uint32_t c;
    if (started < start.size()) {
      c = w.Rank(start[started++] & w.FreeMask());
    } else {
      while (buckets[level].empty()) --level;  // some candidate meets an unmet subset
      c = buckets[level].back();
      buckets[level].pop_back();
      if (gain[c] != level) {
        if (gain[c] >= 0) buckets[gain[c]].push_back(c);
        continue;
      }
    }
    const Mask ticket = candidates[c] | w.KeyMask();
    tickets.push_back(ticket);
    gain[c] = -1;
    w.ForEachMet(ticket, [&](std::uint32_t s) {
      if (met[s]) return;
      met[s] = true;
      --unmet;
      w.ForEachTicketMeeting(w.Subset(s), [&](Mask other) {
        const std::uint32_t o = w.Rank(other);
        if (gain[o] > 0) --gain[o];
      });
    });
    budget.Spend(static_cast<std::uint64_t>(w.MetByTicket()));
  }
  return tickets;
}

// For covers of every 4-subset without keys: the tickets whose numbers add up to `c`
// modulo v. A 4-subset lies in the one ticket completed by the number that makes the sum
// c, unless that number is one of its own; the greedy then covers the few left.
std::vector<Mask> SumClassTickets(const Wheel& w) {
  std::vector<Mask> best;
  std::int64_t fewestUnmet = INT64_MAX;
  const int v = w.V();
  for (int c = 0; c < v; ++c) {
    std::vector<Mask> tickets;
    Wheel::ForEachSubsetInOrder(w.FreeMask(), 5, [&](Mask m) {
      int sum = 0;
      for (Mask r = m; r; r &= r - 1) sum += std::countr_zero(r);
      if (sum % v == c) tickets.push_back(m);
    });
    // A 4-subset is unmet when its completing number is already in it.
    std::int64_t unmet = 0;
    Wheel::ForEachSubsetInOrder(w.FreeMask(), 4, [&](Mask m) {
      int sum = 0;
      for (Mask r = m; r; r &= r - 1) sum += std::countr_zero(r);
      unmet += (m >> (((c - sum) % v + v) % v)) & 1;
    });
    if (unmet < fewestUnmet) fewestUnmet = unmet, best = std::move(tickets);
  }
  return best;
}

// Greedy for cases too large to keep a gain per candidate: the first subset not yet met is
// met by the best of a sample of the tickets that meet it.
std::vector<Mask> SampledGreedy(const Wheel& w, Random& random, Budget& budget) {
  const int samples =
      static_cast<int>(std::clamp<std::int64_t>(kSampledGreedyWork / w.MetByTicket(), 16, 1000));
  std::vector<bool> met(w.SubsetCount(), false);
  std::vector<Mask> tickets;
  MeetTheRest(w, random, met, tickets, samples, &budget);
  return tickets;
}

// Drops, latest first, every ticket whose subsets all have another ticket meeting them.
void PruneRedundant(const Wheel& w, std::vector<Mask>& tickets) {
  Cover cover(w);
  for (Mask t : tickets) cover.Add(t);
  for (std::size_t i = tickets.size(); i-- > 0;) {
    bool needed = false;
    w.ForEachMet(tickets[i], [&](std::uint32_t s) { needed = needed || cover.Count(s) == 1; });
    if (needed) continue;
    cover.Remove(tickets[i]);
    tickets.erase(tickets.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace quintalis::wheel_space
