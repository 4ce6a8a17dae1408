// A modal dialog built from a dialog resource: dialog units become pixels from the screen
// font (horizontal: average character width / 4, vertical: line height / 8).
#pragma once

#include <QDialog>

#include "resources/dialogs.h"

namespace quintalis {

// The dialog, not yet shown; its OK button (id 1) and its close box end it. It is widened,
// never narrowed, until its caption and texts fit.
QDialog* CreateDialogView(const DialogResource& resource, QWidget* parent);

// The frame of a modal dialog: a caption with a close button, no minimise or maximise.
Qt::WindowFlags DialogWindowFlags();

}  // namespace quintalis
