// The import dialog: Import is offered only while the import would change the history
// soundly, the check box means something only when the file gives stored draws otherwise,
// and ticking it is what makes differing draws importable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <sstream>

#include "app/files/pasted_table.h"
#include "app/platform/import_dialog.h"
#include "history/builtin_history.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

// The text is captured by value, so the returned source stays usable after the argument is gone.
// It parses afresh on each call, which lets the dialog read the same file again under other
// choices.
ImportSource FileOf(const std::string& text) {
  return [text](const ImportChoices& choices) {
    return ParseImportString(text, "results.csv", choices);
  };
}

// The widgets belong to the dialog, so these pointers must not be used after it is destroyed. One
// that was not found stays null; the tests assert the ones they need first.
struct DialogParts {
  QPushButton* import = nullptr;
  QCheckBox* replace = nullptr;
  QPlainTextEdit* report = nullptr;
};

// The button is known by its exact text, so renaming it in the dialog leaves `import` null. The
// check box and the report are found by type alone: a second widget of either type in the dialog
// could make findChild return the wrong one.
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
  // Qt needs the application object before the first widget is built, and every test here that
  // makes a dialog relies on this.
  static void SetUpTestSuite() { testing::EnsureQtApplication<QApplication>(); }
  // The history the dialogs compare with. Its last draw is that of 1997-02-17, numbers 8 15 16 23
  // 25; the tests choose their dates and numbers around it.
  const std::vector<Draw> held_ = BuiltinDraws();
};

TEST_F(ImportDialogTest, NewDrawsCanBeImportedAtOnce) {
  // A date after the last held draw, so the line can only be an addition and never a difference.
  ImportDialog dialog(held_, FileOf("1997-02-20,1,2,3,4,5\n"), nullptr);
  const DialogParts parts = PartsOf(dialog);
  ASSERT_TRUE(parts.import && parts.replace && parts.report);
  EXPECT_TRUE(parts.import->isEnabled());
  EXPECT_FALSE(parts.replace->isEnabled());  // nothing differs
  EXPECT_TRUE(parts.report->toPlainText().contains("Ready to import: 1 draw added"));
}

TEST_F(ImportDialogTest, DifferingDrawsNeedTheCheckBox) {
  // The date of the last held draw with other numbers: a difference, and with nothing new beside
  // it.
  ImportDialog dialog(held_, FileOf("1997-02-17,1,2,3,4,5\n"), nullptr);
  const DialogParts parts = PartsOf(dialog);
  ASSERT_TRUE(parts.import && parts.replace);
  EXPECT_TRUE(parts.replace->isEnabled());
  EXPECT_FALSE(parts.import->isEnabled());
  parts.replace->setChecked(true);
  EXPECT_TRUE(parts.import->isEnabled());
  EXPECT_TRUE(dialog.ReplaceDiffering());
  EXPECT_TRUE(parts.report->toPlainText().contains("1 replaced"));
  // The tick is not a one-way step: taking it away must withdraw the offer again.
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
  // Same date and same numbers as the held draw, so there is nothing to add or replace.
  ImportDialog dialog(held_, FileOf("1997-02-17,8,15,16,23,25\n"), nullptr);
  EXPECT_FALSE(PartsOf(dialog).import->isEnabled());
  EXPECT_TRUE(PartsOf(dialog).report->toPlainText().contains("Nothing to import"));
}

// The drop-downs above the preview's columns, from the first.
std::vector<QComboBox*> RolesOf(ImportDialog& dialog) {
  // Row 0 of the table holds the drop-downs. A cell without one gives a null entry, and a dialog
  // without a table gives an empty list, so the tests check the size before they index.
  std::vector<QComboBox*> roles;
  auto* table = dialog.findChild<QTableWidget*>();
  for (int c = 0; table && c < table->columnCount(); ++c)
    roles.push_back(qobject_cast<QComboBox*>(table->cellWidget(0, c)));
  return roles;
}

