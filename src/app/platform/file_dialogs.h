// The dialogs that ask for a file to open or to save, as Qt's static functions ask, with the
// file list's columns as wide as their contents (sizes, types and dates are never cut off,
// whatever the zoom; the name takes what is left).
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace quintalis {

// The chosen path, or empty when the user cancelled; `selectedFilter`, when given, is the
// filter shown first and then the one chosen.
QString ChooseFileToOpen(QWidget* parent, const QString& caption, const QString& folderOrFile,
                         const QString& filters);
QString ChooseFileToSave(QWidget* parent, const QString& caption, const QString& suggested,
                         const QString& filters, QString* selectedFilter = nullptr);

// Makes Qt's own dialog of `dialog` and sizes its file list's columns as above.
void FitFileColumns(QFileDialog& dialog);

}  // namespace quintalis
