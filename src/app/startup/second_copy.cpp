/*
 * Words the notice for a second copy by comparing the history the running copy told with the one
 * the options ask for. ToldStorePath and SecondCopyNotice resolve paths in the same way, so that
 * two spellings of one file compare equal.
 */
#include "app/startup/second_copy.h"

#include <filesystem>

namespace quintalis {

namespace {

std::string Resolved(const std::string& path) {
  std::error_code error;
  // The file need not exist yet: links are followed in the part of the path that does, and the
  // rest is only normalised.
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
  return error ? std::filesystem::absolute(path, error).string() : resolved.string();
}

std::string RunningText(const std::optional<std::string>& running) {
  if (!running) return "a copy of the program is already running";
  if (running->empty()) return "a copy of the program is already running on the built-in draws";
  return "a copy of the program is already running with the history " + *running;
}

}  // namespace

std::optional<std::string> ToldStorePath(const std::string& path, bool saves) {
  if (!saves || path.empty()) return std::nullopt;
  return Resolved(path);
}

std::optional<std::string> SecondCopyNotice(const Options& options,
                                            const std::optional<std::string>& running) {
  if (options.builtin) {
    if (running && running->empty()) return std::nullopt;
    return RunningText(running) +
           "; to see the built-in draws alone, quit it and start 'quintalis --builtin' again";
  }
  if (options.historyPath.empty()) return std::nullopt;
  const std::string wanted = Resolved(options.historyPath);
  // An unknown running history never matches, so the notice is given then too.
  if (running && *running == wanted) return std::nullopt;
  return RunningText(running) + "; to see " + wanted +
         ", choose File > Open History... in its main window and open that file";
}

}  // namespace quintalis
