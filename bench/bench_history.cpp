// What the store costs at 455 (the built-in draws), 10,000, 100,000 and 1,000,000 draws:
// reading it at start, each save (the text alone, the text written and renamed into place,
// the whole save of the running program with its lock and check for another writer, and
// apart from those the flushes to disk), --dump-history, and an import of the store's own
// draws plus one (read, planned and applied, the save apart). Every benchmark works on a
// real file in a temporary folder, as the program does. Counters: draws per second, and for
// the program's save the heap the history takes (the screens' copy and the store's) and the
// most a save adds to it, as a ratio, counted by the operator new below.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>

#include "generated_history.h"
#include "history/draw_history.h"
#include "store/history_file.h"
#include "store/history_store.h"
#include "store/import_plan.h"
#include "store/import_reader.h"
#include "store/store_session.h"

// The heap in use and its peak, so that a benchmark can tell how much a save holds at once.
namespace {
std::atomic<std::size_t> heapInUse{0}, heapPeak{0};

void* Counted(void* p) {
  if (!p) throw std::bad_alloc();
  const std::size_t now = heapInUse += malloc_usable_size(p);
  std::size_t peak = heapPeak.load();
  while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
  }
  return p;
}
void Uncounted(void* p) {
  if (!p) return;
  heapInUse -= malloc_usable_size(p);
  std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
  return Counted(std::malloc(size));
}
void* operator new[](std::size_t size) {
  return Counted(std::malloc(size));
}
void operator delete(void* p) noexcept {
  Uncounted(p);
}
void operator delete[](void* p) noexcept {
  Uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Uncounted(p);
}

namespace quintalis {
namespace {

namespace fs = std::filesystem;

// A temporary folder for the stores, removed at the end of the run.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "quintalis-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::string File(const std::string& name) const { return (folder_ / name).string(); }

 private:
  fs::path folder_;
};

Scratch& Folder() {
  static Scratch scratch;
  return scratch;
}

const std::vector<Draw>& History(int size) {
  static std::map<int, std::vector<Draw>> made;
  auto it = made.find(size);
  if (it == made.end()) it = made.emplace(size, GeneratedHistory(size)).first;
  return it->second;
}

// A store of `size` draws, written once per run; benchmarks that replace it write others.
const std::string& StoreOf(int size) {
  static std::map<int, std::string> paths;
  auto it = paths.find(size);
  if (it == paths.end()) {
    const std::string path = Folder().File("store-" + std::to_string(size) + ".csv");
    if (WriteHistoryStore(path, History(size))) std::abort();
    it = paths.emplace(size, path).first;
  }
  return it->second;
}

void CountDraws(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The heap the program holds for its history (`history` bytes), against that plus the most
// a save added on top of it (the peak since `before` was taken).
void CountPeak(benchmark::State& state, std::size_t history, std::size_t before) {
  state.counters["peak_heap_ratio"] =
      static_cast<double>(history + heapPeak.load() - before) / static_cast<double>(history);
}

// The start of the program: the store read and checked, the history laid out for the screens.
void BM_LoadStore(benchmark::State& state) {
  const std::string& path = StoreOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    StoreSession session(NamedStoreLocation(path));
    DrawHistory history(session.Load());
    if (session.LoadProblem()) state.SkipWithError(session.LoadProblem()->Text().c_str());
    benchmark::DoNotOptimize(history.TotalDraws());
  }
  CountDraws(state);
}

// The text of a save alone, made and thrown away piece by piece.
void BM_FormatStore(benchmark::State& state) {
  const std::vector<Draw>& draws = History(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::size_t bytes = 0;
    FormatHistoryCsv(draws, [&bytes](std::string_view piece) {
      bytes += piece.size();
      return true;
    });
    benchmark::DoNotOptimize(bytes);
  }
  CountDraws(state);
}

// The text written to a temporary file and renamed over the store, without the flushes.
void BM_WriteStore(benchmark::State& state) {
  const std::vector<Draw>& draws = History(static_cast<int>(state.range(0)));
  const std::string path = Folder().File("written.csv");
  for (auto _ : state) {
    if (ReplaceHistoryStore(path, draws, {.syncToDisk = false}).error)
      state.SkipWithError("the store could not be written");
  }
  CountDraws(state);
}

// The same with both flushes: what they add is what a save costs beyond BM_WriteStore.
void BM_WriteStoreFlushed(benchmark::State& state) {
  const std::vector<Draw>& draws = History(static_cast<int>(state.range(0)));
  const std::string path = Folder().File("flushed.csv");
  for (auto _ : state) {
    if (ReplaceHistoryStore(path, draws).error)
      state.SkipWithError("the store could not be written");
  }
  CountDraws(state);
}

// One save of the running program, without the flushes: the latest draw changed, the lock
// taken, the store checked against what this copy read, the new store written.
void BM_SaveInProgram(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const std::string path = Folder().File("saved-" + std::to_string(size) + ".csv");
  if (WriteHistoryStore(path, History(size))) std::abort();
  const std::size_t empty = heapInUse.load();
  StoreSession session(NamedStoreLocation(path), {.syncToDisk = false});
  DrawHistory history(session.Load());
  const Draw latest = history.RecentRow(kRingSlots);
  const Draw other{{1, 2, 3, 4, 5}};
  const std::size_t before = heapInUse.load();
  heapPeak = before;
  bool changed = false;
  for (auto _ : state) {
    changed = !changed;
    history.ReplaceDraw(kRingSlots, changed ? other : latest);
    const SaveReport report = session.Save(history.DrawArchive());
    if (report.error) state.SkipWithError(report.error->c_str());
  }
  CountPeak(state, before - empty, before);
  CountDraws(state);
}

// --dump-history: the whole store as text on standard output (here /dev/null).
void BM_DumpHistory(benchmark::State& state) {
  const std::vector<Draw>& draws = History(static_cast<int>(state.range(0)));
  const int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  for (auto _ : state) {
    if (!WriteHistoryCsv(draws, fd)) state.SkipWithError("cannot write to /dev/null");
  }
  ::close(fd);
  CountDraws(state);
}

// An import of the store's own draws plus one onto the store less that draw: the file read
// and checked, the plan and the new history, the heap peak against the history held.
void BM_ImportOwnDrawsPlusOne(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const std::string& file = StoreOf(size);
  const std::vector<Draw>& all = History(size);
  const std::size_t empty = heapInUse.load();
  const std::vector<Draw> held(all.begin(), all.end() - 1);
  const std::size_t before = heapInUse.load();
  heapPeak = before;
  for (auto _ : state) {
    ImportFile read = ReadImportFile(file);
    const ImportPlan plan = PlanImport(held, std::move(read), false);
    if (!plan.CanImport() || plan.added.size() != 1) state.SkipWithError("the import was refused");
    benchmark::DoNotOptimize(ApplyImport(held, plan).size());
  }
  CountPeak(state, before - empty, before);
  CountDraws(state);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (const int size : {455, 10'000, 100'000, 1'000'000}) b->Arg(size);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LoadStore)->Apply(Sizes);
BENCHMARK(BM_FormatStore)->Apply(Sizes);
BENCHMARK(BM_WriteStore)->Apply(Sizes);
BENCHMARK(BM_WriteStoreFlushed)->Apply(Sizes);
BENCHMARK(BM_SaveInProgram)->Apply(Sizes);
BENCHMARK(BM_DumpHistory)->Apply(Sizes);
BENCHMARK(BM_ImportOwnDrawsPlusOne)->Apply(Sizes);

}  // namespace
}  // namespace quintalis

BENCHMARK_MAIN();
