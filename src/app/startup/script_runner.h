// Performs a script against the real windows (usually offscreen): presses buttons, chooses
// menu items, clicks, repaints, takes shots and prints the state, the windows, the greyed
// menu items and the open dialog. A bad line stops the run with its line number; the lines
// are read by ParseScriptLine (shell/script_line.h), so that their form is checked without Qt.
#pragma once

#include <iosfwd>
#include <string>

namespace quintalis {

class QtPlatform;
class Desktop;
struct AppState;
struct ScriptLine;

class ScriptRunner {
 public:
  ScriptRunner(QtPlatform& platform, std::ostream& out, std::ostream& err);
  // 0 when every line ran, 2 at the first bad line (reported on `err`).
  int Run(std::istream& script, const std::string& scriptName);

 private:
  // Empty when the line ran, else what is wrong with it.
  std::string RunLine(const std::string& line);
  std::string RunWindowWord(const ScriptLine& step);
  std::string RunFileWord(const ScriptLine& step);
  void PrintState(const AppState& state);
  void PrintWindows(Desktop& desktop);
  void Settle();

  QtPlatform& platform_;
  std::ostream& out_;
  std::ostream& err_;
  std::string writeFailure_;  // a file the last line could not write
};

}  // namespace quintalis
