/*
 * Carries a planned import or a whole new history into the store, and words the outcome. Both
 * operations first set `archive` to the held draws and save through SaveKeepingBackup; only a save
 * without an error puts the new draws in `archive` and sets `imported` or `replaced`. The caller
 * can therefore take `archive` over whatever happened. The two text functions work from the result
 * alone.
 */
#include "store/store_import.h"

namespace quintalis {

ImportResult ImportIntoStore(StoreSession& store, const std::vector<Draw>& held, ImportFile file,
                             bool replaceDiffering) {
  ImportResult result;
  result.plan = PlanImport(held, std::move(file), replaceDiffering);
  result.archive = held;
  if (!result.plan.CanImport()) {
    result.refused = true;
    return result;
  }
  // A sound plan that changes nothing leaves both `imported` and `refused` false, and the store is
  // not touched.
  if (!result.plan.ChangesHistory()) return result;
  std::vector<Draw> changed = ApplyImport(held, result.plan);
  // The store first: when it cannot be written, the held history stays as it was too.
  result.save = store.SaveKeepingBackup(changed);
  if (result.save.error) {
    result.refused = true;
    return result;
  }
  result.archive = std::move(changed);
  result.imported = true;
  // A session that does not save returns a report without an error, so the import counts as done
  // in memory and a notice has to say so.
  if (!store.Location().saves)
    result.save.notices.push_back(
        "nothing is saved with --builtin: the imported draws are kept until the program ends");
  return result;
}

NewHistoryResult NewHistoryIntoStore(StoreSession& store, const std::vector<Draw>& held,
                                     const ImportFile& file) {
  NewHistoryResult result;
  result.plan = PlanNewHistory(file);
  result.archive = held;
  // There is no `refused` flag here: `replaced` stays false, and the plan's errors or the save's
  // error tell why.
  if (!result.plan.CanReplace()) return result;
  result.save = store.SaveKeepingBackup(result.plan.archive);
  if (result.save.error) return result;
  result.archive = result.plan.archive;
  result.replaced = true;
  if (!store.Location().saves)
    result.save.notices.push_back(
        "nothing is saved with --builtin: the new history is kept until the program ends");
  return result;
}

std::string NewHistoryOutcomeText(const NewHistoryResult& result) {
  const NewHistoryPlan& plan = result.plan;
  std::string text = "New history from " + plan.fileName + ": ";
  if (!plan.errors.empty())
    return text + std::to_string(plan.errors.size()) +
           (plan.errors.size() == 1 ? " error" : " errors") +
           ".\nNothing was changed: the file has errors.\n";
  // Returned before the range is written, since `archive` still holds the old draws and their
  // range would read as the new history's.
  if (result.save.error) return text + "nothing was changed: " + *result.save.error + "\n";
  text += HistoryRangeText(result.archive) + ".\n";
  for (const std::string& notice : result.save.notices) text += "  " + notice + "\n";
  return text;
}

// When neither branch applies, the plan was refused or changed nothing, and the plan's report
// stands alone.
std::string ImportOutcomeText(const ImportResult& result) {
  std::string text = ImportReportText(result.plan);
  if (result.imported) {
    text +=
        "Imported: the history now holds " + std::to_string(result.archive.size()) + " draws.\n";
    for (const std::string& notice : result.save.notices) text += "  " + notice + "\n";
  } else if (result.save.error) {
    text += "Nothing was imported: " + *result.save.error + "\n";
  }
  return text;
}

}  // namespace quintalis
