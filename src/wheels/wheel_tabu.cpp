#include "wheels/wheel_tabu.h"

#include <bit>
#include <optional>

namespace quintalis::wheel_space {

namespace {

// A number taken out of a ticket may not go back into it for this many steps and a random
// part of as many again (18 numbers 3 if 4 with seeds 1 to 8: 43 tickets with seven of them
// at 5, with six at 4 or 6; 4 and 5 from a random start also reached 43 where 7 seldom did).
constexpr std::uint64_t kTenure = 5;
// Steps without a new fewest unmet subsets, per ticket and number, after which the search
// begins again from the best wheel less a random ticket: where it stalls depends on the
// ticket it dropped (18 numbers 3 if 4 stuck at 45 or 46 with some seeds without it).
constexpr std::uint64_t kStallPerTicketNumber = 24;

// Keeps every M-subset's count of tickets meeting it and, for those met by one ticket, what
// each number of that ticket would lose going out: loss_[i][n] counts the subsets only
// ticket i meets, in exactly T numbers, n among them. A move's cost then needs only the
// subsets it touches that hold both numbers and the unmet ones, not every subset it changes.
class Tabu {
 public:
  Tabu(const Wheel& w, std::vector<Mask> tickets, Random& random, Budget& budget)
      : w_(w),
        tickets_(std::move(tickets)),
        holderSum_(w.SubsetCount(), 0),
        random_(random),
        budget_(budget),
        swapped_(static_cast<std::uint64_t>(w.SwappedPairs())) {
    Rebuild();
  }

  std::vector<Mask> Run(std::int64_t enough) {
    std::vector<Mask> best = tickets_;
    const std::uint64_t stall = kStallPerTicketNumber * tickets_.size() * w_.V();
    while (static_cast<std::int64_t>(best.size()) > enough && !budget_.Over()) {
      DropTicket(false);
      fewestUnmet_ = cover_->Unmet().size();
      std::uint64_t lastBetter = step_;
      while (!cover_->Unmet().empty() && !budget_.Over()) {
        const std::size_t before = fewestUnmet_;
        Step();
        if (fewestUnmet_ < before) lastBetter = step_;
        if (step_ - lastBetter > stall) {
          tickets_ = best;
          DropTicket(true);
          fewestUnmet_ = cover_->Unmet().size();
          lastBetter = step_;
        }
      }
      if (!cover_->Unmet().empty()) break;
      best = tickets_;
    }
    return best;
  }

 private:
  std::int64_t& Loss(std::uint32_t i, int n) { return loss_[i * w_.V() + n]; }

  // Subset s, met by one ticket only, counted in that ticket's losses (by -1 to take it out).
  void CountLoss(std::uint32_t s, std::int64_t by) {
    const std::uint32_t i = holderSum_[s];
    const Mask held = w_.Subset(s) & tickets_[i];
    if (std::popcount(held) != w_.G().t) return;
    for (Mask m = held; m; m &= m - 1) Loss(i, std::countr_zero(m)) += by;
  }

  void CountLossesOf(std::uint32_t i) {
    std::fill(loss_.begin() + i * w_.V(), loss_.begin() + (i + 1) * w_.V(), 0);
    w_.ForEachMet(tickets_[i], [&](std::uint32_t s) {
      if (cover_->Count(s) == 1) CountLoss(s, 1);
    });
    budget_.Spend(w_.MetByTicket());
  }

  void Rebuild() {
    cover_.emplace(w_);
    std::fill(holderSum_.begin(), holderSum_.end(), 0);
    for (std::uint32_t i = 0; i < tickets_.size(); ++i) {
      cover_->Add(tickets_[i]);
      w_.ForEachMet(tickets_[i], [&](std::uint32_t s) { holderSum_[s] += i; });
    }
    cover_->ListUnmet();
    loss_.assign(tickets_.size() * w_.V(), 0);
    for (std::uint32_t i = 0; i < tickets_.size(); ++i) CountLossesOf(i);
    tabu_.assign(tickets_.size() * w_.V(), 0);
    budget_.Spend(tickets_.size() * w_.MetByTicket());
  }

  // Drops the ticket whose going leaves fewest subsets unmet, or with `anyone` a random one,
  // then counts afresh.
  void DropTicket(bool anyone) {
    std::size_t chosen = anyone ? random_.Below(tickets_.size()) : 0;
    if (!anyone) {
      std::int64_t least = INT64_MAX;
      int ties = 0;
      for (std::size_t i = 0; i < tickets_.size(); ++i) {
        std::int64_t loss = 0;
        w_.ForEachMet(tickets_[i], [&](std::uint32_t s) { loss += cover_->Count(s) == 1; });
        if (loss < least)
          least = loss, chosen = i, ties = 1;
        else if (loss == least && random_.Below(++ties) == 0)
          chosen = i;
      }
      budget_.Spend(tickets_.size() * w_.MetByTicket());
    }
    tickets_[chosen] = tickets_.back();
    tickets_.pop_back();
    Rebuild();
  }

