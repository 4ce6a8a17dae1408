#include "support/screen_harness.h"

#include <algorithm>

#include "history/builtin_history.h"
#include "screens/screen_factory.h"
#include "shell/main_window.h"

namespace quintalis::testing {

void RecordingPlatform::Invalidate(AnalyzerWindow& window, Rect a, bool erase) {
  invalidated.push_back(std::to_string(CodeOf(window.Code())) + " " + std::to_string(a.left) + " " +
                        std::to_string(a.top) + " " + std::to_string(a.right) + " " +
                        std::to_string(a.bottom) + (erase ? " erase" : " keep"));
}

std::unique_ptr<Surface> RecordingPlatform::WindowSurface(AnalyzerWindow& window, int commandId) {
  log.Add("pass redraw " + std::to_string(commandId) + " " + std::to_string(CodeOf(window.Code())));
  return std::make_unique<RecordingSurface>(log);
}

UnsavedEntryAnswer RecordingPlatform::AskUnsavedEntry(bool canBeSaved) {
  questions.push_back(canBeSaved ? "entry" : "incomplete entry");
  if (entryAnswers.empty()) return Platform::AskUnsavedEntry(canBeSaved);
  const UnsavedEntryAnswer answer = entryAnswers.front();
  entryAnswers.erase(entryAnswers.begin());
  return answer;
}

UnstoredDrawsAnswer RecordingPlatform::AskUnstoredDraws(const std::string& problem) {
  questions.push_back("unstored: " + problem);
  if (unstoredAnswers.empty()) return Platform::AskUnstoredDraws(problem);
  const UnstoredDrawsAnswer answer = unstoredAnswers.front();
  unstoredAnswers.erase(unstoredAnswers.begin());
  return answer;
}

bool RecordingPlatform::SaveHistoryElsewhere(const DrawHistory&) {
  questions.push_back("save elsewhere");
  if (savedElsewhere.empty()) return false;
  const bool saved = savedElsewhere.front();
  savedElsewhere.erase(savedElsewhere.begin());
  return saved;
}

void RecordingPlatform::RunFileCommand(int id, AnalyzerWindow& window) {
  fileCommands.push_back(std::to_string(id) + " " + std::to_string(CodeOf(window.Code())));
}

ScreenHarness::ScreenHarness() : state_(DrawHistory(BuiltinDraws())) {
  Start();
}

ScreenHarness::ScreenHarness(std::vector<Draw> archive) : state_(DrawHistory(std::move(archive))) {
  Start();
}

void ScreenHarness::Start() {
  desktop_ = std::make_unique<Desktop>(state_, platform_, CreateScreenWindow);
  desktop_->Open(MakeMainWindow(*desktop_));
}

std::vector<std::string> ScreenHarness::Paint() {
  TakeLog();
  DrawingLog pass;
  RecordingSurface surface(pass);
  Top().Paint(surface);
  return pass.Lines();
}

std::vector<std::string> ScreenHarness::TakeLog() {
  std::vector<std::string> lines = platform_.log.Lines();
  platform_.log.Clear();
  return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<std::string> Starting(const std::vector<std::string>& lines,
                                  const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  return found;
}

}  // namespace quintalis::testing
