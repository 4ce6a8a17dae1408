#include "app/startup/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include "app/startup/program_identity.h"
#include "screens/check_table.h"
#include "store/import_reader.h"

namespace quintalis {

namespace {

// Every option of the program, in the order --help lists them. An option with a value name
// takes a value.
struct ProgramOptions {
  QCommandLineOption history{"history",
                             "keep the draw history in FILE instead of the user's store "
                             "(created at the first save when it does not exist yet)",
                             "FILE"};
  QCommandLineOption builtin{"builtin", "start from the built-in draws only; nothing is saved"};
  QCommandLineOption zoom{"zoom",
                          "show every window N times its size (1 to 4), crisp pixels; "
                          "lowered, with a warning, to the largest that fits the screen; "
                          "without it, the largest up to 4 that fits",
                          "N"};
  QCommandLineOption dumpHistory{"dump-history",
                                 "print the history that would be loaded as CSV "
                                 "(index,date,n1,n2,n3,n4,n5) and exit"};
  QCommandLineOption check{"check",
                           "print how the set of one to five NUMBERS (blanks or commas between "
                           "them) would have done against the history, and exit; repeatable",
                           "NUMBERS"};
  QCommandLineOption import{"import",
                            "add the draws of the results FILE ('-' for standard input) to the "
                            "store (all or nothing), print what was done and exit",
                            "FILE"};
  QCommandLineOption columns{"columns",
                             "with --import: which columns hold what, 1-based, such as "
                             "date=1,numbers=3-7 (roles: date, numbers, year, month, day, index, "
                             "ignored); without it they are found by the header or their look",
                             "SPEC"};
  QCommandLineOption dateOrder{"date-order",
                               "with --import: read dates such as 3/1/1997 day first (dmy) or "
                               "month first (mdy), needed when every date of the file reads "
                               "both ways",
                               "ORDER"};
  QCommandLineOption replaceDiffering{"replace-differing",
                                      "with --import: replace stored draws that the file gives "
                                      "with other numbers"};
  QCommandLineOption exportDraws{"export", "write the history to FILE in the store's form and exit",
                                 "FILE"};
  QCommandLineOption headless{"headless", "run without a display; needs --script"};
  QCommandLineOption script{"script", "perform the script FILE ('-' for standard input) and exit",
                            "FILE"};
  QCommandLineOption ops{"ops", "write every drawing operation of the run to FILE", "FILE"};
  QCommandLineOption version{"version", "print the version and exit"};
  QCommandLineOption help{{"h", "help"}, "print this help and exit"};

  void AddTo(QCommandLineParser& parser) const {
    for (const QCommandLineOption* option :
         {&history, &builtin, &zoom, &dumpHistory, &check, &import, &columns, &dateOrder,
          &replaceDiffering, &exportDraws, &headless, &script, &ops, &version, &help})
      parser.addOption(*option);
  }
};

const char kDescription[] =
    "Analyses the draw history of the Norvale 'Cash 5' game (five numbers of 35).\n"
    "\n"
    "Without options the program opens its main menu window.";

const char kAfterOptions[] = R"(
Script lines: button ID, menu ID, click X Y, key NAME, repaint, shot FILE, state,
windows, menus, item ID, dialog, ok, png FILE, svg FILE, pdf FILE, figures FILE,
import FILE [replace-differing], export FILE; '#' starts a comment.

Keys in the windows: Escape leaves a screen; Left and Right move a date screen's
selection by one draw, Page Up and Page Down by eight, Home and End to the first and
the last draw; Up and Down change the tested number; Ctrl+K opens Check Numbers
and Ctrl+Shift+V pastes draws (a table on the clipboard) from the main window.
Exit status: 0 on success, 2 for a bad option or script line, 1 for other errors.
)";

const char kImportRules[] = R"(With --import - the file is read from standard input.
The whole file is checked first: with any error, a hole before the new draws,
or a stored draw that the file gives otherwise (unless --replace-differing), nothing
changes and the exit status is 1. Otherwise the store is replaced and the previous one
kept beside it with .bak added to its name (history.csv.bak).
)";

void Describe(QCommandLineParser& parser, const ProgramOptions& options) {
  parser.setApplicationDescription(kDescription);
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  options.AddTo(parser);
}

// Paths and values keep the bytes they were given in.
std::string Text(const QString& value) {
  return value.toLocal8Bit().toStdString();
}

// The parser names an unknown option without its dashes; the message shows it as typed.
std::string UnknownOptionText(const QStringList& arguments, const QString& name) {
  for (const QString& argument : arguments.mid(1)) {
    const QString bare = argument.section('=', 0, 0);
    if (bare == "-" + name || bare == "--" + name) return "unknown option: " + Text(bare);
  }
  return "unknown option: --" + Text(name);
}

