// Two copies of the program saving one store: two processes, each with its own session,
// load and save in every order. No draw either of them saved is ever lost: each change is
// in the store, or that copy was told its save was refused and its history is kept beside
// the store. Also the lock itself, a folder flush that fails after the rename, and stores
// that are no regular file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "history/builtin_history.h"
#include "store/history_file.h"
#include "store/history_store.h"
#include "store/store_lock.h"
#include "store/store_session.h"

namespace quintalis {
namespace {

namespace fs = std::filesystem;

const Draw kFirstNew{{1, 2, 3, 4, 5}};
const Draw kSecondNew{{6, 7, 8, 9, 10}};
const Draw kChanged10{{11, 12, 13, 14, 15}};

using Change = std::function<std::vector<Draw>(std::vector<Draw>)>;

std::vector<Draw> Append(std::vector<Draw> draws, const Draw& draw) {
  draws.push_back(draw);
  return draws;
}
std::vector<Draw> Change10(std::vector<Draw> draws) {
  draws[10] = kChanged10;
  return draws;
}

// A child process that answers one character for each command character it reads through
// a pipe, until 'Q'; the copies below are such processes, each with its own answers.
class ChildCopy {
 public:
  using Answer = std::function<char(char command)>;
  // Runs `makeAnswer` in the child only, so what it holds (a session) is the child's own.
  explicit ChildCopy(const std::function<Answer()>& makeAnswer) {
    int toChild[2], toParent[2];
    if (pipe(toChild) != 0 || pipe(toParent) != 0) std::abort();
    pid_ = fork();
    if (pid_ == 0) {
      close(toChild[1]);
      close(toParent[0]);
      Serve(makeAnswer(), toChild[0], toParent[1]);
      _exit(0);
    }
    close(toChild[0]);
    close(toParent[1]);
    commands_ = toChild[1];
    answers_ = toParent[0];
  }
  ~ChildCopy() {
    Ask('Q');
    close(commands_);
    close(answers_);
    waitpid(pid_, nullptr, 0);
  }
  char Ask(char command) {
    char answer = '?';
    if (write(commands_, &command, 1) != 1 || read(answers_, &answer, 1) != 1) return '?';
    return answer;
  }

 private:
  static void Serve(const Answer& answer, int in, int out) {
    for (char command; read(in, &command, 1) == 1 && command != 'Q';) {
      const char reply = answer(command);
      if (write(out, &reply, 1) != 1) _exit(1);
    }
    char done = '0';
    if (write(out, &done, 1) != 1) _exit(1);
  }

  pid_t pid_;
  int commands_, answers_;
};

// A copy of the program in a child process: it loads and saves when told to, through a
// pipe, and answers whether the save succeeded.
class Copy {
 public:
  Copy(const std::string& store, Change change)
      : child_([store, change]() -> ChildCopy::Answer {
          auto session = std::make_shared<StoreSession>(NamedStoreLocation(store));
          auto loaded = std::make_shared<std::vector<Draw>>();
          return [session, loaded, change](char command) {
            if (command == 'L') *loaded = session->Load();
            if (command == 'S' && session->Save(change(*loaded)).error) return '1';
            return '0';
          };
        }) {}
  void Load() { child_.Ask('L'); }
  bool Save() { return child_.Ask('S') == '0'; }

 private:
  ChildCopy child_;
};

// The orders of two copies' load (L) and save (S): each loads before it saves.
const std::array<const char*, 6> kOrders = {"LaSaLbSb", "LbSbLaSa", "LaLbSaSb",
                                            "LaLbSbSa", "LbLaSaSb", "LbLaSbSa"};

class TwoWriters : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quintalis-writers-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    store_ = (folder_ / "history.csv").string();
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs copies a and b in `order`; returns which of them saved.
  std::pair<bool, bool> Run(const std::string& order, Change a, Change b) {
    Copy copyA(store_, std::move(a)), copyB(store_, std::move(b));
    bool savedA = false, savedB = false;
    for (std::size_t i = 0; i < order.size(); i += 2) {
      Copy& copy = order[i + 1] == 'a' ? copyA : copyB;
      bool& saved = order[i + 1] == 'a' ? savedA : savedB;
      if (order[i] == 'L') copy.Load();
      if (order[i] == 'S') saved = copy.Save();
    }
    return {savedA, savedB};
  }
  std::vector<std::string> NamesStartingWith(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      if (entry.path().string().rfind(prefix, 0) == 0) names.push_back(entry.path().string());
    return names;
  }
  void Reset(const std::string& content) {
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    std::ofstream(store_, std::ios::binary) << content;
  }
  static std::string CsvOf(const std::vector<Draw>& draws) {
    std::ostringstream text;
    WriteHistoryCsv(draws, text);
    return text.str();
  }

