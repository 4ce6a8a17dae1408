#include "wheels/wheel_generator.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "history/draw.h"
#include "wheels/wheel_bounds.h"

namespace quintalis {

namespace {

using Mask = std::uint64_t;
using Clock = std::chrono::steady_clock;

// Steps of work (one M-subset or ticket looked at) a second on the machines we measured:
// the budget in steps keeps a seed's result the same however busy the machine is.
constexpr double kWorkPerSecond = 80e6;
// The exact greedy keeps a gain per candidate ticket; past this many candidate-subset
// pairs it picks among sampled candidates for the first unmet subset instead.
constexpr std::int64_t kExactGreedyPairs = 60'000'000;
constexpr std::int64_t kSampledGreedyWork = 300'000;  // per ticket picked
constexpr std::size_t kMovesPerStep = 48;
constexpr std::uint32_t kTabuSteps = 10;
// The weighted search has this share of the budget, annealing the rest (annealing did better
// on the record cases, the weighted search first still helps the largest covers).
constexpr double kWeightedShare = 0.25;

Mask Bit(int i) {
  return Mask{1} << i;
}

// Pseudo-random numbers of a fixed sequence for a seed on every platform (splitmix64).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }

 private:
  std::uint64_t state_;
};

// Calls f(mask) for every `r`-element subset of the elements in `from`.
template <typename F>
void ForEachSubset(Mask from, int r, F&& f) {
  if (r == 0) {
    f(Mask{0});
    return;
  }
  int elems[64];
  int count = 0;
  for (Mask m = from; m; m &= m - 1) elems[count++] = std::countr_zero(m);
  if (r > count) return;
  int at[6];
  for (int i = 0; i < r; ++i) at[i] = i;
  while (true) {
    Mask mask = 0;
    for (int i = 0; i < r; ++i) mask |= Bit(elems[at[i]]);
    f(mask);
    int i = r - 1;
    while (i >= 0 && at[i] == count - r + i) --i;
    if (i < 0) return;
    ++at[i];
    for (int j = i + 1; j < r; ++j) at[j] = at[j - 1] + 1;
  }
}

// The numbers are indexes 0..v-1: the free numbers first, the keys last. Subsets of them
// are bit masks, ranked in colexicographic order (the order of their masks' values).
class Wheel {
 public:
  Wheel(int v, int keys, Guarantee g) : v_(v), free_(v - keys), g_(g) {
    keyMask_ = (Bit(v) - 1) & ~(Bit(free_) - 1);
    for (int n = 0; n <= v; ++n)
      for (int k = 0; k <= 5; ++k) binom_[n][k] = static_cast<std::uint32_t>(Binomial(n, k));
    const Mask all = Bit(v) - 1;
    subsets_.reserve(binom_[v][g.m]);
    ForEachSubsetInOrder(all, g.m, [&](Mask m) { subsets_.push_back(m); });
    metByTicket_ = SubsetsMetByTicket(v, g);
  }

  std::uint32_t Rank(Mask mask) const {
    std::uint32_t rank = 0;
    for (int i = 1; mask; mask &= mask - 1, ++i) rank += binom_[std::countr_zero(mask)][i];
    return rank;
  }
  std::size_t SubsetCount() const { return subsets_.size(); }
  Mask Subset(std::uint32_t rank) const { return subsets_[rank]; }
  bool Meets(Mask ticket, Mask subset) const { return std::popcount(ticket & subset) >= g_.t; }
  Mask KeyMask() const { return keyMask_; }
  Mask FreeMask() const { return Bit(free_) - 1; }
  int FreeCount() const { return free_; }
  int FreePerTicket() const { return 5 - (v_ - free_); }
  int V() const { return v_; }
  Guarantee G() const { return g_; }
  std::int64_t MetByTicket() const { return metByTicket_; }

  // f(rank) for every M-subset that `ticket` meets in T numbers or more.
  template <typename F>
  void ForEachMet(Mask ticket, F&& f) const {
    const Mask outside = (Bit(v_) - 1) & ~ticket;
    for (int j = g_.t; j <= std::min(g_.m, 5); ++j)
      ForEachSubset(ticket, j, [&](Mask in) {
        ForEachSubset(outside, g_.m - j, [&](Mask out) { f(Rank(in | out)); });
      });
  }

