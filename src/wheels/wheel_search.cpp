#include "wheels/wheel_search.h"

#include <cmath>

namespace quintalis::wheel_space {

namespace {
constexpr std::size_t kMovesPerStep = 48;
constexpr std::uint32_t kTabuSteps = 10;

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
        budget_(budget),
        swapped_(static_cast<std::uint64_t>(w.SwappedPairs())) {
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

  // The weight of the subsets the move leaves unmet less that of those it makes met; only
  // the subsets that hold the number going out or the one coming in change.
  std::int64_t Delta(const Move& move) const {
    std::int64_t delta = 0;
    w_.ForEachSwapped(tickets_[move.ticket], move.out, move.in,
                      [&](std::uint32_t lost, std::uint32_t gained) {
                        if (cover_.Count(lost) == 1) delta += weight_[lost];
                        if (cover_.Count(gained) == 0) delta -= weight_[gained];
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
    const std::int64_t delta = Delta(move);
    budget_.Spend(swapped_ + kMoveOverhead);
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
    std::int64_t bestDelta = INT64_MAX;
    const Move* chosen = nullptr;
    bool chosenTabu = false;  // a tabu move is taken only when every move is tabu
    int ties = 0;
    for (const Move& move : moves_) {
      const bool tabu = tabu_[move.ticket * w_.V() + move.in] > step_;
      if (tabu && chosen && !chosenTabu) continue;
      const std::int64_t delta = Delta(move);
      budget_.Spend(swapped_ + kMoveOverhead);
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
    w_.ForEachSwapped(ticket, move.out, move.in, [&](std::uint32_t lost, std::uint32_t gained) {
      cover_.MetOnceLess(lost);
      cover_.MetOnceMore(gained);
    });
    Index(move.ticket, false);
    ticket = (ticket & ~Bit(move.out)) | Bit(move.in);
    Index(move.ticket, true);
    tabu_[move.ticket * w_.V() + move.out] = step_ + kTabuSteps;
    budget_.Spend(swapped_ + kMoveOverhead);
  }

  bool annealing_;
  const Wheel& w_;
  std::vector<Mask> tickets_;
  Cover cover_;
  std::vector<std::uint32_t> weight_;
  std::vector<std::uint32_t> tabu_;  // step until which a number may not go back into a ticket
  std::vector<std::vector<std::uint32_t>> holders_;  // tickets by the (T-1)-subsets they hold
  std::vector<Move> moves_;
  Random& random_;
  Budget& budget_;
  std::uint64_t swapped_;  // subsets a move changes, each way
  std::uint32_t step_ = 0;
};

}  // namespace

std::vector<Mask> SearchSmaller(const Wheel& w, std::vector<Mask> tickets, Random& random,
                                Budget& budget, bool annealing, std::int64_t enough) {
  return Search(w, std::move(tickets), random, budget, annealing).Run(enough);
}

}  // namespace quintalis::wheel_space
