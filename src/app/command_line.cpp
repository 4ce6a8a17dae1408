#include "app/command_line.h"

#include <string_view>

namespace quintalis {

std::optional<std::string> ParseCommandLine(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string& target) -> std::optional<std::string> {
      if (i + 1 >= argc) return "option " + std::string(arg) + " needs a value";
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
    else
      return "unknown option: " + std::string(arg);
    if (error) return error;
  }
  if (!options.script.empty() && !options.headless) return "--script needs --headless";
  if (options.headless && options.script.empty()) return "--headless needs --script FILE";
  if (options.builtin && !options.historyPath.empty())
    return "--builtin and --history exclude each other";
  return std::nullopt;
}

std::string HelpText() {
  return R"(Usage: quintalis [OPTION]...
Analyses the draw history of the Norvale 'Cash 5' game (five numbers of 35).

Without options the program opens its main menu window.

Options:
  --history FILE      keep the draw history in FILE instead of the user's store
                      (created at the first save when it does not exist yet)
  --builtin           start from the built-in draws only; nothing is saved
  --dump-history      print the history that would be loaded as CSV
                      (index,date,n1,n2,n3,n4,n5) and exit
  --headless          run without a display; needs --script
  --script FILE       perform the script FILE ('-' for standard input) and exit
  --ops FILE          write every drawing operation of the run to FILE
  --version           print the version and exit
  -h, --help          print this help and exit

Script lines: button ID, menu ID, click X Y, repaint, shot FILE, state,
windows, menus, dialog, ok; '#' starts a comment.
Exit status: 0 on success, 2 for a bad option or script line, 1 for other errors.
)";
}

}  // namespace quintalis
