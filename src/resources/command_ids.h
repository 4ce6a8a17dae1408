// Every command id and screen code of the program, by name: push buttons, menu items, the
// internal redraw commands and the ScreenState codes. The values are fixed, because scripts
// (`button ID`, `menu ID`) and the drawing log ("pass redraw 11116 6") carry them; what each
// command does is decided by the shared command table (shell/command_table.h), not here.
#pragma once

namespace quintalis {

// The code of each window; ScreenState holds the code of the topmost one. Codes 1..10 open
// from the main menu's buttons, the views 11..13 from a date screen, on top of it, and 14
// and up from the main menu's "Tools".
enum class Screen : int {
  MainMenu = 0,
  FrequencyAnalyzer = 1,
  RegressionAnalyzer = 2,
  ConjunctionAnalyzer = 3,
  OverdueChart = 4,
  FrequencyChartDate = 5,
  Patterns = 6,
  EntryDate = 7,
  TrendGraphDate = 8,
  SkippingHabit = 9,
  RandomGenerator = 10,
  FrequencyChart = 11,
  TrendGraph = 12,
  EnterNewData = 13,
  CheckNumbers = 14,
  WheelGenerator = 15,
  DrawStatistics = 16,
  FairnessTest = 17,
};

constexpr int CodeOf(Screen screen) {
  return static_cast<int>(screen);
}
// The views lie on a date screen; while one is open the date screen's commands do nothing.
constexpr bool IsViewScreen(Screen screen) {
  return screen == Screen::FrequencyChart || screen == Screen::TrendGraph ||
         screen == Screen::EnterNewData;
}

// The main window's buttons: 1000..1009 open screens 1..10, 1010 ends the program.
inline constexpr int cmFrequencyAnalyses = 1000;
inline constexpr int cmRegressionAnalyses = 1001;
inline constexpr int cmConjunctionAnalyses = 1002;
inline constexpr int cmOverdueChart = 1003;
inline constexpr int cmFrequencyChart = 1004;
inline constexpr int cmPatterns = 1005;
inline constexpr int cmEnterOrChangeData = 1006;
inline constexpr int cmArchivesAndTrend = 1007;
inline constexpr int cmSkippingHabitTable = 1008;
inline constexpr int cmRandomGenerator = 1009;
inline constexpr int cmExitProgram = 1010;
// The Enter New Data screen gives id 1000 a meaning of its own, "Save New Data and Exit": the
// screen's own entry is looked up before the shared table, where 1000 opens a screen.
inline constexpr int cmSaveNewData = 1000;

// Screen 1..10 opened by a main-menu button, and the button that opens it.
constexpr Screen ScreenOpenedBy(int mainMenuButton) {
  return static_cast<Screen>(mainMenuButton - cmFrequencyAnalyses + 1);
}
constexpr int MainMenuButtonOf(Screen screen) {
  return CodeOf(screen) - 1 + cmFrequencyAnalyses;
}

// Buttons of the screens.
inline constexpr int cmExit = 1013;  // "Exit" of screens 1..10
inline constexpr int cmNumberDown = 1015;
inline constexpr int cmNumberUp = 1016;
inline constexpr int cmExitView = 1017;  // "Exit" of 11 and 12, "Exit without Saving" of 13
inline constexpr int cmNewRandomNumbers = 1019;
inline constexpr int cmOpenView = 1020;  // "View Chart", "Enter/Change Data", "View Graph"
// The recent windows, 208 to 13 draws (WindowChoice 1..5).
inline constexpr int cm208Draws = 717;
inline constexpr int cm104Draws = 718;
inline constexpr int cm52Draws = 719;
inline constexpr int cm26Draws = 720;
inline constexpr int cm13Draws = 721;
// Date navigation buttons.
inline constexpr int cmOneDrawBack = 1021;
inline constexpr int cmOneDrawAhead = 1022;
inline constexpr int cmEightDrawsBack = 1023;
inline constexpr int cmEightDrawsAhead = 1024;
inline constexpr int cmFirstEnteredDraw = 1025;
inline constexpr int cmLastEnteredDraw = 1026;

// Menu items.
inline constexpr int cmAbout = 12;
inline constexpr int cmFrequencyAnalyzerHelp = 109;
inline constexpr int cmRegressionAnalyzerHelp = 110;
inline constexpr int cmConjunctionAnalyzerHelp = 111;
inline constexpr int cmOverdueChartHelp = 112;
inline constexpr int cmFrequencyChartHelp = 113;
inline constexpr int cmPatternsHelp = 114;
inline constexpr int cmEnterDataHelp = 115;
inline constexpr int cmArchivesAndTrendHelp = 116;
inline constexpr int cmSkippingHabitHelp = 117;
inline constexpr int cmRandomGeneratorHelp = 118;
inline constexpr int cmFrequencyChartDateHelp = 1131;
inline constexpr int cmFrequencyChartViewHelp = 1132;
inline constexpr int cmEntryDateHelp = 1151;
inline constexpr int cmEnterNewDataHelp = 1152;
inline constexpr int cmTrendGraphDateHelp = 1161;
inline constexpr int cmTrendGraphHelp = 1162;
// "Number to Test": item 600 + n tests number n.
inline constexpr int cmTestNumber1 = 601;
inline constexpr int cmTestNumber35 = 635;
constexpr int TestNumberCommand(int number) {
  return cmTestNumber1 - 1 + number;
}
// "Draws to Test": WindowChoice 1..6.
inline constexpr int cmPast208Draws = 101;
inline constexpr int cmPast104Draws = 102;
inline constexpr int cmPast52Draws = 103;
inline constexpr int cmPast26Draws = 104;
inline constexpr int cmPast13Draws = 105;
inline constexpr int cmSinceFirstDraw = 106;
// "Go Back" and "Go Forward" by 100, 200, 500 and 1000 draws.
inline constexpr int cmGoBack100 = 301;
inline constexpr int cmGoBack200 = 302;
inline constexpr int cmGoBack500 = 303;
inline constexpr int cmGoBack1000 = 304;
inline constexpr int cmGoForward100 = 401;
inline constexpr int cmGoForward200 = 402;
inline constexpr int cmGoForward500 = 403;
inline constexpr int cmGoForward1000 = 404;

// Commands that no button or menu carries: the changing part of one screen's drawing.
inline constexpr int cmRedrawDate = 11115;
inline constexpr int cmRedrawPatterns = 11116;
inline constexpr int cmRedrawSkipping = 11117;
inline constexpr int cmRedrawEntry = 11118;

// Commands beyond these take ids from 4000 up.
inline constexpr int kFirstAddedCommand = 4000;

// Check Numbers (screen 14): the main menu's "Tools" item that opens it, its help item and
// its buttons.
inline constexpr int cmCheckNumbers = 4100;
inline constexpr int cmCheckNumbersHelp = 4101;
inline constexpr int cmClearPicks = 4102;
inline constexpr int cmUseRandomSet = 4103;

// Wheel Generator (screen 15): the Tools item, its help, its buttons and its menu's items.
inline constexpr int cmWheelGenerator = 4110;
inline constexpr int cmWheelGeneratorHelp = 4111;
inline constexpr int cmGenerateWheel = 4112;
inline constexpr int cmClearWheel = 4113;
inline constexpr int cmCheckTickets = 4114;
// "Guarantee": 2 if 2, 2 if 3, 2 if 4, 2 if 5, 3 if 3, 3 if 4, 3 if 5, 4 if 4, 4 if 5.
inline constexpr int cmFirstGuarantee = 4115;
inline constexpr int cmLastGuarantee = 4123;
inline constexpr int cmNextTicketPage = 4124;
inline constexpr int cmPreviousTicketPage = 4125;
// "Filters": each item turns its filter on or off; "No Filter" turns them all off.
inline constexpr int cmFilterSum = 4126;
inline constexpr int cmFilterOdd = 4127;
inline constexpr int cmFilterLow = 4128;
inline constexpr int cmFilterConsecutive = 4129;
inline constexpr int cmFilterDecade = 4130;
inline constexpr int cmNoFilter = 4131;
inline constexpr int cmFilteredRandomSet = 4132;
// "Search Time": 1, 5 or 30 seconds.
inline constexpr int cmSearch1Second = 4133;
inline constexpr int cmSearch5Seconds = 4134;
inline constexpr int cmSearch30Seconds = 4135;
// Draw Statistics (screen 16) and Fairness Test (screen 17): the "Tools" items that open
// them, their help items, the "All Draws" window button beside 208..13, and the buttons that
// choose the measure Draw Statistics shows (odd .. repeats, in the order of stats::Measure).
inline constexpr int cmDrawStatistics = 4140;
inline constexpr int cmDrawStatisticsHelp = 4141;
inline constexpr int cmFairnessTest = 4142;
inline constexpr int cmFairnessTestHelp = 4143;
inline constexpr int cmAllDraws = 4144;
inline constexpr int cmMeasureOdd = 4150;
inline constexpr int cmMeasureRepeats = 4157;

// The main menu's "Enter Next Draw..." (Ctrl+N): the entry of the next, empty draw at once.
inline constexpr int cmEnterNextDraw = 4180;

// The Enter New Data screen's date, moved a day by the arrow keys (no button or menu item).
inline constexpr int cmEntryDayEarlier = 4070;
inline constexpr int cmEntryDayLater = 4071;

// The File menu, 4000..4049: the main window's draws in and out, and every screen's picture
// and figures out.
inline constexpr int cmImportDraws = 4000;
inline constexpr int cmExportDraws = 4001;
inline constexpr int cmQuit = 4002;
inline constexpr int cmPasteDraws = 4003;
inline constexpr int cmNewHistoryFromFile = 4005;  // the whole history from a results file
inline constexpr int cmOpenHistory = 4006;         // another store file, as --history
inline constexpr int cmSavePicture = 4010;
inline constexpr int cmCopyPicture = 4011;
inline constexpr int cmExportFigures = 4012;
inline constexpr int cmPrint = 4013;

}  // namespace quintalis
