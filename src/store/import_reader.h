// Reads draws from a results file in the forms people have: the store's own form
// (index,date,n1..n5) or a date and five numbers a line, separated by commas, semicolons,
// tabs or blanks, with or without a header line, numbers in any order. Each draw is placed
// by its date on the draw schedule. It checks every line and keeps every error; it changes
// nothing (see import_plan.h for what an import would do).
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/calendar.h"
#include "history/draw.h"
#include "store/history_store.h"

namespace quintalis {

struct ImportedDraw {
  int line = 0;   // line of the file, from 1
  int index = 0;  // archive index of its date (on the built-in schedule, in `draws`)
  Draw draw;      // ascending
  CalendarDate date;
  std::optional<int> statedIndex;  // the index of a line in the store's own form
};

// Every line is read twice over: placed on the built-in schedule (`draws`, `errors`), and
// by its own date alone (`dated`, `datedErrors`: no date is refused for being off the
// schedule), for a history of any dates (see import_plan.h).
struct ImportFile {
  std::string name;
  std::vector<ImportedDraw> draws;   // in the order of the file
  std::vector<StoreProblem> errors;  // every wrong line, in the order of the file
  std::vector<ImportedDraw> dated;
  std::vector<StoreProblem> datedErrors;
};

// `fileName` only names the file in errors.
ImportFile ParseImportText(std::istream& in, const std::string& fileName);
ImportFile ReadImportFile(const std::string& path);

// The accepted forms in a few lines, for --help and the import dialog.
std::string_view AcceptedImportForms();

}  // namespace quintalis
