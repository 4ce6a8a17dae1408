// The File menu: first in the bar of every window with the main window's draws in and out
// and every screen's picture and figures out, the commands reaching the
// platform for the window on top, and the import greyed (by the one greying rule) while a
// screen is open, the design's greyed items untouched.
#include <gtest/gtest.h>

#include <algorithm>

#include "resources/command_ids.h"
#include "resources/menus.h"
#include "support/screen_harness.h"

namespace quintalis {
namespace {

using testing::ScreenHarness;

// "ID text" a line, "-" for a separator.
std::vector<std::string> Outline(const MenuItem& popup) {
  std::vector<std::string> lines;
  for (const MenuItem& item : popup.items)
    lines.push_back(item.id == kSeparator ? "-" : std::to_string(item.id) + " " + item.text);
  return lines;
}

TEST(FileMenu, MainWindowAndEveryScreenHaveTheirs) {
  const std::vector<std::string> main = {"4000 Import Draws...",
                                         "4003 Paste Draws...",
                                         "4001 Export Draws...",
                                         "4005 New History from File...",
                                         "4006 Open History...",
                                         "-",
                                         "4002 Quit"};
  const std::vector<std::string> screen = {"4010 Save Picture...", "4011 Copy Picture",
                                           "4012 Export Figures...", "4013 Print..."};
  for (const MenuResource& menu : AllMenus()) {
    SCOPED_TRACE(menu.name);
    EXPECT_EQ(menu.file.text, "File");
    EXPECT_EQ(Outline(menu.file), menu.name == "menum" ? main : screen);
    // The other pop-ups hold none of them.
    for (int id : CommandIdsOf(menu)) EXPECT_FALSE(id >= cmImportDraws && id <= cmPrint) << id;
  }
}

TEST(FileMenu, ImportIsGreyedWhileAScreenIsOpenAndTheDesignsItemsStayAsTheyWere) {
  ScreenHarness h;
  AnalyzerWindow& main = h.Top();
  EXPECT_FALSE(h.GetDesktop().IsGreyed(main, cmImportDraws));
  for (const int opener : {cmFrequencyAnalyses, cmEnterOrChangeData, cmRandomGenerator}) {
    SCOPED_TRACE(opener);
    h.Button(opener);
    EXPECT_TRUE(h.GetDesktop().IsGreyed(main, cmImportDraws));
    EXPECT_TRUE(h.GetDesktop().IsGreyed(main, cmNewHistoryFromFile));
    EXPECT_TRUE(h.GetDesktop().IsGreyed(main, cmOpenHistory));
    EXPECT_FALSE(h.GetDesktop().IsGreyed(main, cmExportDraws));
    // The lines that list greyed items (the runner's `menus`) name the other pop-ups' only.
    const std::vector<int> greyed = h.GetDesktop().GreyedItems(main);
    EXPECT_EQ(std::count(greyed.begin(), greyed.end(), cmImportDraws), 0);
    EXPECT_EQ(std::count(greyed.begin(), greyed.end(), cmAbout), 1);
    // A screen's own File items are never grey.
    for (int id : FileCommandIdsOf(*h.Top().Menu()))
      EXPECT_FALSE(h.GetDesktop().IsGreyed(h.Top(), id));
    h.Button(cmExit);
    EXPECT_FALSE(h.GetDesktop().IsGreyed(main, cmImportDraws));
  }
}

TEST(FileMenu, CommandsReachThePlatformForTheWindowOnTop) {
  ScreenHarness h;
  h.Menu(cmImportDraws);
  h.Menu(cmExportDraws);
  h.Button(cmFrequencyChart);
  h.Menu(cmSavePicture);
  h.Button(cmOpenView);
  for (int id : {cmSavePicture, cmCopyPicture, cmExportFigures, cmPrint}) h.Menu(id);
  EXPECT_EQ(h.Platform().fileCommands,
            (std::vector<std::string>{"4000 0", "4001 0", "4010 5", "4010 11", "4011 11", "4012 11",
                                      "4013 11"}));
}

TEST(FileMenu, ImportAndExportDoNothingUnderAnOpenScreen) {
  ScreenHarness h;
  h.Button(cmPatterns);
  // Sent as the program sends a command: to the topmost window and up to the main window.
  h.GetDesktop().SendCommand(cmImportDraws);
  h.GetDesktop().SendCommand(cmExportDraws);
  h.GetDesktop().SendCommand(cmQuit);
  EXPECT_TRUE(h.Platform().fileCommands.empty());
  EXPECT_FALSE(h.Platform().quit);
}

TEST(FileMenu, QuitEndsTheProgramFromTheMainWindow) {
  ScreenHarness h;
  h.Menu(cmQuit);
  EXPECT_TRUE(h.Platform().quit);
}

}  // namespace
}  // namespace quintalis
