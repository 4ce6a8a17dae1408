/*
 * Lays out the report on a plan that is already made and turns Replace into accept and Cancel into
 * reject; it replaces nothing itself.
 */
#include "app/platform/new_history_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/store_import.h"

namespace quintalis {

NewHistoryDialog::NewHistoryDialog(const NewHistoryPlan& plan, int heldDraws, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("New History from File");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Nothing changes unless you choose Replace.", this));
  auto* report = new QPlainTextEdit(this);
  report->setReadOnly(true);
  report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  report->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  report->setMinimumSize(780, 200);
  std::string text = NewHistoryReportText(plan, heldDraws);
  // The errors go below the report in the same read-only text, so both can be scrolled and copied
  // together.
  if (!plan.errors.empty()) text += "\n" + NewHistoryErrorText(plan);
  report->setPlainText(QString::fromStdString(text));
  layout->addWidget(report);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* replace = buttons->addButton("Replace", QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  // With a plan that cannot replace, Replace is greyed, so the user can only cancel or close and
  // the dialog ends rejected.
  replace->setEnabled(plan.CanReplace());
  replace->setDefault(plan.CanReplace());
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

}  // namespace quintalis
