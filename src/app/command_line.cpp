/*
 * Turns the program's arguments into an Options record and holds the help text. ParseCommandLine
 * walks the arguments once from left to right, and the checks on how options combine run only
 * after that walk. An error travels as an optional string: empty means success, otherwise it is
 * the message, and the first one found ends the parse.
 */
#include "app/command_line.h"

#include <string_view>

namespace quintalis {

namespace {
// The zoom factor: a whole number 1..4.
std::optional<std::string> ZoomValue(const char* text, int& zoom) {
  // Null stands for a --zoom that came last; it becomes empty text, so it fails the test below and
  // the message quotes ''.
  const std::string_view value = text ? text : "";
  // Exactly one character is accepted, so "04", "2x" and "10" are refused, and zoom then keeps its
  // earlier value.
  if (value.size() == 1 && value[0] >= '1' && value[0] <= '4') {
    zoom = value[0] - '0';
    return std::nullopt;
  }
  return "--zoom needs a whole number from 1 to 4, not '" + std::string(value) + "'";
}
}  // namespace

// Options read before an error stay set, so the record may be partly filled when a message is
// returned.
std::optional<std::string> ParseCommandLine(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string& target) -> std::optional<std::string> {
      if (i + 1 >= argc) return "option " + std::string(arg) + " needs a value";
      // Moving i on keeps the loop from reading the value as an option. The value is taken as it
      // stands, which lets "--script -" through.
      target = argv[++i];
      return std::nullopt;
    };
    std::optional<std::string> error;
    if (arg == "--headless")
      options.headless = true;
    else if (arg == "--dump-history")
      options.dumpHistory = true;
    else if (arg == "--builtin")
      options.builtin = true;
    else if (arg == "--help" || arg == "-h")
      options.help = true;
    else if (arg == "--version")
      options.version = true;
    else if (arg == "--script")
      error = value(options.script);
    else if (arg == "--ops")
      error = value(options.ops);
    else if (arg == "--history")
      error = value(options.historyPath);
    else if (arg == "--zoom")
      error = ZoomValue(i + 1 < argc ? argv[++i] : nullptr, options.zoom);
    else
      return "unknown option: " + std::string(arg);
    if (error) return error;
  }
  // Checked after the loop so that the order of the options does not matter: "--script f
  // --headless" passes as well as the reverse.
  if (!options.script.empty() && !options.headless) return "--script needs --headless";
  if (options.headless && options.script.empty()) return "--headless needs --script FILE";
  if (options.builtin && !options.historyPath.empty())
    return "--builtin and --history exclude each other";
  return std::nullopt;
}

std::string HelpText() {
  // The raw string is returned exactly as laid out here, line breaks and indentation included.
  return R"(Usage: quintalis [OPTION]...
Analyses the draw history of the Norvale 'Cash 5' game (five numbers of 35).

Without options the program opens its main menu window.

Options:
  --history FILE      keep the draw history in FILE instead of the user's store
                      (created at the first save when it does not exist yet)
  --builtin           start from the built-in draws only; nothing is saved
  --zoom N            show every window N times its size (1 to 4), crisp pixels
  --dump-history      print the history that would be loaded as CSV
                      (index,date,n1,n2,n3,n4,n5) and exit
  --headless          run without a display; needs --script
  --script FILE       perform the script FILE ('-' for standard input) and exit
  --ops FILE          write every drawing operation of the run to FILE
  --version           print the version and exit
  -h, --help          print this help and exit

Script lines: button ID, menu ID, click X Y, key NAME, repaint, shot FILE, state,
windows, menus, dialog, ok; '#' starts a comment.

Keys in the windows: Escape leaves a screen; Left and Right move a date screen's
selection by one draw, Page Up and Page Down by eight, Home and End to the first and
the last draw; Up and Down change the tested number.
Exit status: 0 on success, 2 for a bad option or script line, 1 for other errors.
)";
}

}  // namespace quintalis
