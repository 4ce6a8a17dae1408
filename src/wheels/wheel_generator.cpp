#include "wheels/wheel_generator.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <stdexcept>

#include "history/draw.h"
#include "wheels/wheel_bounds.h"
#include "wheels/wheel_greedy.h"
#include "wheels/wheel_orbits.h"
#include "wheels/wheel_search.h"
#include "wheels/wheel_tabu.h"

namespace quintalis {

namespace {

// Steps of work (one M-subset or ticket looked at) a second on the machine it was tuned on,
// busy with other work: the budget in steps keeps a seed's result the same however busy the
// machine is.
constexpr double kWorkPerSecond = 65e6;
// A step of "3 if 4" takes less time than one of the other guarantees: counted alike, those
// wheels stopped at about 3 s of 5 (those of M = 5 already take the whole budget).
constexpr double kThreeIfFourWorkFactor = 1.6;
// The exact greedy keeps a gain per candidate ticket; past this many candidate-subset
// pairs it picks among sampled candidates for the first unmet subset instead.
constexpr std::int64_t kExactGreedyPairs = 60'000'000;
// The wheels of whole orbits have a share of the budget, of which a short try of each group
// has its part; of the rest, the weighted search has its share, annealing the remainder
// (annealing did better on the record cases, the weighted search first still helps the
// largest covers).
struct OrbitShares {
  double orbits, tries;
  // On equal wheels the later group (finer orbits) has the rest: more room for its search.
  bool finerOnTies;
};
constexpr OrbitShares kOrbitShares{0.3, 0.3, false};
// Plain covers try more groups (copied cycles as well) and their wheels of orbits come
// close to the records (22 numbers 3 if 3, 21 numbers 4 if 4), so they have more of it.
constexpr OrbitShares kPlainOrbitShares{0.5, 0.6, true};
// The orbits of plain covers draw from a sequence of their own, so that what they draw does
// not change the search that follows them.
constexpr std::uint64_t kPlainOrbitSeedMix = 0x6a09e667f3bcc909ULL;
constexpr double kWeightedShare = 0.25;
// The tabu search's share of the budget the orbits leave, for the designs it serves (see
// wheel_tabu.h): with it, 18 numbers 3 if 4 gave 43 tickets with seven seeds of 1 to 8 (45
// with the other), 46 with the weighted search and the annealing alone; begun on the wheel
// of orbits itself, 43 to 46 with seeds 1 to 4.
constexpr double kTabuShare = 0.9;
// "3 if 4" designs give each group a few runs of equal share instead of a short try and one
// long run for the best: their orbit search stalls early, and where it stalls depends on
// the random start (18 numbers 3 if 4 gave 57 or 48 tickets under the same group). The
// other lotto designs did better with the search keeping the rest of the budget.
constexpr int kThreeIfFourOrbitRuns = 3;

bool Contains(const std::vector<int>& numbers, int n) {
  return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

// Wheels of whole orbits, the group with the fewest orbits first: where one of them is a
// best wheel (17 numbers 3 if 3, 23 numbers 4 if 4) it is found at once. Each group has a
// short try; the one that gave the smallest wheel (see finerOnTies) has the rest of the
// orbits' share, if that wheel was smaller than the greedy cover (else the search has it).
// "3 if 4" designs instead share all of it out among the groups, a few runs each. `tickets`
// becomes the smallest wheel found, if smaller. Returns the share of the budget the orbits
// had.
double TryOrbitWheels(const wheel_space::Wheel& wheel, wheel_space::Random& random,
                      wheel_space::Budget& budget, std::int64_t enough,
                      std::vector<wheel_space::Mask>& tickets, OrbitShares shares) {
  using namespace wheel_space;
  const Guarantee g = wheel.G();
  const std::vector<Symmetry> symmetries = SymmetriesToTry(wheel.V(), g.t == g.m);
  const bool inRuns = g.t == 3 && g.m == 4;
  const int runs = inRuns ? kThreeIfFourOrbitRuns : 1;
  const double tryShare =
      shares.orbits * (inRuns ? 1 : shares.tries) / static_cast<double>(symmetries.size());
  const std::size_t greedySize = tickets.size();
  std::size_t bestGroup = symmetries.size(), bestSize = SIZE_MAX;
  for (std::size_t i = 0; i < symmetries.size(); ++i) {
    std::vector<double> runEnds;
    for (int run = 1; run <= runs; ++run)
      runEnds.push_back(tryShare * (static_cast<double>(i) + static_cast<double>(run) / runs));
    std::vector<Mask> orbits = OrbitWheel(wheel, symmetries[i], random, budget, enough, runEnds);
    if (orbits.empty()) continue;
    if (orbits.size() < bestSize || (shares.finerOnTies && orbits.size() == bestSize))
      bestSize = orbits.size(), bestGroup = i;
    if (orbits.size() < tickets.size()) tickets = std::move(orbits);
    if (static_cast<std::int64_t>(tickets.size()) <= enough) return shares.orbits;
  }
  if (inRuns || bestSize >= greedySize) return tryShare * static_cast<double>(symmetries.size());
  budget.StopAtShare(shares.orbits);
  std::vector<Mask> orbits = OrbitWheel(wheel, symmetries[bestGroup], random, budget, enough);
  if (!orbits.empty() && orbits.size() < tickets.size()) tickets = std::move(orbits);
  return shares.orbits;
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
  using namespace wheel_space;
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
  const double perSecond = kWorkPerSecond * (g.t == 3 && g.m == 4 ? kThreeIfFourWorkFactor : 1);
  const std::uint64_t work =
      request.work ? request.work : static_cast<std::uint64_t>(request.seconds * perSecond);
  Budget budget(work, request.seconds, control);
  Random random(request.seed);

  const std::int64_t pairs =
      Binomial(wheel.FreeCount(), wheel.FreePerTicket()) * wheel.MetByTicket();
  std::vector<Mask> tickets = pairs <= kExactGreedyPairs ? ExactGreedy(wheel, random, budget)
                                                         : SampledGreedy(wheel, random, budget);
  PruneRedundant(wheel, tickets);
  // After a cancel the greedy cover is the wheel: nothing more is tried.
  const bool goOn = !budget.CancelRequested();
  if (goOn && g.t == 4 && g.m == 4 && keys.empty() && pairs <= kExactGreedyPairs) {
    std::vector<Mask> bySums = ExactGreedy(wheel, random, budget, SumClassTickets(wheel));
    PruneRedundant(wheel, bySums);
    if (bySums.size() < tickets.size()) tickets = std::move(bySums);
  }
  result.greedyTickets = static_cast<int>(tickets.size());
  if (control) control->tickets.store(result.greedyTickets);
  if (request.improve && goOn) {
    // The search ends at the lower bound or at the best size published: no search here has
    // beaten a record, and waiting out the budget for it would only keep the user waiting.
    const std::int64_t enough =
        std::max<std::int64_t>(result.lowerBound, result.bestKnown.value_or(0));
    const bool plain = g.t == g.m;
    Random plainOrbitRandom(request.seed ^ kPlainOrbitSeedMix);
    const double searchFrom =
        !keys.empty() ? 0
        : plain
            ? TryOrbitWheels(wheel, plainOrbitRandom, budget, enough, tickets, kPlainOrbitShares)
            : TryOrbitWheels(wheel, random, budget, enough, tickets, kOrbitShares);
    // "3 if 4" designs leave most of the search to the tabu search, which takes the wheel
    // the weighted search and the annealing give in their short shares down from there (it
    // does less well from the wheel of orbits itself).
    const double searchTo =
        TabuSearchServes(g) ? searchFrom + (1 - searchFrom) * (1 - kTabuShare) : 1;
    budget.StopAtShare(searchFrom + (searchTo - searchFrom) * kWeightedShare);
    tickets = SearchSmaller(wheel, std::move(tickets), random, budget, false, enough);
    budget.StopAtShare(searchTo);
    tickets = SearchSmaller(wheel, std::move(tickets), random, budget, true, enough);
    if (TabuSearchServes(g)) {
      budget.StopAtShare(1);
      tickets = TabuSearchSmaller(wheel, std::move(tickets), random, budget, enough);
    }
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
