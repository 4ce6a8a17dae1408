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
  if (!store.Location().saves)
    result.save.notices.push_back(
        "nothing is saved with --builtin: the imported draws are kept until the program ends");
  return result;
}

std::string ImportOutcomeText(const ImportResult& result) {
  std::string text = ImportReportText(result.plan);
  if (result.imported) {
    text += "Imported: the history now holds " + std::to_string(result.archive.size()) +
            " draws.\n";
    for (const std::string& notice : result.save.notices) text += "  " + notice + "\n";
  } else if (result.save.error) {
    text += "Nothing was imported: " + *result.save.error + "\n";
  }
  return text;
}

}  // namespace quintalis
