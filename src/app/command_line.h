// The program's command line: options, their check, and the --help text.
#pragma once

#include <optional>
#include <string>

namespace quintalis {

struct Options {
  bool headless = false;
  bool dumpHistory = false;
  bool builtin = false;
  bool help = false;
  bool version = false;
  std::string script;       // with --headless: a file, or "-" for standard input
  std::string ops;          // drawing log file
  std::string historyPath;  // --history FILE: another store
  int zoom = 0;             // --zoom N: every window N times its size (0: the desktop's scale)
};

// Parses argv; returns an error message for an unknown option or a missing value.
std::optional<std::string> ParseCommandLine(int argc, char** argv, Options& options);
std::string HelpText();

}  // namespace quintalis
