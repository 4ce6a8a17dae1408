/*
 * Supplies the default behaviour of a window and ties it to its desktop, which must outlive it. A
 * command reaching HandleCommand is tried on the window's own entries and then on the shared
 * table, whose handlers call back into the window to redraw, send further commands or close. The
 * defaults for paint, clicks and keys do nothing, so a window type overrides just what it needs.
 */
#include "shell/analyzer_window.h"

#include "resources/menus.h"
#include "shell/command_table.h"
#include "shell/desktop.h"
#include "shell/menu_checks.h"

namespace quintalis {

AnalyzerWindow::AnalyzerWindow(Desktop& desktop, AnalyzerWindow* parent, std::string caption,
                               Screen code)
    : desktop_(desktop), parent_(parent), caption_(std::move(caption)), code_(code) {}

AnalyzerWindow::~AnalyzerWindow() = default;

AppState& AnalyzerWindow::State() {
  return desktop_.State();
}

const AppState& AnalyzerWindow::State() const {
  return desktop_.State();
}

void AnalyzerWindow::Paint(Surface&) {}

void AnalyzerWindow::LeftButtonDown(int, int) {}

bool AnalyzerWindow::CharacterTyped(char) {
  return false;
}

std::optional<FigureTable> AnalyzerWindow::Figures() {
  return std::nullopt;
}

bool AnalyzerWindow::OwnCommand(int) {
  return false;
}

bool AnalyzerWindow::HandleCommand(int id) {
  if (OwnCommand(id)) return true;
  // A matching entry counts as handled even when its handler ignores the command on the open
  // screen, so the caller does not offer it to the parent window.
  const CommandEntry* entry = FindSharedCommand(id);
  if (!entry) return false;
  entry->run(*this, id);
  return true;
}

int AnalyzerWindow::ExitButton() const {
  for (const PushButton& button : buttons_)
    if (button.id == cmExit || button.id == cmExitView) return button.id;
  return 0;
}

void AnalyzerWindow::InvalidateDrawingArea() {
  desktop_.GetPlatform().Invalidate(*this, kDrawingArea, false);
}

void AnalyzerWindow::SendCommand(int id) {
  desktop_.SendCommand(id);
}

std::unique_ptr<Surface> AnalyzerWindow::ObtainSurface(int commandId) {
  return desktop_.GetPlatform().WindowSurface(*this, commandId);
}

void AnalyzerWindow::CloseWindow() {
  desktop_.Close(*this);
}

void AnalyzerWindow::LeaveViewScreen() {
  RunLeaveViewScreen(*this);
}

void AnalyzerWindow::AddButton(int id, std::string caption, int x, int y, int width, int height) {
  buttons_.push_back({id, std::move(caption), x, y, width, height});
}

void AnalyzerWindow::SetMenu(const std::string& name) {
  menu_ = &FindMenu(name);
}

std::optional<bool> AnalyzerWindow::MenuMark(int id) const {
  // An empty result means no mark applies, while false means a choice that is not current.
  if (!IsChoiceItem(id)) return std::nullopt;
  return IsCurrentChoice(State(), id);
}

}  // namespace quintalis
