// The import dialog: a preview of the file's first rows as a table, each column headed by
// the role the reader gave it (a drop-down to change it), the order of day and month when
// the file leaves it open, the report of what importing would do (with the file's errors)
// following every change, a check box that allows replacing the stored draws the file gives
// otherwise, and Import / Cancel. Import is offered only while the plan would change the
// history soundly. It reads the file again for each change and writes nothing.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "store/import_plan.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace quintalis {

// Reads the file (or the pasted text) with the user's choices.
using ImportSource = std::function<ImportFile(const ImportChoices&)>;

class ImportDialog : public QDialog {
 public:
  ImportDialog(const std::vector<Draw>& held, ImportSource source, QWidget* parent);

  bool ReplaceDiffering() const;
  // The file as last read, with the choices shown.
  const ImportFile& File() const { return file_; }
  const ImportChoices& Choices() const { return choices_; }

 private:
  void BuildPreview();
  void Reread();
  void Replan();
  void FitToContent();

  const std::vector<Draw>& held_;
  ImportSource source_;
  ImportChoices choices_;
  ImportFile file_;
  QTableWidget* preview_;
  std::vector<QComboBox*> roles_;
  QLabel* orderLabel_;
  QComboBox* order_;
  QPlainTextEdit* report_;
  QCheckBox* replace_;
  QPushButton* import_;
};

}  // namespace quintalis
