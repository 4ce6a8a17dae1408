// The program's command line, read by QCommandLineParser: the options, their checks, and
// the --help and --version texts. It needs no QCoreApplication, so it runs before the
// application object is made (some options decide how that object is set up).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/draw.h"
#include "store/import_reader.h"
#include "wheels/wheel_generator.h"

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
  int zoom = 0;             // --zoom N: every window N times its size (0: chosen to fit the screen)
  std::vector<std::vector<Number>> checkSets;  // each --check NUMBERS, in the order given
  bool stats = false;                          // --stats: the draw statistics as CSV
  bool fairness = false;                       // --fairness: the fairness tests as CSV
  std::string importPath;       // --import FILE: draws to add to the store, then exit ("-": stdin)
  ImportChoices importChoices;  // --columns ROLES and --date-order dmy|mdy for the file read
  std::string newHistoryPath;   // --new-history FILE: the store replaced by its draws, then exit
  bool replaceDiffering = false;
  std::string exportPath;  // --export FILE: the held history in the store's form, then exit
  std::optional<WheelRequest> wheel;  // --wheel NUMBERS --guarantee TifM [...]: print the tickets
  std::string checkTicketsPath;       // --check-tickets FILE: the tickets against the draws
};

// Parses argv; returns an error message for an unknown option, a missing or bad value, a
// stray argument or options that exclude each other. The caller exits with code 2 then.
std::optional<std::string> ParseCommandLine(int argc, char** argv, Options& options);

// The --help text: usage and options as the parser lays them out, then the script words,
// the keys and the exit status.
std::string HelpText();

// "quintalis 1.0.0": the name and the build's version.
std::string VersionLine();

}  // namespace quintalis
