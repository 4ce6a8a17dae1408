// Keys as shortcuts for the topmost window's buttons and menu items: through the script
// runner's `key` word and through a real key press (delivered as the window system does,
// shortcuts first) that a focused button would otherwise keep for itself.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "app/platform/client_widget.h"
#include "app/platform/frame_window.h"
#include "app/platform/key_shortcuts.h"
#include "app/platform/keyboard.h"
#include "app/platform/qt_platform.h"
#include "history/builtin_history.h"
#include "resources/command_ids.h"
#include "support/program_runner.h"
#include "support/qt_application.h"
#include "support/screen_harness.h"
#include "support/screen_printer.h"
#include "support/script_lines.h"

namespace quintalis {
namespace {

using testing::Choose;
using testing::Lines;
using testing::Press;
using testing::ProgramSandbox;

std::string StateLine(const std::string& out, const std::string& name) {
  std::string last;
  for (const std::string& line : Lines(out))
    if (line.rfind(name + "=", 0) == 0) last = line;
  return last;
}

// A script of keys and the `state` line it must leave ("SelectedDraw=445").
struct StateCase {
  std::string script;
  std::string expected;
};

template <size_t N>
void ExpectStateAfterEach(const StateCase (&cases)[N]) {
  ProgramSandbox sandbox;
  for (const StateCase& c : cases) {
    const testing::ProgramResult r = sandbox.Run({"--builtin"}, c.script + "state\n");
    ASSERT_EQ(r.exitCode, 0) << c.script << r.err;
    const std::string name = c.expected.substr(0, c.expected.find('='));
    EXPECT_EQ(StateLine(r.out, name), c.expected) << c.script;
  }
}

TEST(Keyboard, KeysPressTheButtonsTheyStandFor) {
  const StateCase cases[] = {
      {Press(cmFrequencyChart) + "key Left\nkey PageUp\n", "SelectedDraw=445"},     // 454 - 1 - 8
      {Press(cmArchivesAndTrend) + "key Right\nkey PageDown\n", "SelectedDraw=9"},  // 0 + 1 + 8
      {Press(cmArchivesAndTrend) + "key End\nkey Home\n", "SelectedDraw=0"},
      // clamped at the next draw
      {Press(cmEnterOrChangeData) + "key Right\nkey Right\n", "RecentSlot=209"},
      {Press(cmRegressionAnalyses) + "key Down\nkey Down\n", "TestedNumber=34"},  // 1 -> 35 -> 34
      {Press(cmSkippingHabitTable) + "key Up\n", "TestedNumber=2"},
      {Press(cmFrequencyAnalyses) + "key Up\nkey Left\n", "TestedNumber=1"},  // no such buttons
      {Press(cmOverdueChart) + "key Escape\n", testing::ScreenStateLine(Screen::MainMenu)},
      // a view's Exit, then Exit without Saving
      {Press(cmFrequencyChart) + Press(cmOpenView) + "key Escape\n",
       testing::ScreenStateLine(Screen::FrequencyChartDate)},
      {Press(cmEnterOrChangeData) + Press(cmOpenView) + "key Escape\n",
       testing::ScreenStateLine(Screen::EntryDate)},
      {"key Escape\n", testing::ScreenStateLine(Screen::MainMenu)},  // the main window stays
      // Return presses the screen's main button
      {Press(cmFrequencyChart) + "key Return\n", testing::ScreenStateLine(Screen::FrequencyChart)},
      {Press(cmArchivesAndTrend) + "key Enter\n", testing::ScreenStateLine(Screen::TrendGraph)},
      {Press(cmEnterOrChangeData) + "key Return\n", testing::ScreenStateLine(Screen::EnterNewData)},
      {Press(cmEnterOrChangeData) + "key Return\nkey Return\n",
       testing::ScreenStateLine(Screen::EntryDate)},  // valid as it is
      {Press(cmEnterOrChangeData) + "key Right\nkey Return\nkey Return\n",
       testing::ScreenStateLine(Screen::EnterNewData)},  // nothing entered yet: no save
      {Press(cmEnterOrChangeData) + "key Right\nkey Return\nclick 84 151\nclick 84 190\n"
                                    "click 84 229\nclick 84 268\nclick 84 307\nkey Return\n",
       testing::ScreenStateLine(Screen::EntryDate)},  // a valid entry is saved and the screen left
      {"key Return\n", testing::ScreenStateLine(
                           Screen::MainMenu)},  // the main window's first button is no main button
      {Press(cmPatterns) + "key Return\n", testing::ScreenStateLine(Screen::Patterns)},
      // the screens that change the tested number by a click take Up and Down too
      {Press(cmConjunctionAnalyses) + "key Down\nkey Down\n", "TestedNumber=34"},
      {Press(cmPatterns) + "key Up\nkey Up\n", "TestedNumber=3"},
      {Press(cmPatterns) + "key Down\n", "TestedNumber=35"},
      {Press(cmOverdueChart) + "key Up\n", "TestedNumber=1"},  // no number to change there
  };
  ExpectStateAfterEach(cases);
}

// The number grids take numbers typed; Ctrl+N goes straight to the entry of the next draw.
TEST(Keyboard, DigitsTypeNumbersAndCtrlNEntersTheNextDraw) {
  const std::string entry = Press(cmEnterOrChangeData) + Press(cmOpenView);
  const StateCase cases[] = {
      {entry + "key 1\nkey 6\n", "EntrySelection=0 8 15 23 25"},
      {entry + "key 1\nkey 6\nkey 9\nkey Return\n", "EntrySelection=8 9 15 23 25"},
      {entry + "key 1\nkey 6\nkey 9\nkey Return\nkey Return\n",
       testing::ScreenStateLine(Screen::EntryDate)},  // Return with no digit saves
      {entry + "key 1\nkey 6\nkey Backspace\n", "EntrySelection=0 0 8 15 23"},  // then the last box
      {entry + "key Backspace\n", "EntrySelection=0 8 15 16 23"},               // the last box
      {entry + "key 3\nkey 0\n", "EntrySelection=8 15 16 23 25"},  // a sixth is refused
      {"key Ctrl+N\n", testing::ScreenStateLine(Screen::EnterNewData)},
      {"key Ctrl+N\n", "RecentSlot=209"},
      {"key Ctrl+N\nkey 3\nkey 5\nkey 7\nkey Space\nkey 1\nkey 2\nkey 2\nkey 0\nkey 0\nkey "
       "1\n",
       "EntrySelection=1 7 12 20 35"},
      {"key Ctrl+N\nkey 3\nkey 5\nkey 7\nkey Space\nkey 1\nkey 2\nkey 2\nkey 0\nkey 0\nkey "
       "1\nkey Return\n",
       "TotalDraws=456"},
      {Press(cmFrequencyAnalyses) + "key Ctrl+N\n",
       testing::ScreenStateLine(Screen::FrequencyAnalyzer)},
      {"key Ctrl+K\nkey 7\nkey Enter\n", "ScreenState=14"},
  };
  ExpectStateAfterEach(cases);
}

TEST(Keyboard, F1OpensTheScreensOwnHelp) {
  const struct {
    std::string script;
    const char* dialog;
  } cases[] = {
      {Press(cmFrequencyAnalyses), "DIALOG_1"},
      {Press(cmFrequencyChart), "DIALOG_5a"},
      {Press(cmFrequencyChart) + Press(cmOpenView), "DIALOG_5b"},
      {Press(cmEnterOrChangeData) + Press(cmOpenView), "DIALOG_7b"},
      {Press(cmRandomGenerator), "DIALOG_0"},
  };
  ProgramSandbox sandbox;
  for (const auto& c : cases) {
    const testing::ProgramResult r = sandbox.Run({"--builtin"}, c.script + "key F1\ndialog\n");
    ASSERT_EQ(r.exitCode, 0) << c.script << r.err;
    EXPECT_NE(r.out.find(c.dialog), std::string::npos) << c.dialog << "\n" << r.out;
  }
}

TEST(Keyboard, KeysWaitWhileADialogIsOpen) {
  ProgramSandbox sandbox;
  const testing::ProgramResult r = sandbox.Run(
      {"--builtin"}, Press(cmFrequencyAnalyses) + Choose(cmFrequencyAnalyzerHelp) + "key Escape\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("while a dialog is open"), std::string::npos) << r.err;
}

TEST(Keyboard, AnArrowKeyOnAFocusedButtonMovesTheSelection) {
  testing::EnsureQtApplication<QApplication>();
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&platform.Frame()));
  platform.GetDesktop().PressButton(platform.GetDesktop().Topmost(), cmArchivesAndTrend);
  ASSERT_EQ(state.ScreenState, Screen::TrendGraphDate);
  QPushButton* button = platform.ClientOf(platform.GetDesktop().Topmost())->Button(cmOpenView);
  ASSERT_NE(button, nullptr);
  QTest::keyClick(button, Qt::Key_Right);
  EXPECT_EQ(state.SelectedDraw, 1);
  QTest::keyClick(button, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(state.SelectedDraw, 1);  // with a modifier the key is not a shortcut
}

// Digits typed on a focused button reach the number grid; keypad digits count as digits,
// and Space that completes a number does not also press the focused button.
TEST(Keyboard, DigitsOnAFocusedButtonTypeIntoTheGrid) {
  testing::EnsureQtApplication<QApplication>();
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&platform.Frame()));
  const QAction* item = platform.MenuAction(cmEnterNextDraw);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Enter Next Draw...\tCtrl+N");
  QTest::keyClick(platform.ClientOf(platform.GetDesktop().Topmost()), Qt::Key_N,
                  Qt::ControlModifier);
  ASSERT_EQ(state.ScreenState, Screen::EnterNewData);
  QPushButton* save = platform.ClientOf(platform.GetDesktop().Topmost())->Button(cmSaveNewData);
  ASSERT_NE(save, nullptr);
  const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(save, key, modifiers);
  };
  press(Qt::Key_2, Qt::NoModifier);
  press(Qt::Key_7, Qt::KeypadModifier);
  press(Qt::Key_4, Qt::NoModifier);
  press(Qt::Key_Space, Qt::NoModifier);
  EXPECT_EQ(state.EntrySelection, (NumberSet{0, 0, 0, 4, 27}));
  press(Qt::Key_Backspace, Qt::NoModifier);
  EXPECT_EQ(state.EntrySelection, (NumberSet{0, 0, 0, 0, 27}));
  EXPECT_EQ(state.ScreenState, Screen::EnterNewData);
}

