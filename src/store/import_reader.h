// Reads draws from results files as lotteries, open-data portals and spreadsheets publish
// them: CSV with RFC 4180 quoting or tab-, semicolon- or blank-separated text, UTF-8 or
// UTF-16, columns found by their header names or their shapes (or named by the user), the
// five numbers in five fields or in one, dates in the common forms with the day-first or
// month-first order decided for the whole file. Each draw is placed by its date on the draw
// schedule. The file is read in pieces and never held whole; each kind of fault is kept
// once with the lines it hits. It changes nothing (see import_plan.h for what an import
// would do).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/calendar.h"
#include "history/draw.h"
#include "history/draw_calendar.h"
#include "store/history_store.h"
#include "store/import_dates.h"
#include "store/import_layout.h"

namespace quintalis {

struct ImportedDraw {
  int line = 0;   // line of the file, from 1
  int index = 0;  // archive index of its date (on the built-in schedule, in `draws`)
  Draw draw;      // ascending
  CalendarDate date;
  std::optional<int> statedIndex;  // the index of a line in the store's own form
};

// What the user chose where the file leaves it open: the columns' roles (empty: found from
// the file) and the order of day and month.
struct ImportChoices {
  ColumnRoles roles;
  DateOrder dateOrder = DateOrder::Unknown;
};

// The first lines of the file as the reader cut them, for the import dialog's preview.
struct ImportPreview {
  char separator = ',';                        // ' ' for runs of blanks
  std::vector<std::string> header;             // empty when the file has none
  std::vector<std::vector<std::string>> rows;  // the first lines' fields
  ColumnRoles roles;                           // as used (found or chosen)
  DateOrder dateOrder = DateOrder::Unknown;    // as used
  bool dateOrderOpen = false;                  // every date reads both ways: a choice is needed
};

// Every line is read twice over: placed on the built-in schedule (`draws`, `errors`), and
// by its own date alone (`dated`, `datedErrors`: no date is refused for being off the
// schedule), for a history of any dates (see import_plan.h).
struct ImportFile {
  std::string name;
  std::vector<ImportedDraw> draws;   // in the order of the file, each date once
  std::vector<StoreProblem> errors;  // one for each kind of fault, in the order of the file
  int repeatedLines = 0;             // lines of a date and numbers given before, read once
  ImportPreview preview;
  // Read by their own dates alone: kept apart only when they differ from `draws` (a date off
  // the schedule, an index that does not match it), so that a sound file is held once.
  std::vector<ImportedDraw> dated;
  std::vector<StoreProblem> datedErrors;
  bool datedAsDraws = false;

  // A file that could not be read at all: one error, however its draws are placed.
  static ImportFile Refused(const std::string& name, std::string what) {
    ImportFile file;
    file.name = name;
    file.errors.push_back({name, 0, std::move(what)});
    file.datedAsDraws = true;
    return file;
  }

  const std::vector<ImportedDraw>& Dated() const { return datedAsDraws ? draws : dated; }
  const std::vector<StoreProblem>& DatedErrors() const {
    return datedAsDraws ? errors : datedErrors;
  }
};

// Reads a results file fed piece by piece, in the bytes the file holds.
class ImportTextReader {
 public:
  // `fileName` only names the file in errors; `expectedBytes` (when known) sets aside room.
  ImportTextReader(std::string fileName, ImportChoices choices, std::size_t expectedBytes = 0);
  ~ImportTextReader();
  ImportTextReader(const ImportTextReader&) = delete;
  ImportTextReader& operator=(const ImportTextReader&) = delete;

  void Feed(std::string_view bytes);
  // The draws and errors; the reader is used up. An allocation failure on the way is an
  // error of the file, not an exception.
  ImportFile Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// `fileName` only names the file in errors.
ImportFile ParseImportText(std::istream& in, const std::string& fileName,
                           const ImportChoices& choices = {});
ImportFile ParseImportString(std::string_view text, const std::string& fileName,
                             const ImportChoices& choices = {});
// A regular file of at most kMaxStoreBytes, or "-" for standard input (named so in errors).
ImportFile ReadImportFile(const std::string& path, const ImportChoices& choices = {});

// The accepted forms in a few lines, for --help and the import dialog.
std::string_view AcceptedImportForms();

}  // namespace quintalis