  fs::path folder_;
  std::string store_;
};

TEST_F(TwoWriters, ChangesOfDifferentDrawsAreAllKeptInEveryOrder) {
  const std::vector<Draw> both = Append(Change10(BuiltinDraws()), kFirstNew);
  for (const char* order : kOrders) {
    SCOPED_TRACE(order);
    Reset(CsvOf(BuiltinDraws()));
    const auto [savedA, savedB] =
        Run(order, Change10, [](std::vector<Draw> d) { return Append(std::move(d), kFirstNew); });
    EXPECT_TRUE(savedA);
    EXPECT_TRUE(savedB);
    EXPECT_EQ(ReadHistoryStore(store_).draws, both);
    EXPECT_FALSE(fs::exists(StoreLock::LockFileOf(store_)));
  }
}

// Both add the next draw: after each other both are kept; overlapping, the second save
// is refused, and that copy's history lies beside the store.
TEST_F(TwoWriters, TheSameNewDrawFromBothIsNeverLost) {
  const std::vector<Draw> builtin = BuiltinDraws();
  for (const char* order : kOrders) {
    SCOPED_TRACE(order);
    Reset(CsvOf(builtin));
    const auto [savedA, savedB] = Run(
        order, [](std::vector<Draw> d) { return Append(std::move(d), kFirstNew); },
        [](std::vector<Draw> d) { return Append(std::move(d), kSecondNew); });
    const std::vector<Draw> stored = ReadHistoryStore(store_).draws;
    const std::vector<std::string> unsaved = NamesStartingWith(store_ + ".unsaved-");
    const std::string o = order;
    if (o == "LaSaLbSb" || o == "LbSbLaSa") {
      EXPECT_TRUE(savedA && savedB);
      const bool aFirst = o[1] == 'a';
      EXPECT_EQ(stored, Append(Append(builtin, aFirst ? kFirstNew : kSecondNew),
                               aFirst ? kSecondNew : kFirstNew));
      EXPECT_TRUE(unsaved.empty());
      continue;
    }
    const bool aSavedFirst = o.find("Sa") < o.find("Sb");
    EXPECT_EQ(savedA, aSavedFirst);
    EXPECT_EQ(savedB, !aSavedFirst);
    EXPECT_EQ(stored, Append(builtin, aSavedFirst ? kFirstNew : kSecondNew));
    ASSERT_EQ(unsaved.size(), 1u);
    EXPECT_EQ(ReadHistoryStore(unsaved[0]).draws,
              Append(builtin, aSavedFirst ? kSecondNew : kFirstNew));
  }
}

// Both start on a bad store: the first save moves it aside; the second never moves the
// first one's good store aside, and puts its own change on top of it.
TEST_F(TwoWriters, ABadStoreIsMovedAsideOnceAndAGoodOneNever) {
  const std::string bad = "index,date,n1,n2,n3,n4,n5\n0,1992-04-11,5,11,12,25,36\n";
  const std::vector<Draw> both = Append(Change10(BuiltinDraws()), kFirstNew);
  for (const char* order : kOrders) {
    SCOPED_TRACE(order);
    Reset(bad);
    const auto [savedA, savedB] =
        Run(order, Change10, [](std::vector<Draw> d) { return Append(std::move(d), kFirstNew); });
    EXPECT_TRUE(savedA);
    EXPECT_TRUE(savedB);
    EXPECT_EQ(ReadHistoryStore(store_).draws, both);
    const std::vector<std::string> aside = NamesStartingWith(store_ + ".bad-");
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), bad);
  }
}

// A copy that keeps its own history from save to save, as the program does: it loads (L),
// appends a draw of its own (A), changes draw 10 (O) or its latest draw (X), saves (S) and
// takes the store in (T), each when told to.
class HoldingCopy {
 public:
  HoldingCopy(const std::string& store, Number id)
      : child_([store, id]() -> ChildCopy::Answer {
          auto session = std::make_shared<StoreSession>(NamedStoreLocation(store));
          auto held = std::make_shared<std::vector<Draw>>();
          auto appended = std::make_shared<Number>(0);
          return [session, held, appended, id](char command) {
            if (command == 'L') *held = session->Load();
            if (command == 'A') held->push_back(OwnDraw(id, (*appended)++));
            if (command == 'O') (*held)[10] = OwnChange(id);
            if (command == 'X') held->back() = OwnChange(id);
            if (command == 'S' && session->Save(*held).error) return '1';
            if (command == 'T')
              if (std::optional<std::vector<Draw>> store = session->TakeInStore(*held))
                *held = *store;
            return '0';
          };
        }) {}
  // Runs the commands in order; false when a save among them was refused.
  bool Do(const std::string& commands) {
    bool saved = true;
    for (const char c : commands) saved = child_.Ask(c) == '0' && saved;
    return saved;
  }
  static Draw OwnDraw(Number id, Number k) { return Draw{{id, Number(10 + k), 20, 30, 35}}; }
  static Draw OwnChange(Number id) { return Draw{{id, 11, 21, 31, 34}}; }