// A key that types goes on to the focused button where the window takes nothing typed: Space
// presses it, as it did before the keys were shortcuts.
TEST(Keyboard, SpaceStillPressesAFocusedButtonWhereNothingIsTyped) {
  testing::EnsureQtApplication<QApplication>();
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&platform.Frame()));
  platform.GetDesktop().PressButton(platform.GetDesktop().Topmost(), cmFrequencyAnalyses);
  QPushButton* button = platform.ClientOf(platform.GetDesktop().Topmost())->Button(cm52Draws);
  ASSERT_NE(button, nullptr);
  button->setFocus();
  ASSERT_EQ(state.WindowChoice, 1);
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_EQ(state.WindowChoice, 3);
}

// Ctrl+K chooses the main menu's "Check Numbers..." item, which names the key beside it;
// on a screen, whose menu lacks the item, the key does nothing.
TEST(Keyboard, CtrlKChoosesCheckNumbersOnTheMainWindow) {
  testing::EnsureQtApplication<QApplication>();
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&platform.Frame()));
  const QAction* item = platform.MenuAction(cmCheckNumbers);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Check Numbers...\tCtrl+K");

  const auto pressCtrlK = [&] {
    QTest::keyClick(platform.ClientOf(platform.GetDesktop().Topmost()), Qt::Key_K,
                    Qt::ControlModifier);
  };
  platform.GetDesktop().PressButton(platform.GetDesktop().Topmost(), cmPatterns);
  pressCtrlK();
  EXPECT_EQ(state.ScreenState, Screen::Patterns);
  platform.GetDesktop().PressButton(platform.GetDesktop().Topmost(), cmExit);
  pressCtrlK();
  EXPECT_EQ(state.ScreenState, Screen::CheckNumbers);
  pressCtrlK();
  EXPECT_EQ(platform.GetDesktop().Windows().size(), 2u);
  QTest::keyClick(platform.ClientOf(platform.GetDesktop().Topmost()), Qt::Key_K);
  EXPECT_EQ(platform.GetDesktop().Windows().size(), 2u);
}

