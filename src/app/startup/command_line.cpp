/*
 * Reads the program's arguments into Options and builds the texts of --help and --version.
 * ParseCommandLine turns the raw bytes into QStrings, lets Qt's parser sort them against
 * ProgramOptions, copies the plain values, and passes those with rules of their own to helpers.
 * CheckCombinations comes last, because it judges the filled Options as a whole. Each step returns
 * a message at the first problem and nullopt when all is well, so one fault is reported at a time.
 * Nothing is printed or performed here.
 */
#include "app/startup/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include "app/platform/keyboard.h"
#include "app/startup/check_text.h"
#include "app/startup/program_identity.h"
#include "shell/script_line.h"
#include "store/import_reader.h"
#include "wheels/wheel_text.h"

namespace quintalis {

namespace {

// Every option of the program, in the order --help lists them. An option with a value name
// takes a value.
struct ProgramOptions {
  // An option declared here is unknown to the parser until it is listed in AddTo as well.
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
  // May be given several times; CheckSets therefore reads parser.values, where the other options
  // use value and take one.
  QCommandLineOption check{"check",
                           "print how the set of one to five NUMBERS (blanks or commas between "
                           "them) would have done against the history, and exit; repeatable",
                           "NUMBERS"};
  QCommandLineOption stats{"stats",
                           "print how the draws were made up (odd, low, sum, consecutive, "
                           "decades, last_digits, largest_gap, repeats) beside the exact chance "
                           "of each value, for every window, as CSV "
                           "(measure,value,window,draws,observed,expected) and exit"};
  QCommandLineOption fairness{"fairness",
                              "print the fairness tests (frequency, numbers, repeats) of every "
                              "window as CSV (test,window,draws,statistic,p_value,verdict) "
                              "and exit"};
  QCommandLineOption import{"import",
                            "add the draws of the results FILE ('-' for standard input) to the "
                            "store (all or nothing), print what was done and exit",
                            "FILE"};
  QCommandLineOption columns{"columns",
                             "with --import: which columns hold what, 1-based, such as "
                             "date=1,numbers=3-7 (roles: date, numbers, year, month, day, index, "
                             "ignored); without it they are found by the header or their look",
                             "ROLES"};
  // The parser accepts any text as a value; ImportReading is what limits it to dmy and mdy.
  QCommandLineOption dateOrder{"date-order",
                               "with --import: read dates such as 3/1/1997 day first (dmy) or "
                               "month first (mdy), needed when every date of the file reads "
                               "both ways",
                               "ORDER"};
  QCommandLineOption newHistory{"new-history",
                                "replace the whole history by the draws of the results FILE, "
                                "on their own dates (the store is kept as its backup), print "
                                "what was done and exit",
                                "FILE"};
  QCommandLineOption replaceDiffering{"replace-differing",
                                      "with --import: replace stored draws that the file gives "
                                      "with other numbers"};
  QCommandLineOption exportDraws{"export", "write the history to FILE in the store's form and exit",
                                 "FILE"};
  QCommandLineOption wheel{"wheel",
                           "print the tickets of a wheel of the 6 to 35 NUMBERS (blanks or commas "
                           "between them), one a line, and exit; needs --guarantee",
                           "NUMBERS"};
  // Required as soon as --wheel is given, and refused without it; WheelOptions checks both
  // directions.
  QCommandLineOption guarantee{"guarantee",
                               "with --wheel: the guarantee T if M, as TifM (2if2, 2if3, 2if4, "
                               "2if5, 3if3, 3if4, 3if5, 4if4 or 4if5)",
                               "TifM"};
  QCommandLineOption keys{"keys", "with --wheel: up to 4 of the NUMBERS that every ticket holds",
                          "NUMBERS"};
  QCommandLineOption seconds{"seconds", "with --wheel: the search's time, S seconds (default 5)",
                             "S"};
  QCommandLineOption seed{"seed",
                          "with --wheel: the search's seed N (default 1); a seed gives "
                          "the same tickets",
                          "N"};
  QCommandLineOption checkTickets{"check-tickets",
                                  "print how the tickets in FILE (5 numbers a line) did against "
                                  "the history, and exit",
                                  "FILE"};
  // Goes with --script both ways: CheckCombinations refuses either one alone.
  QCommandLineOption headless{"headless", "run without a display; needs --script"};
  QCommandLineOption script{"script", "perform the script FILE ('-' for standard input) and exit",
                            "FILE"};
  QCommandLineOption ops{"ops", "write every drawing operation of the run to FILE", "FILE"};
  QCommandLineOption version{"version", "print the version and exit"};
  QCommandLineOption help{{"h", "help"}, "print this help and exit"};

