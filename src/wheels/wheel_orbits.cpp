#include "wheels/wheel_orbits.h"

#include <algorithm>
#include <numeric>
#include <queue>

#include "wheels/wheel_copied_groups.h"
#include "wheels/wheel_greedy.h"
#include "wheels/wheel_lotto_groups.h"
#include "wheels/wheel_orbit_cover.h"

namespace quintalis::wheel_space {

namespace {

// Ticket orbits times the subsets a ticket meets, at most: listing which subset orbits each
// ticket orbit meets takes about so many steps of work and four bytes each.
constexpr std::int64_t kMostOrbitPairs = 3'000'000;
constexpr std::uint32_t kTabuSteps = 3;  // steps an orbit just taken or dropped stays so

// A permutation of the numbers, applied to a mask a byte at a time.
class Permutation {
 public:
  explicit Permutation(const std::vector<int>& image) {
    const int v = static_cast<int>(image.size());
    for (int b = 0; b < 5; ++b)
      for (int x = 0; x < 256; ++x) {
        Mask m = 0;
        for (int j = 0; j < 8; ++j)
          if ((x >> j) & 1 && 8 * b + j < v) m |= Bit(image[8 * b + j]);
        table_[b][x] = m;
      }
  }
  Mask operator()(Mask m) const {
    return table_[0][m & 255] | table_[1][(m >> 8) & 255] | table_[2][(m >> 16) & 255] |
           table_[3][(m >> 24) & 255] | table_[4][(m >> 32) & 255];
  }

 private:
  Mask table_[5][256];
};

// The group the permutations generate, as far as its orbits go: f(mask) once for each mask
// of the orbit of `start`, `fresh(mask)` telling (and noting) whether it is new.
class Group {
 public:
  explicit Group(const Symmetry& symmetry) {
    for (const std::vector<int>& image : symmetry.moves) moves_.emplace_back(image);
  }
  template <typename Fresh, typename F>
  void ForEachInOrbit(Mask start, Fresh&& fresh, F&& f) {
    work_.clear();
    fresh(start);
    work_.push_back(start);
    for (std::size_t i = 0; i < work_.size(); ++i) {
      f(work_[i]);
      for (const Permutation& move : moves_)
        if (const Mask next = move(work_[i]); fresh(next)) work_.push_back(next);
    }
  }

 private:
  std::vector<Permutation> moves_;
  std::vector<Mask> work_;
};

OrbitProblem BuildProblem(const Wheel& w, Group& group, Budget& budget) {
  OrbitProblem p;
  std::vector<std::uint32_t> orbitOf(w.SubsetCount(), UINT32_MAX);
  for (std::uint32_t r = 0; r < w.SubsetCount(); ++r) {
    if (orbitOf[r] != UINT32_MAX) continue;
    group.ForEachInOrbit(
        w.Subset(r),
        [&](Mask m) {
          std::uint32_t& orbit = orbitOf[w.Rank(m)];
          return orbit == UINT32_MAX ? (orbit = p.subsetOrbits, true) : false;
        },
        [](Mask) {});
    ++p.subsetOrbits;
  }
  budget.Spend(w.SubsetCount());
  std::vector<bool> seen(Binomial(w.V(), 5), false);
  std::vector<std::uint32_t> orbits;
  p.metAt.push_back(0);
  Wheel::ForEachSubsetInOrder(w.FreeMask(), 5, [&](Mask t) {
    if (seen[w.Rank(t)]) return;
    std::uint32_t size = 0;
    group.ForEachInOrbit(
        t,
        [&](Mask m) {
          auto at = seen[w.Rank(m)];
          return at ? false : (at = true, true);
        },
        [&](Mask) { ++size; });
    orbits.clear();
    w.ForEachMet(t, [&](std::uint32_t s) { orbits.push_back(orbitOf[s]); });
    std::sort(orbits.begin(), orbits.end());
    orbits.erase(std::unique(orbits.begin(), orbits.end()), orbits.end());
    p.first.push_back(t);
    p.size.push_back(size);
    p.met.insert(p.met.end(), orbits.begin(), orbits.end());
    p.metAt.push_back(static_cast<std::uint32_t>(p.met.size()));
  });
  budget.Spend(p.first.size() * w.MetByTicket());
  // The same pairs listed by subset orbit.
  p.meetingAt.assign(p.subsetOrbits + 1, 0);
  for (std::uint32_t e : p.met) ++p.meetingAt[e + 1];
  for (std::uint32_t e = 0; e < p.subsetOrbits; ++e) p.meetingAt[e + 1] += p.meetingAt[e];
  p.meeting.resize(p.met.size());
  std::vector<std::uint32_t> at(p.meetingAt.begin(), p.meetingAt.end() - 1);
  for (std::uint32_t c = 0; c < p.first.size(); ++c)
    for (std::uint32_t i = p.metAt[c]; i < p.metAt[c + 1]; ++i) p.meeting[at[p.met[i]]++] = c;
  return p;
}

// Weighted local search over the choice of ticket orbits: while every subset orbit is met,
// drop the chosen orbit that loses least; otherwise swap, for a random unmet subset orbit,
// the orbit meeting it that gains most weight in for the chosen one that loses least, the
// unmet orbits weighing one more after each swap.
class OrbitSearch {
 public:
  OrbitSearch(const OrbitProblem& p, Random& random, Budget& budget)
      : p_(p),
        random_(random),
        budget_(budget),
        count_(p.subsetOrbits, 0),
        weight_(p.subsetOrbits, 1),
        unmet_(p.subsetOrbits),
        chosen_(p.first.size()),
        tabu_(p.first.size(), 0) {}