// Ctrl+Shift+V chooses the main window's "Paste Draws..." (which, headless, has no clipboard
// to read and says what to use instead); Ctrl+V alone chooses nothing.
TEST(Keyboard, CtrlShiftVChoosesPasteDraws) {
  testing::EnsureQtApplication<QApplication>();
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&platform.Frame()));
  const QAction* item = platform.MenuAction(cmPasteDraws);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Paste Draws...\tCtrl+Shift+V");
  QWidget* client = platform.ClientOf(platform.GetDesktop().Topmost());
  ::testing::internal::CaptureStderr();
  QTest::keyClick(client, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(client, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("menu item 4003"), std::string::npos) << said;
  EXPECT_EQ(said.find("menu item 4003"), said.rfind("menu item 4003")) << said;
  // It reads the clipboard rather than asking for a file, and names what a headless run uses.
  EXPECT_EQ(said.find("asks for a file"), std::string::npos) << said;
  EXPECT_NE(said.find("reads draws from the clipboard"), std::string::npos) << said;
  EXPECT_NE(said.find("import FILE"), std::string::npos) << said;
  EXPECT_NE(said.find("--import -"), std::string::npos) << said;
}

// F10 opens the menu bar's first pop-up, F1 on the main window its Help pop-up, for the
// arrow keys to walk.
TEST(Keyboard, F10AndF1OnTheMainWindowOpenTheMenus) {
  testing::EnsureQtApplication<QApplication>();
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&platform.Frame()));
  const auto openMenu = [&platform](Qt::Key key) -> QString {
    QTest::keyClick(&platform.Frame(), key);
    QApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    const QString title = popup ? static_cast<QMenu*>(popup)->title() : QString();
    if (popup) popup->close();
    QApplication::processEvents();
    return title;
  };
  EXPECT_EQ(openMenu(Qt::Key_F10), "File");
  EXPECT_EQ(openMenu(Qt::Key_F1), "Help");
  platform.GetDesktop().PressButton(platform.GetDesktop().Topmost(), cmRegressionAnalyses);
  EXPECT_EQ(openMenu(Qt::Key_F10), "File");
}

