// The program as a desktop user meets it, in-process on the offscreen platform: the frame's
// close event closes the screen on top (the main window's ends the program), and after a
// failed save the real question box stands between the user and the end of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/platform/qt_platform.h"
#include "app/startup/history_startup.h"
#include "history/builtin_history.h"
#include "store/history_store.h"
#include "support/program_runner.h"
#include "support/qt_application.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

namespace fs = std::filesystem;

class Desktop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureQtApplication<QApplication>(); }

  // The frame's close button, as the window manager sends it.
  static bool SendClose(QtPlatform& platform) {
    QCloseEvent close;
    QApplication::sendEvent(&platform.Frame(), &close);
    QApplication::processEvents();
    return close.isAccepted();
  }

  // From the main window, the entry of the draw after the latest with 1 to 5 picked
  // (the first column of the grid), not yet saved.
  static void PickNextDraw1To5(quintalis::Desktop& desktop) {
    desktop.PressButton(desktop.Topmost(), cmEnterOrChangeData);
    desktop.PressButton(desktop.Topmost(), cmOneDrawAhead);
    desktop.PressButton(desktop.Topmost(), cmOpenView);
    for (int n = 1; n <= 5; ++n) desktop.LeftButtonDown(desktop.Topmost(), 84, 39 * (n - 1) + 151);
  }

  // Clicks the button captioned `caption` of the next message box that opens.
  static void AnswerNextBox(const QString& caption, QString* text) {
    QTimer::singleShot(0, [caption, text] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      if (text) *text = box->text() + "\n" + box->informativeText();
      for (QAbstractButton* button : box->buttons())
        if (button->text() == caption) return button->click();
      ADD_FAILURE() << "no button " << caption.toStdString();
      box->reject();
    });
  }
};

TEST_F(Desktop, TheFrameCloseEventLeavesTheScreenOnTopAndEndsOnTheMainWindow) {
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.Start();
  auto& desktop = platform.GetDesktop();
  desktop.PressButton(desktop.Topmost(), cmFrequencyChart);
  desktop.PressButton(desktop.Topmost(), cmOpenView);
  ASSERT_EQ(state.ScreenState, Screen::FrequencyChart);

  EXPECT_FALSE(SendClose(platform));  // the frame stays
  EXPECT_EQ(state.ScreenState, Screen::FrequencyChartDate);
  EXPECT_EQ(platform.Frame().windowTitle(), "Frequency Chart - Select Date");
  EXPECT_FALSE(SendClose(platform));
  EXPECT_EQ(state.ScreenState, Screen::MainMenu);
  EXPECT_FALSE(platform.QuitRequested());
  SendClose(platform);
  EXPECT_TRUE(platform.QuitRequested());
  EXPECT_TRUE(SendClose(platform));  // the end of the program closes the frame for good
}

TEST_F(Desktop, AfterAFailedSaveQuittingAsksAndCancelKeepsTheDraws) {
  testing::ProgramSandbox sandbox;
  const std::string blocker = sandbox.WriteFile("blocker", "a file, not a folder");
  StoreSession store(NamedStoreLocation(blocker + "/history.csv"));
  AppState state{DrawHistory(store.Load())};
  QtPlatform platform(state);
  platform.AskBeforeLosingWork(true);
  platform.Start();
  SaveOnEveryChange(state, store, nullptr);
  auto& desktop = platform.GetDesktop();
  PickNextDraw1To5(desktop);
  desktop.PressButton(desktop.Topmost(), cmSaveNewData);
  ASSERT_TRUE(state.historyNotStored);
  desktop.PressButton(desktop.Topmost(), cmExit);
  ASSERT_EQ(state.ScreenState, Screen::MainMenu);

  QString asked;
  AnswerNextBox("Cancel", &asked);
  desktop.PressButton(desktop.Topmost(), cmExitProgram);
  EXPECT_FALSE(platform.QuitRequested());
  EXPECT_TRUE(asked.contains("not in the store")) << asked.toStdString();
  EXPECT_TRUE(asked.contains("not saved")) << asked.toStdString();

  fs::remove(blocker);  // the folder can be made now: trying again stores the draw
  AnswerNextBox("Try Again", nullptr);
  desktop.PressButton(desktop.Topmost(), cmExitProgram);
  EXPECT_TRUE(platform.QuitRequested());
  EXPECT_FALSE(state.historyNotStored);
  StoreSession reread(NamedStoreLocation(blocker + "/history.csv"));
  EXPECT_EQ(reread.Load().size(), BuiltinDraws().size() + 1);
}