  // The parser keeps the order of this list in its help text, so the place of an entry here is its
  // place there.
  void AddTo(QCommandLineParser& parser) const {
    for (const QCommandLineOption* option :
         {&history,      &builtin,  &zoom,      &dumpHistory, &check,      &stats,
          &fairness,     &import,   &columns,   &dateOrder,   &newHistory, &replaceDiffering,
          &exportDraws,  &wheel,    &guarantee, &keys,        &seconds,    &seed,
          &checkTickets, &headless, &script,    &ops,         &version,    &help})
      parser.addOption(*option);
  }
};

// Qt puts this text above the list of options in the help.
const char kDescription[] =
    "Analyses the draw history of the Norvale 'Cash 5' game (five numbers of 35).\n"
    "\n"
    "Without options the program opens its main menu window.";

// The raw string opens with a line break, which leaves a blank line between the key names of
// ScriptHelp and this part.
const char kKeys[] = R"(
Keys in the windows: Escape leaves a screen; Left and Right move a date screen's
selection by one draw, Page Up and Page Down by eight, Home and End to the first and
the last draw; Up and Down change the tested number; Return and Enter press the
screen's main button; F1 opens the help, F10 the menu bar; Alt+F4 closes the window
on top as its Exit does; Ctrl+Q quits from any window. Ctrl+K opens Check Numbers
from the main window, Ctrl+N the entry of the next draw, Ctrl+I imports draws and
Ctrl+Shift+V pastes them (a table on the clipboard); on a screen Ctrl+S saves its picture, Ctrl+C copies it, Ctrl+E exports its figures and
Ctrl+P prints it.
On Enter New Data and Check Numbers digits pick numbers as clicks do.
Exit status: 0 on success, 2 for a bad option or script line, 1 for other errors.
)";

// HelpText appends this directly to AcceptedImportForms with no break between them, so that text
// has to end its own last line.
const char kImportRules[] = R"(With --import - the file is read from standard input.
The whole file is checked first: with any error, a hole before the new draws,
or a stored draw that the file gives otherwise (unless --replace-differing), nothing
changes and the exit status is 1. Otherwise the store is replaced and the previous one
kept beside it with .bak added to its name (history.csv.bak).
)";

// The title on a line of its own, then "  a, b, c" in lines of at most 80 characters.
std::string WrappedList(const std::string& title, const std::vector<std::string>& items) {
  // The line starts as one blank and each item brings another, which makes the indent of two.
  std::string text = title + "\n", line = " ";
  for (size_t i = 0; i < items.size(); ++i) {
    // The comma belongs to the item before it, so a wrapped line ends in a comma and none starts
    // with one.
    const std::string item = " " + items[i] + (i + 1 < items.size() ? "," : "");
    // The length is tested before the item is added, and an item is never split; one that is too
    // long by itself gets an overlong line.
    if (line.size() + item.size() > 80) {
      text += line + "\n";
      line = " ";
    }
    line += item;
  }
  // The line in progress has not been stored by the loop, so it is added here, even for an empty
  // list.
  return text + line + "\n";
}

// The script's words and key names from the tables the script runner reads them with.
std::string ScriptHelp() {
  // KeyNames gives views, while WrappedList wants strings, hence the copies.
  std::vector<std::string> keys;
  for (std::string_view name : KeyNames()) keys.emplace_back(name);
  return "\n" + WrappedList("Script lines (one a line; '#' starts a comment):", ScriptWordForms()) +
         WrappedList("Key names for 'key NAME':", keys);
}

// Shared by ParseCommandLine and HelpText, so that the options accepted and the options described
// are the same.
void Describe(QCommandLineParser& parser, const ProgramOptions& options) {
  parser.setApplicationDescription(kDescription);
  // Makes "-zoom 2" mean "--zoom 2"; Qt's default would read it as the single letters z, o, o and
  // m.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  options.AddTo(parser);
}

