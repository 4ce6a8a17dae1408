// A window closed from inside its own handler, through the real Qt side in-process on the
// offscreen platform: from a push button, a menu item, a key and a click, the handler closes
// its window and opens another. The closed window's widget, buttons and menu actions live on
// until Qt deletes them; firing them then does nothing, and nothing touches the destroyed
// window (the sanitizer build turns any such touch into a failure).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/platform/client_widget.h"
#include "app/platform/qt_platform.h"
#include "history/builtin_history.h"
#include "resources/command_ids.h"
#include "shell/desktop.h"
#include "support/qt_application.h"
#include "support/screen_printer.h"

namespace quintalis {
namespace {

constexpr int kMenuItem = cmOverdueChartHelp;  // an item of the menu the window carries
constexpr QPoint kClickPoint{320, 200};        // a client point outside the buttons

// Each of its handlers closes it and opens the Random Generator on the main window. Its paint
// reads its own heap data, so a paint after its destruction would be a use after free.
class ClosingWindow : public AnalyzerWindow {
 public:
  ClosingWindow(Desktop& desktop, AnalyzerWindow& parent)
      : AnalyzerWindow(desktop, &parent, "Closing", Screen::OverdueChart),
        frame_(std::make_unique<Rect>(Rect{10, 10, 630, 390})) {
    State().ScreenState = Screen::OverdueChart;
    AddButton(cmExit, "Exit", 417, 386, 215, 50);
    SetMenu("menu4");
  }
  ~ClosingWindow() override { ++destroyed; }

  void Paint(Surface& surface) override {
    surface.DrawFrame(frame_->left, frame_->top, frame_->right, frame_->bottom, 2, Colour::Red);
  }
  void LeftButtonDown(int, int) override { CloseAndOpenAnother(); }

  static inline int destroyed = 0;

 protected:
  bool OwnCommand(int id) override {
    if (id != cmExit && id != kMenuItem) return false;
    CloseAndOpenAnother();
    return true;
  }

 private:
  void CloseAndOpenAnother() {
    AnalyzerWindow& main = *GetDesktop().MainWindow();
    CloseWindow();
    GetDesktop().OpenScreen(Screen::RandomGenerator, main);
  }

  std::unique_ptr<Rect> frame_;
};

// Lets Qt delete what was handed to deleteLater, as the event loop does between events.
void DeleteLaterObjects() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

class CloseFromHandler : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureQtApplication<QApplication>(); }

  CloseFromHandler() : state_{DrawHistory(BuiltinDraws())}, platform_(state_) {
    platform_.Start();
    platform_.FlushPaints();
  }

  Desktop& GetDesktop() { return platform_.GetDesktop(); }
  ClientWidget* Client() { return platform_.ClientOf(GetDesktop().Topmost()); }

  // The Qt objects of the topmost window, kept by guarded pointer across its closing.
  struct Widgets {
    WindowHandle handle;
    QPointer<ClientWidget> client;
    QPointer<QPushButton> exitButton;
    QPointer<QAction> menuAction;
  };
  Widgets TopWidgets() {
    ClientWidget* client = Client();
    return {GetDesktop().Topmost().Handle(), client, client ? client->Button(cmExit) : nullptr,
            platform_.MenuAction(kMenuItem)};
  }

  // The window on top is the Random Generator, painted, its client the only one shown.
  void ExpectRandomGeneratorOnTop() {
    ASSERT_EQ(GetDesktop().Windows().size(), 2u);
    EXPECT_EQ(GetDesktop().Topmost().Caption(), "Random Numbers Generator");
    EXPECT_EQ(state_.ScreenState, Screen::RandomGenerator);
    platform_.FlushPaints();
    ASSERT_NE(Client(), nullptr);
    EXPECT_TRUE(Client()->isVisible());
    EXPECT_FALSE(Client()->PaintPending());
  }

  AppState state_;
  QtPlatform platform_;
};

struct HandlerCase {
  const char* kind;
  std::function<void(QtPlatform&, ClientWidget&)> fire;
};

const HandlerCase kHandlers[] = {
    {"button",
     [](QtPlatform&, ClientWidget& client) {
       QTest::mouseClick(client.Button(cmExit), Qt::LeftButton);
     }},
    {"menu",
     [](QtPlatform& platform, ClientWidget&) { platform.MenuAction(kMenuItem)->trigger(); }},
    {"key", [](QtPlatform& platform,
               ClientWidget&) { QTest::keyClick(&platform.Frame(), Qt::Key_Escape); }},
    {"click",
     [](QtPlatform&, ClientWidget& client) {
       QTest::mouseClick(&client, Qt::LeftButton, {}, kClickPoint);
     }},
};

TEST_F(CloseFromHandler, EachKindOfHandlerClosesItsWindowAndOpensAnother) {
  for (const HandlerCase& c : kHandlers) {
    SCOPED_TRACE(c.kind);
    ClosingWindow::destroyed = 0;
    GetDesktop().Open(std::make_unique<ClosingWindow>(GetDesktop(), *GetDesktop().MainWindow()));
    platform_.FlushPaints();
    const Widgets old = TopWidgets();
    ASSERT_TRUE(old.client && old.exitButton && old.menuAction);

    c.fire(platform_, *old.client);
    EXPECT_EQ(ClosingWindow::destroyed, 1);  // once the handler returned
    EXPECT_EQ(GetDesktop().Find(old.handle), nullptr);
    ExpectRandomGeneratorOnTop();

    // Until Qt deletes them the old widgets still take input: it reaches no window.
    ASSERT_TRUE(old.client && old.exitButton && old.menuAction);
    old.exitButton->click();
    old.menuAction->trigger();
    QTest::mouseClick(old.client.data(), Qt::LeftButton, {}, kClickPoint);
    old.client->update();
    ExpectRandomGeneratorOnTop();

    DeleteLaterObjects();
    EXPECT_TRUE(old.client.isNull());
    EXPECT_TRUE(old.menuAction.isNull());
    ExpectRandomGeneratorOnTop();

    // The new window closes from its own Exit button in turn; the main window is left.
    QTest::mouseClick(Client()->Button(cmExit), Qt::LeftButton);
    DeleteLaterObjects();
    ASSERT_EQ(GetDesktop().Windows().size(), 1u);
    EXPECT_EQ(state_.ScreenState, Screen::MainMenu);
  }
}

// The real screens: a view's Exit and the Escape key close it from inside the handler of the
// button they press; the date screen underneath opens its view again.
TEST_F(CloseFromHandler, AViewClosedByItsButtonOrByEscapeOpensAgain) {
  QTest::mouseClick(Client()->Button(cmFrequencyChart), Qt::LeftButton);
  ASSERT_EQ(state_.ScreenState, Screen::FrequencyChartDate);
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "key" : "button");
    QTest::mouseClick(Client()->Button(cmOpenView), Qt::LeftButton);
    ASSERT_EQ(state_.ScreenState, Screen::FrequencyChart);
    platform_.FlushPaints();
    const QPointer<ClientWidget> view = Client();
    if (byKey)
      QTest::keyClick(&platform_.Frame(), Qt::Key_Escape);
    else
      QTest::mouseClick(view->Button(cmExitView), Qt::LeftButton);
    EXPECT_EQ(state_.ScreenState, Screen::FrequencyChartDate);
    ASSERT_EQ(GetDesktop().Windows().size(), 2u);
    platform_.FlushPaints();
    EXPECT_FALSE(Client()->PaintPending());
    DeleteLaterObjects();
    EXPECT_TRUE(view.isNull());
  }
}

}  // namespace
}  // namespace quintalis
