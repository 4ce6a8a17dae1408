#include "shell/command_table.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "history/random_set.h"
#include "shell/analyzer_window.h"
#include "shell/desktop.h"
#include "shell/leaving.h"
#include "shell/navigation.h"

namespace quintalis {

namespace {

// The main menu's buttons open their screens while no screen is open.
void OpenMainMenuScreen(AnalyzerWindow& w, int id) {
  if (w.State().ScreenState != Screen::MainMenu) return;
  w.GetDesktop().OpenScreen(ScreenOpenedBy(id), w);
}

// The main menu's "Tools" item opens Check Numbers while no screen is open.
void OpenCheckNumbers(AnalyzerWindow& w, int) {
  if (w.State().ScreenState != Screen::MainMenu) return;
  w.GetDesktop().OpenScreen(Screen::CheckNumbers, w);
}

// The main menu's "Tools" items of the statistics screens, while no screen is open.
void OpenStatisticsScreen(AnalyzerWindow& w, int id) {
  if (w.State().ScreenState != Screen::MainMenu) return;
  w.GetDesktop().OpenScreen(id == cmDrawStatistics ? Screen::DrawStatistics : Screen::FairnessTest,
                            w);
}

bool OnStatisticsScreen(const AppState& s) {
  return s.ScreenState == Screen::DrawStatistics || s.ScreenState == Screen::FairnessTest;
}

// "All Draws" beside the 208..13 window buttons: WindowChoice 6, the whole history.
void ChooseAllDraws(AnalyzerWindow& w, int) {
  if (!OnStatisticsScreen(w.State())) return;
  w.State().WindowChoice = kAllDrawsChoice;
  w.InvalidateDrawingArea();
}

void ChooseMeasure(AnalyzerWindow& w, int id) {
  if (w.State().ScreenState != Screen::DrawStatistics) return;
  w.State().StatisticsMeasure = id - cmMeasureOdd;
  w.InvalidateDrawingArea();
}

// "Clear" drops every picked number; "Use Random Set" picks the current random set.
void ChangePicks(AnalyzerWindow& w, int id) {
  AppState& s = w.State();
  if (s.ScreenState != Screen::CheckNumbers) return;
  if (id == cmClearPicks) {
    s.CheckSelection.fill(0);
  } else {
    s.CheckSelection = s.RandomSet;
    std::sort(s.CheckSelection.begin(), s.CheckSelection.end());
  }
  w.InvalidateDrawingArea();
}

// The main menu's "Tools" item opens the Wheel Generator while no screen is open.
void OpenWheelGenerator(AnalyzerWindow& w, int) {
  if (w.State().ScreenState != Screen::MainMenu) return;
  w.GetDesktop().OpenScreen(Screen::WheelGenerator, w);
}

// Ctrl+N: the data-entry date screen opens, moves to the next, empty draw as "1 Draw
// Ahead" would, and opens its entry on top, as "Enter/Change Data" does.
void OpenNextDrawEntry(AnalyzerWindow& w, int) {
  if (w.State().ScreenState != Screen::MainMenu) return;
  Desktop& desktop = w.GetDesktop();
  desktop.OpenScreen(Screen::EntryDate, w);
  SelectDraw(w.State(), w.State().EntryTotalDraws);
  desktop.OpenScreen(Screen::EnterNewData, desktop.Topmost());
}

void ExitProgram(AnalyzerWindow& w, int) {
  if (w.State().ScreenState != Screen::MainMenu) return;
  RequestQuit(w.GetDesktop());
}

// Draws in and out of the main window, only while no screen is open: no screen sees the
// history change under it.
void MainWindowFileCommand(AnalyzerWindow& w, int id) {
  if (w.State().ScreenState != Screen::MainMenu) return;
  w.GetDesktop().GetPlatform().RunFileCommand(id, w);
}

// A screen's picture or figures: for the window that receives it, the topmost one.
void ScreenFileCommand(AnalyzerWindow& w, int id) {
  if (w.Code() == Screen::MainMenu) return;
  w.GetDesktop().GetPlatform().RunFileCommand(id, w);
}

void ShowDialog(AnalyzerWindow& w, int id) {
  const std::string_view name = id == cmAbout ? std::string_view("About") : HelpDialogOf(id);
  if (!name.empty()) w.GetDesktop().GetPlatform().RunDialog(name, w);
}

// After a number or draws-to-test menu item.
void NumberRedraw(AnalyzerWindow& w) {
  if (w.State().ScreenState == Screen::SkippingHabit)
    w.SendCommand(cmRedrawSkipping);
  else
    w.InvalidateDrawingArea();
}

// After Number DOWN and Number UP.
void UpDownRedraw(AnalyzerWindow& w) {
  const Screen screen = w.State().ScreenState;
  if (screen == Screen::Patterns)
    w.SendCommand(cmRedrawPatterns);
  else if (screen == Screen::SkippingHabit)
    w.SendCommand(cmRedrawSkipping);
  else
    w.InvalidateDrawingArea();
}

void ChooseNumber(AnalyzerWindow& w, int id) {
  w.State().TestedNumber = id - cmTestNumber1 + 1;
  NumberRedraw(w);
}

void ChooseDrawsToTest(AnalyzerWindow& w, int id) {
  w.State().WindowChoice = id - cmPast208Draws + 1;
  NumberRedraw(w);
}

void ChooseWindowButton(AnalyzerWindow& w, int id) {
  w.State().WindowChoice = id - cm208Draws + 1;
  w.InvalidateDrawingArea();
}

void NumberDown(AnalyzerWindow& w, int) {
  int& n = w.State().TestedNumber;
  n = n <= kLowestNumber ? kHighestNumber : n - 1;
  UpDownRedraw(w);
}

void NumberUp(AnalyzerWindow& w, int) {
  int& n = w.State().TestedNumber;
  n = n >= kHighestNumber ? kLowestNumber : n + 1;
  UpDownRedraw(w);
}

void NewRandomNumbers(AnalyzerWindow& w, int) {
  w.InvalidateDrawingArea();
  GenerateRandomSet(w.State().RandomSet);
}

void LeaveMainMenuScreen(AnalyzerWindow& w, int) {
  if (IsViewScreen(w.State().ScreenState)) return;
  w.CloseWindow();
}

void LeaveViewScreen(AnalyzerWindow& w, int) {
  RunLeaveViewScreen(w);
}

// The view that a date screen's "View" button opens.
std::optional<Screen> ViewOf(Screen dateScreen) {
  switch (dateScreen) {
    case Screen::FrequencyChartDate:
      return Screen::FrequencyChart;
    case Screen::EntryDate:
      return Screen::EnterNewData;
    case Screen::TrendGraphDate:
      return Screen::TrendGraph;
    default:
      return std::nullopt;
  }
}

void OpenView(AnalyzerWindow& w, int) {
  if (const std::optional<Screen> view = ViewOf(w.State().ScreenState))
    w.GetDesktop().OpenScreen(*view, w);
}

void Navigate(AnalyzerWindow& w, int id) {
  if (IsViewScreen(w.State().ScreenState)) return;
  ApplyNavigation(w.State(), id);
  w.SendCommand(cmRedrawDate);
}

const std::pair<int, std::string_view> kHelpDialogs[] = {
    {cmFrequencyAnalyzerHelp, "DIALOG_1"},   {cmRegressionAnalyzerHelp, "DIALOG_2"},
    {cmConjunctionAnalyzerHelp, "DIALOG_3"}, {cmOverdueChartHelp, "DIALOG_4"},
    {cmFrequencyChartHelp, "DIALOG_5"},      {cmFrequencyChartDateHelp, "DIALOG_5a"},
    {cmFrequencyChartViewHelp, "DIALOG_5b"}, {cmPatternsHelp, "DIALOG_6"},
    {cmEnterDataHelp, "DIALOG_7"},           {cmEntryDateHelp, "DIALOG_7a"},
    {cmEnterNewDataHelp, "DIALOG_7b"},       {cmArchivesAndTrendHelp, "DIALOG_8"},
    {cmTrendGraphDateHelp, "DIALOG_8a"},     {cmTrendGraphHelp, "DIALOG_8b"},
    {cmSkippingHabitHelp, "DIALOG_9"},       {cmRandomGeneratorHelp, "DIALOG_0"},
    {cmCheckNumbersHelp, "DIALOG_CHECK"},    {cmWheelGeneratorHelp, "DIALOG_WHEEL"},
    {cmDrawStatisticsHelp, "DIALOG_STATS"},  {cmFairnessTestHelp, "DIALOG_FAIRNESS"},
};

}  // namespace

// The date screen underneath is on top again, and so its code is the ScreenState.
void RunLeaveViewScreen(AnalyzerWindow& w) {
  w.CloseWindow();
}

std::string_view HelpDialogOf(int id) {
  for (const auto& [command, name] : kHelpDialogs)
    if (command == id) return name;
  return {};
}

const std::vector<CommandEntry>& SharedCommandTable() {
  static const std::vector<CommandEntry> table = {
      {cmFrequencyAnalyses, cmRandomGenerator, OpenMainMenuScreen},
      {cmExitProgram, cmExitProgram, ExitProgram},
      {cmAbout, cmAbout, ShowDialog},
      {cmFrequencyAnalyzerHelp, cmRandomGeneratorHelp, ShowDialog},
      {cmFrequencyChartDateHelp, cmFrequencyChartViewHelp, ShowDialog},
      {cmEntryDateHelp, cmEnterNewDataHelp, ShowDialog},
      {cmTrendGraphDateHelp, cmTrendGraphHelp, ShowDialog},
      {cmTestNumber1, cmTestNumber35, ChooseNumber},
      {cmPast208Draws, cmSinceFirstDraw, ChooseDrawsToTest},
      {cm208Draws, cm13Draws, ChooseWindowButton},
      {cmNumberDown, cmNumberDown, NumberDown},
      {cmNumberUp, cmNumberUp, NumberUp},
      {cmNewRandomNumbers, cmNewRandomNumbers, NewRandomNumbers},
      {cmExit, cmExit, LeaveMainMenuScreen},
      {cmExitView, cmExitView, LeaveViewScreen},
      {cmOpenView, cmOpenView, OpenView},
      {cmOneDrawBack, cmLastEnteredDraw, Navigate},
      {cmGoBack100, cmGoBack1000, Navigate},
      {cmGoForward100, cmGoForward1000, Navigate},
      {cmCheckNumbers, cmCheckNumbers, OpenCheckNumbers},
      {cmEnterNextDraw, cmEnterNextDraw, OpenNextDrawEntry},
      {cmCheckNumbersHelp, cmCheckNumbersHelp, ShowDialog},
      {cmClearPicks, cmUseRandomSet, ChangePicks},
      {cmWheelGenerator, cmWheelGenerator, OpenWheelGenerator},
      {cmWheelGeneratorHelp, cmWheelGeneratorHelp, ShowDialog},
      {cmDrawStatistics, cmDrawStatistics, OpenStatisticsScreen},
      {cmFairnessTest, cmFairnessTest, OpenStatisticsScreen},
      {cmDrawStatisticsHelp, cmDrawStatisticsHelp, ShowDialog},
      {cmFairnessTestHelp, cmFairnessTestHelp, ShowDialog},
      {cmAllDraws, cmAllDraws, ChooseAllDraws},
      {cmMeasureOdd, cmMeasureRepeats, ChooseMeasure},
      {cmImportDraws, cmExportDraws, MainWindowFileCommand},
      {cmQuit, cmQuit, ExitProgram},
      {cmPasteDraws, cmPasteDraws, MainWindowFileCommand},
      {cmNewHistoryFromFile, cmOpenHistory, MainWindowFileCommand},
      {cmSavePicture, cmPrint, ScreenFileCommand},
  };
  return table;
}

const CommandEntry* FindSharedCommand(int id) {
  for (const CommandEntry& entry : SharedCommandTable())
    if (id >= entry.first && id <= entry.last) return &entry;
  return nullptr;
}

}  // namespace quintalis
