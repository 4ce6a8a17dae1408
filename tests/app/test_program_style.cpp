// The program's style: the menu bar's overflow button, whose icon is read only when it is
// first drawn, still shows the desktop style's very icon, and the frame's menu bar stays
// in the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QtGlobal>
#include <memory>

#include "app/platform/program_style.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

TEST(ProgramStyle, TheOverflowButtonShowsTheStylesOwnIconWhenTheMenusDoNotFit) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::EnsureQtApplication<QApplication>();
  UseProgramStyle();
  QMenuBar bar;
  for (int i = 0; i < 12; ++i) bar.addMenu(QString("Menu number %1").arg(i))->addAction("item");
  bar.resize(120, bar.sizeHint().height());
  bar.show();
  EXPECT_FALSE(bar.isNativeMenuBar());
  auto* overflow = bar.findChild<QToolButton*>("qt_menubar_ext_button");
  ASSERT_NE(overflow, nullptr);
  EXPECT_TRUE(overflow->isVisible());
  const auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(proxy, nullptr);
  const std::unique_ptr<QStyle> plain(QStyleFactory::create(proxy->baseStyle()->name()));
  for (int size : {16, 32}) {
    const QImage shown = overflow->icon().pixmap(size).toImage();
    EXPECT_FALSE(shown.isNull()) << size;
    EXPECT_EQ(
        shown,
        plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(size).toImage())
        << size;
  }
}

}  // namespace
}  // namespace quintalis
