// Without a display the desktop program says so and ends with exit code 1 (Qt would abort):
// the check of the environment as a table, the fallback that reveals a display that cannot
// be reached, and runs of the real program.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/platform/display_check.h"
#include "support/program_runner.h"

namespace quintalis {
namespace {

TEST(DisplayCheck, TheEnvironmentMustNameADisplayForThePlatform) {
  const struct {
    const char *platform, *display, *wayland;
    bool missing;
  } cases[] = {
      {nullptr, nullptr, nullptr, true},      {"", "", "", true},  // empty counts as unset
      {nullptr, ":0", nullptr, false},        {nullptr, nullptr, "wayland-0", false},
      {"xcb", nullptr, "wayland-0", true},    {"xcb", ":1", nullptr, false},
      {"wayland", nullptr, nullptr, false},  // the compositor's default socket
      {"offscreen", nullptr, nullptr, false}, {"linuxfb", nullptr, nullptr, false},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> text = MissingDisplay(c.platform, c.display, c.wayland);
    EXPECT_EQ(text.has_value(), c.missing) << (c.platform ? c.platform : "(unset)");
    if (text) {
      EXPECT_NE(text->find("--headless --script"), std::string::npos) << *text;
    }
  }
}

TEST(DisplayCheck, QtFallsBackToOffscreenOnlyWhereADisplayWasWanted) {
  const struct {
    const char *platform, *session;
    std::optional<std::string> fallback;
  } cases[] = {
      {nullptr, nullptr, "xcb;offscreen"},  {nullptr, "x11", "xcb;offscreen"},
      {nullptr, "wayland", std::nullopt},  // Qt's own choice in a Wayland session stands
      {"xcb", nullptr, "xcb;offscreen"},    {"wayland", "wayland", "wayland;offscreen"},
      {"offscreen", nullptr, std::nullopt}, {"xcb;offscreen", nullptr, std::nullopt},
      {"vnc", nullptr, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlatformWithFallback(c.platform, c.session), c.fallback)
        << (c.platform ? c.platform : "(unset)");
}

TEST(DisplayCheck, TheProgramWithoutADisplaySaysSoAndEndsWithExitCode1) {
  using Environment = std::vector<std::pair<std::string, std::string>>;
  const Environment environments[] = {
      {{"QT_QPA_PLATFORM", ""},
       {"DISPLAY", ""},
       {"WAYLAND_DISPLAY", ""},
       {"XDG_SESSION_TYPE", ""}},  // none at all
      {{"QT_QPA_PLATFORM", ""},
       {"DISPLAY", ":9931"},
       {"WAYLAND_DISPLAY", ""},
       {"XDG_SESSION_TYPE", ""}},  // one named that is not there
      {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
  };
  for (const Environment& environment : environments) {
    testing::ProgramSandbox sandbox;
    std::string described;
    for (const auto& [name, value] : environment) {
      sandbox.SetEnv(name, value);
      described += name + "=" + value + " ";
    }
    const testing::ProgramResult r = sandbox.Run({"--builtin"});
    EXPECT_EQ(r.exitCode, 1) << described << "\n" << r.err;
    EXPECT_NE(r.err.find("cannot be shown"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless --script"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Reinstalling"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("qt.qpa"), std::string::npos) << r.err;
  }
  // Headless runs need no display.
  testing::ProgramSandbox sandbox;
  sandbox.SetEnv("DISPLAY", "");
  const testing::ProgramResult headless = sandbox.Run({"--builtin"}, "state\n");
  EXPECT_EQ(headless.exitCode, 0) << headless.err;
}

}  // namespace
}  // namespace quintalis