 private:
  ChildCopy child_;
};

// B starts; A appends a draw and ends; B changes an old draw (its save keeps A's draw).
// B's next save touches the place of A's draw: without having taken the store in it is
// refused, its history kept beside; once taken in, B appends after A's draw, or changes it.
TEST_F(TwoWriters, ADrawAnotherCopyStoredIsNeverOverwrittenUnseen) {
  const Number a = 1, b = 2;
  const std::vector<Draw> withA = Append(BuiltinDraws(), HoldingCopy::OwnDraw(a, 0));
  std::vector<Draw> mergedOnce = withA;
  mergedOnce[10] = HoldingCopy::OwnChange(b);
  struct Case {
    const char* name;
    const char* thenB;  // after B's merged save
    bool saved;
    std::vector<Draw> stored;
  };
  std::vector<Draw> appendedAfterA = Append(mergedOnce, HoldingCopy::OwnDraw(b, 0));
  std::vector<Draw> changedA = mergedOnce;
  changedA.back() = HoldingCopy::OwnChange(b);
  const std::vector<Case> cases = {
      {"appends_unseen", "AS", false, mergedOnce},
      {"changes_its_latest_unseen", "XS", true,
       [&] {
         std::vector<Draw> d = mergedOnce;
         d[454] = HoldingCopy::OwnChange(b);  // its latest is draw 454: A's stays
         return d;
       }()},
      {"appends_after_taking_in", "TAS", true, appendedAfterA},
      {"changes_a_draw_after_taking_in", "TXS", true, changedA},
      {"appends_twice_unseen", "ASAS", false, mergedOnce},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset(CsvOf(BuiltinDraws()));
    HoldingCopy copyB(store_, b);
    ASSERT_TRUE(copyB.Do("L"));
    {
      HoldingCopy copyA(store_, a);
      ASSERT_TRUE(copyA.Do("LAS"));
    }
    ASSERT_TRUE(copyB.Do("OS"));
    ASSERT_EQ(ReadHistoryStore(store_).draws, mergedOnce);
    EXPECT_EQ(copyB.Do(c.thenB), c.saved);
    EXPECT_EQ(ReadHistoryStore(store_).draws, c.stored);
    EXPECT_EQ(NamesStartingWith(store_ + ".unsaved-").size(), c.saved ? 0u : 1u);
  }
}

// Taking the store in never drops what the copy holds unsaved: a copy whose save was
// refused keeps its history until a save succeeds or it ends.
TEST_F(TwoWriters, TakingTheStoreInKeepsWhatTheCopyHoldsUnsaved) {
  Reset(CsvOf(BuiltinDraws()));
  HoldingCopy copyB(store_, 2);
  ASSERT_TRUE(copyB.Do("L"));
  {
    HoldingCopy copyA(store_, 1);
    ASSERT_TRUE(copyA.Do("LAS"));
  }
  EXPECT_FALSE(copyB.Do("AS"));  // both added draw 455
  ASSERT_TRUE(copyB.Do("T"));    // nothing taken: B's draw 455 is not in the store
  EXPECT_FALSE(copyB.Do("S"));
  EXPECT_EQ(ReadHistoryStore(store_).draws, Append(BuiltinDraws(), HoldingCopy::OwnDraw(1, 0)));
}

TEST_F(TwoWriters, ASaveWaitsForTheLockAndGivesUpWithAMessage) {
  Reset(CsvOf(BuiltinDraws()));
  StoreSession session(NamedStoreLocation(store_));
  session.SetLockPatience(std::chrono::milliseconds(100));
  session.Load();
  {
    const StoreLock held(store_, std::chrono::milliseconds(0));
    ASSERT_EQ(held.Error(), std::nullopt);
    const SaveReport report = session.Save(Change10(BuiltinDraws()));
    ASSERT_TRUE(report.error);
    EXPECT_NE(report.error->find("another copy of the program has held the lock"),
              std::string::npos)
        << *report.error;
    EXPECT_TRUE(session.SaveFailed());
  }
  EXPECT_EQ(ReadHistoryStore(store_).draws, BuiltinDraws());
  EXPECT_EQ(session.Save(Change10(BuiltinDraws())).error, std::nullopt);
  EXPECT_EQ(ReadHistoryStore(store_).draws, Change10(BuiltinDraws()));
}

