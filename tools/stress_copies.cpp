// Several copies of the program saving one store at once, some of them killed: every draw a
// copy saved and was not told was refused must be in the final store. Each round starts 2
// to 8 headless copies on a fresh store and drives them through their scripts as a user
// would: append a draw, or change one of the built-in draws, then back to the main window.
// The copies save at the same moments; in some rounds one is killed in the middle.
//   build/tools/stress_copies --program build/src/app/quintalis [--rounds N] [--seed S]
// Prints the figures and exits 0 when no acknowledged draw was lost and no store was torn.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "history/builtin_history.h"
#include "resources/command_ids.h"
#include "store/history_store.h"

namespace {

using namespace quintalis;
namespace fs = std::filesystem;

constexpr int kBuiltinDraws = 455;
constexpr int kReplyTimeoutMs = 60000;

struct DrawOrder {
  bool operator()(const Draw& a, const Draw& b) const { return a.numbers < b.numbers; }
};
using DrawSet = std::set<Draw, DrawOrder>;

// The cell of number n in the entry grid: seven numbers down each of five columns.
std::string ClickOn(Number n) {
  const int column = (n - 1) / 7, row = (n - 1) % 7;
  return "click " + std::to_string(90 + 41 * column) + " " + std::to_string(155 + 39 * row) + "\n";
}

std::string Press(int id) {
  return "button " + std::to_string(id) + "\n";
}

// What `state` printed, the lines this tool reads.
struct StateLines {
  int totalDraws = -1, selectedDraw = -1;
  std::vector<Number> selection;
};

// One headless copy on a script fed line by line through a pipe.
class Copy {
 public:
  Copy(const std::string& program, const std::string& store, const std::string& home) {
    int in[2], out[2], err[2];
    // Close-on-exec, so that no copy holds another copy's standard input open.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
      std::abort();
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      dup2(err[1], 2);
      for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
      setenv("HOME", home.c_str(), 1);
      setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
      unsetenv("XDG_DATA_HOME");
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      execl(program.c_str(), program.c_str(), "--headless", "--history", store.c_str(), "--script",
            "-", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    to_ = in[1];
    from_ = out[0];
    errors_ = err[0];
    fcntl(errors_, F_SETFL, O_NONBLOCK);
  }
  ~Copy() { End(); }

  bool Alive() const { return pid_ > 0; }
  bool Send(const std::string& lines) {
    return write(to_, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
  }
  // The next `state` block, or nothing when the copy ended or went silent.
  std::optional<StateLines> ReadState() {
    StateLines state;
    for (;;) {
      const std::optional<std::string> line = ReadLine();
      if (!line) return std::nullopt;
      if (line->rfind("TotalDraws=", 0) == 0) state.totalDraws = std::stoi(line->substr(11));
      if (line->rfind("SelectedDraw=", 0) == 0) state.selectedDraw = std::stoi(line->substr(13));
      if (line->rfind("EntrySelection=", 0) == 0) {
        std::istringstream numbers(line->substr(15));
        for (int n; numbers >> n;) state.selection.push_back(static_cast<Number>(n));
      }
      if (line->rfind("SelectedDateCountText=", 0) == 0) return state;
    }
  }
  // Everything the copy wrote to standard error so far.
  std::string Errors() {
    char piece[4096];
    for (ssize_t got; (got = read(errors_, piece, sizeof piece)) > 0;)
      errorText_.append(piece, static_cast<std::size_t>(got));
    return errorText_;
  }
  void Kill() {
    if (pid_ > 0) kill(pid_, SIGKILL);
    End();
  }
  void End() {
    if (pid_ <= 0) return;
    close(to_);
    int status = 0;
    waitpid(pid_, &status, 0);
    close(from_);
    close(errors_);
    pid_ = -1;
  }

 private:
  std::optional<std::string> ReadLine() {
    for (;;) {
      const std::size_t end = buffered_.find('\n');
      if (end != std::string::npos) {
        std::string line = buffered_.substr(0, end);
        buffered_.erase(0, end + 1);
        return line;
      }
      pollfd wait{from_, POLLIN, 0};
      if (poll(&wait, 1, kReplyTimeoutMs) <= 0) return std::nullopt;
      char piece[4096];
      const ssize_t got = read(from_, piece, sizeof piece);
      if (got <= 0) return std::nullopt;
      buffered_.append(piece, static_cast<std::size_t>(got));
    }
  }

  pid_t pid_ = -1;
  int to_ = -1, from_ = -1, errors_ = -1;
  std::string buffered_, errorText_;
};

struct Figures {
  int rounds = 0, copies = 0, acknowledged = 0, refused = 0, killed = 0, lost = 0, torn = 0;
  int silent = 0;  // copies that stopped answering (a fault of its own)
};

// One draw the round has not used yet, none of the built-in ones.
Draw FreshDraw(std::mt19937& random, DrawSet& used) {
  for (;;) {
    std::vector<Number> all(35);
    for (int i = 0; i < 35; ++i) all[i] = static_cast<Number>(i + 1);
    std::shuffle(all.begin(), all.end(), random);
    Draw draw{};
    std::copy(all.begin(), all.begin() + kNumbersPerDraw, draw.numbers.begin());
    std::sort(draw.numbers.begin(), draw.numbers.end());
    if (used.insert(draw).second) return draw;
  }
}

// What a copy was asked to save in one step.
struct Step {
  bool append = false;
  int index = 0;  // the draw changed
  Draw draw{};
  bool asked = false;
};

class Round {
 public:
  Round(const std::string& program, const fs::path& folder, std::mt19937& random, Figures& figures)
      : program_(program), folder_(folder), random_(random), figures_(figures) {
    for (const Draw& d : BuiltinDraws()) used_.insert(d);
  }

  void Run() {
    const std::string store = (folder_ / "history.csv").string();
    if (WriteHistoryStore(store, BuiltinDraws())) std::abort();
    const int count = std::uniform_int_distribution<int>(2, 8)(random_);
    figures_.copies += count;
    std::vector<std::unique_ptr<Copy>> copies;
    for (int i = 0; i < count; ++i)
      copies.push_back(std::make_unique<Copy>(program_, store, folder_.string()));
    const bool withKill = std::bernoulli_distribution(0.5)(random_);
    const int killStep = std::uniform_int_distribution<int>(0, 3)(random_);
    for (int step = 0; step < 4; ++step) {
      std::vector<Step> steps(copies.size());
      for (std::size_t i = 0; i < copies.size(); ++i)
        if (copies[i]->Alive() && std::bernoulli_distribution(0.8)(random_))
          steps[i] = Begin(*copies[i]);
      for (std::size_t i = 0; i < copies.size(); ++i)
        if (steps[i].asked) Finish(*copies[i], steps[i]);
      if (withKill && step == killStep) KillOne(copies, steps);
      for (std::size_t i = 0; i < copies.size(); ++i)
        if (steps[i].asked && copies[i]->Alive()) Acknowledge(*copies[i], steps[i]);
    }
    for (auto& copy : copies) copy->End();
    Check(store);
  }

 private:
  // Opens the entry screen on the draw to save and tells what it holds.
  Step Begin(Copy& copy) {
    Step step;
    step.append = std::bernoulli_distribution(0.6)(random_);
    std::string lines = Press(cmEnterOrChangeData) + "state\n";
    if (!copy.Send(lines)) return step;
    const std::optional<StateLines> dates = copy.ReadState();
    if (!dates) return Silent(copy, step);
    const int latest = dates->totalDraws - 1;
    lines.clear();
    if (step.append) {
      step.index = dates->totalDraws;
      lines += Press(cmOneDrawAhead);
    } else {
      // One of the built-in draws within reach of the recent rows.
      const int lowest = std::max(kBuiltinDraws - 100, dates->totalDraws - 200);
      step.index = std::uniform_int_distribution<int>(lowest, kBuiltinDraws - 1)(random_);
      const int back = latest - step.index;
      for (int k = 0; k < back / 8; ++k) lines += Press(cmEightDrawsBack);
      for (int k = 0; k < back % 8; ++k) lines += Press(cmOneDrawBack);
    }
    lines += Press(cmOpenView) + "state\n";
    if (!copy.Send(lines)) return step;
    const std::optional<StateLines> entry = copy.ReadState();
    if (!entry) return Silent(copy, step);
    if (entry->selectedDraw != step.index) {
      std::cerr << "stress_copies: the entry screen opened on draw " << entry->selectedDraw
                << ", not " << step.index << "\n";
      std::exit(2);
    }
    step.draw = FreshDraw(random_, used_);
    // Deselect what is not kept, then select the rest.
    lines.clear();
    for (const Number n : entry->selection)
      if (std::find(step.draw.numbers.begin(), step.draw.numbers.end(), n) ==
          step.draw.numbers.end())
        lines += ClickOn(n);
    for (const Number n : step.draw.numbers)
      if (std::find(entry->selection.begin(), entry->selection.end(), n) == entry->selection.end())
        lines += ClickOn(n);
    step.asked = copy.Send(lines);
    return step;
  }
  // Saves, and goes back to the main window.
  void Finish(Copy& copy, Step& step) {
    attempted_[step.index].push_back(step.draw);
    step.asked = copy.Send(Press(cmSaveNewData) + Press(cmExit) + "state\n");
  }
  void Acknowledge(Copy& copy, const Step& step) {
    if (!copy.ReadState()) {
      Silent(copy, step);
      return;
    }
    if (copy.Errors().find("was not saved") != std::string::npos) {
      // Told its save was refused, the user quits this copy, as the message asks.
      ++figures_.refused;
      copy.End();
      return;
    }
    ++figures_.acknowledged;
    acknowledged_.push_back(step);
  }
  void KillOne(std::vector<std::unique_ptr<Copy>>& copies, std::vector<Step>& steps) {
    std::vector<std::size_t> saving;
    for (std::size_t i = 0; i < copies.size(); ++i)
      if (steps[i].asked && copies[i]->Alive()) saving.push_back(i);
    if (saving.empty()) return;
    const std::size_t victim =
        saving[std::uniform_int_distribution<std::size_t>(0, saving.size() - 1)(random_)];
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random_)));
    copies[victim]->Kill();
    steps[victim].asked = false;
    ++figures_.killed;
  }
  Step Silent(Copy& copy, Step step) {
    std::cerr << "stress_copies: a copy stopped answering: " << copy.Errors() << "\n";
    ++figures_.silent;
    copy.Kill();
    step.asked = false;
    return step;
  }
  // Every acknowledged new draw is in the store; every acknowledged change is there, or a
  // later change of the same draw is.
  void Check(const std::string& store) {
    const StoreContents contents = ReadHistoryStore(store);
    if (contents.problem) {
      std::cerr << "stress_copies: torn store: " << contents.problem->Text() << "\n";
      ++figures_.torn;
      figures_.lost += static_cast<int>(acknowledged_.size());
      return;
    }
    const std::vector<Draw>& draws = contents.draws;
    const std::vector<Draw> builtin = BuiltinDraws();
    for (const Step& step : acknowledged_) {
      bool kept = false;
      if (step.append) {
        kept = std::find(draws.begin() + std::min<std::size_t>(kBuiltinDraws, draws.size()),
                         draws.end(), step.draw) != draws.end();
      } else {
        const std::vector<Draw>& tried = attempted_[step.index];
        kept = step.index < static_cast<int>(draws.size()) &&
               std::find(tried.begin(), tried.end(), draws[step.index]) != tried.end();
      }
      if (!kept) {
        ++figures_.lost;
        std::cerr << "stress_copies: lost " << (step.append ? "the new" : "the change of")
                  << " draw " << step.index << "\n";
      }
    }
    // A built-in draw nobody changed stays as it was.
    for (int i = 0; i < kBuiltinDraws && i < static_cast<int>(draws.size()); ++i)
      if (!attempted_.count(i) && draws[i] != builtin[i]) {
        ++figures_.lost;
        std::cerr << "stress_copies: draw " << i << " changed without anyone changing it\n";
      }
  }

