/*
 * Builds the whole table of menu resources in memory and answers lookups on it. Small helpers turn
 * ids and texts into nested items, the table is assembled from them once on first use, and a
 * second pass gives a File pop-up to each menu that brought none. Later calls read that one
 * constant table. Item ids carry the structure: zero marks a pop-up and a negative value a
 * separator, so code that gathers commands keeps positive ids only. Several loops count upwards
 * from a first command id, so the order and spacing of the ids in command_ids.h matter here.
 */
#include "resources/menus.h"

#include <stdexcept>

#include "resources/command_ids.h"

namespace quintalis {

namespace {

MenuItem Item(int id, std::string text) {
  return {id, std::move(text), {}};
}
// Id 0 keeps the pop-up itself out of the collected command ids; only its entries count.
MenuItem Popup(std::string text, std::vector<MenuItem> items) {
  return {0, std::move(text), std::move(items)};
}
// Exactly one item goes in, which is what OwnHelpCommand looks for. Put the result last in a
// menu's list, as only the last pop-up is examined there.
MenuItem Help(int id, std::string text) {
  return Popup("Help", {Item(id, std::move(text))});
}

// "   1    2 ..." five sub-pop-ups of seven numbers, one item per number.
MenuItem NumberToTest() {
  // The titles are fixed texts that must agree with the number ranges worked out below: group g
  // holds 7g + 1 to 7g + 7, so g = 1 gives 8 to 14 and g = 4 gives 29 to 35.
  static const char* const kTitles[5] = {
      "   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
      " 15  16  17  18  19  20  21", " 22  23  24  25  26  27  28", " 29  30  31  32  33  34  35"};
  std::vector<MenuItem> groups;
  for (int g = 0; g < 5; ++g) {
    std::vector<MenuItem> numbers;
    for (int n = 7 * g + 1; n <= 7 * g + 7; ++n) {
      // Only 8 and 9 share a group with two-digit numbers, so they alone get leading spaces to
      // line up; 1 to 7 stand among themselves.
      const std::string text = (n == 8 || n == 9) ? "  " + std::to_string(n) : std::to_string(n);
      numbers.push_back(Item(TestNumberCommand(n), text));
    }
    groups.push_back(Popup(kTitles[g], std::move(numbers)));
  }
  return Popup("Number to Test", std::move(groups));
}

std::vector<MenuItem> GoBackAndForward() {
  const char* const kTexts[4] = {"  100 Draws", "  200 Draws", "  500 Draws", "1000 Draws"};
  std::vector<MenuItem> back, forward;
  for (int k = 0; k < 4; ++k) {
    // Adding k relies on the four ids of each direction being consecutive and in the order of
    // kTexts: k = 2 must be the command for 500 draws.
    back.push_back(Item(cmGoBack100 + k, kTexts[k]));
    forward.push_back(Item(cmGoForward100 + k, kTexts[k]));
  }
  return {Popup("Go Back", std::move(back)), Popup("Go Forward", std::move(forward))};
}

// Both ends are included, and a first above last gives an empty list. Every value between the ends
// is taken, so an id inserted between two commands in command_ids.h joins each range that spans
// it.
std::vector<int> Range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// The first list is taken by value and extended, so the caller's own list stays as it was. Order
// and duplicates are kept.
std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The main window's File pop-up: draws in and out, and the end of the program.
MenuItem MainFileMenu() {
  return Popup(
      "File", {Item(cmImportDraws, "Import Draws..."), Item(cmPasteDraws, "Paste Draws..."),
               Item(cmExportDraws, "Export Draws..."),
               Item(cmNewHistoryFromFile, "New History from File..."),
               Item(cmOpenHistory, "Open History..."), Item(kSeparator, {}), Item(cmQuit, "Quit")});
}

// Every screen's File pop-up: what it shows, out as a picture or as figures.
MenuItem ScreenFileMenu() {
  return Popup("File", {Item(cmSavePicture, "Save Picture..."), Item(cmCopyPicture, "Copy Picture"),
                        Item(cmExportFigures, "Export Figures..."), Item(cmPrint, "Print...")});
}

// The Wheel Generator's pop-ups: the guarantee, the pages of tickets and the check of a
// ticket file, the filters, the search's time and its help.
std::vector<MenuItem> WheelMenu() {
  std::vector<MenuItem> guarantees;
  // The id runs on across both loops, giving nine consecutive commands: "2 if 2" to "2 if 5" are
  // offsets 0 to 3, "3 if 3" to "3 if 5" are 4 to 6, "4 if 4" and "4 if 5" are 7 and 8. Changing
  // either loop's bounds shifts the meaning of the ids after it.
  for (int id = cmFirstGuarantee, t = 2; t <= 4; ++t)
    for (int m = t; m <= 5; ++m, ++id)
      guarantees.push_back(Item(id, std::to_string(t) + " if " + std::to_string(m)));
  return {
      Popup("Guarantee", std::move(guarantees)),
      Popup("Tickets",
            {Item(cmNextTicketPage, "Next Page"), Item(cmPreviousTicketPage, "Previous Page"),
             Item(kSeparator, {}), Item(cmCheckTickets, "Check Tickets...")}),
      Popup("Filters",
            {Item(cmFilterSum, "Sum 60 to 120"), Item(cmFilterOdd, "2 or 3 Odd Numbers"),
             Item(cmFilterLow, "2 or 3 Low Numbers (1-17)"),
             Item(cmFilterConsecutive, "At most 2 Consecutive"),
             Item(cmFilterDecade, "At most 2 from one Decade"), Item(cmNoFilter, "No Filter"),
             Item(kSeparator, {}), Item(cmFilteredRandomSet, "Filtered Random Set")}),
      Popup("Search Time", {Item(cmSearch1Second, "1 Second"), Item(cmSearch5Seconds, "5 Seconds"),
                            Item(cmSearch30Seconds, "30 Seconds")}),
      Help(cmWheelGeneratorHelp, "Wheel Generator Help")};
}

std::vector<MenuResource> BuildMenus() {
  // Shared by menu5 and menu8, which grey all eight Go Back and Go Forward commands as well as
  // their own help.
  const std::vector<int> navigation =
      Concat(Range(cmGoBack100, cmGoBack1000), Range(cmGoForward100, cmGoForward1000));
  std::vector<MenuItem> menu5 = GoBackAndForward();
  // Appended after the two navigation pop-ups so that Help remains the last one.
  menu5.push_back(Help(cmFrequencyChartDateHelp, "Frequency Chart - Select Date Help"));
  std::vector<MenuItem> menu8 = GoBackAndForward();
  menu8.push_back(Help(cmTrendGraphDateHelp, "Archives and Trend Graph - Select Date Help"));
  // Each entry gives name, pop-ups and greyed ids, in that order. Only "menum" adds a fourth
  // value, its File pop-up; the others leave it empty, which is the sign BuildMenusWithFile acts
  // on.
  return {
      {"menum",
       {Popup("About", {Item(cmAbout, "About Quintalis")}),
        Popup(
            "Tools",
            {Item(cmCheckNumbers, "Check Numbers..."), Item(cmWheelGenerator, "Wheel Generator..."),
             Item(cmDrawStatistics, "Draw Statistics..."), Item(cmFairnessTest, "Fairness Test..."),
             Item(cmEnterNextDraw, "Enter Next Draw...")}),
        Popup("Help", {Item(cmFrequencyAnalyzerHelp, "Frequency Analyzer Help"),
                       Item(cmRegressionAnalyzerHelp, "Regression Analyzer Help"),
                       Item(cmConjunctionAnalyzerHelp, "Conjunction Analyzer Help"),
                       Item(cmOverdueChartHelp, "'OVERDUE' Chart Help"),
                       Item(cmFrequencyChartHelp, "Frequency Chart Help"),
                       Item(cmPatternsHelp, "'Patterns' Help"),
                       Item(cmSkippingHabitHelp, "Skipping Habit Table Help"),
                       Item(cmArchivesAndTrendHelp, "Archives and Trend Graph Help"),
                       Item(cmEnterDataHelp, "Enter New or Change Old Data Help"),
                       Item(cmRandomGeneratorHelp, "Random Generator Help"),
                       Item(cmCheckNumbersHelp, "Check Numbers Help"),
                       Item(cmWheelGeneratorHelp, "Wheel Generator Help"),
                       Item(cmDrawStatisticsHelp, "Draw Statistics Help"),
                       Item(cmFairnessTestHelp, "Fairness Test Help")})},
       // Importing, a new history and another store change the history, which no screen
       // may see change under it.
       Concat(Concat({cmAbout}, Range(cmFrequencyAnalyzerHelp, cmRandomGeneratorHelp)),
              {cmCheckNumbersHelp, cmCheckNumbers, cmEnterNextDraw, cmImportDraws, cmPasteDraws,
               cmWheelGenerator, cmWheelGeneratorHelp, cmDrawStatistics, cmFairnessTest,
               cmDrawStatisticsHelp, cmFairnessTestHelp, cmNewHistoryFromFile, cmOpenHistory}),
       MainFileMenu()},
      {"menu1", {Help(cmFrequencyAnalyzerHelp, "Frequency Analyzer Help")}, {}},
      {"menu2", {NumberToTest(), Help(cmRegressionAnalyzerHelp, "Regression Analyzer Help")}, {}},
      {"menu3", {Help(cmConjunctionAnalyzerHelp, "Conjunction Analyzer Help")}, {}},
      {"menu4", {Help(cmOverdueChartHelp, "'OVERDUE Chart Help")}, {}},
      {"menu5", menu5, Concat({cmFrequencyChartDateHelp}, navigation)},
      {"menu6", {Help(cmPatternsHelp, "Patterns Help")}, {}},
      {"menu7",
       {Help(cmEntryDateHelp, "Entering New or Changing Old Data Help")},
       {cmEntryDateHelp}},
      {"menu8", menu8, Concat({cmTrendGraphDateHelp}, navigation)},
      {"menu9",
       {NumberToTest(),
        Popup("Draws to Test",
              {Item(cmPast208Draws, "Past 208 Draws"), Item(cmPast104Draws, "Past 104 Draws"),
               Item(cmPast52Draws, "Past   52 Draws"), Item(cmPast26Draws, "Past   26 Draws"),
               Item(cmPast13Draws, "Past   13 Draws"),
               Item(cmSinceFirstDraw, "Since April 11, 1992")}),
        Help(cmSkippingHabitHelp, "Skipping Habit Table Help")},
       {}},
      {"menu0", {Help(cmRandomGeneratorHelp, "Random Number Generator Help")}, {}},
      {"menu_1", {Help(cmFrequencyChartViewHelp, "Frequency Chart Help")}, {}},
      {"menu_2", {NumberToTest(), Help(cmTrendGraphHelp, "Trend Graph Help")}, {}},
      {"menu_3", {Help(cmEnterNewDataHelp, "Enter New or Change Old Data Help")}, {}},
      {"menu_check", {Help(cmCheckNumbersHelp, "Check Numbers Help")}, {}},
      {"menu_wheel", WheelMenu(), {}},
      {"menu_stats", {Help(cmDrawStatisticsHelp, "Draw Statistics Help")}, {}},
      {"menu_fairness", {Help(cmFairnessTestHelp, "Fairness Test Help")}, {}},
  };
}

// Walks depth first, so ids come out in the order the items are shown. The test for a positive id
// drops pop-ups (0) and separators (-1). Ids are appended to what the list already holds.
void CollectIds(const MenuItem& item, std::vector<int>& ids) {
  if (item.id > 0) ids.push_back(item.id);
  for (const MenuItem& child : item.items) CollectIds(child, ids);
}

std::vector<MenuResource> BuildMenusWithFile() {
  std::vector<MenuResource> menus = BuildMenus();
  // An empty item list means no File pop-up was given, so a menu can't opt out by leaving it
  // empty: it would receive the screens' one.
  for (MenuResource& menu : menus)
    if (menu.file.items.empty()) menu.file = ScreenFileMenu();
  return menus;
}

}  // namespace

const std::vector<MenuResource>& AllMenus() {
  // Built on the first call and kept until the program ends, so references handed out by AllMenus
  // and FindMenu stay valid between calls.
  static const std::vector<MenuResource> menus = BuildMenusWithFile();
  return menus;
}

// The name must match exactly, including case; the first match in table order wins.
const MenuResource& FindMenu(std::string_view name) {
  for (const MenuResource& menu : AllMenus())
    if (menu.name == name) return menu;
  throw std::out_of_range("no menu resource named " + std::string(name));
}

int OwnHelpCommand(const MenuResource& menu) {
  if (menu.popups.empty()) return 0;
  // The last pop-up is taken to be Help without looking at its text. For "menu2" this gives
  // cmRegressionAnalyzerHelp; "menum" has fourteen help items and so gives 0.
  const MenuItem& help = menu.popups.back();
  return help.items.size() == 1 ? help.items.front().id : 0;
}

// For "menu2" this yields 36 ids: the 35 numbers, found two levels down, then the help command.
std::vector<int> CommandIdsOf(const MenuResource& menu) {
  std::vector<int> ids;
  for (const MenuItem& popup : menu.popups) CollectIds(popup, ids);
  return ids;
}

// The separator is left out here too: the main window's seven File entries give six ids.
std::vector<int> FileCommandIdsOf(const MenuResource& menu) {
  std::vector<int> ids;
  CollectIds(menu.file, ids);
  return ids;
}

}  // namespace quintalis
