// Test support: runs the built quintalis program in its own HOME and XDG_RUNTIME_DIR
// (fresh 0700 folders), so that tests never touch a real user's store or lock.
#pragma once

#include <string>
#include <vector>

namespace quintalis::testing {

struct ProgramResult {
  int exitCode = -1;
  std::string out;
  std::string err;
  std::vector<std::string> ops;  // the drawing log, when the run was asked for one
};

class ProgramSandbox {
 public:
  ProgramSandbox();
  ~ProgramSandbox();

  const std::string& Home() const { return home_; }
  const std::string& RuntimeDir() const { return runtime_; }
  // The program with `args`; with a non-empty `script` it runs headless on that script
  // (and writes its drawing log when `withOps`).
  ProgramResult Run(std::vector<std::string> args, const std::string& script = "",
                    bool withOps = false) const;
  // The program with `args`, its standard input read from the file at `inputPath`.
  ProgramResult RunReading(std::vector<std::string> args, const std::string& inputPath) const;
  // Writes a file under the sandbox and returns its path.
  std::string WriteFile(const std::string& name, const std::string& content) const;
  std::string ReadFile(const std::string& path) const;
  // Sets an environment variable for every later run.
  void SetEnv(const std::string& name, const std::string& value);

 private:
  ProgramResult Launch(const std::vector<std::string>& args, const std::string& inputPath,
                       bool withOps, const std::string& tag) const;

  std::string root_, home_, runtime_;
  std::string env_;  // further NAME='value' words of the runs' environment
};

// Path of the program under test.
std::string ProgramPath();
// Lines of a text.
std::vector<std::string> Lines(const std::string& text);

}  // namespace quintalis::testing
