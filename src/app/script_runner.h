// Performs a script against the real windows (usually offscreen): presses buttons, chooses
// menu items, clicks, repaints, takes shots and prints the state, the windows, the greyed
// menu items and the open dialog. A bad line stops the run with its line number.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quintalis {

class QtPlatform;

class ScriptRunner {
 public:
  ScriptRunner(QtPlatform& platform, std::ostream& out, std::ostream& err);
  // 0 when every line ran, 2 at the first bad line (reported on `err`).
  int Run(std::istream& script, const std::string& scriptName);

 private:
  // Empty when the line ran, else what is wrong with it.
  std::string RunLine(const std::string& line);
  void Settle();
  static bool IsFileWord(const std::string& word);
  std::string RunFileWord(const std::vector<std::string>& words);

  QtPlatform& platform_;
  std::ostream& out_;
  std::ostream& err_;
  std::string writeFailure_;  // a file the last line could not write
};

}  // namespace quintalis
