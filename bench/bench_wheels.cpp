// Sizes and times of the wheel generator: the published record cases, or a sweep over every
// number of picked numbers 6..35 and every guarantee. Prints a Markdown table: the case,
// the lower bound, the record, the pruned greedy cover, our size and the time taken.
// Usage: quintalis_bench_wheels [--records | --sweep FROM TO | --case V T M] [--seconds S]
//        [--seed N] [--quick]
// --quick runs three small cases with a short budget (what the tests run).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "wheels/wheel_bounds.h"
#include "wheels/wheel_generator.h"

using namespace quintalis;

namespace {

struct Case {
  int v;
  Guarantee g;
};

// The cases of the La Jolla records the generator knows.
const std::vector<Case> kRecordCases = {
    {10, {2, 2}}, {11, {2, 2}}, {13, {2, 2}}, {15, {2, 2}}, {17, {2, 2}}, {19, {2, 2}},
    {21, {2, 2}}, {23, {2, 2}}, {25, {2, 2}}, {11, {3, 3}}, {13, {3, 3}}, {14, {3, 3}},
    {15, {3, 3}}, {16, {3, 3}}, {17, {3, 3}}, {22, {3, 3}}, {23, {3, 3}}, {11, {4, 4}},
    {21, {4, 4}}, {23, {4, 4}}, {18, {3, 4}}, {19, {3, 4}}, {23, {3, 4}},
};

struct Row {
  Case c;
  WheelResult result;
  double seconds;  // wall time of the whole call: greedy, search and check
};

Row Run(const Case& c, double seconds, std::uint64_t seed) {
  WheelRequest r;
  r.numbers.resize(c.v);
  std::iota(r.numbers.begin(), r.numbers.end(), 1);
  r.guarantee = c.g;
  r.seconds = seconds;
  r.seed = seed;
  const auto start = std::chrono::steady_clock::now();
  WheelResult result = GenerateWheel(r);
  const double taken =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {c, std::move(result), taken};
}

void PrintHeader() {
  std::printf("| case | lower bound | record | greedy | ours | within 5%% | time (s) |\n");
  std::printf("|---|---:|---:|---:|---:|:---:|---:|\n");
}

void PrintRow(const Row& row) {
  const WheelResult& r = row.result;
  const std::string record = r.bestKnown ? std::to_string(*r.bestKnown) : "";
  const std::string within =
      r.bestKnown ? (r.tickets.size() <= *r.bestKnown * 1.05 ? "yes" : "no") : "";
  std::printf("| %d numbers, %d if %d | %lld | %s | %d | %zu | %s | %.2f |\n", row.c.v, row.c.g.t,
              row.c.g.m, static_cast<long long>(r.lowerBound), record.c_str(), r.greedyTickets,
              r.tickets.size(), within.c_str(), row.seconds);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = kDefaultWheelSeconds;
  std::uint64_t seed = 1;
  std::vector<Case> cases = kRecordCases;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (!std::strcmp(argv[i], "--records")) {
      cases = kRecordCases;
    } else if (!std::strcmp(argv[i], "--sweep") && i + 2 < argc) {
      const int from = std::atoi(argv[++i]), to = std::atoi(argv[++i]);
      cases.clear();
      for (int v = from; v <= to; ++v)
        for (const Guarantee& g : OfferedGuarantees()) cases.push_back({v, g});
    } else if (!std::strcmp(argv[i], "--case") && i + 3 < argc) {
      const int v = std::atoi(argv[++i]), t = std::atoi(argv[++i]), m = std::atoi(argv[++i]);
      cases = {{v, {t, m}}};
    } else if (!std::strcmp(argv[i], "--quick")) {
      cases = {{10, {2, 2}}, {13, {3, 3}}, {18, {3, 4}}};
      seconds = 0.05;
    } else {
      std::fprintf(stderr,
                   "usage: %s [--records | --sweep FROM TO | --case V T M] [--seconds S] "
                   "[--seed N] [--quick]\n",
                   argv[0]);
      return 2;
    }
  }
  PrintHeader();
  double slowest = 0;
  int larger = 0;
  for (const Case& c : cases) {
    const Row row = Run(c, seconds, seed);
    PrintRow(row);
    slowest = std::max(slowest, row.seconds);
    larger += static_cast<int>(row.result.tickets.size()) > row.result.greedyTickets;
  }
  std::printf("\nslowest case: %.2f s; cases larger than the greedy cover: %d\n", slowest, larger);
  return larger == 0 ? 0 : 1;
}