  // f(candidate mask over the free numbers) for every ticket that meets subset `s`.
  template <typename F>
  void ForEachTicketMeeting(Mask s, F&& f) const {
    const int need = std::max(0, g_.t - std::popcount(s & keyMask_));
    const Mask inS = s & FreeMask(), outS = FreeMask() & ~s;
    const int per = FreePerTicket();
    for (int j = need; j <= std::min(std::popcount(inS), per); ++j)
      ForEachSubset(inS, j,
                    [&](Mask a) { ForEachSubset(outS, per - j, [&](Mask b) { f(a | b); }); });
  }

  // Subsets of `r` elements of `from` in ascending mask order (Gosper's step).
  template <typename F>
  static void ForEachSubsetInOrder(Mask from, int r, F&& f) {
    const int n = std::popcount(from);  // `from` is always 0..n-1 here
    if (r > n) return;
    if (r == 0) {
      f(Mask{0});
      return;
    }
    for (Mask m = Bit(r) - 1; m < Bit(n);) {
      f(m);
      const Mask c = m & -m, r2 = m + c;
      m = (((r2 ^ m) >> 2) / c) | r2;
    }
  }

 private:
  int v_, free_;
  Guarantee g_;
  Mask keyMask_ = 0;
  std::uint32_t binom_[36][6]{};
  std::vector<Mask> subsets_;
  std::int64_t metByTicket_ = 0;
};

// When to stop: the budget of work, the clock and the watcher's cancel.
class Budget {
 public:
  Budget(std::uint64_t work, double seconds, WheelControl* control)
      : limit_(work), seconds_(seconds), control_(control), start_(Clock::now()) {}
  void Spend(std::uint64_t work) { spent_ += work; }
  // Over() holds from that share of the budget on, for a phase that leaves the rest to others.
  void StopAtShare(double share) {
    share_ = share;
    timeUp_ = false;
  }
  bool Over() {
    if (spent_ >= limit_ * share_) return true;
    if (control_ && control_->cancel.load(std::memory_order_relaxed)) return cancelled_ = true;
    if (++calls_ % 64 != 0) return timeUp_;
    const double elapsed = Elapsed();
    timeUp_ = elapsed >= seconds_ * share_;
    if (control_) {
      const double share = std::max(static_cast<double>(spent_) / limit_, elapsed / seconds_);
      control_->permille.store(static_cast<int>(std::min(1.0, share) * 1000));
    }
    return timeUp_;
  }
  double Elapsed() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
  bool Cancelled() const { return cancelled_; }
  bool CancelRequested() const {
    return control_ && control_->cancel.load(std::memory_order_relaxed);
  }

 private:
  std::uint64_t limit_, spent_ = 0;
  double seconds_;
  WheelControl* control_;
  Clock::time_point start_;
  std::uint64_t calls_ = 0;
  double share_ = 1;
  bool timeUp_ = false, cancelled_ = false;
};

// How often each M-subset is met, and the list of those met by none.
class Cover {
 public:
  explicit Cover(const Wheel& w) : w_(w), count_(w.SubsetCount(), 0), at_(w.SubsetCount(), -1) {}

  void Add(Mask ticket) {
    w_.ForEachMet(ticket, [&](std::uint32_t s) {
      if (count_[s]++ == 0 && at_[s] >= 0) Unlist(s);
    });
  }
  void Remove(Mask ticket) {
    w_.ForEachMet(ticket, [&](std::uint32_t s) {
      if (--count_[s] == 0) List(s);
    });
  }
  // After filling counts by Add from empty: lists every subset nobody meets.
  void ListUnmet() {
    for (std::uint32_t s = 0; s < count_.size(); ++s)
      if (count_[s] == 0 && at_[s] < 0) List(s);
  }
  std::uint32_t Count(std::uint32_t s) const { return count_[s]; }
  const std::vector<std::uint32_t>& Unmet() const { return unmet_; }

