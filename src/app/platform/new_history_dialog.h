// The dialog of "New History from File...": what the chosen file's draws would make of the
// history (their number and first and last dates, or the file's errors) and Replace /
// Cancel, in the manner of the import dialog. Replace is offered only for a sound file.
#pragma once

#include <QDialog>

#include "store/import_plan.h"

namespace quintalis {

class NewHistoryDialog : public QDialog {
 public:
  NewHistoryDialog(const NewHistoryPlan& plan, int heldDraws, QWidget* parent);
};

}  // namespace quintalis
