#include "app/platform/import_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quintalis {

ImportDialog::ImportDialog(const std::vector<Draw>& held, ImportFile file, QWidget* parent)
    : QDialog(parent), held_(held), file_(std::move(file)) {
  setWindowTitle("Import Draws");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Nothing changes unless you choose Import.", this));
  report_ = new QPlainTextEdit(this);
  report_->setReadOnly(true);
  // A long line (a path, an error quoting the file) wraps rather than hiding its end.
  report_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  report_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  report_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  report_->setMinimumSize(780, 280);
  layout->addWidget(report_);
  replace_ = new QCheckBox("Replace the stored draws that differ from those of the file", this);
  layout->addWidget(replace_);
  auto* buttons = new QDialogButtonBox(this);
  import_ = buttons->addButton("Import", QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(replace_, &QCheckBox::toggled, this, [this] { Replan(); });
  Replan();
  // Only differing draws make the choice mean anything.
  replace_->setEnabled(!PlanImport(held_, file_, false).differing.empty());
}

bool ImportDialog::ReplaceDiffering() const {
  return replace_->isChecked();
}

void ImportDialog::Replan() {
  const ImportPlan plan = PlanImport(held_, file_, replace_->isChecked());
  std::string text = ImportReportText(plan);
  if (!plan.errors.empty()) text += "\n" + ImportErrorText(plan);
  report_->setPlainText(QString::fromStdString(text));
  import_->setEnabled(plan.ChangesHistory());
  import_->setDefault(plan.ChangesHistory());
}

}  // namespace quintalis