// A byte that is no part of valid UTF-8 travels through the parser as the lone surrogate
// U+DC80 + byte, so that a path keeps its very bytes (Qt's own decoding would make such a
// byte U+FFFD and so name another file).
constexpr char16_t kEscapedByte = 0xDC80;

// The length of the valid UTF-8 sequence at the start of `bytes`, or 0.
std::size_t Utf8SequenceAt(std::string_view bytes) {
  // `bytes` must not be empty, as its first byte is read at once.
  const auto lead = static_cast<unsigned char>(bytes[0]);
  // The lead byte alone gives the length. The bytes 0x80 to 0xBF only continue a sequence, 0xC0
  // and 0xC1 could only start overlong forms, and those from 0xF5 up would lie beyond U+10FFFF;
  // all of these give 0.
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
  // A sequence cut off by the end of the text counts as invalid, which also keeps the loop below
  // within bounds.
  if (length == 0 || bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) return 0;
  // Some leads narrow the range of the second byte. ED A0 80, for example, would be the surrogate
  // U+D800 and is refused, although each of its bytes has the right form. For a single byte the
  // value does not matter, because none of the leads tested is below 0x80.
  const auto second = static_cast<unsigned char>(length > 1 ? bytes[1] : 0x80);
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||  // overlong, surrogate
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))    // overlong, too high
    return 0;
  return length;
}

QString ArgumentText(std::string_view bytes) {
  QString text;
  while (!bytes.empty()) {
    const std::size_t length = Utf8SequenceAt(bytes);
    if (length == 0) {
      // Only one byte is escaped before trying again at the next, so valid text after a bad byte
      // is still decoded: 'a', 0xFF, 'b' becomes 'a', U+DD7F, 'b'.
      text += QChar(static_cast<char16_t>(kEscapedByte + static_cast<unsigned char>(bytes[0])));
      bytes.remove_prefix(1);
      continue;
    }
    text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
    bytes.remove_prefix(length);
  }
  return text;
}

// Paths and values keep the bytes they were given in.
std::string Text(const QString& value) {
  std::string bytes;
  qsizetype start = 0;
  // `i` runs one past the last character, so that the stretch after the last escape is written out
  // as well.
  for (qsizetype i = 0; i <= value.size(); ++i) {
    const bool escaped = i < value.size() && value[i].unicode() >= kEscapedByte &&
                         value[i].unicode() < kEscapedByte + 0x100;
    if (i < value.size() && !escaped) continue;
    bytes += value.mid(start, i - start).toUtf8().toStdString();
    if (escaped) bytes += static_cast<char>(value[i].unicode() - kEscapedByte);
    start = i + 1;
  }
  return bytes;
}

// The parser names an unknown option without its dashes; the message shows it as typed.
std::string UnknownOptionText(const QStringList& arguments, const QString& name) {
  // The first argument is the program's name and is skipped.
  for (const QString& argument : arguments.mid(1)) {
    // Drops an attached value, so that "--zom=3" is compared and shown as "--zom".
    const QString bare = argument.section('=', 0, 0);
    if (bare == "-" + name || bare == "--" + name) return "unknown option: " + Text(bare);
  }
  // Reached when no argument has the name in either form; the two dashes are then assumed.
  return "unknown option: --" + Text(name);
}

// The zoom factor: a whole number 1..4.
std::optional<std::string> ZoomValue(const QString& text, int& zoom) {
  bool ok = false;
  const int value = text.toInt(&ok);
  // The length test refuses forms that toInt would take, such as "+2" and "02". On failure `zoom`
  // keeps its former value.
  if (ok && text.size() == 1 && value >= 1 && value <= 4) {
    zoom = value;
    return std::nullopt;
  }
  return "--zoom needs a whole number from 1 to 4, not '" + Text(text) + "'";
}