// After a conflict this copy's history lies beside the store: the question says so, and
// does not say that the draws are lost.
TEST_F(Desktop, AfterAConflictQuittingNamesTheFileThatHoldsTheDraws) {
  testing::ProgramSandbox sandbox;
  const std::string path = sandbox.Home() + "/history.csv";
  ASSERT_EQ(WriteHistoryStore(path, BuiltinDraws()), std::nullopt);
  StoreSession store(NamedStoreLocation(path));
  AppState state{DrawHistory(store.Load())};
  StoreSession other(NamedStoreLocation(path));
  std::vector<Draw> theirs = other.Load();
  theirs.push_back(Draw{{6, 7, 8, 9, 10}});
  ASSERT_EQ(other.Save(theirs).error, std::nullopt);
  QtPlatform platform(state);
  platform.AskBeforeLosingWork(true);
  platform.Start();
  SaveOnEveryChange(state, store, nullptr);
  auto& desktop = platform.GetDesktop();
  PickNextDraw1To5(desktop);
  std::ostringstream told;
  std::streambuf* const err = std::cerr.rdbuf(told.rdbuf());
  desktop.PressButton(desktop.Topmost(), cmSaveNewData);  // both added draw 455
  std::cerr.rdbuf(err);
  ASSERT_TRUE(state.historyNotStored);
  // Its next save would be refused alike: the message does not promise one.
  EXPECT_NE(told.str().find("this copy's history is kept in"), std::string::npos) << told.str();
  EXPECT_EQ(told.str().find("stored by the next save"), std::string::npos) << told.str();
  desktop.PressButton(desktop.Topmost(), cmExit);
  QString asked;
  AnswerNextBox("Cancel", &asked);
  desktop.PressButton(desktop.Topmost(), cmExitProgram);
  EXPECT_TRUE(asked.contains("they are kept in the file named below, and are not lost"))
      << asked.toStdString();
  EXPECT_FALSE(asked.contains("are lost when")) << asked.toStdString();
  EXPECT_TRUE(asked.contains(QString::fromStdString(path + ".unsaved-"))) << asked.toStdString();
}

TEST_F(Desktop, TheCloseButtonOnAChangedEntryAsksFirst) {
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.AskBeforeLosingWork(true);
  platform.Start();
  auto& desktop = platform.GetDesktop();
  desktop.PressButton(desktop.Topmost(), cmEnterOrChangeData);
  desktop.PressButton(desktop.Topmost(), cmOpenView);
  desktop.LeftButtonDown(desktop.Topmost(), 41 * 2 + 84, 39 + 151);  // 16 off
  desktop.LeftButtonDown(desktop.Topmost(), 41 + 84, 39 + 151);      // 9 on
  AnswerNextBox("Cancel", nullptr);
  SendClose(platform);
  EXPECT_EQ(state.ScreenState, Screen::EnterNewData);
  AnswerNextBox("Discard", nullptr);
  SendClose(platform);
  EXPECT_EQ(state.ScreenState, Screen::EntryDate);
  EXPECT_EQ(state.history.DrawArchive().back().numbers, (NumberSet{8, 15, 16, 23, 25}));
}

// The script's `close` is the frame's close event in the real program: a view goes back to
// its date screen, that screen to the main window, and there the program ends (exit 0, no
// further line runs).
TEST(CloseWord, TheProgramGoesBackScreenByScreenAndEndsOnTheMainWindow) {
  testing::ProgramSandbox sandbox;
  const testing::ProgramResult r =
      sandbox.Run({"--builtin"}, testing::Press(cmFrequencyChart) + testing::Press(cmOpenView) +
                                     "close\nstate\nclose\nstate\nclose\nstate\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> screens;
  for (const std::string& line : testing::Lines(r.out))
    if (line.rfind("ScreenState=", 0) == 0) screens.push_back(line);
  EXPECT_EQ(screens, (std::vector<std::string>{testing::ScreenStateLine(Screen::FrequencyChartDate),
                                               testing::ScreenStateLine(Screen::MainMenu)}));
  const testing::ProgramResult inDialog =
      sandbox.Run({"--builtin"}, testing::Press(cmFrequencyAnalyses) +
                                     testing::Choose(cmFrequencyAnalyzerHelp) + "close\n");
  EXPECT_EQ(inDialog.exitCode, 2);
  EXPECT_NE(inDialog.err.find("'close' while a dialog is open"), std::string::npos) << inDialog.err;
}

// Runs the event loop until `done` or a few seconds have passed.
template <typename Done>
void RunEventsUntil(Done done, int milliseconds = 3000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < milliseconds)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST_F(Desktop, AStoreMessageWaitsUntilItsWindowIsOnScreenAndOpensOverIt) {
  testing::ProgramSandbox sandbox;
  StoreSession store(NamedStoreLocation(sandbox.WriteFile("bad.csv", "not a store\n")));
  store.Load();
  ASSERT_TRUE(store.LoadProblem());
  QWidget window;
  window.resize(400, 300);
  ShowLoadProblemLater(store, window);
  // A box over a frame that the window manager has not placed yet opens in a corner.
  QWidget* boxParent = nullptr;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&boxParent] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxParent = box->parentWidget();
      box->accept();
    }
  });
  poll.start(10);
  RunEventsUntil([&] { return boxParent != nullptr; }, 300);
  EXPECT_EQ(boxParent, nullptr);
  window.show();
  RunEventsUntil([&] { return boxParent != nullptr; });
  EXPECT_EQ(boxParent, &window);
}

}  // namespace
}  // namespace quintalis
