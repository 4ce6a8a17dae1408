// The import dialog: what importing the chosen file would do (the report and the file's
// errors), a check box that allows replacing the stored draws the file gives otherwise, and
// Import / Cancel. Import is offered only while the plan would change the history soundly.
#pragma once

#include <QDialog>
#include <vector>

#include "store/import_plan.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace quintalis {

class ImportDialog : public QDialog {
 public:
  ImportDialog(const std::vector<Draw>& held, ImportFile file, QWidget* parent);

  bool ReplaceDiffering() const;

 private:
  void Replan();

  const std::vector<Draw>& held_;
  ImportFile file_;
  QPlainTextEdit* report_;
  QCheckBox* replace_;
  QPushButton* import_;
};

}  // namespace quintalis