  std::vector<std::uint32_t> Run(std::int64_t enough) {
    Greedy();
    std::vector<std::uint32_t> best = chosen_.Members();
    std::int64_t bestCost = Cost();
    while (bestCost > enough && !budget_.Over()) {
      ++step_;
      if (unmet_.empty()) {
        if (Cost() < bestCost) bestCost = Cost(), best = chosen_.Members();
        if (chosen_.size() <= 1) break;
        Drop(LeastLoss(UINT32_MAX));
        continue;
      }
      const std::uint32_t e = unmet_[random_.Below(unmet_.size())];
      const std::uint32_t in = MostGain(e);
      Take(in);
      tabu_[in] = step_ + kTabuSteps;
      if (const std::uint32_t out = LeastLoss(in); out != UINT32_MAX) {
        Drop(out);
        tabu_[out] = step_ + kTabuSteps;
      }
      for (std::uint32_t u : unmet_) ++weight_[u];
      budget_.Spend(unmet_.size() + 1);
    }
    if (unmet_.empty() && Cost() < bestCost) best = chosen_.Members();
    return best;
  }

 private:
  std::int64_t Cost() const { return cost_; }

  // Lazy greedy: gains only fall, so a popped orbit whose gain is still true is a best one.
  void Greedy() {
    std::priority_queue<std::pair<double, std::uint32_t>> queue;
    for (std::uint32_t c = 0; c < p_.first.size(); ++c)
      queue.push({static_cast<double>(p_.metAt[c + 1] - p_.metAt[c]) / p_.size[c], c});
    for (std::uint32_t e = 0; e < p_.subsetOrbits; ++e) unmet_.Insert(e);
    while (!unmet_.empty() && !queue.empty()) {
      const auto [gain, c] = queue.top();
      queue.pop();
      const double now = static_cast<double>(Gain(c)) / p_.size[c];
      if (now <= 0) continue;
      if (now < gain) {
        queue.push({now, c});
        continue;
      }
      Take(c);
    }
    budget_.Spend(p_.met.size());
  }

  std::uint64_t Gain(std::uint32_t c) const {
    std::uint64_t gain = 0;
    for (std::uint32_t i = p_.metAt[c]; i < p_.metAt[c + 1]; ++i)
      if (count_[p_.met[i]] == 0) gain += weight_[p_.met[i]];
    return gain;
  }
  std::uint64_t Loss(std::uint32_t c) const {
    std::uint64_t loss = 0;
    for (std::uint32_t i = p_.metAt[c]; i < p_.metAt[c + 1]; ++i)
      if (count_[p_.met[i]] == 1) loss += weight_[p_.met[i]];
    return loss;
  }

  std::uint32_t MostGain(std::uint32_t e) {
    std::uint32_t chosen = UINT32_MAX;
    double most = -1;
    int ties = 0;
    for (std::uint32_t i = p_.meetingAt[e]; i < p_.meetingAt[e + 1]; ++i) {
      const std::uint32_t c = p_.meeting[i];
      if (tabu_[c] > step_ && chosen != UINT32_MAX) continue;
      const double gain = static_cast<double>(Gain(c)) / p_.size[c];
      budget_.Spend(p_.metAt[c + 1] - p_.metAt[c]);
      if (gain > most)
        most = gain, chosen = c, ties = 1;
      else if (gain == most && random_.Below(++ties) == 0)
        chosen = c;
    }
    return chosen;
  }

  std::uint32_t LeastLoss(std::uint32_t keep) {
    std::uint32_t chosen = UINT32_MAX;
    double least = 0;
    int ties = 0;
    for (std::uint32_t c : chosen_) {
      if (c == keep || (tabu_[c] > step_ && chosen != UINT32_MAX)) continue;
      const double loss = static_cast<double>(Loss(c)) / p_.size[c];
      budget_.Spend(p_.metAt[c + 1] - p_.metAt[c]);
      if (chosen == UINT32_MAX || loss < least)
        least = loss, chosen = c, ties = 1;
      else if (loss == least && random_.Below(++ties) == 0)
        chosen = c;
    }
    return chosen;
  }

  void Take(std::uint32_t c) {
    chosen_.Insert(c);
    cost_ += p_.size[c];
    for (std::uint32_t i = p_.metAt[c]; i < p_.metAt[c + 1]; ++i)
      if (count_[p_.met[i]]++ == 0) unmet_.Erase(p_.met[i]);
  }
  void Drop(std::uint32_t c) {
    chosen_.Erase(c);
    cost_ -= p_.size[c];
    for (std::uint32_t i = p_.metAt[c]; i < p_.metAt[c + 1]; ++i)
      if (--count_[p_.met[i]] == 0) unmet_.Insert(p_.met[i]);
  }

