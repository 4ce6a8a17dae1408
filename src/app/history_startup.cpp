/*
 * Ties the draw store to the program's start and its saves. The options pick the location, the
 * store is loaded for the program's draws or for a CSV dump, and a callback then saves the archive
 * at a history change. A load problem stays in the StoreSession, so it is asked for after Load.
 */
#include "app/history_startup.h"

#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <iostream>

#include "history/history_file.h"

namespace quintalis {

namespace {

constexpr const char* kProgramName = "quintalis: ";

void Warn(QWidget* window, const std::string& text) {
  std::cerr << kProgramName << text << std::endl;
  if (window) QMessageBox::warning(window, "Quintalis", QString::fromStdString(text));
}

void Tell(QWidget* window, const std::string& text) {
  std::cerr << kProgramName << text << std::endl;
  if (window) QMessageBox::information(window, "Quintalis", QString::fromStdString(text));
}

}  // namespace

StoreLocation StoreLocationFor(const Options& options) {
  // Order decides: builtin wins even over a given history path, and the environment counts only
  // without either.
  if (options.builtin) return BuiltinOnlyLocation();
  if (!options.historyPath.empty()) return NamedStoreLocation(options.historyPath);
  return UserStoreLocation(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::vector<Draw> LoadStartingDraws(StoreSession& store, std::ostream& err) {
  std::vector<Draw> draws = store.Load();
  if (store.LoadProblem()) err << kProgramName << LoadProblemText(*store.LoadProblem()) << "\n";
  return draws;
}

int DumpHistory(StoreSession& store, std::ostream& out, std::ostream& err) {
  const std::vector<Draw> draws = store.Load();
  // Checked before the CSV is begun, so a failed load leaves `out` untouched and returns 1.
  if (store.LoadProblem()) {
    err << kProgramName << "the draw history store cannot be used: " << store.LoadProblem()->Text()
        << "\n";
    return 1;
  }
  WriteHistoryCsv(draws, out);
  return 0;
}

void SaveOnEveryChange(AppState& state, StoreSession& store, QWidget* window) {
  // The callback holds a reference to the store and the bare window pointer, so both must outlive
  // it.
  state.historyChanged = [&store, window](const DrawHistory& history) {
    const SaveReport report = store.Save(history.DrawArchive());
    for (const std::string& notice : report.notices) Tell(window, notice);
    if (report.error)
      Warn(window, *report.error +
                       " The draws entered in this run are kept until the program "
                       "ends and are stored by the next save that succeeds.");
  };
}

void ShowLoadProblemLater(const StoreSession& store, QWidget& window) {
  if (!store.LoadProblem()) return;
  const QString text = QString::fromStdString(LoadProblemText(*store.LoadProblem()));
  // Runs from the event loop after this function has returned, hence the copied text; destroying
  // the window first cancels it.
  QTimer::singleShot(0, &window,
                     [&window, text] { QMessageBox::warning(&window, "Quintalis", text); });
}

}  // namespace quintalis
