/*
 * Holds the text and layout of the About box and the help dialogs as plain data, and hands them
 * out by name. Three small helpers fill in the parts that repeat between controls, and the tables
 * spell out the rest as literal positions and sizes. The first request for any dialog builds the
 * entire list, with About placed ahead of the help dialogs, and the list then stays unchanged
 * until the program ends. A lookup by name walks that same list and gives back a reference into
 * it, so callers share one set of dialogs instead of owning copies. The version line in About is
 * the one string that the build can change.
 */
#include "resources/dialogs.h"

#include <stdexcept>

namespace quintalis {

namespace {
using Kind = DialogControl::Kind;

// A help dialog's static text: left-aligned, without an id of its own.
DialogControl Text(std::string text, int x, int y, int width, int height) {
  // The -1 stands where an id would be, so controls made here cannot be told apart by id; the icon
  // and the frame in About carry the same value. The values are positional and follow the order
  // kind, id, text, x, y, width, height. The four numbers are all plain ints, so swapping two of
  // them compiles and merely shows up as a misplaced control. The text arrives by value and is
  // moved on, so it must not be read after this point.
  return {Kind::Text, -1, std::move(text), x, y, width, height};
}
// Unlike the left-aligned helper, this one takes an id from the caller. Centring happens inside
// the control's own box, so the box must itself be placed evenly for the text to look centred in
// the dialog. In About, the version line starts at 56 and is 52 wide, which puts its middle at 56
// + 26 = 82, half of the dialog's width of 164.
DialogControl Centred(int id, std::string text, int x, int y, int width, int height) {
  return {Kind::CentredText, id, std::move(text), x, y, width, height};
}
// The OK button (id 1) that ends every dialog; always 40 by 18.
DialogControl Ok(int x, int y) {
  // Only the position varies, because the size is fixed here. To centre the button, take half the
  // dialog's width less 20: a width of 164 gives x = 82 - 20 = 62, and a width of 274 gives 137 -
  // 20 = 117. The dialog must be at least y + 18 high to hold it, so a change of the 40 or the 18
  // touches the layout of every dialog below.
  return {Kind::Button, 1, "OK", x, y, 40, 18};
}

// One line per dialog and per control, as the resource reads.
// clang-format off
DialogResource About() {
  // The frame spans 8 to 155 across and 8 to 114 down, and has to enclose the texts and the icon:
  // the lowest text ends at 102 + 10 = 112. The OK button starts below it at 121 and ends at 139,
  // inside the height of 145. Another line of text therefore means moving the frame's lower edge,
  // the button and the dialog's height together. Id 103 occurs on two lines, so an id does not
  // single out one control here.
  return {"About", "About ", 79, 14, 164, 145,
          {Centred(102, "Quintalis", 13, 15, 137, 9),
           Centred(103, VersionText(), 56, 26, 52, 10),
           {Kind::Icon, -1, "NV", 74, 40, 16, 16},
           Centred(103, "for MS-Windows 3.0 and Up", 32, 64, 100, 10),
           Centred(104, "Copyright 2026", 48, 90, 68, 10),
           Centred(105, "the Quintalis developers", 45, 102, 74, 10),
           Ok(62, 121),
           {Kind::BlackFrame, -1, "", 8, 8, 147, 106}}};
}

// Each entry starts with the name that lookups use, so renaming one means changing whoever asks
// for it. The facts in the texts are typed by hand and nothing derives them: the 35 numbers, the
// window sizes from 208 to 13, the low range 1 to 17 and the 324,632 possible draws (the ways to
// choose 5 of 35). If such a rule or a button's label changes elsewhere, the wording here has to
// be changed too.
std::vector<DialogResource> HelpDialogs() {
  // No layout is computed, so longer text needs a greater height, and the controls under it and
  // the dialog must be adjusted by hand. In DIALOG_1 the text covers 6 to 24, the button follows
  // at 24 and ends at 42, and the dialog is 43 high. Where a text is split over several source
  // lines, the compiler joins the pieces with nothing between them, so each piece but the last
  // needs its own trailing space. Initializer list elements are const, so the vector copies them;
  // this happens once, since the list is built once.
  return {
      {"DIALOG_1", "Frequency Analyses Help", 74, 14, 164, 43,
       {Text("Analyze how many Times Numbers were drawn during Indicated Number of Draws.", 6, 6,
             157, 18),
        Ok(62, 24)}},
      {"DIALOG_2", "Regression Analyses Help", 22, 14, 274, 151,
       {Text("Analyze Frequency and Regression of Drawings for Indicated Number of Draws.", 6, 3,
             264, 9),
        Text("Colored Text show Regression Factor, Correlation Coefficient, and Frequency "
             "(Expected Frequency in Brackets) of Drawing for Indicated Number.",
             6, 16, 254, 18),
        Text("Each Color is attributed to a Particular Number of Tested Draws.", 6, 35, 213, 9),
        Text("Positive Regression Factor means Increasing the Number Drawing Frequency during "
             "Tested Drawings, Negative means Decreasing.",
             6, 45, 259, 18),
        Text("Correlation Coefficient indicates how Closely the Line of Regression is Related to "
             "Actual Increasing or Decreasing of Drawing Frequency. In Brackets Correlation "
             "Coefficient shown in Percents. The Best Possible Correlation = 1 or -1 (100 %).",
             6, 64, 265, 27),
        Text("Graphic Representation of Regression for Particular Set of Drawings is shown on "
             "Graph as a Colored Line. Vertical Lines show Actual Drawings.",
             6, 92, 244, 18),
        Text("To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
             "'Number to Test' Menu.",
             6, 113, 250, 18),
        Ok(117, 132)}},
      {"DIALOG_3", "Conjunction Analyses Help", 68, 14, 182, 69,
       {Text("Analyze how many Times Numbers were drawn with Particular Number during Indicated "
             "Number of Draws.",
             6, 3, 177, 18),
        Text("Select Number to test by Clicking the Left Mouse Button over the Number or Vertical "
             "Line on Graph for that Number.",
             6, 25, 164, 24),
        Ok(71, 47)}},
      {"DIALOG_4", "'OVERDUE' Chart Analyses Help", 67, 14, 186, 86,
       {Text("Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near Future, "
             "if there is a Tendency for the Frequencies to become 'Equal'.",
             6, 3, 172, 26),
        Text("Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often "
             "Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?).",
             6, 35, 180, 28),
        Ok(73, 67)}},
      {"DIALOG_5", "Frequency Chart Help", 67, 14, 187, 52,
       {Text("Analyze Number of Times Numbers were drawn from Saturday April 11, 1992 to Selected "
             "Date.",
             6, 3, 175, 18),
        Text("First select End-Date for the Chart, then View the Chart.", 6, 24, 185, 9),
        Ok(73, 34)}},
      {"DIALOG_5a", "Frequency Chart - Select Date Help", 65, 14, 191, 149,
       {Text("Analyze Number of Times Numbers were drawn from Saturday April 11, 1992 to Selected "
             "Date.",
             6, 3, 172, 18),
        Text("First select End-Date for the Chart.", 6, 23, 118, 9),
        Text("To select Date:", 6, 35, 53, 9),
        Text("Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 "
             "Draws Back or Forward, or/and",
             12, 47, 169, 27),
        Text("Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 "
             "Draw Ahead,8 Draws Ahead, to First Entered Draw (Saturday April 11, 1992), or to "
             "Last Entered Draw.",
             12, 73, 178, 36),
        Text("When Date is selected click on 'View Chart' Button to View the Chart.", 6, 115, 169,
             18),
        Ok(75, 131)}},
      {"DIALOG_5b", "Frequency Chart Help", 67, 14, 181, 42,
       {Text("Analyze Number of Times Numbers were drawn from Saturday April 11, 1992 to Selected "
             "Date.",
             6, 3, 172, 18),
        Ok(70, 23)}},
      {"DIALOG_6", "'PATTERNS' Analyses Help", 63, 14, 197, 86,
       {Text("Analyze 'Patterns' composed from Past 208 Draws.", 6, 3, 173, 9),
        Text("Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are each "
             "in One Row of Magenta Lines. Indicated Number is Highlighted with Yellow Color.",
             6, 17, 189, 27),
        Text("To change Indicated Number click the Left Mouse Button over the Row or Draw of "
             "Interest.",
             6, 49, 184, 18),
        Ok(78, 67)}},
      {"DIALOG_7", "Enter New or Change Old Data Help", 95, 14, 132, 74,
       {Text("Entering Numbers of New Draw or Changing Number(s) of Old Data.", 6, 3, 116, 18),
        Text("First Select Date for Input, then Enter New or Change Old Number(s), and Finally "
             "Save the Input.",
             6, 25, 123, 27),
        Ok(46, 54)}},
      {"DIALOG_7a", "Enter New or Change Old Data - Select Date Help", 57, 14, 207, 112,
       {Text("Enter New or Change Old Number(s) (up to 208 Draws Back).", 6, 3, 198, 9),
        Text("First select Date for Changes.", 6, 16, 102, 9),
        Text("To select Date:", 17, 29, 58, 9),
        Text("Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 "
             "Draw Ahead, 8 Draws Ahead, or to Last Entered Draw.",
             17, 42, 177, 27),
        Text("When Date is selected click on 'Enter/Change Data' Button to do the Input.", 6, 74,
             192, 18),
        Ok(83, 92)}},
      {"DIALOG_7b", "Enter New or Change Old Data Help", 19, 14, 280, 121,
       {Text("Enter New or Change Old Numbers for Selected Date.", 6, 3, 181, 9),
        Text("New Numbers: to enter Number click Left Mouse Button over the Number. Selected "
             "Number will be inside Red Rectangle.",
             6, 17, 250, 18),
        Text("Old Numbers: to change Number First deselect Unwanted Number by clicking Left Mouse "
             "Button over the Number. Red Rectangle should disappear. Select New Number by "
             "Clicking Left Mouse Button over Desired Number.",
             6, 38, 262, 27),
        Text("Selected Number will be Inside a Red Rectangle.", 6, 62, 260, 9),
        Text("When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. "
             "Now, save New Input by Clicking 'Save New Data and Exit' (top) Button. To abandon "
             "Entering just Click 'Exit without Saving' Button.",
             6, 74, 265, 27),
        Ok(120, 103)}},
      {"DIALOG_8", "Archives and Trend Graph Help", 86, 14, 149, 63,
       {Text("Analyze Frequency Trend Graph of Number Drawing from Selected Date.", 6, 3, 143, 18),
        Text("First select Start-Date for Graph, then View the Graph.", 6, 24, 140, 18),
        Ok(54, 42)}},
      {"DIALOG_8a", "Archives and Trend Graph - Select Date Help", 65, 14, 190, 151,
       {Text("Analyze Frequency Trend of Numbers Drawing from Selected Date.", 6, 3, 170, 18),
        Text("First select Start-Date for the Graph.", 6, 27, 122, 9),
        Text("To select Date:", 6, 39, 57, 9),
        Text("Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 "
             "Draws Back or Forward, or/and",
             10, 49, 165, 27),
        Text("Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 "
             "Draw Ahead, 8 Draws Ahead, to First Entered Draw (Saturday April 11, 1992), or to "
             "the Last Entered Draw.",
             10, 74, 176, 36),
        Text("When Date is Selected click on 'View Graph' Button to View the Graph.", 6, 112, 167,
             18),
        Ok(75, 130)}},
      {"DIALOG_8b", "Trend Graph Help", 76, 14, 169, 102,
       {Text("Graph shows Frequency Trend of Number Drawing between two Indicated Dates.", 6, 3,
             141, 17),
        Text("When Red Line goes Up, it means the Frequency of Drawing a Particular Number was "
             "Increasing, when it goes Down, Frequency was Decreasing.",
             6, 25, 164, 27),
        Text("To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
             "'Number to Test' Menu.",
             6, 55, 128, 27),
        Ok(64, 83)}},
      {"DIALOG_9", "Skipping Habit Table Help", 54, 14, 217, 117,
       {Text("Analyze Skipping Habit of Drawing of Particular Number during Indicated Number of "
             "Draws.",
             6, 4, 205, 18),
        Text("Select Number of Draws from 'Draws to Test' Pop-Up Menu.", 6, 27, 195, 9),
        Text("Possible Selections:", 6, 40, 71, 9), Text("1. Past 208 Draws", 82, 40, 62, 9),
        Text("2. Past 104 Draws", 152, 40, 63, 9), Text("3. Past 52 Draws", 15, 52, 59, 9),
        Text("4. Past 26 Draws", 82, 52, 60, 9), Text("5. Past 13 Draws", 152, 52, 60, 9),
        Text("6. Since Saturday April 11, 1992", 15, 64, 122, 9),
        Text("To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
             "'Number to Test' Menu.",
             6, 77, 200, 18),
        Ok(88, 96)}},
      {"DIALOG_0", "Random Number Generator Help", 79, 14, 163, 61,
       {Text("Generate a Set of 5 Random Numbers.", 6, 3, 129, 9),
        Text("To generate New Set of Random Numbers click on 'Generate New Random Numbers' Button.",
             6, 16, 155, 18),
        Ok(61, 38)}},
      {"DIALOG_CHECK", "Check Numbers Help", 60, 14, 200, 140,
       {Text("See how often a Set of up to 5 Numbers matched the Draws so far.", 6, 3, 188, 18),
        Text("Click the Left Mouse Button over a Number to pick it, or over a picked Number to drop it. 'Use Random Set' picks the Numbers of the Random Generator.", 6, 24, 188, 27),
        Text("For All Draws and the Past 208, 104, 52, 26 and 13 Draws the Table shows how many Draws held 5, 4, 3 or 2 of the Numbers (a smaller Set: from its size down to 1), and below how many Chance alone would give.", 6, 54, 188, 36),
        Text("Dates show the Last Draw of each Match and the Latest Draws with 3 or more Matches.", 6, 93, 188, 18),
        Ok(80, 118)}},
      {"DIALOG_WHEEL", "Wheel Generator Help", 60, 10, 200, 184,
       {Text("Make Tickets that keep a Guarantee: '3 if 5' means that whenever 5 of the drawn Numbers are among the picked ones, some Ticket holds 3 of them.", 6, 3, 188, 27),
        Text("Click a Number to pick it, click it again to make it a Key Number that every Ticket holds, and once more to drop it. Pick 6 to 35 Numbers and up to 4 Keys.", 6, 33, 188, 27),
        Text("Choose the Guarantee and the Search Time from the Menu, then 'Generate'. The Tickets are checked against every Case before they are shown, beside the Lower Bound and the best Size known.", 6, 63, 188, 36),
        Text("Filters drop the Tickets that do not pass them, and the Screen says how many Cases lose the Guarantee then. 'Filtered Random Set' picks a Random Set that passes them.", 6, 102, 188, 36),
        Text("'Check Tickets...' counts how a File of Tickets did against the Draws.", 6, 141, 188, 18),
        Ok(80, 162)}},
      {"DIALOG_STATS", "Draw Statistics Help", 60, 14, 200, 179,
       {Text("See how the Draws were made up, beside what Chance alone gives.", 6, 3, 188, 18),
        Text("The upper Buttons choose the Measure: Odd Numbers, Low Numbers (1 to 17), the Sum (in Tens), Consecutive Pairs, Decades, Last Digits, the Largest Gap between neighbouring Numbers, and the Numbers repeated from the Draw before.", 6, 24, 188, 45),
        Text("The lower Buttons choose All Draws or the Past 208, 104, 52, 26 or 13 Draws.", 6, 72, 188, 18),
        Text("For each Value a filled Bar shows the Draws observed and an open Bar the Draws expected; the Figures stand below. Chance is exact: it counts all 324,632 possible Draws.", 6, 93, 188, 36),
        Text("A Pattern in these Figures says nothing about the next Draw.", 6, 132, 188, 18),
        Ok(80, 155)}},
      {"DIALOG_FAIRNESS", "Fairness Test Help", 60, 14, 200, 184,
       {Text("Do the Draws look like those of a fair Game? Each Test gives a p-Value: the Chance that a fair Game is this far out.", 6, 3, 188, 27),
        Text("Frequency: are the 35 Numbers drawn equally often (Chi-square, corrected for 5 Numbers drawn without Replacement). Numbers: is one Number drawn too often or too rarely (Binomial, Holm's Correction). Repeats: do Draws share Numbers with the Draw before as Chance gives (Chi-square).", 6, 33, 188, 54),
        Text("Each Verdict also says how large a Bias the Test would notice with that many Draws. The Chart shows each Number's Count, the Count expected and its 95% Band.", 6, 90, 188, 36),
        Text("Choose All Draws or the Past 208, 104, 52, 26 or 13 Draws with the Buttons.", 6, 129, 188, 18),
        Ok(80, 160)}},
  };
}
// clang-format on

std::vector<DialogResource> BuildDialogs() {
  // A local, non-const copy, because the list can still grow here; once it is handed out it is
  // const.
  std::vector<DialogResource> dialogs = HelpDialogs();
  // Inserting at the front shifts each help dialog up by one, so About has index 0 and DIALOG_1
  // index 1. An insertion can also move the elements in memory, which is harmless only because no
  // reference to them has been given out yet. Any further additions belong in this function for
  // the same reason.
  dialogs.insert(dialogs.begin(), About());
  return dialogs;
}
}  // namespace

// The reference stays valid until static objects are destroyed at program exit, and so do
// references to single dialogs, since nothing changes the vector after it is built.
const std::vector<DialogResource>& AllDialogs() {
  // Built on the first call, not at program start, so this does not depend on the order in which
  // other files' globals are initialised. The language guarantees that threads arriving together
  // wait for one construction. Should building throw, for example for lack of memory, the next
  // call tries again.
  static const std::vector<DialogResource> dialogs = BuildDialogs();
  return dialogs;
}

// Returns a reference into the shared list, so the caller neither owns nor frees the dialog. An
// unknown name throws instead of giving an empty dialog, and so does an empty name, as no entry
// has one.
const DialogResource& FindDialog(std::string_view name) {
  // The whole name must match, including case: "DIALOG_5" does not find "DIALOG_5a", and
  // "dialog_5" finds nothing. The first match wins, so a second entry with the same name could
  // never be reached; keep names unique when adding one. The scan is linear over a short list.
  for (const DialogResource& dialog : AllDialogs())
    if (dialog.name == name) return dialog;
  // The view is turned into a std::string first, because a string literal and a string_view cannot
  // be joined with +.
  throw std::out_of_range("no dialog resource named " + std::string(name));
}

// The build's version when the build gives one.
std::string VersionText() {
#ifdef QUINTALIS_VERSION
  // The compiler joins two adjacent literals here, so the macro must expand to a quoted string:
  // "2.1" with its quotes gives "Version 2.1", while a bare 2.1 does not compile. The space before
  // the macro name is needed too, since without it the name would be read as a suffix of the
  // literal.
  return "Version " QUINTALIS_VERSION;
#else
  // Used when the build defines no version; this number is kept by hand. The result has to fit the
  // 52-wide box that About reserves for it.
  return "Version 1.0.0";
#endif
}

}  // namespace quintalis