  std::string program_;
  fs::path folder_;
  std::mt19937& random_;
  Figures& figures_;
  DrawSet used_;
  std::map<int, std::vector<Draw>> attempted_;
  std::vector<Step> acknowledged_;
};

int Usage() {
  std::cerr << "usage: stress_copies --program PATH [--rounds N] [--seed S]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string program;
  int rounds = 300;
  unsigned seed =
      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--program")
      program = value;
    else if (option == "--rounds")
      rounds = std::atoi(value.c_str());
    else if (option == "--seed")
      seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
    else
      return Usage();
  }
  if (program.empty() || rounds <= 0 || argc % 2 == 0) return Usage();
  signal(SIGPIPE, SIG_IGN);  // a killed copy's pipe
  std::mt19937 random(seed);
  Figures figures;
  std::string pattern = (fs::temp_directory_path() / "quintalis-stress-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  for (int round = 0; round < rounds; ++round) {
    const fs::path folder = fs::path(pattern) / std::to_string(round);
    fs::create_directories(folder);
    Round(program, folder, random, figures).Run();
    fs::remove_all(folder);
    ++figures.rounds;
  }
  fs::remove_all(pattern);
  std::cout << "rounds " << figures.rounds << ", copies " << figures.copies
            << ", acknowledged draws " << figures.acknowledged << ", refused saves "
            << figures.refused << ", killed copies " << figures.killed << ", lost " << figures.lost
            << ", torn stores " << figures.torn << ", silent copies " << figures.silent << " (seed "
            << seed << ")\n";
  return figures.lost == 0 && figures.torn == 0 && figures.silent == 0 ? 0 : 1;
}