// Every --check value as a set of numbers.
std::optional<std::string> CheckSets(const QStringList& values, Options& options) {
  // The sets keep the order in which they were typed. Those read before a faulty one remain in
  // `options`, although the call fails.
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
  // The values are checked before the need for --import, so a misspelt role is reported first even
  // when --import is missing too.
  if (parser.isSet(known.columns))
    if (auto error =
            ParseColumnRoles(Text(parser.value(known.columns)), options.importChoices.roles))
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
  // Tested on the parser, since `importChoices` alone does not tell whether an option was typed.
  if ((parser.isSet(known.columns) || parser.isSet(known.dateOrder)) && !parser.isSet(known.import))
    return std::string("--columns and --date-order need --import FILE");
  return std::nullopt;
}

// --wheel and the options that go with it, checked as a whole request.
std::optional<std::string> WheelOptions(const QCommandLineParser& parser,
                                        const ProgramOptions& known, Options& options) {
  const bool wheel = parser.isSet(known.wheel);
  // The companions are refused before the early return below; otherwise a --seed without --wheel
  // would be dropped silently.
  for (const QCommandLineOption* option :
       {&known.guarantee, &known.keys, &known.seconds, &known.seed})
    if (!wheel && parser.isSet(*option))
      return "--" + Text(option->names().first()) + " needs --wheel NUMBERS";
  if (!wheel) return std::nullopt;
  if (!parser.isSet(known.guarantee)) return "--wheel needs --guarantee TifM";
  // Seconds and seed are set only when typed, so the request's own defaults hold otherwise.
  WheelRequest request;
  if (auto error = ReadNumberList(Text(parser.value(known.wheel)), request.numbers))
    return "--wheel: " + *error;
  // Runs without --keys as well: the value is then an empty string, which ReadNumberList has to
  // accept as no keys.
  if (auto error = ReadNumberList(Text(parser.value(known.keys)), request.keys))
    return "--keys: " + *error;
  const std::optional<Guarantee> g = ParseGuarantee(Text(parser.value(known.guarantee)));
  if (!g)
    return "--guarantee: '" + Text(parser.value(known.guarantee)) +
           "' is not one of 2if2, 2if3, 2if4, 2if5, 3if3, 3if4, 3if5, 4if4, 4if5";
  request.guarantee = *g;
  if (parser.isSet(known.seconds)) {
    bool ok = false;
    request.seconds = parser.value(known.seconds).toDouble(&ok);
    if (!ok || !(request.seconds > 0) || request.seconds > 3600)
      return "--seconds needs a number of seconds above 0 and up to 3600, not '" +
             Text(parser.value(known.seconds)) + "'";
  }
  if (parser.isSet(known.seed)) {
    bool ok = false;
    // The conversion is unsigned, so a negative seed such as -1 clears `ok` and is reported.
    request.seed = parser.value(known.seed).toULongLong(&ok);
    if (!ok)
      return "--seed needs a whole number from 0 up, not '" + Text(parser.value(known.seed)) + "'";
  }
  // Comes after all parts are read, because it judges how they fit together, not each one alone.
  if (auto problem = WheelRequestProblem(request)) return "--wheel: " + *problem;
  // Stored only once everything has passed, so after an error of this function `options.wheel` is
  // as it was.
  options.wheel = std::move(request);
  return std::nullopt;
}