// Ctrl+Q ends the program from every window, as the frame's close does on the main window.
TEST(Keyboard, CtrlQEndsTheProgramFromAnyWindow) {
  const std::string opens[] = {"", Press(cmPatterns), Press(cmFrequencyChart) + Press(cmOpenView),
                               Press(cmEnterOrChangeData) + Press(cmOpenView)};
  ProgramSandbox sandbox;
  for (const std::string& open : opens) {
    const testing::ProgramResult r = sandbox.Run({"--builtin"}, open + "key Ctrl+Q\nstate\n");
    EXPECT_EQ(r.exitCode, 0) << open << r.err;
    EXPECT_EQ(StateLine(r.out, "ScreenState"), "") << open << "\n" << r.out;  // ended first
  }
}

// The key asks what the frame's close asks before an entry is dropped: an entry of fewer
// than five numbers too, with no Save to offer.
TEST(Keyboard, CtrlQAsksAboutAnEntryFirst) {
  testing::EnsureQtApplication<QApplication>();
  testing::ScreenHarness h;
  FrameWindow frame;
  KeyShortcuts keys(frame, h.GetDesktop(), [](int) { return nullptr; });
  h.Button(cmEnterOrChangeData);
  h.Button(cmOpenView);
  h.Click(41 * 2 + 84, 39 * 1 + 151);  // 16 off: four numbers
  h.Platform().entryAnswers = {UnsavedEntryAnswer::Cancel};
  EXPECT_TRUE(keys.Press(KeyNamed("Ctrl+Q")));
  EXPECT_EQ(h.Platform().questions, std::vector<std::string>{"incomplete entry"});
  EXPECT_FALSE(h.Platform().quit);
  EXPECT_EQ(h.State().ScreenState, Screen::EnterNewData);
  EXPECT_TRUE(keys.Press(KeyNamed("Ctrl+Q")));  // no answer left: as without a user
  EXPECT_TRUE(h.Platform().quit);
}

