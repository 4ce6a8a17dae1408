// The stack of open windows and the routing of commands and clicks: a push button's command
// goes to the window holding it; a command without a control goes to the topmost window and
// up its parents. Also the one rule that decides which menu items are grey. The stack is
// the one source of ScreenState: the code of the window on top.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/analyzer_window.h"
#include "shell/app_state.h"
#include "shell/platform.h"

namespace quintalis {

// Constructs the window of screen `code` with `parent`.
using ScreenFactory = std::function<std::unique_ptr<AnalyzerWindow>(Screen code, Desktop& desktop,
                                                                    AnalyzerWindow& parent)>;

class Desktop {
 public:
  Desktop(AppState& state, Platform& platform, ScreenFactory factory);
  ~Desktop();

  AppState& State() { return state_; }
  const AppState& State() const { return state_; }
  Platform& GetPlatform() { return platform_; }

  // Windows bottom to top; the first is the main window.
  const std::vector<AnalyzerWindow*>& Windows() const { return order_; }
  AnalyzerWindow& Topmost() const { return *order_.back(); }
  AnalyzerWindow* MainWindow() const { return order_.empty() ? nullptr : order_.front(); }

  // The open window with that handle, or nullptr once it has closed.
  AnalyzerWindow* Find(WindowHandle handle) const;
  // Input, as the platform delivers it. By handle, input for a window that has closed in
  // the meantime is ignored.
  void PressButton(WindowHandle window, int id);
  void ChooseMenuItem(WindowHandle window, int id);  // ignored when the item is grey
  void LeftButtonDown(WindowHandle window, int x, int y);
  void PressButton(AnalyzerWindow& window, int id);
  void ChooseMenuItem(AnalyzerWindow& window, int id);
  void LeftButtonDown(AnalyzerWindow& window, int x, int y);
  // A key typed into the topmost window; true when the window took it.
  bool TypeCharacter(char c);

  // Delivers a command without a control: topmost window first, then up its parents.
  void SendCommand(int id);
  // Runs input work (a command, a click, a paint). A window closed meanwhile is destroyed
  // once the outermost work has finished. An exception that the work does not handle ends
  // at the outermost work and goes to the platform as a failure; the program goes on.
  void Dispatch(const std::function<void()>& work);
  // Runs `work` once the outermost work has finished, at once when no work runs: a question
  // asked from inside a command would let paints and commands run in its middle.
  void WhenIdle(std::function<void()> work);
  // Opens a window above the others; the first window opened is the main window.
  AnalyzerWindow& Open(std::unique_ptr<AnalyzerWindow> window);
  void OpenScreen(Screen code, AnalyzerWindow& parent);
  // Closes the window; it is destroyed once the current command has finished.
  void Close(AnalyzerWindow& window);

  // The greying rule: an item listed by the window's menu as greyed-while-covered is grey
  // exactly while another window lies above that window.
  bool IsGreyed(const AnalyzerWindow& window, int id) const;
  std::vector<int> GreyedItems(const AnalyzerWindow& window) const;

 private:
  bool IsCovered(const AnalyzerWindow& window) const;
  void DestroyClosed();
  void RunIdleWork();

  AppState& state_;
  Platform& platform_;
  ScreenFactory factory_;
  std::vector<std::unique_ptr<AnalyzerWindow>> owned_;
  std::vector<AnalyzerWindow*> order_;
  std::vector<std::unique_ptr<AnalyzerWindow>> closed_;
  std::vector<std::function<void()>> whenIdle_;
  int depth_ = 0;  // nesting of commands being handled
  WindowHandle lastHandle_ = 0;
};

}  // namespace quintalis
