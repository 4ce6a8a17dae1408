// The working space of the wheel generator, for its parts only: numbers as indexes 0..v-1
// (the free numbers first, the keys last), subsets as bit masks ranked in colexicographic
// order, a seeded random sequence, the budget of work and time, and how often each M-subset
// is met. Not a public interface: wheel_generator.h is.
#pragma once

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <vector>

#include "wheels/wheel_bounds.h"
#include "wheels/wheel_generator.h"

namespace quintalis::wheel_space {

using Mask = std::uint64_t;
using Clock = std::chrono::steady_clock;

inline Mask Bit(int i) {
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

  // f(lost, gained) for every M-subset that `ticket` stops meeting when number `out` makes
  // way for `in`, and the one it then meets instead: the first holds T of the ticket's
  // numbers, `out` among them, and not `in`; the second has `in` in place of `out`. Every
  // other M-subset is met as before.
  template <typename F>
  void ForEachSwapped(Mask ticket, int out, int in, F&& f) const {
    const Mask kept = ticket & ~Bit(out);
    const Mask outside = (Bit(v_) - 1) & ~ticket & ~Bit(in);
    ForEachSubset(kept, g_.t - 1, [&](Mask a) {
      ForEachSubset(outside, g_.m - g_.t,
                    [&](Mask b) { f(Rank(a | b | Bit(out)), Rank(a | b | Bit(in))); });
    });
  }
  // How many pairs ForEachSwapped gives.
  std::int64_t SwappedPairs() const {
    return Binomial(4, g_.t - 1) * Binomial(v_ - 6, g_.m - g_.t);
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

// When to stop: the budget of work, the watcher's cancel, and the clock, which stops only a
// search that ran half as long again as its time (on a much slower or busier machine), so
// that as a rule the work decides and a seed gives the same tickets.
inline constexpr double kClockMargin = 1.5;
// What a search's move costs besides the subsets it changes or looks at (choosing it,
// ranking, bookkeeping), in steps of work: without it, the few subsets a move changes on
// small sets would leave the budget to the clock.
inline constexpr std::uint64_t kMoveOverhead = 4;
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
    timeUp_ = elapsed >= seconds_ * kClockMargin * share_;
    if (control_) {
      const double share =
          std::max(static_cast<double>(spent_) / limit_, elapsed / (seconds_ * kClockMargin));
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

// A set of the indexes 0..n-1 that is also a list of its members, to draw one at random or
// walk them: a member goes in at the end and leaves in constant time, the last member taking
// its place (so the searches that walk it see the same order however it came about).
class ListedSet {
 public:
  explicit ListedSet(std::size_t n) : at_(n, -1) {}
  bool Contains(std::uint32_t e) const { return at_[e] >= 0; }
  void Insert(std::uint32_t e) {
    at_[e] = static_cast<std::int32_t>(members_.size());
    members_.push_back(e);
  }
  void Erase(std::uint32_t e) {
    const std::uint32_t last = members_.back();
    members_[at_[e]] = last;
    at_[last] = at_[e];
    members_.pop_back();
    at_[e] = -1;
  }
  const std::vector<std::uint32_t>& Members() const { return members_; }
  bool empty() const { return members_.empty(); }
  std::size_t size() const { return members_.size(); }
  std::uint32_t operator[](std::size_t i) const { return members_[i]; }
  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }

 private:
  std::vector<std::int32_t> at_;  // place in members_, or -1
  std::vector<std::uint32_t> members_;
};

// How often each M-subset is met, and the list of those met by none.
class Cover {
 public:
  explicit Cover(const Wheel& w) : w_(w), count_(w.SubsetCount(), 0), unmet_(w.SubsetCount()) {}

  void Add(Mask ticket) {
    w_.ForEachMet(ticket, [&](std::uint32_t s) { MetOnceMore(s); });
  }
  void Remove(Mask ticket) {
    w_.ForEachMet(ticket, [&](std::uint32_t s) { MetOnceLess(s); });
  }
  // One ticket more or fewer meeting subset `s`.
  void MetOnceMore(std::uint32_t s) {
    if (count_[s]++ == 0 && unmet_.Contains(s)) unmet_.Erase(s);
  }
  void MetOnceLess(std::uint32_t s) {
    if (--count_[s] == 0) unmet_.Insert(s);
  }
  // After filling counts by Add from empty: lists every subset nobody meets.
  void ListUnmet() {
    for (std::uint32_t s = 0; s < count_.size(); ++s)
      if (count_[s] == 0 && !unmet_.Contains(s)) unmet_.Insert(s);
  }
  std::uint32_t Count(std::uint32_t s) const { return count_[s]; }
  const std::vector<std::uint32_t>& Unmet() const { return unmet_.Members(); }

 private:
  const Wheel& w_;
  std::vector<std::uint32_t> count_;
  ListedSet unmet_;
};

}  // namespace quintalis::wheel_space
