// The import dialog: Import is offered only while the import would change the history
// soundly, the check box means something only when the file gives stored draws otherwise,
// and ticking it is what makes differing draws importable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <sstream>

#include "app/platform/import_dialog.h"
#include "history/builtin_history.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

ImportFile FileOf(const std::string& text) {
  std::istringstream in(text);
  return ParseImportText(in, "results.csv");
}

struct DialogParts {
  QPushButton* import = nullptr;
  QCheckBox* replace = nullptr;
  QPlainTextEdit* report = nullptr;
};

DialogParts PartsOf(ImportDialog& dialog) {
  DialogParts parts;
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->text() == "Import") parts.import = button;
  parts.replace = dialog.findChild<QCheckBox*>();
  parts.report = dialog.findChild<QPlainTextEdit*>();
  return parts;
}

class ImportDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureQtApplication<QApplication>(); }
  const std::vector<Draw> held_ = BuiltinDraws();
};

TEST_F(ImportDialogTest, NewDrawsCanBeImportedAtOnce) {
  ImportDialog dialog(held_, FileOf("1997-02-20,1,2,3,4,5\n"), nullptr);
  const DialogParts parts = PartsOf(dialog);
  ASSERT_TRUE(parts.import && parts.replace && parts.report);
  EXPECT_TRUE(parts.import->isEnabled());
  EXPECT_FALSE(parts.replace->isEnabled());  // nothing differs
  EXPECT_TRUE(parts.report->toPlainText().contains("Ready to import: 1 draw added"));
}

TEST_F(ImportDialogTest, DifferingDrawsNeedTheCheckBox) {
  ImportDialog dialog(held_, FileOf("1997-02-17,1,2,3,4,5\n"), nullptr);
  const DialogParts parts = PartsOf(dialog);
  ASSERT_TRUE(parts.import && parts.replace);
  EXPECT_TRUE(parts.replace->isEnabled());
  EXPECT_FALSE(parts.import->isEnabled());
  parts.replace->setChecked(true);
  EXPECT_TRUE(parts.import->isEnabled());
  EXPECT_TRUE(dialog.ReplaceDiffering());
  EXPECT_TRUE(parts.report->toPlainText().contains("1 replaced"));
  parts.replace->setChecked(false);
  EXPECT_FALSE(parts.import->isEnabled());
}

TEST_F(ImportDialogTest, AFileWithAnErrorOffersNoImportWhateverTheCheckBox) {
  ImportDialog dialog(held_, FileOf("1997-02-17,1,2,3,4,5\n1997-02-20,1,2,3,4,36\n"), nullptr);
  const DialogParts parts = PartsOf(dialog);
  ASSERT_TRUE(parts.import && parts.replace);
  EXPECT_FALSE(parts.import->isEnabled());
  parts.replace->setChecked(true);
  EXPECT_FALSE(parts.import->isEnabled());
  EXPECT_TRUE(parts.report->toPlainText().contains("results.csv:2: "));
}

TEST_F(ImportDialogTest, DrawsAllStoredAlreadyOfferNothing) {
  ImportDialog dialog(held_, FileOf("1997-02-17,8,15,16,23,25\n"), nullptr);
  EXPECT_FALSE(PartsOf(dialog).import->isEnabled());
  EXPECT_TRUE(PartsOf(dialog).report->toPlainText().contains("Nothing to import"));
}

// A line longer than the box (a long path) wraps: the whole report reads without scrolling
// sideways.
TEST_F(ImportDialogTest, LongLinesWrap) {
  std::istringstream in("1997-02-20,1,2,3,4,5\n");
  const std::string path = "/home/someone/" + std::string(200, 'x') + "/results.csv";
  ImportDialog dialog(held_, ParseImportText(in, path), nullptr);
  dialog.show();
  QApplication::processEvents();
  const DialogParts parts = PartsOf(dialog);
  ASSERT_TRUE(parts.report->toPlainText().contains(QString::fromStdString(path)));
  EXPECT_EQ(parts.report->horizontalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace quintalis
