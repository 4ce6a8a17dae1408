/*
 * Runs the program under test through the shell, inside a temporary folder with its own home and
 * runtime folders, and returns its exit code and output. Tests first prepare files and environment
 * settings; both ways of running then end in Launch, which redirects the streams to files named
 * after a per-run tag. Those files are read into strings before the result is returned, so it
 * outlives the sandbox, whose destructor deletes the folder.
 */
#include "support/program_runner.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quintalis::testing {

namespace fs = std::filesystem;

std::string ProgramPath() {
  return QUINTALIS_PROGRAM;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final line end adds no empty line: "a\nb\n" gives two lines, and empty text gives none.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

ProgramSandbox::ProgramSandbox() {
  std::string pattern = (fs::temp_directory_path() / "quintalis-test-XXXXXX").string();
  // mkdtemp writes the unique name over the X characters in place, so it needs the string's own
  // buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  home_ = root_ + "/home";
  runtime_ = root_ + "/runtime";
  fs::create_directories(home_);
  fs::create_directories(runtime_);
  // A runtime folder must be open to its user alone, and create_directories leaves the mode to the
  // umask.
  chmod(runtime_.c_str(), 0700);
}

ProgramSandbox::~ProgramSandbox() {
  std::error_code ignored;
  // The error_code form does not throw on a failed removal, which in a destructor would end the
  // test program.
  fs::remove_all(root_, ignored);
}

std::string ProgramSandbox::WriteFile(const std::string& name, const std::string& content) const {
  const std::string path = root_ + "/" + name;
  fs::create_directories(fs::path(path).parent_path());
  // The temporary stream closes at the end of this statement, so the content is written out before
  // the path is returned.
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

std::string ProgramSandbox::ReadFile(const std::string& path) const {
  // A file that cannot be opened reads as empty text.
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

void ProgramSandbox::SetEnv(const std::string& name, const std::string& value) {
  // Settings pile up for later runs; env applies them left to right, so a later value for the same
  // name wins, even over those Launch sets first.
  env_ += " " + name + "='" + value + "'";
}

ProgramResult ProgramSandbox::Run(std::vector<std::string> args, const std::string& script,
                                  bool withOps) const {
  // The number grows with each call across all sandboxes, so no run overwrites an earlier run's
  // files.
  static int counter = 0;
  const std::string tag = root_ + "/run" + std::to_string(++counter);
  if (!script.empty()) {
    args.insert(args.begin(), {"--headless", "--script", tag + ".script"});
    WriteFile("run" + std::to_string(counter) + ".script", script);
    if (withOps) args.insert(args.end(), {"--ops", tag + ".ops"});
  }
  return Launch(args, "/dev/null", withOps, tag);
}

ProgramResult ProgramSandbox::RunReading(std::vector<std::string> args,
                                         const std::string& inputPath) const {
  static int counter = 0;
  // The separate prefix keeps these files apart from Run's, whose own counter also starts at 1.
  return Launch(args, inputPath, false, root_ + "/input-run" + std::to_string(++counter));
}

ProgramResult ProgramSandbox::Launch(const std::vector<std::string>& args,
                                     const std::string& inputPath, bool withOps,
                                     const std::string& tag) const {
  std::string command = "env HOME='" + home_ + "' XDG_RUNTIME_DIR='" + runtime_ +
                        "' XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen" + env_ + " '" + ProgramPath() +
                        "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " >'" + tag + ".out' 2>'" + tag + ".err' <'" + inputPath + "'";
  const int status = std::system(command.c_str());
  ProgramResult result;
  // The exit code is packed inside the wait status and must be unpacked; -1 stands for anything
  // but a normal exit.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadFile(tag + ".out");
  result.err = ReadFile(tag + ".err");
  if (withOps) result.ops = Lines(ReadFile(tag + ".ops"));
  return result;
}

}  // namespace quintalis::testing