// The zoom factor: a whole number 1..4.
std::optional<std::string> ZoomValue(const QString& text, int& zoom) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (ok && text.size() == 1 && value >= 1 && value <= 4) {
    zoom = value;
    return std::nullopt;
  }
  return "--zoom needs a whole number from 1 to 4, not '" + Text(text) + "'";
}

// Every --check value as a set of numbers.
std::optional<std::string> CheckSets(const QStringList& values, Options& options) {
  for (const QString& value : values) {
    std::vector<Number> set;
    if (auto error = ReadNumberSet(Text(value), set)) return "--check: " + *error;
    options.checkSets.push_back(std::move(set));
  }
  return std::nullopt;
}

// --columns and --date-order: how the file of --import is read.
std::optional<std::string> ImportReading(const QCommandLineParser& parser,
                                         const ProgramOptions& known, Options& options) {
  if (parser.isSet(known.columns))
    if (auto error = ParseColumnsSpec(Text(parser.value(known.columns)),
                                      options.importChoices.roles))
      return error;
  if (parser.isSet(known.dateOrder)) {
    const QString order = parser.value(known.dateOrder);
    if (order == "dmy")
      options.importChoices.dateOrder = DateOrder::DayFirst;
    else if (order == "mdy")
      options.importChoices.dateOrder = DateOrder::MonthFirst;
    else
      return "--date-order needs dmy (day first) or mdy (month first), not '" + Text(order) + "'";
  }
  if ((parser.isSet(known.columns) || parser.isSet(known.dateOrder)) &&
      !parser.isSet(known.import))
    return std::string("--columns and --date-order need --import FILE");
  return std::nullopt;
}

// Options that only make sense together, or not together.
std::optional<std::string> CheckCombinations(const Options& options) {
  if (!options.script.empty() && !options.headless) return "--script needs --headless";
  if (options.headless && options.script.empty()) return "--headless needs --script FILE";
  if (!options.checkSets.empty() && (options.headless || options.dumpHistory))
    return "--check excludes --headless and --dump-history";
  if (options.builtin && !options.historyPath.empty())
    return "--builtin and --history exclude each other";
  if (options.replaceDiffering && options.importPath.empty())
    return "--replace-differing needs --import FILE";
  if (!options.importPath.empty() && options.builtin)
    return "--import needs a store to add to; --builtin saves nothing";
  const int actions = !options.importPath.empty() + !options.exportPath.empty() +
                      !options.checkSets.empty() + options.dumpHistory + options.headless;
  if (actions > 1)
    return "--import, --export, --check, --dump-history and --headless exclude each other";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ParseCommandLine(int argc, char** argv, Options& options) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  const ProgramOptions known;
  Describe(parser, known);
  if (!parser.parse(arguments)) {
    if (!parser.unknownOptionNames().isEmpty())
      return UnknownOptionText(arguments, parser.unknownOptionNames().first());
    return Text(parser.errorText());
  }
  if (!parser.positionalArguments().isEmpty())
    return "unexpected argument: " + Text(parser.positionalArguments().first());
  options.headless = parser.isSet(known.headless);
  options.dumpHistory = parser.isSet(known.dumpHistory);
  options.builtin = parser.isSet(known.builtin);
  options.help = parser.isSet(known.help);
  options.version = parser.isSet(known.version);
  options.script = Text(parser.value(known.script));
  options.ops = Text(parser.value(known.ops));
  options.historyPath = Text(parser.value(known.history));
  options.importPath = Text(parser.value(known.import));
  options.replaceDiffering = parser.isSet(known.replaceDiffering);
  options.exportPath = Text(parser.value(known.exportDraws));
  if (parser.isSet(known.zoom))
    if (auto error = ZoomValue(parser.value(known.zoom), options.zoom)) return error;
  if (auto error = CheckSets(parser.values(known.check), options)) return error;
  if (auto error = ImportReading(parser, known, options)) return error;
  return CheckCombinations(options);
}

std::string HelpText() {
  QCommandLineParser parser;
  const ProgramOptions known;
  Describe(parser, known);
  // Without an application object the parser cannot know the program's name.
  QString text = parser.helpText();
  text.replace("<executable_name>", kProgramCommand);
  return Text(text) + kAfterOptions + "\nResults files for --import:\n" +
         std::string(AcceptedImportForms()) + kImportRules;
}

std::string VersionLine() {
  return std::string(kProgramCommand) + " " + ProgramVersion() + "\n";
}

}  // namespace quintalis
