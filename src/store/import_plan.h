// What an import of a file of draws would do to the held history, decided before anything
// changes: draws to add, draws already stored and equal, draws that differ from the stored
// ones, the file's errors and a hole between the history and the new draws. A history on
// the built-in schedule places each draw by the schedule (a date off it is an error, a
// missing draw a hole); a history of its own dates places them by date (new draws after its
// last, a long pause only a warning). The import is all or nothing; this file only plans,
// reports in words and applies a sound plan, and makes a whole new history from a file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/import_reader.h"

namespace quintalis {

struct DifferingDraw {
  ImportedDraw imported;
  Draw stored;
};

struct ImportPlan {
  std::string fileName;
  int drawsInFile = 0;
  int repeatedLines = 0;                 // lines that gave a draw again, read once
  std::vector<ImportedDraw> added;       // in index order, continuing the history
  int equal = 0;                         // draws already stored with the same numbers
  std::vector<DifferingDraw> differing;  // in index order
  std::vector<StoreProblem> errors;
  std::optional<std::string> gap;     // the draws missing between the history and the new ones
  std::vector<std::string> warnings;  // long pauses between draws: told, not refused
  bool byDate = false;                // placed by the draws' own dates
  bool offScheduleOnly = false;       // every error is a date off the built-in schedule
  bool replaceDiffering = false;      // the user's explicit choice to replace differing draws

  // No error, no hole, and differing draws only with the choice to replace them.
  bool CanImport() const;
  // True when a sound import changes the history at all.
  bool ChangesHistory() const;
};

// The file is taken by value so that a caller done with it can move it in: its draws become
// the plan's new ones without a copy (a file of a million draws is 28 MB of them).
ImportPlan PlanImport(const std::vector<Draw>& stored, ImportFile file, bool replaceDiffering);
// The history after a plan that CanImport: differing draws replaced (when chosen), new ones
// appended.
std::vector<Draw> ApplyImport(std::vector<Draw> stored, const ImportPlan& plan);

// The draws of a file as a whole new history, in date order: the file's errors (as an
// import reads them by date alone), or the archive.
struct NewHistoryPlan {
  std::string fileName;
  std::vector<Draw> archive;
  std::vector<StoreProblem> errors;
  bool CanReplace() const { return errors.empty() && !archive.empty(); }
};
NewHistoryPlan PlanNewHistory(const ImportFile& file);
// What the new history would be, then the verdict; ends with '\n'.
std::string NewHistoryReportText(const NewHistoryPlan& plan, int heldDraws);

// What the import would do, a line for each kind of draw, then the verdict; ends with '\n'.
std::string ImportReportText(const ImportPlan& plan);
// The errors, "FILE:LINE: what" a line (at most `limit`, then how many more).
std::string ErrorListText(const std::string& fileName, const std::vector<StoreProblem>& errors,
                          size_t limit = 100);
inline std::string ImportErrorText(const ImportPlan& plan, size_t limit = 100) {
  return ErrorListText(plan.fileName, plan.errors, limit);
}

}  // namespace quintalis
