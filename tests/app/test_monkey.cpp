// Monkey runs: random valid input to the real windows (offscreen, in-process) through the
// script runner's own words: buttons and menu items of the topmost window, the frame's
// close button, clicks biased toward the places that react, keys, repaints, help dialogs
// and saves to a store in a temporary folder. After every step the shared state must be one the
// program allows and the store must hold every draw saved so far. A failure prints the seed and
// writes the failing prefix as a script that `quintalis --headless --script` replays.
//
// QUINTALIS_MONKEY_SEED fixes the seed of every run; QUINTALIS_MONKEY_STEPS sets the steps
// per run (the four runs together take 20,000 by default).
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/platform/qt_platform.h"
#include "app/startup/history_startup.h"
#include "app/startup/script_runner.h"
#include "resources/command_ids.h"
#include "resources/menus.h"
#include "shell/desktop.h"
#include "shell/geometry.h"
#include "store/store_session.h"
#include "support/program_runner.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

constexpr const char* kKeys[] = {"Escape", "Left", "Right", "PageUp", "PageDown", "Home",
                                 "End",    "Up",   "Down",  "Return", "Enter",    "F1"};

std::uint64_t SeedFromEnvironment(std::uint64_t fallback) {
  if (const char* text = std::getenv("QUINTALIS_MONKEY_SEED"); text && *text)
    return std::strtoull(text, nullptr, 10);
  return fallback;
}

int StepsFromEnvironment() {
  if (const char* text = std::getenv("QUINTALIS_MONKEY_STEPS"); text && *text)
    return std::max(1, std::atoi(text));
  return 5000;
}

bool Inside(const PushButton& b, int x, int y) {
  return x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height;
}

// One random step that the topmost window accepts, as a script line.
class StepMaker {
 public:
  explicit StepMaker(std::uint64_t seed) : random_(seed) {}

  std::string Next(QtPlatform& platform) {
    if (platform.OpenDialog()) return Chance(0.3) ? "dialog" : "ok";
    const AnalyzerWindow& top = platform.GetDesktop().Topmost();
    // The frame's close button; on the main window it would end the run.
    if (top.Code() != Screen::MainMenu && Chance(0.04)) return "close";
    // Saves need the long road to a changed entry: it is taken more often than chance would.
    if (top.Code() == Screen::MainMenu && Chance(0.2))
      return "button " + std::to_string(cmEnterOrChangeData);
    if (top.Code() == Screen::EntryDate && Chance(0.3))
      return "button " + std::to_string(cmOpenView);
    if (top.Code() == Screen::EnterNewData && Chance(0.7)) return GridClick();
    const double pick = Uniform(0, 99);
    if (pick < 30) {
      if (std::string line = Button(top); !line.empty()) return line;
    }
    if (pick < 45 && top.Menu()) {
      std::vector<int> ids = CommandIdsOf(*top.Menu());
      std::erase(ids, cmQuit);            // it would end the run
      std::erase(ids, cmWheelGenerator);  // its searches take seconds each; tested on its own
      if (!ids.empty()) return "menu " + std::to_string(ids[Uniform(0, ids.size() - 1)]);
    }
    if (pick < 85) return Click(top);
    if (pick < 95) return std::string("key ") + kKeys[Uniform(0, std::size(kKeys) - 1)];
    return "repaint";
  }

 private:
  std::size_t Uniform(std::size_t low, std::size_t high) {
    return std::uniform_int_distribution<std::size_t>(low, high)(random_);
  }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

  // Any button but "Exit Program", which would end the run.
  std::string Button(const AnalyzerWindow& top) {
    std::vector<int> ids;
    for (const PushButton& b : top.Buttons())
      if (!(top.Code() == Screen::MainMenu && b.id == cmExitProgram)) ids.push_back(b.id);
    if (ids.empty()) return {};
    return "button " + std::to_string(ids[Uniform(0, ids.size() - 1)]);
  }

  // A point in one of the entry grid's cells.
  std::string GridClick() {
    const int x = 41 * static_cast<int>(Uniform(0, 4)) + 70 + static_cast<int>(Uniform(0, 30));
    const int y = 39 * static_cast<int>(Uniform(0, 6)) + 137 + static_cast<int>(Uniform(0, 30));
    return "click " + std::to_string(x) + " " + std::to_string(y);
  }

  // Mostly where the screens react, the drawing area; sometimes anywhere in the client,
  // buttons included (never on "Exit Program").
  std::string Click(const AnalyzerWindow& top) {
    int x = 0, y = 0;
    for (;;) {
      if (Chance(0.7)) {
        x = static_cast<int>(Uniform(3, 637));
        y = static_cast<int>(Uniform(3, 394));
      } else {
        x = static_cast<int>(Uniform(0, kClientWidth - 1));
        y = static_cast<int>(Uniform(0, kClientHeight - 1));
      }
      const auto& buttons = top.Buttons();
      const bool onExitProgram = std::any_of(
          buttons.begin(), buttons.end(),
          [&](const PushButton& b) { return b.id == cmExitProgram && Inside(b, x, y); });
      if (!onExitProgram) break;
    }
    return "click " + std::to_string(x) + " " + std::to_string(y);
  }

  std::mt19937_64 random_;
};

