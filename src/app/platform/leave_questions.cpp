/*
 * Puts the questions before leaving as modal message boxes and turns the button pressed into the
 * answer the caller acts on. Neither question saves or drops anything itself; only
 * SaveHistoryToChosenFile writes, to a file the user picks. Closing a question box with Escape
 * counts as Cancel, so leaving takes a deliberate press.
 */
#include "app/platform/leave_questions.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include "app/platform/file_dialogs.h"
#include "history/draw_history.h"
#include "store/history_store.h"
#include "store/store_session.h"

namespace quintalis {

UnsavedEntryAnswer AskUnsavedEntryInBox(QWidget* parent, bool canBeSaved) {
  QMessageBox box(QMessageBox::Question, "Quintalis",
                  canBeSaved ? "The numbers entered on this screen have not been saved."
                             : "The numbers entered on this screen are not a whole draw of "
                               "five numbers and cannot be saved.",
                  canBeSaved ? QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel
                             : QMessageBox::Discard | QMessageBox::Cancel,
                  parent);
  box.setInformativeText(canBeSaved ? "Save them before leaving?" : "Leave and drop them?");
  // Return chooses the answer that loses nothing: Save for a whole draw, else Cancel.
  box.setDefaultButton(canBeSaved ? QMessageBox::Save : QMessageBox::Cancel);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return UnsavedEntryAnswer::Save;
    case QMessageBox::Discard:
      return UnsavedEntryAnswer::Discard;
    default:
      return UnsavedEntryAnswer::Cancel;
  }
}

UnstoredDrawsAnswer AskUnstoredDrawsInBox(QWidget* parent, const std::string& problem) {
  QString why = QString::fromStdString(problem);
  // An empty problem has no first character to raise, so it is tested before why[0].
  if (!why.isEmpty()) why[0] = why[0].toUpper();
  // After a refused save the copy's history lies in a file beside the store, named below.
  const bool keptBeside = problem.find(kHistoryKeptBeside) != std::string::npos;
  QMessageBox box(QMessageBox::Warning, "Quintalis",
                  keptBeside ? "Draws entered in this run are not in the store; they are kept "
                               "in the file named below, and are not lost when the program ends."
                             : "Draws entered in this run are not in the store and are lost when "
                               "the program ends.",
                  QMessageBox::NoButton, parent);
  box.setInformativeText(why);
  QPushButton* again = box.addButton("Try Again", QMessageBox::AcceptRole);
  QPushButton* elsewhere = box.addButton("Save to Another File...", QMessageBox::ActionRole);
  QPushButton* quit = box.addButton("Quit Anyway", QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(again);
  box.setEscapeButton(cancel);
  // Three of the buttons are the box's own, not standard ones, so the answer is read from
  // clickedButton() and not from what exec() returns.
  box.exec();
  if (box.clickedButton() == again) return UnstoredDrawsAnswer::TryAgain;
  if (box.clickedButton() == elsewhere) return UnstoredDrawsAnswer::SaveElsewhere;
  if (box.clickedButton() == quit) return UnstoredDrawsAnswer::QuitAnyway;
  // Cancel, and also closing the box, which stands for its escape button.
  return UnstoredDrawsAnswer::Cancel;
}

// True only when the file was written; giving up the file dialog and a failed write both return
// false, the second after a warning.
bool SaveHistoryToChosenFile(QWidget* parent, const DrawHistory& history) {
  const QString path = ChooseFileToSave(parent, "Save the Draw History",
                                        QDir::home().filePath("quintalis-history.csv"),
                                        "Draw history (*.csv);;All files (*)");
  if (path.isEmpty()) return false;
  // The path is encoded as Qt names files on this system, since the store takes bytes; an empty
  // optional means the write succeeded.
  const std::optional<std::string> error =
      WriteHistoryStore(QFile::encodeName(path).toStdString(), history.DrawArchive());
  if (!error) return true;
  QMessageBox::warning(parent, "Quintalis",
                       QString::fromStdString("The draw history was not saved: " + *error + "."));
  return false;
}

}  // namespace quintalis
