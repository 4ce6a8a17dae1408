#include "app/platform/file_dialogs.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace quintalis {

// Qt's own dialog (the one a desktop without a native dialog gets anyway), whose columns
// can be sized: the details view keeps the name stretched and the others fitted.
void FitFileColumns(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  for (QTreeView* view : dialog.findChildren<QTreeView*>()) {
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
  }
}

namespace {

QString Ask(QFileDialog& dialog, QString* selectedFilter) {
  FitFileColumns(dialog);
  if (selectedFilter && !selectedFilter->isEmpty()) dialog.selectNameFilter(*selectedFilter);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  if (selectedFilter) *selectedFilter = dialog.selectedNameFilter();
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QString ChooseFileToOpen(QWidget* parent, const QString& caption, const QString& folderOrFile,
                         const QString& filters) {
  QFileDialog dialog(parent, caption, folderOrFile, filters);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  return Ask(dialog, nullptr);
}

QString ChooseFileToSave(QWidget* parent, const QString& caption, const QString& suggested,
                         const QString& filters, QString* selectedFilter) {
  QFileDialog dialog(parent, caption, suggested, filters);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  return Ask(dialog, selectedFilter);
}

}  // namespace quintalis