// What must hold after every step; empty when all of it does.
std::string BrokenRule(QtPlatform& platform, const std::string& storePath) {
  Desktop& desktop = platform.GetDesktop();
  const AppState& s = desktop.State();
  std::ostringstream why;
  // No step leads there: "Exit Program", Quit and the main window's close are never taken.
  if (platform.QuitRequested()) why << "the program ended; ";
  if (s.TestedNumber < 1 || s.TestedNumber > 35) why << "TestedNumber=" << s.TestedNumber << "; ";
  const int code = CodeOf(s.ScreenState);
  if (code < CodeOf(Screen::MainMenu) || code > CodeOf(Screen::FairnessTest))
    why << "ScreenState=" << code << "; ";
  if (desktop.Windows().empty() || desktop.Topmost().Code() != s.ScreenState)
    why << "ScreenState " << code << " is not the topmost window's; ";
  // A view lies on its own date screen, which lies on the main window.
  const auto& windows = desktop.Windows();
  if (windows.size() > 3 || (windows.size() == 3 && !IsViewScreen(windows[2]->Code())) ||
      (windows.size() >= 2 && IsViewScreen(windows[1]->Code())))
    why << "a window stack of " << windows.size() << " that no road leads to; ";
  const int total = static_cast<int>(s.history.DrawArchive().size());
  // The data-entry date screen may choose the next draw, one past the last stored.
  if (s.SelectedDraw < 0 || s.SelectedDraw > total)
    why << "SelectedDraw=" << s.SelectedDraw << "; ";
  if (s.RecentSlot < 0 || s.RecentSlot > kRecentRows) why << "RecentSlot=" << s.RecentSlot << "; ";
  int previous = 0;
  for (Number n : s.EntrySelection) {
    if (n == 0) continue;  // an empty place
    if (n > 35 || n <= previous) why << "EntrySelection not sorted and distinct; ";
    previous = n;
  }
  StoreSession reread(NamedStoreLocation(storePath));
  const std::vector<Draw> stored = reread.Load();
  if (reread.LoadProblem())
    why << "the store cannot be loaded: " << reread.LoadProblem()->Text();
  else if (stored != s.history.DrawArchive())
    why << "the store does not hold the draws saved";
  return why.str();
}

class Monkey : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureQtApplication<QApplication>(); }

  // Runs `steps` random steps from `seed`; fails with the seed and the failing prefix.
  void Run(std::uint64_t seed, int steps) {
    std::cout << "monkey seed " << seed << " (QUINTALIS_MONKEY_SEED=" << seed << " repeats it), "
              << steps << " steps\n";
    const std::string storePath = sandbox_.Home() + "/store/history.csv";
    StoreSession store(NamedStoreLocation(storePath));
    AppState state{DrawHistory(store.Load())};
    QtPlatform platform(state);
    platform.Start();
    SaveOnEveryChange(state, store, nullptr);
    store.Save(state.history.DrawArchive());  // the store exists from the first step on
    std::ostringstream out, err;
    ScriptRunner runner(platform, out, err);
    StepMaker maker(seed);
    std::vector<std::string> script;
    int saves = 0, dialogs = 0;
    for (int step = 1; step <= steps; ++step) {
      const std::vector<Draw> before = state.history.DrawArchive();
      script.push_back(maker.Next(platform));
      std::istringstream line(script.back() + "\n");
      const int result = runner.Run(line, "monkey");
      std::string broken = result != 0 ? "the step was refused: " + err.str() : "";
      if (broken.empty()) broken = BrokenRule(platform, storePath);
      if (!broken.empty()) return Fail(seed, step, script, broken);
      out.str({});
      saves += state.history.DrawArchive() != before;
      dialogs += script.back() == "ok";
    }
    std::cout << saves << " saves, " << dialogs << " dialogs closed\n";
  }

 private:
  // The prefix up to the first step after which a rule broke is the shortest that fails.
  void Fail(std::uint64_t seed, int step, const std::vector<std::string>& script,
            const std::string& broken) {
    // Outside the sandbox, which goes with the test.
    const std::string path =
        ::testing::TempDir() + "quintalis-monkey-" + std::to_string(seed) + ".script";
    std::ofstream file(path);
    file << "# monkey seed " << seed << ", fails at step " << step << ": " << broken << "\n";
    for (const std::string& line : script) file << line << "\n";
    std::string tail;
    for (std::size_t i = script.size() > 12 ? script.size() - 12 : 0; i < script.size(); ++i)
      tail += "  " + script[i] + "\n";
    ADD_FAILURE() << "monkey seed " << seed << " fails at step " << step << ": " << broken
                  << "\nlast steps:\n"
                  << tail << "the whole failing prefix (run with --builtin): " << path;
  }

  testing::ProgramSandbox sandbox_;
};

// Four runs with seeds of their own, so that ctest runs them side by side.
std::uint64_t TimeSeed(int run) {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) +
         run;
}

TEST_F(Monkey, Run1) {
  Run(SeedFromEnvironment(TimeSeed(1)), StepsFromEnvironment());
}
TEST_F(Monkey, Run2) {
  Run(SeedFromEnvironment(TimeSeed(2)), StepsFromEnvironment());
}
TEST_F(Monkey, Run3) {
  Run(SeedFromEnvironment(TimeSeed(3)), StepsFromEnvironment());
}
TEST_F(Monkey, Run4) {
  Run(SeedFromEnvironment(TimeSeed(4)), StepsFromEnvironment());
}

}  // namespace
}  // namespace quintalis