// The role drop-downs are combo boxes too, so this one is told apart by its contents: three
// entries, the second starting with "day first". Returns null when no box fits.
QComboBox* OrderOf(ImportDialog& dialog) {
  for (QComboBox* box : dialog.findChildren<QComboBox*>())
    if (box->count() == 3 && box->itemText(1).startsWith("day first")) return box;
  return nullptr;
}

TEST_F(ImportDialogTest, ThePreviewShowsTheRolesTheReaderGave) {
  ImportDialog dialog(
      held_, FileOf("Draw Date,Winning Numbers,Bonus\n02/17/1997,08 15 16 23 25,07\n"), nullptr);
  // The file's first line becomes the column headings, so it is not counted among the table's
  // rows. The five numbers share one cell, and the bonus column is left out of the draw.
  auto* table = dialog.findChild<QTableWidget*>();
  ASSERT_TRUE(table);
  ASSERT_EQ(table->columnCount(), 3);
  ASSERT_EQ(table->rowCount(), 2);  // the roles, then the file's one row
  EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Winning Numbers");
  EXPECT_EQ(table->item(1, 1)->text(), "08 15 16 23 25");
  const std::vector<QComboBox*> roles = RolesOf(dialog);
  ASSERT_EQ(roles.size(), 3u);
  EXPECT_EQ(roles[0]->currentText(), "date");
  EXPECT_EQ(roles[1]->currentText(), "numbers");
  EXPECT_EQ(roles[2]->currentText(), "ignored");
  EXPECT_TRUE(OrderOf(dialog)->isHidden());  // 02/17 can only be month first
  EXPECT_TRUE(PartsOf(dialog).report->toPlainText().contains("1 draw already stored and equal"));
}

// A file whose columns cannot be told apart is read again as each role is chosen.
TEST_F(ImportDialogTest, ChangingARoleReadsTheFileAgain) {
  // Seven columns could be numbers where a draw needs five. Ignoring the first (7) and the third
  // (9) leaves 25 23 16 15 8, the held draw of that date written backwards, which still counts as
  // equal.
  ImportDialog dialog(held_, FileOf("7,2/17/1997,9,25,23,16,15,8\n"), nullptr);
  const DialogParts parts = PartsOf(dialog);
  EXPECT_TRUE(parts.report->toPlainText().contains("cannot be told"))
      << parts.report->toPlainText().toStdString();
  // These pointers are used across several changes of role, each of which reads the file again.
  // The dialog must therefore keep its drop-downs and not build new ones while handling a change.
  const std::vector<QComboBox*> roles = RolesOf(dialog);
  ASSERT_EQ(roles.size(), 8u);
  roles[0]->setCurrentText("ignored");
  roles[2]->setCurrentText("ignored");
  EXPECT_EQ(dialog.File().preview.roles.size(), 8u);
  EXPECT_TRUE(parts.report->toPlainText().contains("1 draw already stored and equal"))
      << parts.report->toPlainText().toStdString();
  // Leaves out the column holding 8, so only four numbers remain, and the report must say so.
  roles[7]->setCurrentText("ignored");
  EXPECT_TRUE(parts.report->toPlainText().contains("4 numbers where a draw has five"));
}

// When every date reads both ways, the dialog asks, and the report follows the answer.
TEST_F(ImportDialogTest, TheDateOrderIsAskedWhenTheFileLeavesItOpen) {
  // 1/2/1997 is February 1 or January 2, and no other line decides it.
  ImportDialog dialog(held_, FileOf("1/2/1997,1,2,3,4,5\n"), nullptr);
  const DialogParts parts = PartsOf(dialog);
  QComboBox* order = OrderOf(dialog);
  ASSERT_TRUE(order);
  EXPECT_FALSE(order->isHidden());
  EXPECT_FALSE(parts.import->isEnabled());
  EXPECT_TRUE(parts.report->toPlainText().contains("reads day first as well as month first"));
  // Entry 1 is day first and entry 2 month first; until one of them is chosen, Import stays
  // disabled.
  order->setCurrentIndex(1);
  EXPECT_TRUE(parts.report->toPlainText().contains("(Saturday February 1, 1997)"))
      << parts.report->toPlainText().toStdString();
  order->setCurrentIndex(2);
  EXPECT_TRUE(parts.report->toPlainText().contains("(Thursday January 2, 1997)"));
  EXPECT_EQ(dialog.Choices().dateOrder, DateOrder::MonthFirst);
  // The box stays visible after an answer, so that the answer can still be changed.
  EXPECT_FALSE(order->isHidden());
}

