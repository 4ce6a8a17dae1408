// An import carried out on the user's store: the file's plan against the held history and,
// when it is sound and changes something, the new history saved with the previous store
// kept as a backup. The held history in memory is the caller's to replace; nothing here
// shows anything.
#pragma once

#include <string>
#include <vector>

#include "history/draw_history.h"
#include "store/import_plan.h"
#include "store/store_session.h"

namespace quintalis {

struct ImportResult {
  ImportPlan plan;
  bool imported = false;      // the history changed and was stored
  bool refused = false;       // nothing changed: the plan could not be imported or the save failed
  std::vector<Draw> archive;  // the history after the import; the held one when nothing changed
  SaveReport save;            // the save's notices (the backup) and its error
};

// `file` by value: moved in, its draws are planned without a copy.
ImportResult ImportIntoStore(StoreSession& store, const std::vector<Draw>& held, ImportFile file,
                             bool replaceDiffering);

// The whole history replaced by the draws of a file, the previous store kept as the backup.
struct NewHistoryResult {
  NewHistoryPlan plan;
  bool replaced = false;
  std::vector<Draw> archive;  // the new history; the held one when nothing changed
  SaveReport save;
};
NewHistoryResult NewHistoryIntoStore(StoreSession& store, const std::vector<Draw>& held,
                                     const ImportFile& file);
// What became of it, ending with '\n'; the file's errors are in ImportErrorText's form.
std::string NewHistoryOutcomeText(const NewHistoryResult& result);
std::string NewHistoryErrorText(const NewHistoryPlan& plan, size_t limit = 100);

// The report, then what became of it: the import stored (and where the backup is) or why
// nothing changed. Ends with '\n'.
std::string ImportOutcomeText(const ImportResult& result);

}  // namespace quintalis
