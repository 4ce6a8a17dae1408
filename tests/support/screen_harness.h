// Test support: the window framework with a platform that records instead of showing.
// Open screens through the main menu's buttons, press buttons, choose menu items, click,
// and read the drawing log of a paint or of the immediate redraws.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "draw/recording_surface.h"
#include "shell/app_state.h"
#include "shell/desktop.h"
#include "shell/platform.h"

namespace quintalis::testing {

class RecordingPlatform : public Platform {
 public:
  void WindowOpened(AnalyzerWindow&) override {}
  void WindowClosed(AnalyzerWindow&) override {}
  void Invalidate(AnalyzerWindow& window, Rect area, bool erase) override;
  std::unique_ptr<Surface> WindowSurface(AnalyzerWindow& window, int commandId) override;
  void RunDialog(std::string_view resourceName, AnalyzerWindow&) override {
    dialogs.emplace_back(resourceName);
  }
  void MenusChanged() override {}
  void Quit() override { quit = true; }
  void CommandFailed(const std::string& what) override { failures.push_back(what); }
  // The questions before work is lost: answered from the lists, front first; an empty list
  // answers as a platform without a user does.
  UnsavedEntryAnswer AskUnsavedEntry(bool canBeSaved) override;
  UnstoredDrawsAnswer AskUnstoredDraws(const std::string& problem) override;
  bool SaveHistoryElsewhere(const DrawHistory&) override;
  void RunFileCommand(int id, AnalyzerWindow& window) override;

  DrawingLog log;                        // every drawing operation, with pass lines
  std::vector<std::string> invalidated;  // "CODE L T R B erase|keep"
  std::vector<std::string> dialogs;
  std::vector<std::string> failures;      // what each command that threw said
  std::vector<std::string> fileCommands;  // "ID CODE" of each File command run
  bool quit = false;
  std::vector<UnsavedEntryAnswer> entryAnswers;
  std::vector<UnstoredDrawsAnswer> unstoredAnswers;
  std::vector<bool> savedElsewhere;
  // "entry", "incomplete entry" (one that cannot be saved) or "unstored: PROBLEM", in order
  std::vector<std::string> questions;
};

class ScreenHarness {
 public:
  // Starts from the built-in history, or from `archive` when given.
  ScreenHarness();
  explicit ScreenHarness(std::vector<Draw> archive);

  AppState& State() { return state_; }
  Desktop& GetDesktop() { return *desktop_; }
  RecordingPlatform& Platform() { return platform_; }
  AnalyzerWindow& Top() { return desktop_->Topmost(); }

  void Button(int id) { desktop_->PressButton(Top(), id); }
  void Menu(int id) { desktop_->ChooseMenuItem(Top(), id); }
  void Click(int x, int y) { desktop_->LeftButtonDown(Top(), x, y); }

  // Paints the topmost window and returns the lines of that pass (without the pass line).
  std::vector<std::string> Paint();
  // Drawing lines recorded since the last call (immediate redraws), pass lines included.
  std::vector<std::string> TakeLog();

 private:
  void Start();

  AppState state_;
  RecordingPlatform platform_;
  std::unique_ptr<Desktop> desktop_;
};

// True when `lines` holds `line`.
bool Has(const std::vector<std::string>& lines, const std::string& line);
// The lines that start with `prefix`.
std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix);

}  // namespace quintalis::testing
