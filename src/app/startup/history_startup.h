// The draw history the program starts from and where its saves go: the store chosen by
// the options, its load, --dump-history and --check, and the save behind
// AppState::historyChanged.
// Problems go to standard error and, with a window, to a message box; nothing is lost.
#pragma once

#include <iosfwd>

#include "app/startup/command_line.h"
#include "shell/app_state.h"
#include "store/store_session.h"

class QWidget;

namespace quintalis {

// --builtin, --history FILE, or the user's store in the XDG data location.
StoreLocation StoreLocationFor(const Options& options);

// The draws to start from; a refused store is reported on `err` and the built-in draws
// are used.
std::vector<Draw> LoadStartingDraws(StoreSession& store, std::ostream& err);

// --dump-history: the history that would be loaded as CSV on the file descriptor `out`
// (exit code 0), or on `err` what is wrong with the store or why the text could not be
// written (exit code 1). The text goes straight to the descriptor, piece by piece.
int DumpHistory(StoreSession& store, int out, std::ostream& err);

// --check: the figures of each set against the draws the program would start from, as text
// tables on `out` (exit code 0, or 1 when they cannot be written); a refused store is
// reported on `err`, as at start-up.
int PrintChecks(StoreSession& store, const std::vector<std::vector<Number>>& sets,
                std::ostream& out, std::ostream& err);
// --stats and --fairness: the figures of every window against the draws the program would
// start from, as CSV on `out` (exit code 0, or 1 when they cannot be written).
int PrintDrawStatistics(StoreSession& store, std::ostream& out, std::ostream& err);
int PrintFairnessTests(StoreSession& store, std::ostream& out, std::ostream& err);
// --import FILE: the report on `out`, the file's errors and a failed save on `err`; 0 when
// the draws were imported (or all were stored already), 1 when nothing changed. A store
// that cannot be used takes no import.
int ImportFromCommandLine(StoreSession& store, const Options& options, std::ostream& out,
                          std::ostream& err);
// --new-history FILE: the store replaced by the file's draws on their own dates, the previous
// store kept as its backup; 0 when replaced, 1 when nothing changed.
int NewHistoryFromCommandLine(StoreSession& store, const std::string& path, std::ostream& out,
                              std::ostream& err);
// --export FILE: the history that would be loaded, written to FILE in the store's form.
int ExportHistory(StoreSession& store, const std::string& path, std::ostream& err);

// Every save of a draw writes the store. Reports go to standard error and, when `window`
// is given, to a message box over it.
void SaveOnEveryChange(AppState& state, StoreSession& store, QWidget* window);

// Shows a refused store's problem in a message box once the window is on screen.
void ShowLoadProblemLater(const StoreSession& store, QWidget& window);

}  // namespace quintalis