 private:
  void List(std::uint32_t s) {
    at_[s] = static_cast<std::int32_t>(unmet_.size());
    unmet_.push_back(s);
  }
  void Unlist(std::uint32_t s) {
    const std::uint32_t last = unmet_.back();
    unmet_[at_[s]] = last;
    at_[last] = at_[s];
    unmet_.pop_back();
    at_[s] = -1;
  }

  const Wheel& w_;
  std::vector<std::uint32_t> count_;
  std::vector<std::int32_t> at_;
  std::vector<std::uint32_t> unmet_;
};

// Greedy over every candidate ticket: each step takes one that meets the most subsets not
// yet met. Gains only fall, so a candidate popped with a stale gain goes back into the
// bucket of its true gain; one popped with its true gain from the highest bucket is a best.
// `start` are taken first, as if the greedy had chosen them.
std::vector<Mask> ExactGreedy(const Wheel& w, Random& random, Budget& budget,
                              const std::vector<Mask>& start = {}) {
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

// Greedy for cases too large to keep a gain per candidate: the first subset not yet met is
// met by the best of a sample of the tickets that meet it.
std::vector<Mask> SampledGreedy(const Wheel& w, Random& random, Budget& budget) {
  const std::int64_t perCandidate = w.MetByTicket();
  const int samples =
      static_cast<int>(std::clamp<std::int64_t>(kSampledGreedyWork / perCandidate, 16, 1000));
  std::vector<bool> met(w.SubsetCount(), false);
  std::vector<Mask> tickets;
  for (std::uint32_t next = 0; next < w.SubsetCount(); ++next) {
    if (met[next]) continue;
    Mask best = 0;
    std::int64_t bestGain = -1;
    for (int i = 0; i < samples; ++i) {
      const Mask ticket = RandomTicketMeeting(w, w.Subset(next), random);
      std::int64_t gain = 0;
      w.ForEachMet(ticket, [&](std::uint32_t s) { gain += !met[s]; });
      if (gain > bestGain) bestGain = gain, best = ticket;
    }
    budget.Spend(static_cast<std::uint64_t>(samples * perCandidate));
    tickets.push_back(best);
    w.ForEachMet(best, [&](std::uint32_t s) { met[s] = true; });
  }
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

// The search: with one ticket fewer than the best wheel, change one number of one ticket at
// a time so that a random unmet subset becomes met, choosing the change that loses least
// weight; while no change helps, the weight of every unmet subset grows, so that the
// subsets that stay unmet pull the tickets towards them. A cover found is the new best.
class Search {
 public:
  Search(const Wheel& w, std::vector<Mask> tickets, Random& random, Budget& budget, bool annealing)
      : annealing_(annealing),
        w_(w),
        tickets_(std::move(tickets)),
        cover_(w),
        weight_(w.SubsetCount(), 1),
        random_(random),
        budget_(budget) {
    for (Mask t : tickets_) cover_.Add(t);
    tabu_.assign(tickets_.size() * w.V(), 0);
    holders_.resize(Binomial(w.V(), w.G().t - 1));
    for (std::uint32_t i = 0; i < tickets_.size(); ++i) Index(i, true);
  }

  std::vector<Mask> Run(std::int64_t enough) {
    std::vector<Mask> best = tickets_;
    while (static_cast<std::int64_t>(best.size()) > enough && !budget_.Over()) {
      DropTicket();
      while (!cover_.Unmet().empty() && !budget_.Over()) Step();
      if (!cover_.Unmet().empty()) break;
      best = tickets_;
      std::fill(weight_.begin(), weight_.end(), 1);
    }
    return best;
  }

 private:
  // The weight of the subsets only this ticket meets: what dropping it would lose.
  std::uint64_t Loss(Mask ticket) const {
    std::uint64_t loss = 0;
    w_.ForEachMet(ticket, [&](std::uint32_t s) {
      if (cover_.Count(s) == 1) loss += weight_[s];
    });
    return loss;
  }

  void DropTicket() {
    std::size_t chosen = 0;
    std::uint64_t least = UINT64_MAX;
    int ties = 0;
    for (std::size_t i = 0; i < tickets_.size(); ++i) {
      const std::uint64_t loss = Loss(tickets_[i]);
      if (loss < least)
        least = loss, chosen = i, ties = 1;
      else if (loss == least && random_.Below(++ties) == 0)
        chosen = i;
    }
    budget_.Spend(tickets_.size() * w_.MetByTicket());
    cover_.Remove(tickets_[chosen]);
    const std::uint32_t last = static_cast<std::uint32_t>(tickets_.size() - 1);
    Index(static_cast<std::uint32_t>(chosen), false);
    if (chosen != last) Index(last, false);
    tickets_[chosen] = tickets_.back();
    tickets_.pop_back();
    if (chosen != last) Index(static_cast<std::uint32_t>(chosen), true);
    std::copy(tabu_.end() - w_.V(), tabu_.end(), tabu_.begin() + chosen * w_.V());
    tabu_.resize(tickets_.size() * w_.V());
  }

  struct Move {
    std::uint32_t ticket;
    int out, in;
  };

  std::int64_t Delta(const Move& move, const std::vector<std::uint32_t>& critical) const {
    const Mask changed = (tickets_[move.ticket] & ~Bit(move.out)) | Bit(move.in);
    std::int64_t delta = 0;
    for (std::uint32_t s : critical)
      if (!w_.Meets(changed, w_.Subset(s))) delta += weight_[s];
    w_.ForEachMet(changed, [&](std::uint32_t s) {
      if (cover_.Count(s) == 0) delta -= weight_[s];
    });
    return delta;
  }

  // Lists ticket i under every (T-1)-subset it holds, or takes it off those lists.
  void Index(std::uint32_t i, bool add) {
    ForEachSubset(tickets_[i], w_.G().t - 1, [&](Mask part) {
      std::vector<std::uint32_t>& holders = holders_[w_.Rank(part)];
      if (add)
        holders.push_back(i);
      else
        holders.erase(std::find(holders.begin(), holders.end(), i));
    });
  }

  // The changes of one number that make unmet subset `s` met: in the tickets that share
  // T - 1 of its numbers, found through the lists of its (T-1)-subsets; when no ticket comes
  // that close, in those that share most with it.
  void CollectMoves(Mask s) {
    moves_.clear();
    std::size_t looked = 0;
    ForEachSubset(s, w_.G().t - 1, [&](Mask part) {
      for (std::uint32_t i : holders_[w_.Rank(part)]) {
        ++looked;
        for (Mask outs = tickets_[i] & ~s & w_.FreeMask(); outs; outs &= outs - 1)
          for (Mask ins = s & ~tickets_[i]; ins; ins &= ins - 1)
            moves_.push_back({i, std::countr_zero(outs), std::countr_zero(ins)});
      }
    });
    budget_.Spend(looked + 1);
    if (moves_.empty()) CollectMovesFromAll(s);
    if (moves_.size() > kMovesPerStep) {
      for (std::size_t i = 0; i < kMovesPerStep; ++i)
        std::swap(moves_[i], moves_[i + random_.Below(moves_.size() - i)]);
      moves_.resize(kMovesPerStep);
    }
  }

  void CollectMovesFromAll(Mask s) {
    int most = -1;
    for (std::uint32_t i = 0; i < tickets_.size(); ++i) {
      const int shared = std::popcount(tickets_[i] & s);
      if (shared < most) continue;
      if (shared > most) most = shared, moves_.clear();
      for (Mask outs = tickets_[i] & ~s & w_.FreeMask(); outs; outs &= outs - 1)
        for (Mask ins = s & ~tickets_[i]; ins; ins &= ins - 1)
          moves_.push_back({i, std::countr_zero(outs), std::countr_zero(ins)});
    }
    budget_.Spend(tickets_.size() / 4 + 1);
  }

  // Annealing: a random move that meets a random unmet subset, taken when it does not make
  // more subsets unmet, or else with a chance that falls with how many more. Larger wheels
  // want a colder search: one change there disturbs fewer of their tickets' neighbours.
  void StepAnnealing() {
    ++step_;
    const Mask s = w_.Subset(cover_.Unmet()[random_.Below(cover_.Unmet().size())]);
    CollectMoves(s);
    if (moves_.empty()) return;
    const Move& move = moves_[random_.Below(moves_.size())];
    critical_.clear();
    w_.ForEachMet(tickets_[move.ticket], [&](std::uint32_t t) {
      if (cover_.Count(t) == 1) critical_.push_back(t);
    });
    const std::int64_t delta = Delta(move, critical_);
    budget_.Spend(critical_.size() + w_.MetByTicket());
    const double temperature = tickets_.size() < 100 ? 0.3 : tickets_.size() < 400 ? 0.2 : 0.15;
    if (delta <= 0 || (random_.Next() >> 11) * 0x1.0p-53 < std::exp(-delta / temperature))
      Apply(move);
  }

  void Step() {
    if (annealing_) return StepAnnealing();
    ++step_;
    const Mask s = w_.Subset(cover_.Unmet()[random_.Below(cover_.Unmet().size())]);
    CollectMoves(s);
    if (moves_.empty()) return;
    // Critical subsets of each ticket concerned, found once per ticket of this step.
    std::int64_t bestDelta = INT64_MAX;
    const Move* chosen = nullptr;
    bool chosenTabu = false;  // a tabu move is taken only when every move is tabu
    int ties = 0;
    std::uint32_t criticalOf = UINT32_MAX;
    for (const Move& move : moves_) {
      const bool tabu = tabu_[move.ticket * w_.V() + move.in] > step_;
      if (tabu && chosen && !chosenTabu) continue;
      if (move.ticket != criticalOf) {
        critical_.clear();
        w_.ForEachMet(tickets_[move.ticket], [&](std::uint32_t t) {
          if (cover_.Count(t) == 1) critical_.push_back(t);
        });
        criticalOf = move.ticket;
      }
      const std::int64_t delta = Delta(move, critical_);
      budget_.Spend(critical_.size() + w_.MetByTicket());
      if (!chosen || delta < bestDelta || (chosenTabu && !tabu)) {
        bestDelta = delta, chosen = &move, chosenTabu = tabu, ties = 1;
      } else if (delta == bestDelta && tabu == chosenTabu && random_.Below(++ties) == 0) {
        chosen = &move;
      }
    }
    // The best move is taken even when it does not help; then the unmet subsets weigh more,
    // so that the search does not circle among the same few.
    Apply(*chosen);
    if (bestDelta >= 0)
      for (std::uint32_t u : cover_.Unmet()) ++weight_[u];
  }

  void Apply(const Move& move) {
    Mask& ticket = tickets_[move.ticket];
    cover_.Remove(ticket);
    Index(move.ticket, false);
    ticket = (ticket & ~Bit(move.out)) | Bit(move.in);
    Index(move.ticket, true);
    cover_.Add(ticket);
    tabu_[move.ticket * w_.V() + move.out] = step_ + kTabuSteps;
    budget_.Spend(2 * w_.MetByTicket());
  }

  bool annealing_;
  const Wheel& w_;
  std::vector<Mask> tickets_;
  Cover cover_;
  std::vector<std::uint32_t> weight_;
  std::vector<std::uint32_t> tabu_;  // step until which a number may not go back into a ticket
  std::vector<std::vector<std::uint32_t>> holders_;  // tickets by the (T-1)-subsets they hold
  std::vector<Move> moves_;
  std::vector<std::uint32_t> critical_;
  Random& random_;
  Budget& budget_;
  std::uint32_t step_ = 0;
};

bool Contains(const std::vector<int>& numbers, int n) {
  return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

}  // namespace

std::optional<std::string> WheelRequestProblem(const WheelRequest& r) {
  std::vector<int> seen;
  for (int n : r.numbers) {
    if (n < kLowestNumber || n > kHighestNumber)
      return std::to_string(n) + " is not a number from 1 to 35";
    if (Contains(seen, n)) return std::to_string(n) + " is picked twice";
    seen.push_back(n);
  }
  const int v = static_cast<int>(r.numbers.size());
  if (v < kFewestWheelNumbers || v > kMostWheelNumbers)
    return "a wheel needs 6 to 35 numbers, not " + std::to_string(v);
  std::vector<int> keys;
  for (int k : r.keys) {
    if (!Contains(r.numbers, k)) return "key number " + std::to_string(k) + " is not picked";
    if (Contains(keys, k)) return "key number " + std::to_string(k) + " is given twice";
    keys.push_back(k);
  }
  const int k = static_cast<int>(keys.size());
  if (k > kMostKeyNumbers) return "at most 4 key numbers, not " + std::to_string(k);
  const Guarantee g = r.guarantee;
  if (std::find(OfferedGuarantees().begin(), OfferedGuarantees().end(), g) ==
      OfferedGuarantees().end())
    return "no guarantee " + GuaranteeText(g) + " (2 if 2 to 4 if 5)";
  // The M-subset with the fewest keys shares its keys with every ticket and at most 5 - k
  // free numbers with the best one.
  const int keysDrawn = std::max(0, g.m - (v - k));
  if (keysDrawn + std::min(g.m - keysDrawn, 5 - k) < g.t)
    return "no wheel keeps " + GuaranteeText(g) + " with " + std::to_string(k) + " key numbers";
  if (!(r.seconds > 0)) return "the search needs more than 0 seconds";
  return std::nullopt;
}

WheelResult GenerateWheel(const WheelRequest& request, WheelControl* control) {
  if (auto problem = WheelRequestProblem(request)) throw std::invalid_argument(*problem);
  // Free numbers first, keys last, each part ascending: index i stands for order[i].
  std::vector<int> order;
  for (int n : request.numbers)
    if (!Contains(request.keys, n)) order.push_back(n);
  std::sort(order.begin(), order.end());
  std::vector<int> keys = request.keys;
  std::sort(keys.begin(), keys.end());
  order.insert(order.end(), keys.begin(), keys.end());
  const int v = static_cast<int>(order.size());
  const Guarantee g = request.guarantee;
  const Wheel wheel(v, static_cast<int>(keys.size()), g);

  WheelResult result;
  result.lowerBound = WheelLowerBound(v, g, static_cast<int>(keys.size()));
  if (keys.empty()) result.bestKnown = BestKnownWheelSize(v, g);
  const std::uint64_t work =
      request.work ? request.work : static_cast<std::uint64_t>(request.seconds * kWorkPerSecond);
  Budget budget(work, request.seconds, control);
  Random random(request.seed);

  const std::int64_t pairs =
      Binomial(wheel.FreeCount(), wheel.FreePerTicket()) * wheel.MetByTicket();
  std::vector<Mask> tickets = pairs <= kExactGreedyPairs ? ExactGreedy(wheel, random, budget)
                                                         : SampledGreedy(wheel, random, budget);
  PruneRedundant(wheel, tickets);
  if (g.t == 4 && g.m == 4 && keys.empty() && pairs <= kExactGreedyPairs) {
    std::vector<Mask> bySums = ExactGreedy(wheel, random, budget, SumClassTickets(wheel));
    PruneRedundant(wheel, bySums);
    if (bySums.size() < tickets.size()) tickets = std::move(bySums);
  }
  result.greedyTickets = static_cast<int>(tickets.size());
  if (control) control->tickets.store(result.greedyTickets);
  if (request.improve) {
    budget.StopAtShare(kWeightedShare);
    // The search ends at the lower bound or at the best size published: no search here has
    // beaten a record, and waiting out the budget for it would only keep the user waiting.
    const std::int64_t enough =
        std::max<std::int64_t>(result.lowerBound, result.bestKnown.value_or(0));
    tickets = Search(wheel, std::move(tickets), random, budget, false).Run(enough);
    budget.StopAtShare(1);
    tickets = Search(wheel, std::move(tickets), random, budget, true).Run(enough);
  }
  result.cancelled = budget.CancelRequested();

  for (Mask mask : tickets) {
    Ticket ticket{};
    int j = 0;
    for (Mask m = mask; m; m &= m - 1) ticket[j++] = order[std::countr_zero(m)];
    std::sort(ticket.begin(), ticket.end());
    result.tickets.push_back(ticket);
  }
  std::sort(result.tickets.begin(), result.tickets.end());
  result.check = CheckWheel(request.numbers, result.tickets, g);
  if (result.check.unmet != 0)
    throw std::logic_error("the wheel found leaves " + std::to_string(result.check.unmet) +
                           " subsets unmet");
  result.seconds = budget.Elapsed();
  if (control) control->tickets.store(static_cast<int>(result.tickets.size()));
  return result;
}

}  // namespace quintalis
