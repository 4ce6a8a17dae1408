#include "app/startup/history_startup.h"

#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>

#include "app/startup/check_text.h"
#include "screens/draw_statistics_figures.h"
#include "screens/fairness_figures.h"
#include "shell/figure_table.h"
#include "store/history_file.h"
#include "store/store_import.h"

namespace quintalis {

namespace {

constexpr const char* kProgramName = "quintalis: ";

// Runs `work` once `window` is on the screen where the window manager put it: a box
// centred on a frame not yet placed would open at the screen's corner. Gives up waiting
// after a few seconds (a window manager that never maps it) and runs it anyway.
void WhenPlaced(QWidget* window, std::function<void()> work, int triesLeft = 60) {
  const QWindow* handle = window->windowHandle();
  if ((handle && handle->isExposed()) || triesLeft == 0) {
    QTimer::singleShot(0, window, std::move(work));
    return;
  }
  QTimer::singleShot(50, window, [window, work = std::move(work), triesLeft]() mutable {
    WhenPlaced(window, std::move(work), triesLeft - 1);
  });
}

// The box opens once the current command is done: a modal loop inside a save handler
// would let paints and commands run in the middle of it.
void ShowLater(QWidget* window, QMessageBox::Icon icon, const std::string& text) {
  if (!window) return;
  QString message = QString::fromStdString(text);
  if (!message.isEmpty()) message[0] = message[0].toUpper();  // a sentence in the box
  WhenPlaced(window, [window, icon, message] {
    QMessageBox box(icon, "Quintalis", message, QMessageBox::Ok, window);
    box.exec();
  });
}

void Report(QWidget* window, QMessageBox::Icon icon, const std::string& text) {
  std::cerr << kProgramName << text << std::endl;
  ShowLater(window, icon, text);
}

// The draws of a store that can be used, or nothing with the reason on `err`.
std::optional<std::vector<Draw>> UsableDraws(StoreSession& store, std::ostream& err) {
  std::vector<Draw> draws = store.Load();
  if (!store.LoadProblem()) return draws;
  err << kProgramName << "the draw history store cannot be used: " << store.LoadProblem()->Text()
      << "\n";
  return std::nullopt;
}

}  // namespace

StoreLocation StoreLocationFor(const Options& options) {
  if (options.builtin) return BuiltinOnlyLocation();
  if (!options.historyPath.empty()) return NamedStoreLocation(options.historyPath);
  return UserStoreLocation(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::vector<Draw> LoadStartingDraws(StoreSession& store, std::ostream& err) {
  std::vector<Draw> draws = store.Load();
  if (store.LoadProblem()) err << kProgramName << LoadProblemText(*store.LoadProblem()) << "\n";
  return draws;
}

int DumpHistory(StoreSession& store, int out, std::ostream& err) {
  const std::optional<std::vector<Draw>> draws = UsableDraws(store, err);
  if (!draws) return 1;
  if (!WriteHistoryCsv(*draws, out)) {
    err << kProgramName << "cannot write the history to standard output: " << std::strerror(errno)
        << "\n";
    return 1;
  }
  return 0;
}

int ImportFromCommandLine(StoreSession& store, const Options& options, std::ostream& out,
                          std::ostream& err) {
  const std::optional<std::vector<Draw>> held = UsableDraws(store, err);
  if (!held) {
    err << kProgramName << "nothing was imported\n";
    return 1;
  }
  ImportFile file = ReadImportFile(options.importPath, options.importChoices);
  const ImportResult result =
      ImportIntoStore(store, *held, std::move(file), options.replaceDiffering);
  out << ImportOutcomeText(result);
  const ImportPlan& plan = result.plan;
  if (plan.errors.empty() && !plan.gap && !plan.differing.empty() && !plan.replaceDiffering)
    out << "To replace the stored draws by the file's, import again with --replace-differing.\n";
  err << ImportErrorText(result.plan);
  if (result.save.error) err << kProgramName << *result.save.error << "\n";
  return result.refused ? 1 : 0;
}

int NewHistoryFromCommandLine(StoreSession& store, const std::string& path, std::ostream& out,
                              std::ostream& err) {
  // A store that cannot be read is moved aside by the save, never used as the backup.
  const std::vector<Draw> held = LoadStartingDraws(store, err);
  const NewHistoryResult result = NewHistoryIntoStore(store, held, ReadImportFile(path));
  out << NewHistoryOutcomeText(result);
  err << NewHistoryErrorText(result.plan);
  if (result.save.error) err << kProgramName << *result.save.error << "\n";
  return result.replaced ? 0 : 1;
}

int ExportHistory(StoreSession& store, const std::string& path, std::ostream& err) {
  const std::optional<std::vector<Draw>> held = UsableDraws(store, err);
  if (!held) return 1;
  if (std::optional<std::string> error = WriteHistoryStore(path, *held)) {
    err << kProgramName << "cannot write " << path << ": " << *error << "\n";
    return 1;
  }
  return 0;
}

int PrintChecks(StoreSession& store, const std::vector<std::vector<Number>>& sets,
                std::ostream& out, std::ostream& err) {
  const DrawHistory history(LoadStartingDraws(store, err));
  for (size_t i = 0; i < sets.size(); ++i) {
    if (i > 0) out << "\n";
    out << CheckTableText(history, CheckSet(history, sets[i], kListedHits));
  }
  // A full disk or a closed pipe is a failure, not a shorter table.
  if (!out.flush()) {
    err << kProgramName << "cannot write the figures to standard output\n";
    return 1;
  }
  return 0;
}

namespace {
// A full disk or a closed pipe is a failure, not a shorter table.
int WriteTable(const FigureTable& table, std::ostream& out, std::ostream& err) {
  WriteFigureCsv(table, out);
  if (!out.flush()) {
    err << kProgramName << "cannot write the figures to standard output\n";
    return 1;
  }
  return 0;
}
}  // namespace

int PrintDrawStatistics(StoreSession& store, std::ostream& out, std::ostream& err) {
  return WriteTable(DrawStatisticsTable(DrawHistory(LoadStartingDraws(store, err))), out, err);
}

int PrintFairnessTests(StoreSession& store, std::ostream& out, std::ostream& err) {
  return WriteTable(FairnessTable(DrawHistory(LoadStartingDraws(store, err))), out, err);
}

void SaveOnEveryChange(AppState& state, StoreSession& store, QWidget* window) {
  state.historyChanged = [&state, &store, window](const DrawHistory& history) {
    const SaveReport report = store.Save(history.DrawArchive());
    state.historyNotStored = report.error;
    for (const std::string& notice : report.notices)
      Report(window, QMessageBox::Information, notice);
    if (report.warning) Report(window, QMessageBox::Warning, *report.warning);
    // After a conflict the text already says where this copy's draws are kept.
    if (report.error)
      Report(window, QMessageBox::Warning,
             *report.error + (report.error->find(kHistoryKeptBeside) != std::string::npos
                                  ? ""
                                  : " The draws entered in this run are kept until the program "
                                    "ends and are stored by the next save that succeeds."));
  };
}

void ShowLoadProblemLater(const StoreSession& store, QWidget& window) {
  if (store.LoadProblem())
    ShowLater(&window, QMessageBox::Warning, LoadProblemText(*store.LoadProblem()));
}

}  // namespace quintalis