// Return on the Random Numbers Generator presses "Generate New Random Numbers": a new set
// and a repaint.
TEST(Keyboard, ReturnGeneratesANewRandomSet) {
  testing::EnsureQtApplication<QApplication>();
  QTemporaryDir folder;
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  const std::string ops = folder.filePath("ops").toStdString();
  ASSERT_TRUE(platform.RecordOperations(ops));
  platform.Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&platform.Frame()));
  platform.GetDesktop().PressButton(platform.GetDesktop().Topmost(), cmRandomGenerator);
  platform.FlushPaints();
  const auto paints = [&ops] {
    std::ifstream log(ops);
    int count = 0;
    for (std::string line; std::getline(log, line);) count += line == "pass paint 10";
    return count;
  };
  EXPECT_EQ(paints(), 1);
  QTest::keyClick(platform.ClientOf(platform.GetDesktop().Topmost()), Qt::Key_Return);
  platform.FlushPaints();
  EXPECT_EQ(paints(), 2);
}

// "Number to Test" and "Draws to Test" mark the current choice, whichever way it was made.
TEST(Keyboard, ChoiceMenusMarkTheCurrentChoice) {
  testing::EnsureQtApplication<QApplication>();
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.Start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&platform.Frame()));
  platform.GetDesktop().PressButton(platform.GetDesktop().Topmost(), cmSkippingHabitTable);
  // What the user sees when the item's pop-up opens.
  const auto checked = [&platform](int id) {
    QAction* item = platform.MenuAction(id);
    if (!item) return false;
    QMenu* popup = qobject_cast<QMenu*>(item->parent());
    if (popup) emit popup->aboutToShow();
    return item->isCheckable() && item->isChecked();
  };
  EXPECT_TRUE(checked(TestNumberCommand(1)));
  EXPECT_FALSE(checked(TestNumberCommand(2)));
  EXPECT_TRUE(checked(cmPast208Draws));
  QTest::keyClick(&platform.Frame(), Qt::Key_Up);
  EXPECT_FALSE(checked(TestNumberCommand(1)));
  EXPECT_TRUE(checked(TestNumberCommand(2)));
  platform.MenuAction(TestNumberCommand(30))->trigger();
  platform.MenuAction(cmSinceFirstDraw)->trigger();
  EXPECT_TRUE(checked(TestNumberCommand(30)));
  EXPECT_FALSE(checked(TestNumberCommand(2)));
  EXPECT_TRUE(checked(cmSinceFirstDraw));
  EXPECT_FALSE(checked(cmPast208Draws));
  EXPECT_FALSE(platform.MenuAction(cmSkippingHabitHelp)->isCheckable());  // a command
}

}  // namespace
}  // namespace quintalis
