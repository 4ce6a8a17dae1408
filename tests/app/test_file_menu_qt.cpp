// The File menu on the Qt side, in-process: a right click on a screen opens its four File
// items (the main window has none), and Copy Picture puts the window's picture on the
// clipboard as an image of the window's size and as SVG.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "app/platform/client_widget.h"
#include "app/files/file_actions.h"
#include "app/platform/qt_platform.h"
#include "history/builtin_history.h"
#include "resources/command_ids.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

class FileMenuQt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureQtApplication<QApplication>(); }

  // The item texts of the menu that a right click on the topmost window opens (without
  // the keys shown beside them); empty when none opens.
  static QStringList RightClickMenu(QtPlatform& platform) {
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions()) texts << action->text().section('\t', 0, 0);
        menu->close();
      }
    });
    ClientWidget* client = platform.ClientOf(platform.GetDesktop().Topmost());
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 200),
                            client->mapToGlobal(QPoint(300, 200)));
    QApplication::sendEvent(client, &event);
    QApplication::processEvents();
    return texts;
  }
};

TEST_F(FileMenuQt, ARightClickOnAScreenOpensItsFileItems) {
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.Start();
  EXPECT_TRUE(RightClickMenu(platform).isEmpty());  // the main window's drawing has none
  platform.GetDesktop().PressButton(platform.GetDesktop().Topmost(), cmPatterns);
  EXPECT_EQ(RightClickMenu(platform),
            (QStringList{"Save Picture...", "Copy Picture", "Export Figures...", "Print..."}));
}

TEST_F(FileMenuQt, CopyPicturePutsTheImageAndTheSvgOnTheClipboard) {
  AppState state{DrawHistory(BuiltinDraws())};
  QtPlatform platform(state);
  platform.Start();
  platform.GetDesktop().PressButton(platform.GetDesktop().Topmost(), cmOverdueChart);
  platform.Files().CopyPicture(platform.GetDesktop().Topmost());
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->hasImage());
  EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(640, 440));
  EXPECT_TRUE(data->data("image/svg+xml").startsWith("<?xml"));
}

}  // namespace
}  // namespace quintalis
