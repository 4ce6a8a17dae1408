// A second copy asks the running one to bring its window to the front: the request over
// the local socket beside the lock raises a minimised window, a stale socket file left by a
// killed copy is replaced, and with nobody listening the request fails at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "app/startup/raise_request.h"
#include "support/program_runner.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

class RaiseRequest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureQtApplication<QApplication>(); }
  template <typename Done>
  static bool RunEventsUntil(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 3000)
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
  }
  testing::ProgramSandbox sandbox_;
  const QString path_ = QString::fromStdString(sandbox_.RuntimeDir() + "/quintalis.socket");
};

TEST_F(RaiseRequest, AMinimisedWindowComesBackToTheFront) {
  QWidget window;
  window.showMinimized();
  QApplication::processEvents();
  ASSERT_TRUE(window.isMinimized());
  auto* server = new RaiseServer(path_, window);
  ASSERT_TRUE(server->Listening());
  EXPECT_TRUE(AskRunningCopyToRaise(path_, "launcher-token"));
  EXPECT_TRUE(RunEventsUntil([&] { return !window.isMinimized(); }));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN"), "launcher-token");
  qunsetenv("XDG_ACTIVATION_TOKEN");
}

TEST_F(RaiseRequest, AStaleSocketFileIsReplacedAndNobodyListeningFailsAtOnce) {
  std::ofstream(path_.toStdString()) << "left behind";
  EXPECT_FALSE(AskRunningCopyToRaise(path_, ""));
  QWidget window;
  window.hide();
  auto* server = new RaiseServer(path_, window);
  EXPECT_TRUE(server->Listening());
  EXPECT_TRUE(AskRunningCopyToRaise(path_, ""));
  EXPECT_TRUE(RunEventsUntil([&] { return window.isVisible(); }));
}

}  // namespace
}  // namespace quintalis
