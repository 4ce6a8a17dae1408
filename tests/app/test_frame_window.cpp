// The frame and the desktop around it: a full-screen request is refused (the fixed window
// would sit in a corner of a black screen), texts in points keep their size where Qt's
// rounding of a fractional desktop scale lowers its DPI, and the file dialogs' columns show
// whole sizes, types and dates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "app/platform/file_dialogs.h"
#include "app/platform/frame_window.h"
#include "app/platform/text_scale.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

// Asked of the window as a window manager's request reaches it: the state changes, and the
// frame changes it back.
TEST(FrameWindow, AFullScreenRequestLeavesTheWindowAsItIs) {
  testing::EnsureQtApplication<QApplication>();
  FrameWindow frame;
  frame.setWindowState(Qt::WindowFullScreen);
  QTest::qWait(20);
  EXPECT_FALSE(frame.windowState() & Qt::WindowFullScreen);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  const QSize size = frame.size();
  frame.showFullScreen();
  QTest::qWait(20);
  EXPECT_FALSE(frame.windowState() & Qt::WindowFullScreen);
  EXPECT_EQ(frame.size(), size);
}

TEST(FrameWindow, TheCloseButtonOnlyAsks) {
  testing::EnsureQtApplication<QApplication>();
  FrameWindow frame;
  int requests = 0;
  frame.OnCloseRequest([&] { ++requests; });
  frame.show();
  EXPECT_FALSE(frame.close());  // the caller decides
  EXPECT_EQ(requests, 1);
  frame.Closing();
  EXPECT_TRUE(frame.close());
  EXPECT_EQ(requests, 1);
}

TEST(TextScale, PointSizesNeverShrinkBelowTheirSizeAt96Dpi) {
  const struct {
    double dpi;
    double factor;
  } cases[] = {
      {96, 1.0},         // 100%
      {120, 1.0},        // 125%, kept by Qt: the user's larger text stays
      {72, 4 / 3.0},     // 150% (144) rounded to 200%: 144 / 2
      {84, 96 / 84.0},   // 175% (168) rounded to 200%
      {192 / 2.0, 1.0},  // 200%
      {0, 1.0},          // no screen to ask
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextScaleCorrection(c.dpi), c.factor) << c.dpi;
}

// The dialog restores its columns as the last one left them (saved in Qt's settings, in
// the pixels of another zoom, say): they are fitted to their contents all the same.
TEST(FileDialogs, TheColumnsShowWholeSizesTypesAndDates) {
  testing::EnsureQtApplication<QApplication>();
  static QTemporaryDir settings;  // the dialog keeps its state there, not in the user's
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  QTemporaryDir folder;
  QFile file(folder.filePath("draws.csv"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("2024-01-01,1,2,3,4,5\n");
  file.close();
  {
    QFileDialog before(nullptr, "Import Draws", folder.path(), "Results files (*.csv)");
    before.setOption(QFileDialog::DontUseNativeDialog);
    before.setViewMode(QFileDialog::Detail);
    QTreeView* view = before.findChild<QTreeView*>();
    ASSERT_NE(view, nullptr);
    for (int column = 1; column < view->header()->count(); ++column)
      view->setColumnWidth(column, 20);
  }
  QFileDialog dialog(nullptr, "Import Draws", folder.path(), "Results files (*.csv)");
  FitFileColumns(dialog);
  dialog.show();
  QTreeView* view = dialog.findChild<QTreeView*>();
  ASSERT_NE(view, nullptr);
  auto* model = qobject_cast<QFileSystemModel*>(view->model());
  ASSERT_NE(model, nullptr);
  QTRY_COMPARE(model->rowCount(view->rootIndex()), 1);
  QApplication::processEvents();
  const QAbstractItemView& items = *view;  // where the contents' width is public
  for (int column = 1; column < view->header()->count(); ++column)
    EXPECT_GE(view->columnWidth(column), items.sizeHintForColumn(column)) << column;
}

}  // namespace
}  // namespace quintalis
