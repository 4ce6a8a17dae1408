#include "wheels/wheel_orbit_cover.h"

namespace quintalis::wheel_space {

namespace {

// Entries of the orbit lists walked per step of work: a step of the ticket search weighs a
// ranked subset and its counts, several times what walking one entry of a list here costs
// (counted one to one, this search stopped at a tenth of its share of the time).
constexpr std::uint64_t kEntriesPerStep = 16;
// A search that found no better wheel in so many steps per ticket orbit ends, leaving the
// rest of its time to the next group (small problems have nothing left to find).
constexpr std::uint64_t kStallStepsPerOrbit = 64;
constexpr std::uint64_t kStepOverhead = 28;

// Every ticket orbit has a score: for one not chosen, the weight of the unmet subset orbits
// it would meet; for a chosen one, the weight of those only it meets (what dropping it would
// lose). The scores are kept up to date as orbits come and go, so a step reads scores only.
// While every subset orbit is met, the search drops the chosen orbit that loses least per
// ticket. Otherwise it takes, for a random unmet subset orbit, the orbit meeting it that
// gains most per ticket, then drops the chosen ones that lose least per ticket until it holds
// fewer tickets than the best wheel, and every unmet subset orbit weighs one more. An orbit
// dropped may come back only once an orbit sharing a subset orbit with it came or went
// (else the search would take back what it just dropped); ties go to the orbit left alone
// longest.
class OrbitCoverSearch {
 public:
  OrbitCoverSearch(const OrbitProblem& p, Random& random, Budget& budget)
      : p_(p),
        random_(random),
        budget_(budget),
        count_(p.subsetOrbits, 0),
        coverers_(p.subsetOrbits, 0),
        unmet_(p.subsetOrbits),
        weight_(p.subsetOrbits, 1),
        score_(p.first.size(), 0),
        chosen_(p.first.size()),
        touched_(p.subsetOrbits, 0),
        changed_(p.first.size(), 0),
        dropped_(p.first.size(), false) {
    for (std::uint32_t c = 0; c < p.first.size(); ++c) score_[c] = p.metAt[c + 1] - p.metAt[c];
    for (std::uint32_t e = 0; e < p.subsetOrbits; ++e) unmet_.Insert(e);
  }

  std::vector<std::uint32_t> Run(std::int64_t enough) {
    while (!unmet_.empty()) Take(MostGain(unmet_[0], false));
    std::vector<std::uint32_t> best = chosen_.Members();
    std::int64_t bestCost = cost_;
    std::uint64_t bestStep = 0;
    const std::uint64_t stall = kStallStepsPerOrbit * p_.first.size();
    while (bestCost > enough && step_ - bestStep < stall && !budget_.Over()) {
      ++step_;
      if (unmet_.empty()) {
        if (cost_ < bestCost) bestCost = cost_, best = chosen_.Members(), bestStep = step_;
        if (chosen_.size() <= 1) break;
        Drop(LeastLoss(UINT32_MAX));
      } else {
        const std::uint32_t in = MostGain(unmet_[random_.Below(unmet_.size())], true);
        Take(in);
        while (cost_ >= bestCost && chosen_.size() > 1) Drop(LeastLoss(in));
        for (std::uint32_t e : unmet_) {
          ++weight_[e];
          for (std::uint32_t i = p_.meetingAt[e]; i < p_.meetingAt[e + 1]; ++i)
            ++score_[p_.meeting[i]];
          walked_ += p_.meetingAt[e + 1] - p_.meetingAt[e];
        }
      }
      budget_.Spend(walked_ / kEntriesPerStep + kStepOverhead);
      walked_ %= kEntriesPerStep;
    }
    if (unmet_.empty() && cost_ < bestCost) best = chosen_.Members();
    return best;
  }

 private:
  double PerTicket(std::uint32_t c) const {
    return static_cast<double>(score_[c]) / static_cast<double>(p_.size[c]);
  }

  // The orbit meeting subset orbit `e` that gains most per ticket; with `mayTakeOnly`, among
  // those allowed back, if any.
  std::uint32_t MostGain(std::uint32_t e, bool mayTakeOnly) {
    std::uint32_t chosen = UINT32_MAX;
    double most = 0;
    for (std::uint32_t i = p_.meetingAt[e]; i < p_.meetingAt[e + 1]; ++i) {
      const std::uint32_t c = p_.meeting[i];
      if (mayTakeOnly && !MayTake(c)) continue;
      const double gain = PerTicket(c);
      if (chosen == UINT32_MAX || gain > most || (gain == most && changed_[c] < changed_[chosen]))
        most = gain, chosen = c;
    }
    walked_ += p_.meetingAt[e + 1] - p_.meetingAt[e];
    return chosen == UINT32_MAX ? MostGain(e, false) : chosen;
  }