TEST_F(TwoWriters, AnUnflushedFolderIsASavedStoreWithAWarning) {
  Reset(CsvOf(BuiltinDraws()));
  StoreWriteOptions failingFlush;
  failingFlush.flushFolder = [](int) {
    errno = EIO;
    return -1;
  };
  StoreSession session(NamedStoreLocation(store_), failingFlush);
  session.Load();
  const SaveReport report = session.Save(Change10(BuiltinDraws()));
  EXPECT_EQ(report.error, std::nullopt);
  ASSERT_TRUE(report.warning);
  EXPECT_NE(report.warning->find("is in place"), std::string::npos) << *report.warning;
  EXPECT_FALSE(session.SaveFailed());
  EXPECT_EQ(ReadHistoryStore(store_).draws, Change10(BuiltinDraws()));
}

TEST_F(TwoWriters, NoRegularFileAtThePathIsNeitherMovedNorReplaced) {
  fs::remove_all(folder_);
  fs::create_directory(folder_);
  ASSERT_EQ(mkfifo(store_.c_str(), 0600), 0);
  StoreSession session(NamedStoreLocation(store_));
  EXPECT_EQ(session.Load(), BuiltinDraws());
  ASSERT_TRUE(session.LoadProblem());
  EXPECT_NE(session.LoadProblem()->what.find("named pipe"), std::string::npos);
  const SaveReport report = session.Save(Change10(BuiltinDraws()));
  ASSERT_TRUE(report.error);
  EXPECT_NE(report.error->find("left as it is"), std::string::npos) << *report.error;
  EXPECT_TRUE(fs::is_fifo(store_));
  EXPECT_TRUE(NamesStartingWith(store_ + ".").empty());
}

// A store the next start would refuse as too large is never written, nor its backup.
TEST_F(TwoWriters, ASavePastTheReadLimitIsRefusedBeforeAnythingIsWritten) {
  const std::string builtin = CsvOf(BuiltinDraws());
  Reset(builtin);
  StoreWriteOptions small;
  small.mostBytes = builtin.size() + 10;  // room for the built-in draws, not one more
  StoreSession session(NamedStoreLocation(store_), small);
  session.Load();
  const SaveReport report = session.SaveKeepingBackup(Append(BuiltinDraws(), kFirstNew));
  ASSERT_TRUE(report.error);
  EXPECT_NE(report.error->find("past the " + std::to_string(small.mostBytes) +
                               " bytes that the "
                               "program reads at its start, so nothing was written"),
            std::string::npos)
      << *report.error;
  EXPECT_EQ(NamesStartingWith(store_ + "."), std::vector<std::string>{});
  EXPECT_EQ(ReadHistoryStore(store_).draws, BuiltinDraws());
  EXPECT_EQ(session.Save(Change10(BuiltinDraws())).error, std::nullopt);  // the same size
  // The size is found without writing the text, across index lengths.
  for (const std::size_t draws : {1u, 10u, 11u, 455u, 10001u}) {
    std::vector<Draw> history(draws, kFirstNew);
    history[0] = kChanged10;
    EXPECT_EQ(HistoryCsvBytes(history), CsvOf(history).size()) << draws;
    EXPECT_GE(HistoryCsvBytesAtMost(draws), CsvOf(history).size()) << draws;
  }
}