// "Paste Draws...": a table copied from a web page comes as HTML, or as text with tabs.
TEST_F(ImportDialogTest, APastedTableIsReadFromItsHtmlWhenTheTextHasNone) {
  const QString html =
      "<html><body><table class=\"results\"><thead><tr><th>Draw date</th><th>Winning numbers"
      "</th><th>Jackpot</th></tr></thead><tbody>"
      "<tr><td><a href=\"/d/454\">Monday, February 17, 1997</a></td><td><span>08</span> "
      "<span>15</span> <span>16</span> <span>23</span> <span>25</span></td><td>$125,000</td></tr>"
      "<tr><td>Saturday, February 15, 1997</td><td>09 12 23 29 35</td><td>&dollar;120,000"
      "</td></tr></tbody></table></body></html>";
  QMimeData data;
  data.setHtml(html);
  // The plain text has only spaces, which also stand inside the dates and between the numbers, so
  // the columns are lost in it. That is why the HTML is read here.
  data.setText("Draw date Winning numbers Jackpot\nMonday, February 17, 1997 08 15 16 23 25\n");
  const std::optional<std::string> text = PastedTableText(&data);
  ASSERT_TRUE(text);
  // Sixty characters cover the heading line (34 with its newline) and the first date with its tab
  // (26). The link around the date must be gone, leaving just its text.
  EXPECT_EQ(text->substr(0, 60),
            "Draw date\tWinning numbers\tJackpot\nMonday, February 17, 1997\t");
  const ImportFile file = ParseImportString(*text, "the pasted table");
  ASSERT_TRUE(file.errors.empty()) << file.errors[0].Text();
  ASSERT_EQ(file.draws.size(), 2u);
  // Draws keep the order of the table, newest first, so the second one is the older draw, 453.
  EXPECT_EQ(file.draws[1].index, 453);
  EXPECT_EQ(file.draws[1].draw, held_[453]);
  // Text with tabs is taken as it is; an empty clipboard is nothing to read.
  QMimeData tabs;
  // Both forms are present and the text wins because it has tabs; read from the HTML, the result
  // would be the single cell x.
  tabs.setText("2/17/1997\t8\t15\t16\t23\t25\n");
  tabs.setHtml("<table><tr><td>x</td></tr></table>");
  EXPECT_EQ(PastedTableText(&tabs), "2/17/1997\t8\t15\t16\t23\t25\n");
  // Nothing to read is nullopt, which a caller can tell from a text that is empty.
  QMimeData empty;
  EXPECT_EQ(PastedTableText(&empty), std::nullopt);
}

// A line longer than the box (a long path) wraps: the whole report reads without scrolling
// sideways.
TEST_F(ImportDialogTest, LongLinesWrap) {
  // Two hundred characters without a space: wrapping only between words would leave this line too
  // wide, so it must break inside the word.
  const std::string path = "/home/someone/" + std::string(200, 'x') + "/results.csv";
  ImportDialog dialog(
      held_,
      [path](const ImportChoices& choices) {
        return ParseImportString("1997-02-20,1,2,3,4,5\n", path, choices);
      },
      nullptr);
  // The scroll bar's range comes from the layout, so the dialog is shown and its events handled
  // before the range is read. A maximum of 0 means there is nothing to scroll to.
  dialog.show();
  QApplication::processEvents();
  const DialogParts parts = PartsOf(dialog);
  ASSERT_TRUE(parts.report->toPlainText().contains(QString::fromStdString(path)));
  EXPECT_EQ(parts.report->horizontalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace quintalis
