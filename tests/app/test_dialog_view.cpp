// Dialogs as shown on the desktop: each is as wide as its caption and texts need, never
// narrower than its resource, its contents kept together in its middle; and it has the frame
// of a modal dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "app/platform/dialog_view.h"
#include "draw/qt_fonts.h"
#include "resources/dialogs.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

class DialogView : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureQtApplication<QApplication>(); }
  static std::unique_ptr<QDialog> Make(const std::string& name) {
    return std::unique_ptr<QDialog>(CreateDialogView(FindDialog(name), nullptr));
  }
  // Dialog units across, in pixels.
  static int X(int units) {
    const QFontMetrics metrics(WidgetFont());
    const double charWidth =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0;
    return qRound(units * charWidth / 4);
  }
  static int DesignWidth(const DialogResource& resource) { return X(resource.width); }
  // The resource's margin left of its leftmost text.
  static int DesignMargin(const DialogResource& resource) {
    int left = resource.width;
    for (const DialogControl& control : resource.controls)
      if (control.kind == DialogControl::Kind::Text) left = std::min(left, control.x);
    return X(left);
  }
};

TEST_F(DialogView, EveryCaptionAndTextFitsAndNoDialogIsNarrowerThanItsResource) {
  QFont title = QApplication::font();
  title.setBold(true);
  for (const DialogResource& resource : AllDialogs()) {
    const auto dialog = Make(resource.name);
    const int width = dialog->width();
    EXPECT_GE(width, DesignWidth(resource)) << resource.name;
    // The caption leaves room for the window icon and the close button.
    EXPECT_LE(QFontMetrics(title).horizontalAdvance(QString::fromStdString(resource.caption)) + 48,
              width)
        << resource.name;
    // No text, as it wraps in its control, comes nearer the right edge than the resource's
    // leftmost text is to its left edge.
    int right = 0;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (!label->pixmap().isNull() || !label->wordWrap()) continue;  // icons, centred lines
      const QRect used = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000),
                                                           Qt::TextWordWrap, label->text());
      right = std::max(right, label->x() + used.width());
    }
    EXPECT_GE(width - right, DesignMargin(resource)) << resource.name;
  }
}

TEST_F(DialogView, OnlyTheDialogsThatNeedItAreWidened) {
  // Cut off before: three captions, and one text reaching past the right edge.
  for (const char* name : {"DIALOG_8", "DIALOG_7", "DIALOG_0", "DIALOG_5"})
    EXPECT_GT(Make(name)->width(), DesignWidth(FindDialog(name))) << name;
  // Wide enough already.
  for (const char* name : {"DIALOG_2", "DIALOG_7b"})
    EXPECT_EQ(Make(name)->width(), DesignWidth(FindDialog(name))) << name;
}

TEST_F(DialogView, AWiderDialogKeepsItsOkButtonInItsMiddle) {
  const auto dialog = Make("DIALOG_7");
  QPushButton* ok = dialog->findChild<QPushButton*>();
  ASSERT_NE(ok, nullptr);
  const int middle = ok->geometry().center().x();
  EXPECT_NEAR(middle, dialog->width() / 2, dialog->width() / 20);
}

TEST_F(DialogView, TheFrameOfAModalDialogWithOnlyACloseButton) {
  const auto dialog = Make("DIALOG_1");
  const Qt::WindowFlags flags = dialog->windowFlags();
  EXPECT_TRUE(dialog->isModal());
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));  // else the defaults come back
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

}  // namespace
}  // namespace quintalis
