#include "shell/command_table.h"

#include <utility>

#include "shell/analyzer_window.h"
#include "shell/desktop.h"
#include "shell/navigation.h"
#include "shell/random_set.h"

namespace quintalis {

namespace {

constexpr int kFirstViewCode = 11;

// 1000..1009: the main menu's buttons open screens 1..10 while no screen is open.
void OpenMainMenuScreen(AnalyzerWindow& w, int id) {
  if (w.State().ScreenState != 0) return;
  w.GetDesktop().OpenScreen(id - 999, w);
}

void ExitProgram(AnalyzerWindow& w, int) {
  if (w.State().ScreenState != 0) return;
  w.GetDesktop().GetPlatform().Quit();
}

void ShowDialog(AnalyzerWindow& w, int id) {
  const std::string_view name = id == 12 ? std::string_view("About") : HelpDialogOf(id);
  if (!name.empty()) w.GetDesktop().GetPlatform().RunDialog(name, w);
}

// After a number or draws-to-test menu item.
void NumberRedraw(AnalyzerWindow& w) {
  if (w.State().ScreenState == 9)
    w.SendCommand(cmRedrawSkipping);
  else
    w.InvalidateDrawingArea();
}

// After Number DOWN and Number UP.
void UpDownRedraw(AnalyzerWindow& w) {
  const int screen = w.State().ScreenState;
  if (screen == 6)
    w.SendCommand(cmRedrawPatterns);
  else if (screen == 9)
    w.SendCommand(cmRedrawSkipping);
  else
    w.InvalidateDrawingArea();
}

void ChooseNumber(AnalyzerWindow& w, int id) {
  w.State().TestedNumber = id - 600;
  NumberRedraw(w);
}

void ChooseDrawsToTest(AnalyzerWindow& w, int id) {
  w.State().WindowChoice = id - 100;
  NumberRedraw(w);
}

void ChooseWindowButton(AnalyzerWindow& w, int id) {
  w.State().WindowChoice = id - 716;
  w.InvalidateDrawingArea();
}

void NumberDown(AnalyzerWindow& w, int) {
  int& n = w.State().TestedNumber;
  n = n <= 1 ? 35 : n - 1;
  UpDownRedraw(w);
}

void NumberUp(AnalyzerWindow& w, int) {
  int& n = w.State().TestedNumber;
  n = n >= 35 ? 1 : n + 1;
  UpDownRedraw(w);
}

void NewRandomNumbers(AnalyzerWindow& w, int) {
  w.InvalidateDrawingArea();
  GenerateRandomSet(w.State().RandomSet);
}

void LeaveMainMenuScreen(AnalyzerWindow& w, int) {
  if (w.State().ScreenState >= kFirstViewCode) return;
  w.State().ScreenState = 0;
  w.CloseWindow();
}

void LeaveViewScreen(AnalyzerWindow& w, int) {
  RunLeaveViewScreen(w);
}

// 1020 on a date screen opens its view: 5 -> 11, 7 -> 13, 8 -> 12.
void OpenView(AnalyzerWindow& w, int) {
  const int screen = w.State().ScreenState;
  const int view = screen == 5 ? 11 : screen == 7 ? 13 : screen == 8 ? 12 : 0;
  if (view != 0) w.GetDesktop().OpenScreen(view, w);
}

void Navigate(AnalyzerWindow& w, int id) {
  if (w.State().ScreenState >= kFirstViewCode) return;
  ApplyNavigation(w.State(), id);
  w.SendCommand(cmRedrawDate);
}

const std::pair<int, std::string_view> kHelpDialogs[] = {
    {109, "DIALOG_1"},   {110, "DIALOG_2"},   {111, "DIALOG_3"},   {112, "DIALOG_4"},
    {113, "DIALOG_5"},   {1131, "DIALOG_5a"}, {1132, "DIALOG_5b"}, {114, "DIALOG_6"},
    {115, "DIALOG_7"},   {1151, "DIALOG_7a"}, {1152, "DIALOG_7b"}, {116, "DIALOG_8"},
    {1161, "DIALOG_8a"}, {1162, "DIALOG_8b"}, {117, "DIALOG_9"},   {118, "DIALOG_0"},
};

}  // namespace

void RunLeaveViewScreen(AnalyzerWindow& w) {
  int& screen = w.State().ScreenState;
  if (screen == 11)
    screen = 5;
  else if (screen == 12)
    screen = 8;
  else if (screen == 13)
    screen = 7;
  w.CloseWindow();
}

std::string_view HelpDialogOf(int id) {
  for (const auto& [command, name] : kHelpDialogs)
    if (command == id) return name;
  return {};
}

const std::vector<CommandEntry>& SharedCommandTable() {
  static const std::vector<CommandEntry> table = {
      {1000, 1009, OpenMainMenuScreen},
      {1010, 1010, ExitProgram},
      {12, 12, ShowDialog},
      {109, 118, ShowDialog},
      {1131, 1132, ShowDialog},
      {1151, 1152, ShowDialog},
      {1161, 1162, ShowDialog},
      {601, 635, ChooseNumber},
      {101, 106, ChooseDrawsToTest},
      {717, 721, ChooseWindowButton},
      {1015, 1015, NumberDown},
      {1016, 1016, NumberUp},
      {1019, 1019, NewRandomNumbers},
      {1013, 1013, LeaveMainMenuScreen},
      {1017, 1017, LeaveViewScreen},
      {1020, 1020, OpenView},
      {1021, 1026, Navigate},
      {301, 304, Navigate},
      {401, 404, Navigate},
  };
  return table;
}

const CommandEntry* FindSharedCommand(int id) {
  for (const CommandEntry& entry : SharedCommandTable())
    if (id >= entry.first && id <= entry.last) return &entry;
  return nullptr;
}

}  // namespace quintalis
