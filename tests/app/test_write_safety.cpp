// What the program writes where the user pointed, through the real program: a write cut
// short by a full disk fails and keeps the old file, the store is never written over by an
// export, a link another user planted in a shared folder is not followed, a FIFO or folder
// at the target is refused at once, a path's bytes reach the file unchanged, and a running
// copy takes in what another copy stored.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "resources/command_ids.h"
#include "support/program_runner.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::Press;
using testing::ProgramResult;
using testing::ProgramSandbox;

// The words that write a file; each writes more than 1 KiB from the Patterns screen.
const char* const kWritingWords[] = {"shot", "png", "svg", "pdf", "figures", "export"};

class WriteSafety : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return sandbox_.Home() + "/" + name; }
  ProgramResult WriteWith(const std::string& word, const std::string& target,
                          std::vector<std::string> args = {"--builtin"}) const {
    return sandbox_.Run(args, Press(cmPatterns) + word + " " + target + "\n");
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(sandbox_.Home()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  ProgramSandbox sandbox_;
};

// A disk that fills up: writes past a file size limit fail with EFBIG (the signal the limit
// would send is ignored, as the program inherits it). Every file here is under 16 KiB.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  sighandler_t previous_;
};

TEST_F(WriteSafety, AWriteCutShortFailsAndKeepsTheOldFile) {
  for (const char* word : kWritingWords) {
    SCOPED_TRACE(word);
    const std::string target = Path(std::string("out.") + word);
    sandbox_.WriteFile("home/out." + std::string(word), "old\n");
    ProgramResult r;
    {
      const FileSizeLimit full(1024);
      r = WriteWith(word, target);
    }
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("cannot write " + target + ": File too large"), std::string::npos)
        << r.err;
    EXPECT_EQ(sandbox_.ReadFile(target), "old\n");
  }
  // No temporary is left beside the files.
  for (const std::string& name : Names()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

TEST_F(WriteSafety, NothingIsExportedOverTheStore) {
  const std::string store = Path("history.csv");
  const ProgramResult saved = sandbox_.Run({"--history", store, "--export", store});
  ASSERT_EQ(saved.exitCode, 0) << saved.err;  // --export writes the store's own draws
  const std::string before = sandbox_.ReadFile(store);
  const std::string link = Path("link-to-store.svg");
  fs::create_symlink(store, link);
  for (const char* word : {"svg", "figures", "export"})
    for (const std::string& target : {store, link}) {
      SCOPED_TRACE(std::string(word) + " " + target);
      const ProgramResult r = WriteWith(word, target, {"--history", store});
      EXPECT_EQ(r.exitCode, 1);
      EXPECT_NE(r.err.find("is the draw history store"), std::string::npos) << r.err;
      EXPECT_EQ(sandbox_.ReadFile(store), before);
    }
}

TEST_F(WriteSafety, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
  const std::string shared = Path("shared"), victim = Path("victim.txt");
  fs::create_directory(shared);
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  sandbox_.WriteFile("home/victim.txt", "mine\n");
  const std::string planted = shared + "/planted";
  fs::create_symlink(victim, planted);
  if (lchown(planted.c_str(), 4242, 4242) != 0) GTEST_SKIP() << "another user's link needs root";
  for (const char* word : kWritingWords) {
    SCOPED_TRACE(word);
    const ProgramResult r = WriteWith(word, planted);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(planted +
                         " is a symbolic link that another user owns in the shared "
                         "folder " +
                         shared + "; it is not followed"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(sandbox_.ReadFile(victim), "mine\n");
    EXPECT_TRUE(fs::is_symlink(planted));
  }
  const ProgramResult exported = sandbox_.Run({"--builtin", "--export", planted});
  EXPECT_EQ(exported.exitCode, 1);
  EXPECT_NE(exported.err.find("another user owns"), std::string::npos) << exported.err;
  EXPECT_EQ(sandbox_.ReadFile(victim), "mine\n");
  // The user's own link there is followed, as the system follows it.
  const std::string own = shared + "/own";
  fs::create_symlink(victim, own);
  const ProgramResult r = WriteWith("export", own);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Lines(sandbox_.ReadFile(victim)).size(), 456u);
  EXPECT_TRUE(fs::is_symlink(own));
}

TEST_F(WriteSafety, AFifoOrAFolderAtTheTargetIsRefusedAtOnce) {
  const std::string fifo = Path("pipe"), folder = Path("folder");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(folder);
  for (const char* word : kWritingWords) {
    SCOPED_TRACE(word);
    const ProgramResult toFifo = WriteWith(word, fifo);  // before, `shot` waited for a reader
    EXPECT_EQ(toFifo.exitCode, 1);
    EXPECT_NE(toFifo.err.find(fifo + " is a named pipe (FIFO), not a regular file; nothing was "
                                     "written"),
              std::string::npos)
        << toFifo.err;
    EXPECT_TRUE(fs::is_fifo(fifo));
    const ProgramResult toFolder = WriteWith(word, folder);
    EXPECT_EQ(toFolder.exitCode, 1);
    EXPECT_NE(toFolder.err.find(folder + " is a folder"), std::string::npos) << toFolder.err;
    EXPECT_TRUE(fs::is_directory(folder));
  }
}

TEST_F(WriteSafety, APathKeepsItsBytesFromCommandLineAndScript) {
  // Latin-1 names, which are no UTF-8: "café", "naïve", "hé".
  const std::string cafe = Path("caf\xe9.csv"), naive = Path("na\xefve.png");
  const std::string store = Path("h\xe9.csv");
  const ProgramResult exported = sandbox_.Run({"--builtin", "--export", cafe});
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  const ProgramResult shot =
      sandbox_.Run({"--history", store}, "shot " + naive + "\nexport " + store + ".out\n");
  ASSERT_EQ(shot.exitCode, 0) << shot.err;
  const ProgramResult saved = sandbox_.Run({"--history", store, "--export", store});
  ASSERT_EQ(saved.exitCode, 0) << saved.err;
  EXPECT_EQ(Names(), (std::vector<std::string>{"caf\xe9.csv", "h\xe9.csv", "h\xe9.csv.out",
                                               "na\xefve.png"}));
  EXPECT_EQ(sandbox_.ReadFile(cafe), sandbox_.ReadFile(store));
}

TEST_F(WriteSafety, ANulInAScriptsFileNameIsABadLine) {
  const std::string target = Path("cut");
  for (const char* word : kWritingWords) {
    SCOPED_TRACE(word);
    const ProgramResult r = WriteWith(word, target + std::string(1, '\0') + "tail");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("a file name cannot hold a NUL byte"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(target));
  }
}

TEST_F(WriteSafety, AShotThatCannotBeWrittenEndsTheRunWith1) {
  const ProgramResult r =
      sandbox_.Run({"--builtin"}, "shot " + Path("no-folder/x.png") + "\nstate\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("cannot write " + Path("no-folder/x.png")), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

// A headless copy fed its script line by line, as a user works in a running copy.
class RunningCopy {
 public:
  RunningCopy(const ProgramSandbox& sandbox, const std::string& store) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) std::abort();
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      setenv("HOME", sandbox.Home().c_str(), 1);
      setenv("XDG_RUNTIME_DIR", sandbox.RuntimeDir().c_str(), 1);
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      const std::string program = testing::ProgramPath();
      execl(program.c_str(), program.c_str(), "--headless", "--history", store.c_str(), "--script",
            "-", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to_ = in[1];
    from_ = out[0];
  }
  ~RunningCopy() { End(); }
  // Sends `lines`, which end with `state`, and gives back the copy's TotalDraws.
  int TotalDrawsAfter(const std::string& lines) {
    if (write(to_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) return -1;
    for (;;) {
      const std::size_t end = buffered_.find("SelectedDateCountText=");
      if (end != std::string::npos && buffered_.find('\n', end) != std::string::npos) break;
      pollfd wait{from_, POLLIN, 0};
      char piece[4096];
      ssize_t got = 0;
      if (poll(&wait, 1, 30000) <= 0 || (got = read(from_, piece, sizeof piece)) <= 0) return -1;
      buffered_.append(piece, static_cast<std::size_t>(got));
    }
    const std::size_t total = buffered_.find("\nTotalDraws=");
    const int draws = std::stoi(buffered_.substr(total + 12));
    buffered_.erase(0, buffered_.find('\n', buffered_.find("SelectedDateCountText=")) + 1);
    return draws;
  }
  // The status the copy ends with once its script ends.
  int End() {
    if (pid_ <= 0) return status_;
    close(to_);
    int status = 0;
    waitpid(pid_, &status, 0);
    close(from_);
    pid_ = -1;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int to_ = -1, from_ = -1, status_ = -1;
  std::string buffered_;
};

// Waits (a blank line lets the copy look at its store) until the copy holds `draws`.
int WaitForDraws(RunningCopy& copy, int draws, const std::string& lines = "state\n") {
  int held = copy.TotalDrawsAfter(lines);
  for (int tries = 0; tries < 100 && held != draws; ++tries) {
    usleep(20000);
    held = copy.TotalDrawsAfter("\nstate\n");
  }
  return held;
}

// Another copy's import while this one runs: taken in at once on the main window, and
// once the main window is on top again while a screen is open; the next entry then goes
// after the imported draw instead of being refused.
TEST_F(WriteSafety, ARunningCopyTakesInWhatAnotherStored) {
  const std::string store = Path("history.csv");
  const std::string first = sandbox_.WriteFile("first.csv", "1997-02-20,1,2,3,4,5\n");
  const std::string second = sandbox_.WriteFile("second.csv", "1997-02-22,6,7,8,9,10\n");
  RunningCopy copy(sandbox_, store);
  ASSERT_EQ(copy.TotalDrawsAfter("state\n"), 455);
  ASSERT_EQ(sandbox_.Run({"--history", store, "--import", first}).exitCode, 0);
  EXPECT_EQ(WaitForDraws(copy, 456), 456);
  // A screen open: it goes on with the history it opened on.
  ASSERT_EQ(copy.TotalDrawsAfter(Press(cmEnterOrChangeData) + "state\n"), 456);
  ASSERT_EQ(sandbox_.Run({"--history", store, "--import", second}).exitCode, 0);
  usleep(100000);
  EXPECT_EQ(copy.TotalDrawsAfter("\nstate\n"), 456);
  EXPECT_EQ(copy.TotalDrawsAfter(Press(cmExit) + "state\n"), 457);
  // The next draw entered follows both imported ones.
  const std::string append = Press(cmEnterOrChangeData) + Press(cmOneDrawAhead) +
                             Press(cmOpenView) +
                             "click 90 155\nclick 90 194\nclick 90 233\nclick 90 272\n"
                             "click 90 311\n" +
                             Press(cmSaveNewData) + Press(cmExit) + "state\n";
  EXPECT_EQ(copy.TotalDrawsAfter(append), 458);
  EXPECT_EQ(copy.End(), 0);
  const std::vector<std::string> lines = Lines(sandbox_.ReadFile(store));
  ASSERT_EQ(lines.size(), 459u);
  EXPECT_EQ(lines[456], "455,1997-02-20,1,2,3,4,5");
  EXPECT_EQ(lines[457], "456,1997-02-22,6,7,8,9,10");
  EXPECT_EQ(lines[458], "457,1997-02-24,1,2,3,4,5");
}

}  // namespace
}  // namespace quintalis