  struct Move {
    std::uint32_t ticket;
    int out, in;
  };

  // For a random unmet subset, every change of one number that makes a ticket hold T of it
  // (the tickets holding T - 1 of it take one of its other numbers for one of their own);
  // the one leaving fewest subsets unmet is taken, unless the number coming in has just left
  // that ticket and the move does not beat the fewest unmet of this size.
  void Step() {
    ++step_;
    const std::vector<std::uint32_t>& unmet = cover_->Unmet();
    const Mask q = w_.Subset(unmet[random_.Below(unmet.size())]);
    const int t = w_.G().t;
    const std::int64_t unmetNow = static_cast<std::int64_t>(unmet.size());
    std::int64_t bestDelta = INT64_MAX;
    Move chosen{0, -1, -1};
    int ties = 0;
    std::uint64_t work = tickets_.size() + kMoveOverhead;
    const std::uint64_t keptLookups = static_cast<std::uint64_t>(Binomial(4, t - 1));
    for (std::uint32_t i = 0; i < tickets_.size(); ++i) {
      const Mask ticket = tickets_[i];
      if (std::popcount(ticket & q) != t - 1) continue;
      const Mask outs = ticket & ~q & w_.FreeMask(), ins = q & ~ticket;
      // gain[o][n]: the unmet subsets the move of out o, in n would meet (they hold T - 1 of
      // the ticket, n and not o).
      std::int64_t gain[5][8] = {};
      for (std::uint32_t u : unmet) {
        const Mask s = w_.Subset(u);
        if (std::popcount(s & ticket) != t - 1) continue;
        int o = 0;
        for (Mask om = outs; om; om &= om - 1, ++o) {
          if (s & (om & -om)) continue;
          int n = 0;
          for (Mask nm = ins; nm; nm &= nm - 1, ++n) gain[o][n] += (s & (nm & -nm)) != 0;
        }
      }
      work += unmet.size();
      int o = 0;
      for (Mask om = outs; om; om &= om - 1, ++o) {
        const int out = std::countr_zero(om);
        const Mask kept = ticket & ~Bit(out);
        int n = 0;
        for (Mask nm = ins; nm; nm &= nm - 1, ++n) {
          const int in = std::countr_zero(nm);
          // Losses of `out` that the move keeps met: they hold `in` too.
          std::int64_t lost = Loss(i, out);
          ForEachSubset(kept, t - 1, [&](Mask a) {
            if (cover_->Count(w_.Rank(a | Bit(out) | Bit(in))) == 1) --lost;
          });
          work += kMoveOverhead + keptLookups;
          const std::int64_t delta = lost - gain[o][n];
          const bool tabu = tabu_[i * w_.V() + in] > step_;
          if (tabu && unmetNow + delta >= static_cast<std::int64_t>(fewestUnmet_)) continue;
          if (delta < bestDelta)
            bestDelta = delta, chosen = {i, out, in}, ties = 1;
          else if (delta == bestDelta && random_.Below(++ties) == 0)
            chosen = {i, out, in};
        }
      }
    }
    budget_.Spend(work);
    if (chosen.out < 0) return;
    Apply(chosen);
    fewestUnmet_ = std::min(fewestUnmet_, cover_->Unmet().size());
  }

  void Apply(const Move& move) {
    const std::uint32_t i = move.ticket;
    w_.ForEachSwapped(tickets_[i], move.out, move.in,
                      [&](std::uint32_t lost, std::uint32_t gained) {
                        cover_->MetOnceLess(lost);
                        holderSum_[lost] -= i;
                        if (cover_->Count(lost) == 1) CountLoss(lost, 1);
                        if (cover_->Count(gained) == 1) CountLoss(gained, -1);
                        cover_->MetOnceMore(gained);
                        holderSum_[gained] += i;
                      });
    tickets_[i] = (tickets_[i] & ~Bit(move.out)) | Bit(move.in);
    CountLossesOf(i);
    tabu_[i * w_.V() + move.out] = step_ + kTenure + random_.Below(kTenure);
    budget_.Spend(2 * swapped_ + kMoveOverhead);
  }

  const Wheel& w_;
  std::vector<Mask> tickets_;
  std::optional<Cover> cover_;
  std::vector<std::uint32_t> holderSum_;  // sum of the indexes of the tickets meeting a subset
  std::vector<std::int64_t> loss_;
  std::vector<std::uint64_t> tabu_;  // step until which a number may not go back into a ticket
  Random& random_;
  Budget& budget_;
  std::uint64_t swapped_;
  std::uint64_t step_ = 0;
  std::size_t fewestUnmet_ = 0;  // at this number of tickets
};

}  // namespace

bool TabuSearchServes(Guarantee g) {
  return g.t == 3 && g.m == 4;
}

std::vector<Mask> TabuSearchSmaller(const Wheel& w, std::vector<Mask> tickets, Random& random,
                                    Budget& budget, std::int64_t enough) {
  return Tabu(w, std::move(tickets), random, budget).Run(enough);
}

}  // namespace quintalis::wheel_space