  const OrbitProblem& p_;
  Random& random_;
  Budget& budget_;
  std::vector<std::uint32_t> count_, weight_;
  ListedSet unmet_;
  ListedSet chosen_;
  std::vector<std::uint32_t> tabu_;  // step until which an orbit just swapped stays so
  std::int64_t cost_ = 0;
  std::uint32_t step_ = 0;
};

}  // namespace

std::vector<Symmetry> SymmetriesToTry(int v, bool plainCover) {
  std::vector<Symmetry> symmetries;
  // Cycles of `n` numbers and, when a > 1, multiplying by `a` modulo n as well.
  const auto cycle = [v](int n, int a, int order) {
    Symmetry symmetry{std::vector<std::vector<int>>(a > 1 ? 2 : 1, std::vector<int>(v)), n * order};
    for (int i = 0; i < v; ++i) {
      symmetry.moves[0][i] = i < n ? (i + 1) % n : i;
      if (a > 1) symmetry.moves[1][i] = i < n ? i * a % n : i;
    }
    return symmetry;
  };
  // Multiplying modulo n permutes 0..n-1 when the factor is prime to n; modulo a prime q,
  // or twice one, those factors form a cycle of q - 1, so every order dividing it occurs
  // (twice a prime gave 23 numbers 3 if 3 its best wheel at once, under 22).
  const auto isPrime = [](int n) {
    for (int d = 2; d * d <= n; ++d)
      if (n % d == 0) return false;
    return n >= 2;
  };
  for (int p : {v, v - 1, v - 2}) {
    if (!plainCover || p < 7) continue;
    const int units = isPrime(p) ? p - 1 : p % 2 == 0 && isPrime(p / 2) ? p / 2 - 1 : 0;
    for (int want = units; want >= 2; --want) {
      if (units % want) continue;
      for (int a = 2; a < p; ++a) {
        if (std::gcd(a, p) != 1) continue;
        int order = 1;
        for (int x = a; x != 1; x = x * a % p) ++order;
        if (order == want) {
          symmetries.push_back(cycle(p, a, want));
          break;
        }
      }
    }
  }
  if (!plainCover)
    for (Symmetry& copies : LottoSymmetries(v)) symmetries.push_back(std::move(copies));
  symmetries.push_back(cycle(v, 1, 1));
  symmetries.push_back(cycle(v - 1, 1, 1));
  if (plainCover) {
    std::vector<Symmetry> copied = CopiedCycleSymmetries(v);
    symmetries.insert(symmetries.end(), copied.begin(), copied.end());
  }
  return symmetries;
}

std::vector<Mask> OrbitWheel(const Wheel& w, const Symmetry& symmetry, Random& random,
                             Budget& budget, std::int64_t enough,
                             const std::vector<double>& runEnds) {
  if (Binomial(w.V(), 5) * w.MetByTicket() > kMostOrbitPairs * symmetry.order) return {};
  // Making the orbits takes long for many numbers and is not counted in steps: a cancel is
  // looked at before and after.
  if (budget.CancelRequested()) return {};
  Group group(symmetry);
  const OrbitProblem problem = BuildProblem(w, group, budget);
  if (budget.CancelRequested()) return {};
  std::vector<Mask> best;
  for (std::size_t run = 0; run < std::max<std::size_t>(runEnds.size(), 1); ++run) {
    if (!runEnds.empty()) budget.StopAtShare(runEnds[run]);
    // Plain covers take the search that keeps every orbit's score (wheel_orbit_cover.h): under
    // copied cycles it found 172 tickets for 22 numbers 3 if 3 with each of eight seeds, the
    // weighted search below with three. Lotto designs keep the weighted search.
    const std::vector<std::uint32_t> chosen =
        w.G().t == w.G().m ? SearchOrbitCover(problem, random, budget, enough)
                           : OrbitSearch(problem, random, budget).Run(enough);
    std::vector<Mask> tickets;
    for (std::uint32_t c : chosen) {
      std::vector<Mask> orbit;
      group.ForEachInOrbit(
          problem.first[c],
          [&](Mask m) {
            if (std::find(orbit.begin(), orbit.end(), m) != orbit.end()) return false;
            orbit.push_back(m);
            return true;
          },
          [](Mask) {});
      tickets.insert(tickets.end(), orbit.begin(), orbit.end());
    }
    // Kept only as a complete cover: the search takes nothing less.
    Cover cover(w);
    for (Mask t : tickets) cover.Add(t);
    cover.ListUnmet();
    budget.Spend(tickets.size() * w.MetByTicket());
    if (!cover.Unmet().empty()) continue;
    PruneRedundant(w, tickets);
    if (best.empty() || tickets.size() < best.size()) best = std::move(tickets);
    if (static_cast<std::int64_t>(best.size()) <= enough) break;
  }
  return best;
}

}  // namespace quintalis::wheel_space
