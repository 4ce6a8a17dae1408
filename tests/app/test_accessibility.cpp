// Screen readers: each window's drawing area is named by the window's caption and described
// by what it shows now, through Qt's accessibility interface; its push buttons keep their
// captions as their names.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>

#include "app/platform/client_widget.h"
#include "app/platform/qt_platform.h"
#include "history/builtin_history.h"
#include "resources/command_ids.h"
#include "screens/screen_description.h"
#include "shell/desktop.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

class Accessibility : public ::testing::Test {
 protected:
  // The application object has to exist before any widget, and gtest runs this before it
  // constructs the first fixture.
  static void SetUpTestSuite() { testing::EnsureQtApplication<QApplication>(); }

  Accessibility() : state_{DrawHistory(BuiltinDraws())}, platform_(state_) {
    platform_.Start();
    platform_.FlushPaints();
  }

  void Press(int id) {
    platform_.GetDesktop().PressButton(platform_.GetDesktop().Topmost(), id);
    platform_.FlushPaints();
  }
  // Looks up the topmost window again on each call, because a press may have put another window on
  // top; a reference kept across Press could name the wrong one.
  ClientWidget& Client() { return *platform_.ClientOf(platform_.GetDesktop().Topmost()); }
  QString Text(QObject* object, QAccessible::Text kind) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    // A failed EXPECT does not leave the function, so the return below still has to handle null.
    EXPECT_NE(accessible, nullptr);
    return accessible ? accessible->text(kind) : QString();
  }
  std::string CurrentDescription() { return DescribeScreen(state_.ScreenState, state_); }

  // Declared before platform_, which is constructed from it: members are built in declaration
  // order and destroyed in reverse, so the state outlives the platform.
  AppState state_;
  QtPlatform platform_;
};

TEST_F(Accessibility, TheDrawingAreaIsNamedByTheCaptionAndDescribedByItsFigures) {
  EXPECT_EQ(Text(&Client(), QAccessible::Name), "Quintalis");
  EXPECT_EQ(Text(&Client(), QAccessible::Description).toStdString(), CurrentDescription());
  Press(cmFrequencyAnalyses);
  EXPECT_EQ(Text(&Client(), QAccessible::Name), "Frequency Analyzer");
  const QString last208 = Text(&Client(), QAccessible::Description);
  EXPECT_TRUE(last208.startsWith("How often each number was drawn in the last 208 draws"));
  // CurrentDescription would follow any change of wording, so the fixed opening above pins the
  // text and this line ties it to the present state.
  EXPECT_EQ(last208.toStdString(), CurrentDescription());
  Press(cm13Draws);
  const QString last13 = Text(&Client(), QAccessible::Description);
  EXPECT_TRUE(last13.startsWith("How often each number was drawn in the last 13 draws"));
  EXPECT_EQ(last13.toStdString(), CurrentDescription());
}

TEST_F(Accessibility, PushButtonsKeepTheirCaptions) {
  Press(cmRandomGenerator);
  for (int id : {cmNewRandomNumbers, cmExit}) {
    QPushButton* button = Client().Button(id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Text(button, QAccessible::Name), button->text());
    // Two empty strings would pass the comparison above.
    EXPECT_FALSE(button->text().isEmpty());
  }
}

}  // namespace
}  // namespace quintalis