  // The chosen orbit other than `keep` that loses least per ticket.
  std::uint32_t LeastLoss(std::uint32_t keep) {
    std::uint32_t chosen = UINT32_MAX;
    double least = 0;
    for (std::uint32_t c : chosen_) {
      if (c == keep) continue;
      const double loss = PerTicket(c);
      if (chosen == UINT32_MAX || loss < least || (loss == least && changed_[c] < changed_[chosen]))
        least = loss, chosen = c;
    }
    walked_ += chosen_.size();
    return chosen;
  }

  void Take(std::uint32_t c) {
    chosen_.Insert(c);
    cost_ += p_.size[c];
    score_[c] = 0;
    for (std::uint32_t i = p_.metAt[c]; i < p_.metAt[c + 1]; ++i) {
      const std::uint32_t e = p_.met[i];
      if (count_[e] == 0) {
        unmet_.Erase(e);
        for (std::uint32_t j = p_.meetingAt[e]; j < p_.meetingAt[e + 1]; ++j)
          if (const std::uint32_t o = p_.meeting[j]; !chosen_.Contains(o)) score_[o] -= weight_[e];
        score_[c] += weight_[e];
        walked_ += p_.meetingAt[e + 1] - p_.meetingAt[e];
      } else if (count_[e] == 1) {
        score_[coverers_[e]] -= weight_[e];  // it no longer meets `e` alone
      }
      ++count_[e];
      coverers_[e] ^= c;
    }
    Changed(c);
  }

  void Drop(std::uint32_t c) {
    chosen_.Erase(c);
    cost_ -= p_.size[c];
    score_[c] = 0;
    for (std::uint32_t i = p_.metAt[c]; i < p_.metAt[c + 1]; ++i) {
      const std::uint32_t e = p_.met[i];
      --count_[e];
      coverers_[e] ^= c;
      if (count_[e] == 0) {
        unmet_.Insert(e);
        for (std::uint32_t j = p_.meetingAt[e]; j < p_.meetingAt[e + 1]; ++j)
          if (const std::uint32_t o = p_.meeting[j]; !chosen_.Contains(o)) score_[o] += weight_[e];
        walked_ += p_.meetingAt[e + 1] - p_.meetingAt[e];
      } else if (count_[e] == 1) {
        score_[coverers_[e]] += weight_[e];  // now the only one meeting `e`
      }
    }
    Changed(c);
    dropped_[c] = true;
  }

  // Orbit `c` came or went: its subset orbits note when, so that the orbits sharing one with
  // it may come back (see MayTake).
  void Changed(std::uint32_t c) {
    changed_[c] = ++changes_;
    for (std::uint32_t i = p_.metAt[c]; i < p_.metAt[c + 1]; ++i) touched_[p_.met[i]] = changes_;
    walked_ += p_.metAt[c + 1] - p_.metAt[c];
  }
  // An orbit never dropped, or one of whose subset orbits an orbit came or went through since.
  bool MayTake(std::uint32_t c) {
    if (!dropped_[c]) return true;
    for (std::uint32_t i = p_.metAt[c]; i < p_.metAt[c + 1]; ++i)
      if (touched_[p_.met[i]] > changed_[c]) return true;
    walked_ += p_.metAt[c + 1] - p_.metAt[c];
    return false;
  }

  const OrbitProblem& p_;
  Random& random_;
  Budget& budget_;
  std::vector<std::uint32_t> count_;     // chosen orbits meeting each subset orbit
  std::vector<std::uint32_t> coverers_;  // those orbits xor-ed: the one, where count is 1
  ListedSet unmet_;
  std::vector<std::int64_t> weight_, score_;
  ListedSet chosen_;
  // Changes counted: when an orbit came or went through each subset orbit, and when each
  // ticket orbit came or went itself.
  std::vector<std::uint64_t> touched_, changed_;
  std::vector<bool> dropped_;
  std::uint64_t changes_ = 0;
  std::int64_t cost_ = 0;  // tickets in the chosen orbits
  std::uint64_t step_ = 0, walked_ = 0;
};

}  // namespace

std::vector<std::uint32_t> SearchOrbitCover(const OrbitProblem& problem, Random& random,
                                            Budget& budget, std::int64_t enough) {
  return OrbitCoverSearch(problem, random, budget).Run(enough);
}

}  // namespace quintalis::wheel_space