// Options that only make sense together, or not together.
std::optional<std::string> CheckCombinations(const Options& options) {
  if (!options.script.empty() && !options.headless) return "--script needs --headless";
  if (options.headless && options.script.empty()) return "--headless needs --script FILE";
  // Tested ahead of the general count below, so that these pairs get the more specific message.
  if (!options.checkSets.empty() && (options.headless || options.dumpHistory))
    return "--check excludes --headless and --dump-history";
  if (options.builtin && !options.historyPath.empty())
    return "--builtin and --history exclude each other";
  if (options.replaceDiffering && options.importPath.empty())
    return "--replace-differing needs --import FILE";
  if (!options.importPath.empty() && options.builtin)
    return "--import needs a store to add to; --builtin saves nothing";
  if (!options.newHistoryPath.empty() && options.builtin)
    return "--new-history needs a store to replace; --builtin saves nothing";
  // Each term is a bool that adds 0 or 1. With --import FILE and --dump-history the sum is 2 and
  // the line is refused. A new action has to be added here to exclude the others.
  const int actions = !options.importPath.empty() + !options.newHistoryPath.empty() +
                      !options.exportPath.empty() + !options.checkSets.empty() +
                      options.dumpHistory + options.headless;
  if (actions > 1)
    return "--import, --new-history, --export, --check, --dump-history and --headless exclude "
           "each other";
  // --stats alone gives 1 and passes; with --fairness or with --export FILE it gives 2.
  if (options.stats + options.fairness + actions > 1)
    return "--stats and --fairness exclude each other and every other action";
  // Counted apart from the rest, so that a clash with these two gets its own message:
  // --check-tickets with --stats makes one here and one there, and is refused.
  const int wheelActions = options.wheel.has_value() + !options.checkTicketsPath.empty();
  if (wheelActions > 1 || (wheelActions == 1 && actions + options.stats + options.fairness > 0))
    return "--wheel and --check-tickets exclude each other and every other action";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ParseCommandLine(int argc, char** argv, Options& options) {
  QStringList arguments;
  // argv is decoded by ArgumentText and not by Qt, which would lose the bytes that are not UTF-8.
  for (int i = 0; i < argc; ++i) arguments << ArgumentText(argv[i]);
  QCommandLineParser parser;
  const ProgramOptions known;
  Describe(parser, known);
  // parse only reports a failure, whereas QCommandLineParser's process would print the message and
  // end the program itself.
  if (!parser.parse(arguments)) {
    // An unknown option gets a message in the form it was typed; for other faults, such as a
    // missing value, the parser's own text is used.
    if (!parser.unknownOptionNames().isEmpty())
      return UnknownOptionText(arguments, parser.unknownOptionNames().first());
    return Text(parser.errorText());
  }
  // The program takes no bare arguments, so a file name without its option is an error and not
  // ignored.
  if (!parser.positionalArguments().isEmpty())
    return "unexpected argument: " + Text(parser.positionalArguments().first());
  options.headless = parser.isSet(known.headless);
  options.dumpHistory = parser.isSet(known.dumpHistory);
  options.builtin = parser.isSet(known.builtin);
  // Help and version are only noted here. The checks below still run, so a faulty option beside
  // --help is reported as an error.
  options.help = parser.isSet(known.help);
  options.version = parser.isSet(known.version);
  // For an option that was not given, value returns an empty string, and that is how
  // CheckCombinations recognises an absent path.
  options.script = Text(parser.value(known.script));
  options.ops = Text(parser.value(known.ops));
  options.historyPath = Text(parser.value(known.history));
  options.importPath = Text(parser.value(known.import));
  options.newHistoryPath = Text(parser.value(known.newHistory));
  options.replaceDiffering = parser.isSet(known.replaceDiffering);
  options.exportPath = Text(parser.value(known.exportDraws));
  options.stats = parser.isSet(known.stats);
  options.fairness = parser.isSet(known.fairness);
  // Without --zoom the caller's initial value stays in place.
  if (parser.isSet(known.zoom))
    if (auto error = ZoomValue(parser.value(known.zoom), options.zoom)) return error;
  if (auto error = CheckSets(parser.values(known.check), options)) return error;
  if (auto error = ImportReading(parser, known, options)) return error;
  if (auto error = WheelOptions(parser, known, options)) return error;
  options.checkTicketsPath = Text(parser.value(known.checkTickets));
  // Must stay last, because it looks at the sets, the wheel and the paths filled in above.
  return CheckCombinations(options);
}

// Needs no parsed arguments: it describes the options to a parser of its own, then adds the script
// words, the keys and the import rules, which Qt's help knows nothing of.
std::string HelpText() {
  QCommandLineParser parser;
  const ProgramOptions known;
  Describe(parser, known);
  // Without an application object the parser cannot know the program's name.
  QString text = parser.helpText();
  // Qt's help holds this placeholder when it has no program name; the command's real name is put
  // in its place.
  text.replace("<executable_name>", kProgramCommand);
  return Text(text) + ScriptHelp() + kKeys + "\nResults files for --import:\n" +
         std::string(AcceptedImportForms()) + kImportRules;
}

// The line break is included, so the caller can print the text as it is.
std::string VersionLine() {
  return std::string(kProgramCommand) + " " + ProgramVersion() + "\n";
}

}  // namespace quintalis
