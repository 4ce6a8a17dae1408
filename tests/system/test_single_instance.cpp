// One program at a time: a second instance started while one runs ends at once with exit
// code 0, and a lock left behind by a killed instance does not keep the next one out.
// Instances run with the desktop (offscreen) in a sandbox of their own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/program_runner.h"
#include "support/script_lines.h"

extern char** environ;

namespace quintalis::testing {
namespace {

using namespace std::chrono_literals;

// The program as a user starts it (no options), in the sandbox's HOME and runtime folder.
class Instance {
 public:
  explicit Instance(const ProgramSandbox& sandbox) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (entry.rfind("HOME=", 0) && entry.rfind("XDG_RUNTIME_DIR=", 0) &&
          entry.rfind("XDG_DATA_HOME=", 0) && entry.rfind("QT_QPA_PLATFORM=", 0))
        env.push_back(entry);
    }
    env.push_back("HOME=" + sandbox.Home());
    env.push_back("XDG_RUNTIME_DIR=" + sandbox.RuntimeDir());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = ProgramPath();
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Instance() {
    if (pid_ > 0 && !exitCode_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // The exit code once the instance has ended, waiting at most `limit`.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit) {
    for (auto end = std::chrono::steady_clock::now() + limit;;) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exitCode_;
      }
      if (std::chrono::steady_clock::now() > end) return std::nullopt;
      std::this_thread::sleep_for(20ms);
    }
  }
  void Kill() {
    kill(pid_, SIGKILL);
    WaitForExit(10s);
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> exitCode_;
};

// True while the instance holds a flock lock, as the kernel lists it. Reading the list
// leaves the lock alone, so the check cannot itself keep an instance out.
bool HoldsLock(const Instance& instance) {
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, mode, access;
    pid_t pid = 0;
    if (fields >> number >> kind >> mode >> access >> pid && kind == "FLOCK" &&
        pid == instance.Pid())
      return true;
  }
  return false;
}

bool WaitForLock(Instance& instance) {
  for (auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;) {
    if (HoldsLock(instance)) return true;
    if (instance.WaitForExit(50ms)) return false;  // it ended instead of taking the lock
  }
  return false;
}

TEST(SingleInstance, SecondInstanceEndsAtOnceWithZero) {
  ProgramSandbox sandbox;
  Instance first(sandbox);
  ASSERT_TRUE(first.Started());
  ASSERT_TRUE(WaitForLock(first));
  // The running copy listens beside its lock for a second copy's request to come forward.
  const std::string socketPath = sandbox.RuntimeDir() + "/quintalis.socket";
  struct stat socketInfo {};
  for (auto end = std::chrono::steady_clock::now() + 20s;
       std::chrono::steady_clock::now() < end && stat(socketPath.c_str(), &socketInfo) != 0;)
    std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(S_ISSOCK(socketInfo.st_mode)) << socketPath;
  Instance second(sandbox);
  ASSERT_TRUE(second.Started());
  EXPECT_EQ(second.WaitForExit(20s), std::optional<int>(0));
  EXPECT_EQ(first.WaitForExit(0ms), std::nullopt) << "the first instance keeps running";
  // A headless script runs beside the running program.
  const ProgramResult script = sandbox.Run({}, "state\n");
  EXPECT_EQ(script.exitCode, 0) << script.err;
  EXPECT_NE(script.out.find(testing::ScreenStateLine(Screen::MainMenu)), std::string::npos);
}

// A second copy asked for another history says how to see it in the running copy, and ends
// with 1; asked for the history the running copy shows, it just brings that one forward.
TEST(SingleInstance, SecondCopyWithAnotherHistorySaysHowToOpenIt) {
  ProgramSandbox sandbox;
  Instance first(sandbox);
  ASSERT_TRUE(first.Started());
  ASSERT_TRUE(WaitForLock(first));
  const std::string running = sandbox.Home() + "/.local/share/quintalis/history.csv";
  std::string told;
  for (auto end = std::chrono::steady_clock::now() + 20s;
       std::chrono::steady_clock::now() < end && told.empty();) {
    std::ifstream lock(sandbox.RuntimeDir() + "/quintalis.lock");
    std::getline(lock, told);
    if (told.empty()) std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(told, "store " + running);

  const std::string other = sandbox.WriteFile("other.csv", "");
  const ProgramResult asked = sandbox.Run({"--history", other});
  EXPECT_EQ(asked.exitCode, 1);
  EXPECT_NE(
      asked.err.find("a copy of the program is already running with the history " + running +
                     "; to see " + other + ", choose File > Open History... in its main window"),
      std::string::npos)
      << asked.err;
  const ProgramResult builtin = sandbox.Run({"--builtin"});
  EXPECT_EQ(builtin.exitCode, 1);
  EXPECT_NE(builtin.err.find("quit it and start 'quintalis --builtin' again"), std::string::npos)
      << builtin.err;
  EXPECT_EQ(sandbox.Run({"--history", running}).exitCode, 0);
  EXPECT_EQ(first.WaitForExit(0ms), std::nullopt) << "the first instance keeps running";
}

TEST(SingleInstance, LockOfAKilledInstanceDoesNotBlockTheNextStart) {
  ProgramSandbox sandbox;
  {
    Instance killed(sandbox);
    ASSERT_TRUE(WaitForLock(killed));
    killed.Kill();
    ASSERT_FALSE(HoldsLock(killed));
  }
  Instance next(sandbox);
  ASSERT_TRUE(WaitForLock(next)) << "the next instance starts and takes the lock";
  EXPECT_EQ(next.WaitForExit(0ms), std::nullopt);
}

// A lock file that another user planted (possible in the shared /tmp fallback) and holds
// must not keep the program out.
TEST(SingleInstance, ALockFileOfAnotherUserIsIgnored) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give the lock file to another user";
  ProgramSandbox sandbox;
  const std::string path = sandbox.RuntimeDir() + "/quintalis.lock";
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(fchown(fd, 65534, 65534), 0);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  Instance instance(sandbox);
  ASSERT_TRUE(instance.Started());
  EXPECT_EQ(instance.WaitForExit(1500ms), std::nullopt) << "the program runs";
  close(fd);
}

}  // namespace
}  // namespace quintalis::testing