// The backup beside the store: named where it really is, left as it was when the save
// fails, cleaned of a killed writer's leftovers, and never a folder replaced.
TEST_F(TwoWriters, TheBackupIsKeptOnlyWhenTheSaveSucceeds) {
  Reset(CsvOf(BuiltinDraws()));
  // Through a link the backup lies beside the file the link names, and the notice says so.
  const std::string link = (folder_ / "link.csv").string();
  fs::create_symlink(store_, link);
  {
    StoreSession session(NamedStoreLocation(link));
    session.Load();
    const SaveReport report = session.SaveKeepingBackup(Change10(BuiltinDraws()));
    ASSERT_EQ(report.error, std::nullopt) << *report.error;
    ASSERT_EQ(report.notices.size(), 1u);
    EXPECT_EQ(report.notices[0], "the previous store was kept as " + store_ + ".bak");
    EXPECT_EQ(ReadHistoryStore(store_ + ".bak").draws, BuiltinDraws());
  }
  // A save cut short (a file size limit lets the backup through, not the larger store)
  // leaves the earlier backup, and the temporary a killed writer left is cleaned up.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string leftover = store_ + ".bak.tmp-" + std::to_string(gone) + "-0";
  std::ofstream(leftover) << "cut";
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{CsvOf(Change10(BuiltinDraws())).size() + 100, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    StoreSession session(NamedStoreLocation(store_));
    session.Load();
    std::vector<Draw> longer = Change10(BuiltinDraws());
    for (int i = 0; i < 20; ++i) longer.push_back(kFirstNew);
    _exit(session.SaveKeepingBackup(longer).error ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the cut save was not refused";
  EXPECT_EQ(ReadHistoryStore(store_ + ".bak").draws, BuiltinDraws());
  EXPECT_EQ(ReadHistoryStore(store_).draws, Change10(BuiltinDraws()));
  StoreSession session(NamedStoreLocation(store_));
  session.Load();
  ASSERT_EQ(session.Save(Change10(BuiltinDraws())).error, std::nullopt);
  EXPECT_FALSE(fs::exists(leftover));
  // A folder where the backup goes is named plainly and left alone.
  fs::remove(store_ + ".bak");
  fs::create_directory(store_ + ".bak");
  const SaveReport blocked = session.SaveKeepingBackup(BuiltinDraws());
  ASSERT_TRUE(blocked.error);
  EXPECT_NE(blocked.error->find("the previous store cannot be kept as " + store_ +
                                ".bak, which is a folder, not a regular file; rename or remove "
                                "it and try again"),
            std::string::npos)
      << *blocked.error;
  EXPECT_TRUE(fs::is_directory(store_ + ".bak"));
}

// The backup of a store that lies there as this copy read it is that file itself, byte for
// byte as it was (its own line ends included), not a copy written anew; a store another
// writer changed since is kept as the save found it.
TEST_F(TwoWriters, TheBackupIsTheStoreAsItLay) {
  std::string crlf;
  for (const char c : CsvOf(BuiltinDraws()))
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  Reset(crlf);
  struct stat lay {};
  ASSERT_EQ(::stat(store_.c_str(), &lay), 0);
  StoreSession session(NamedStoreLocation(store_));
  session.Load();
  StoreSession other(NamedStoreLocation(store_));
  other.Load();
  ASSERT_EQ(session.SaveKeepingBackup(Change10(BuiltinDraws())).error, std::nullopt);
  std::ostringstream backup;
  backup << std::ifstream(store_ + ".bak", std::ios::binary).rdbuf();
  EXPECT_EQ(backup.str(), crlf);
  struct stat kept {};
  ASSERT_EQ(::stat((store_ + ".bak").c_str(), &kept), 0);
  EXPECT_EQ(kept.st_ino, lay.st_ino);
  // The other copy finds the store changed: its backup is what it found, written anew.
  const SaveReport merged = other.SaveKeepingBackup(Append(BuiltinDraws(), kFirstNew));
  ASSERT_EQ(merged.error, std::nullopt) << *merged.error;
  EXPECT_EQ(ReadHistoryStore(store_ + ".bak").draws, Change10(BuiltinDraws()));
  EXPECT_EQ(ReadHistoryStore(store_).draws, Append(Change10(BuiltinDraws()), kFirstNew));
}

TEST_F(TwoWriters, FoldersMadeForTheStoreAreTheUsersAlone) {
  const std::string nested = (folder_ / "made/deeper/history.csv").string();
  StoreSession session(NamedStoreLocation(nested));
  session.Load();
  ASSERT_EQ(session.Save(BuiltinDraws()).error, std::nullopt);
  for (const char* folder : {"made", "made/deeper"}) {
    struct stat st;
    ASSERT_EQ(stat((folder_ / folder).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
  }
}

TEST_F(TwoWriters, TheLoadProblemSaysHowToGetTheDrawsBack) {
  const std::string text = LoadProblemText(StoreProblem{store_, 3, "number 36 is outside 1..35"});
  EXPECT_NE(text.find(store_ + ":3: number 36 is outside 1..35.\nStarting"), std::string::npos)
      << text;
  EXPECT_NE(text.find("mend line 3 in a text editor"), std::string::npos) << text;
  EXPECT_NE(text.find("--history FILE"), std::string::npos) << text;
  EXPECT_NE(text.find("Import Draws... in the File menu (or --import FILE)"), std::string::npos)
      << text;
}

}  // namespace
}  // namespace quintalis
