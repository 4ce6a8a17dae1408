// A second copy asks the running one to bring its window to the front: the request over
// the local socket raises a minimised window, a stale socket file left by a killed copy is
// replaced, with nobody listening the request fails at once, and what a hostile peer sends
// neither raises the window nor stops the listener.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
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
  const std::string path_ = sandbox_.RuntimeDir() + "/quintalis.socket";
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
  std::ofstream(path_) << "left behind";
  EXPECT_FALSE(AskRunningCopyToRaise(path_, ""));
  QWidget window;
  window.hide();
  auto* server = new RaiseServer(path_, window);
  EXPECT_TRUE(server->Listening());
  EXPECT_TRUE(AskRunningCopyToRaise(path_, ""));
  EXPECT_TRUE(RunEventsUntil([&] { return window.isVisible(); }));
}

// Garbage, a request past the length limit and a flood of them are dropped; the window stays
// where it is and the next well-formed request still brings it up.
TEST_F(RaiseRequest, WhatAHostilePeerSendsIsDropped) {
  QWidget window;
  window.hide();
  auto* server = new RaiseServer(path_, window);
  ASSERT_TRUE(server->Listening());
  const int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path_.c_str());
  const auto send = [&](const std::string& bytes) {
    return sendto(fd, bytes.data(), bytes.size(), MSG_DONTWAIT,
                  reinterpret_cast<sockaddr*>(&address), sizeof address);
  };
  const std::string huge = "raise " + std::string(100000, 'x') + "\n";
  for (const std::string& bytes :
       {std::string("\x1b]0;hi\x07\n"), std::string("raise a b\n"), std::string("lift\n"), huge})
    send(bytes);
  for (int i = 0; i < 5000 && send("garbage\n") > 0; ++i) {
  }
  for (int i = 0; i < 200; ++i) QApplication::processEvents(QEventLoop::AllEvents, 1);
  EXPECT_FALSE(window.isVisible()) << "no request among them";
  for (int i = 0; i < 200; ++i) QApplication::processEvents(QEventLoop::AllEvents, 1);
  EXPECT_TRUE(AskRunningCopyToRaise(path_, "")) << "the listener still takes requests";
  EXPECT_TRUE(RunEventsUntil([&] { return window.isVisible(); }));
  close(fd);
}

}  // namespace
}  // namespace quintalis
