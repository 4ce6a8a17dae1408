/*
 * Owns the open windows, keeps their stacking order and runs platform input on them. Input by
 * handle is first resolved to a window, then goes through Dispatch, which counts nesting in depth_
 * so that closed windows are destroyed, and queued idle work is run, after the outermost work
 * ends. Open and Close update the stack and ScreenState before they tell the platform.
 */
#include "shell/desktop.h"

#include <algorithm>
#include <exception>

#include "resources/menus.h"

namespace quintalis {

Desktop::Desktop(AppState& state, Platform& platform, ScreenFactory factory)
    : state_(state), platform_(platform), factory_(std::move(factory)) {}

Desktop::~Desktop() {
  // Top windows first, as their parents outlive them.
  while (!owned_.empty()) owned_.pop_back();
}

AnalyzerWindow* Desktop::Find(WindowHandle handle) const {
  for (AnalyzerWindow* window : order_)
    if (window->Handle() == handle) return window;
  return nullptr;
}

void Desktop::Dispatch(const std::function<void()>& work) {
  if (depth_ > 0) {  // a command inside a command: the outermost one answers for both
    // An exception from nested work skips the decrement below; the outermost call catches it and
    // sets depth_ back to 0.
    ++depth_;
    work();
    --depth_;
    return;
  }
  ++depth_;
  try {
    work();
  } catch (const std::exception& error) {
    depth_ = 0;
    platform_.CommandFailed(error.what());
  } catch (...) {
    depth_ = 0;
    platform_.CommandFailed("an unknown error");
  }
  // The count must be 0 first, because DestroyClosed and RunIdleWork both do nothing while it is
  // higher. Failed work gets the same cleanup.
  depth_ = 0;
  DestroyClosed();
  RunIdleWork();
}

void Desktop::WhenIdle(std::function<void()> work) {
  whenIdle_.push_back(std::move(work));
  if (depth_ == 0) RunIdleWork();
}

void Desktop::RunIdleWork() {
  while (!whenIdle_.empty() && depth_ == 0) {
    // The entry leaves the queue before it runs, since the work may itself call WhenIdle, which
    // changes whenIdle_ and can re-enter this loop; left in place, it would run twice.
    std::function<void()> work = std::move(whenIdle_.front());
    whenIdle_.erase(whenIdle_.begin());
    work();
  }
}

void Desktop::PressButton(WindowHandle handle, int id) {
  if (AnalyzerWindow* window = Find(handle)) PressButton(*window, id);
}

void Desktop::ChooseMenuItem(WindowHandle handle, int id) {
  if (AnalyzerWindow* window = Find(handle)) ChooseMenuItem(*window, id);
}

void Desktop::LeftButtonDown(WindowHandle handle, int x, int y) {
  if (AnalyzerWindow* window = Find(handle)) LeftButtonDown(*window, x, y);
}

void Desktop::PressButton(AnalyzerWindow& window, int id) {
  Dispatch([&] { window.HandleCommand(id); });
}

void Desktop::ChooseMenuItem(AnalyzerWindow& window, int id) {
  if (IsGreyed(window, id)) return;
  Dispatch([&] {
    for (AnalyzerWindow* w = &window; w; w = w->Parent())
      if (w->HandleCommand(id)) break;
  });
}

void Desktop::LeftButtonDown(AnalyzerWindow& window, int x, int y) {
  Dispatch([&] { window.LeftButtonDown(x, y); });
}

bool Desktop::TypeCharacter(char c) {
  if (order_.empty()) return false;
  // Stays false when CharacterTyped throws and Dispatch reports the failure.
  bool taken = false;
  AnalyzerWindow& top = Topmost();
  Dispatch([&] { taken = top.CharacterTyped(c); });
  return taken;
}

void Desktop::SendCommand(int id) {
  if (order_.empty()) return;
  Dispatch([&] {
    for (AnalyzerWindow* w = &Topmost(); w; w = w->Parent())
      if (w->HandleCommand(id)) break;
  });
}

AnalyzerWindow& Desktop::Open(std::unique_ptr<AnalyzerWindow> window) {
  AnalyzerWindow& opened = *window;
  // Counting starts at 1, so Find never matches an open window for handle 0, the value of a window
  // not yet opened.
  opened.handle_ = ++lastHandle_;
  owned_.push_back(std::move(window));
  order_.push_back(&opened);
  state_.ScreenState = opened.Code();
  platform_.WindowOpened(opened);
  platform_.MenusChanged();
  return opened;
}

void Desktop::OpenScreen(Screen code, AnalyzerWindow& parent) {
  Open(factory_(code, *this, parent));
}

void Desktop::Close(AnalyzerWindow& window) {
  // Windows above it go first (a view screen above its date screen).
  while (!order_.empty() && order_.back() != &window) Close(*order_.back());
  auto it = std::find_if(owned_.begin(), owned_.end(),
                         [&](const auto& owned) { return owned.get() == &window; });
  if (it == owned_.end()) return;
  order_.erase(std::find(order_.begin(), order_.end(), &window));
  // With EnterNewData above EntryDate, closing the upper one makes EntryDate the ScreenState
  // again.
  state_.ScreenState = order_.empty() ? Screen::MainMenu : order_.back()->Code();
  // Ownership moves to closed_ instead of ending here, because the handler that asked for the
  // close may still be running on this window, and WindowClosed below is passed it too.
  closed_.push_back(std::move(*it));
  owned_.erase(it);
  platform_.WindowClosed(window);
  platform_.MenusChanged();
  if (depth_ == 0) DestroyClosed();
}

void Desktop::DestroyClosed() {
  if (depth_ == 0) closed_.clear();
}

bool Desktop::IsCovered(const AnalyzerWindow& window) const {
  return !order_.empty() && order_.back() != &window;
}

bool Desktop::IsGreyed(const AnalyzerWindow& window, int id) const {
  if (!window.Menu() || !IsCovered(window)) return false;
  const std::vector<int>& listed = window.Menu()->greyedWhileCovered;
  return std::find(listed.begin(), listed.end(), id) != listed.end();
}

std::vector<int> Desktop::GreyedItems(const AnalyzerWindow& window) const {
  std::vector<int> greyed;
  if (!window.Menu()) return greyed;
  for (int id : CommandIdsOf(*window.Menu()))
    if (IsGreyed(window, id)) greyed.push_back(id);
  std::sort(greyed.begin(), greyed.end());
  return greyed;
}

}  // namespace quintalis
