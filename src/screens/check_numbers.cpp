/*
 * Shows how a set of up to five picked numbers would have matched the draw history, beside the
 * grid on which the set is picked. The set lives in the shared State().CheckSelection; clicks and
 * typed picks both go through Pick, which changes it, and the handlers then ask for a repaint.
 * Paint, Figures and CheckNumbersDescription each run CheckSet afresh on that selection and the
 * history, so the panel, the table and the spoken text rest on the same figures and nothing has to
 * be kept in step. Each of them stops early when the set is empty.
 */
#include "screens/check_numbers.h"

#include <algorithm>

#include "draw/number_text.h"
#include "history/schedule.h"
#include "screens/check_figures.h"
#include "screens/description_text.h"
#include "screens/enter_new_data.h"
#include "screens/figure_cells.h"
#include "screens/screen_parts.h"

namespace quintalis {

namespace {
// Left: the grid of numbers and the picked set under it.
constexpr NumberGrid kGrid = {24, 40};
// The last column adds its cell width instead of a whole pitch, so the area ends with the last
// cell and the gap beyond it picks nothing. The bottom edge is built the same way.
constexpr int kGridRight = kGrid.left + (kGridColumns - 1) * kGridPitchX + kGridCellWidth;
constexpr int kGridBottom = kGrid.top + (kGridRows - 1) * kGridPitchY + kGridCellHeight;
constexpr int kPickedY = 324;
constexpr int kNoticeY = 344;  // under the picked set

// Right: the figures inside a navy frame, in rows of text 16 pixels apart.
constexpr Rect kPanel = {244, 6, 631, 380};
constexpr int kTextX = 254;
constexpr int kCharWidth = 6;  // the screen font's pitch
// Widths are in characters. The cells start at 254 + 9 * 6 = 308, and six cells of 8 characters
// end at 308 + 288 = 596, inside the frame's right edge at 631; wider cells or a further window
// must fit in what is left.
constexpr int kLabelWidth = 9, kCellWidth = 8;
constexpr int kCellsX = kTextX + kLabelWidth * kCharWidth;
constexpr int kHeaderY = 14, kDrawsY = 30;
// The rows leave room for four levels: the fourth count stands at 50 + 3 * 34 = 152 and its chance
// line at 168, which ends at 184, just above the rule at 185.
constexpr int kLevelsY = 50, kLevelPitch = 34, kChanceDrop = 16;
constexpr int kLastMatchTitleY = 190, kLastMatchY = 206;
// Five hits of 16 pixels end at 292 + 80 = 372, above the frame's bottom at 380, so a larger
// kListedHits needs these rows moved.
constexpr int kHitsTitleY = 276, kHitsY = 292;
constexpr int kRowPitch = 16;
constexpr int kNumberWidth = 3;
// Rules that part the panel: under the draws row, above the last matches, above the hits.
constexpr int kRuleYs[] = {46, 185, 271};

constexpr const char* kEmptySetText = "Pick up to five numbers";

// " 3  8 15": each number in three characters.
std::string NumbersText(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) text += IntText(n, kNumberWidth);
  return text;
}

std::string LevelLabel(int level) {
  return PadRight("Match " + std::to_string(level), kLabelWidth);
}

void DrawRow(Surface& surface, int y, const std::string& label, Colour labelColour,
             const std::string& cells, Colour cellColour) {
  surface.SetTextColour(labelColour);
  surface.TextOut(kTextX, y, PadRight(label, kLabelWidth));
  surface.SetTextColour(cellColour);
  surface.TextOut(kCellsX, y, cells);
}

void DrawCountTable(Surface& surface, const CheckFigures& f) {
  std::string headings, draws;
  for (int w = 0; w < kCheckWindows; ++w) {
    const std::string heading = kCheckWindowHeadings[w];
    // Right-aligns the heading over its figures: "All" gets five blanks. The subtraction is
    // unsigned, so a heading must not be longer than kCellWidth.
    headings += std::string(kCellWidth - heading.size(), ' ') + heading;
    draws += IntText(f.windows[w].draws, kCellWidth);
  }
  DrawRow(surface, kHeaderY, "Window", Colour::Navy, headings, Colour::Navy);
  DrawRow(surface, kDrawsY, "Draws", Colour::Navy, draws, Colour::DarkRed);
  const std::vector<int> levels = ShownLevels(static_cast<int>(f.set.size()));
  // Here i only places the row, while the figures are indexed by the level itself. A set of two
  // numbers shows levels 2 and 1 in the first two places and leaves the rest blank.
  for (size_t i = 0; i < levels.size(); ++i) {
    const int level = levels[i];
    std::string matched, expected;
    for (const CheckWindow& window : f.windows) {
      matched += IntText(window.matched[level], kCellWidth);
      expected += FixedText(window.expected[level], 2, kCellWidth);
    }
    const int y = kLevelsY + kLevelPitch * static_cast<int>(i);
    DrawRow(surface, y, LevelLabel(level), Colour::Navy, matched, Colour::Blue);
    DrawRow(surface, y + kChanceDrop, " chance", Colour::Purple, expected, Colour::Purple);
  }
}

void DrawLastMatches(Surface& surface, const DrawHistory& history, const CheckFigures& f) {
  surface.SetTextColour(Colour::Navy);
  surface.TextOut(kTextX, kLastMatchTitleY, "Last draw that matched:");
  const std::vector<int> levels = ShownLevels(static_cast<int>(f.set.size()));
  for (size_t i = 0; i < levels.size(); ++i) {
    const int index = f.lastMatch[levels[i]];
    // kNoDraw is -1 and no archive index, so it has to be sorted out before the date is looked up.
    const std::string when =
        index == kNoDraw ? "never" : SelectedDateText(history.DateOfDraw(index));
    DrawRow(surface, kLastMatchY + kRowPitch * static_cast<int>(i), LevelLabel(levels[i]),
            Colour::Navy, when, Colour::DarkRed);
  }
}

// Date and numbers of each listed draw, the matched numbers in red.
void DrawLatestHits(Surface& surface, const DrawHistory& history, const CheckFigures& f) {
  surface.SetTextColour(Colour::Navy);
  // The 3 in this title is written out; it has to change together with kHitLevel, which decides
  // what CheckSet lists. A set of one or two numbers cannot reach that level and shows "none".
  surface.TextOut(kTextX, kHitsTitleY, "Latest draws with 3 or more matches:");
  if (f.latestHits.empty()) {
    surface.SetTextColour(Colour::DarkRed);
    surface.TextOut(kTextX, kHitsY, "none");
    return;
  }
  for (size_t i = 0; i < f.latestHits.size(); ++i) {
    const int index = f.latestHits[i];
    const int y = kHitsY + kRowPitch * static_cast<int>(i);
    surface.SetTextColour(Colour::DarkRed);
    surface.TextOut(kTextX, y,
                    PadRight(SelectedDateText(history.DateOfDraw(index)), kHitDateWidth));
    const Draw& draw = history.ArchiveDraw(index);
    // Right to left: a wide last glyph reaches past its cell, into the leading blank of the
    // number on its right, which would cut it off if it were drawn later.
    for (int j = kNumbersPerDraw - 1; j >= 0; --j) {
      // The set holds no zeros, since CheckSet leaves empty places out, so a zero in a draw can
      // never turn red.
      const bool matched = std::find(f.set.begin(), f.set.end(), draw.numbers[j]) != f.set.end();
      surface.SetTextColour(matched ? Colour::Red : Colour::Navy);
      surface.TextOut(kTextX + (kHitDateWidth + kNumberWidth * j) * kCharWidth, y,
                      IntText(draw.numbers[j], kNumberWidth));
    }
  }
}
}  // namespace

int CheckGridNumberAt(int x, int y) {
  // The bounds come before the division because integer division rounds towards zero: a point just
  // left of the grid would otherwise land in column 0.
  if (x < kGrid.left || x >= kGridRight || y < kGrid.top || y >= kGridBottom) return 0;
  const int column = (x - kGrid.left) / kGridPitchX, row = (y - kGrid.top) / kGridPitchY;
  // Numbers run down the columns: the top cell of the second column is kGridRows + 1.
  return kGridRows * column + row + 1;
}

CheckNumbersWindow::CheckNumbersWindow(Desktop& desktop, AnalyzerWindow& parent,
                                       std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  AddButton(cmClearPicks, "Clear", 7, 386, 205, 50);
  AddButton(cmUseRandomSet, "Use Random Set", 212, 386, 205, 50);
  AddButton(cmExit, "Exit", 417, 386, 215, 50);
  SetMenu("menu_check");
}

void CheckNumbersWindow::Paint(Surface& surface) {
  const NumberSet picked = State().CheckSelection;
  DrawOuterBox(surface);
  surface.SetTextColour(Colour::Navy);
  surface.TextOut(kGrid.left, kHeaderY, "Click to pick or drop");
  DrawNumberGrid(surface, kGrid);
  for (Number n : picked)
    if (n > 0) DrawGridHighlight(surface, kGrid, n, Colour::Red);
  surface.SetTextColour(Colour::Navy);
  surface.TextOut(kGrid.left, kPickedY, "Picked:");
  DrawTypingNotice(surface, kGrid.left, kNoticeY, notice_, noticeRefuses_);

  surface.DrawFrame(kPanel.left, kPanel.top, kPanel.right, kPanel.bottom, 3, Colour::Navy);
  // The raw selection may hold zeros and be in any order; figures.set is the cleaned, ascending
  // form, and the text and tables below use that one.
  const CheckFigures figures = CheckSet(State().history, picked, kListedHits);
  if (figures.set.empty()) {
    // Centres the text by its character count: 23 characters are 138 pixels wide, so it starts at
    // (244 + 631 - 138) / 2 = 368.
    const int width = static_cast<int>(std::string(kEmptySetText).size()) * kCharWidth;
    surface.TextOut((kPanel.left + kPanel.right - width) / 2, (kPanel.top + kPanel.bottom) / 2,
                    kEmptySetText);
    return;
  }
  surface.SetTextColour(Colour::Blue);
  // Eight characters to the right clears the seven of "Picked:" and one blank.
  surface.TextOut(kGrid.left + 8 * kCharWidth, kPickedY, NumbersText(figures.set));
  for (int y : kRuleYs)
    surface.DrawLine(kPanel.left + 2, y, kPanel.right - 2, y, PenStyle::Solid, 1, Colour::Blue);
  DrawCountTable(surface, figures);
  DrawLastMatches(surface, State().history, figures);
  DrawLatestHits(surface, State().history, figures);
}

std::optional<FigureTable> CheckNumbersWindow::Figures() {
  const CheckFigures figures = CheckSet(State().history, State().CheckSelection, kListedHits);
  // The set and the last draw at each level go into every row, so that an exported table
  // says by itself which numbers it counts.
  FigureTable table{
      {"window", "draws", "matches", "draws matched", "chance", "last matched", "numbers"}, {}};
  // With nothing picked the table keeps its header and has no rows.
  if (figures.set.empty()) return table;
  const std::string numbers = PickedSetText(figures.set);
  const std::vector<int> levels = ShownLevels(static_cast<int>(figures.set.size()));
  for (int w = 0; w < kCheckWindows; ++w) {
    const CheckWindow& window = figures.windows[w];
    for (int level : levels) {
      // Limited to the row's own window, unlike the panel, which shows the latest match overall. A
      // level last reached 20 draws ago has its date in the 26 row and an empty cell in the 13
      // row.
      const int last = LastMatchInWindow(figures, w, level);
      table.rows.push_back({kCheckWindowHeadings[w], std::to_string(window.draws),
                            std::to_string(level), std::to_string(window.matched[level]),
                            FixedText(window.expected[level], 2, 0),
                            last == kNoDraw ? "" : DrawDateCell(State().history, last), numbers});
    }
  }
  return table;
}

void CheckNumbersWindow::LeftButtonDown(int x, int y) {
  const int n = CheckGridNumberAt(x, y);
  if (n == 0) return;
  Pick(n);
  InvalidateDrawingArea();
}

// Toggles n in the shared selection and wipes the old notice first, so a message about an earlier
// key does not outlive the next pick. Zero only wipes the notice. The caller asks for the repaint.
void CheckNumbersWindow::Pick(int n) {
  notice_.clear();
  NumberSet& picked = State().CheckSelection;
  if (n == 0 || ApplyGridClick(picked, n)) return;
  // The call above may have added or dropped n, so the set is searched to tell which: only a
  // number now in it is noted for Backspace. A drop leaves picks_ as it is, so an entry there does
  // not prove that the number is still picked.
  if (std::find(picked.begin(), picked.end(), n) != picked.end()) picks_.push_back(n);
}

bool CheckNumbersWindow::CharacterTyped(char c) {
  const TypedOnGrid typed = TypeOnGrid(typing_, c, State().CheckSelection, picks_);
  // False reports the key as not used here; the notice stays and nothing is repainted.
  if (typed.does == TypedOnGrid::Does::Nothing) return false;
  if (typed.does == TypedOnGrid::Does::Pick) {
    Pick(typed.pick);
  } else {
    // Set only on this branch, because Pick clears the notice; setting it before a pick would lose
    // it.
    notice_ = typed.notice;
    noticeRefuses_ = typed.refuses;
  }
  InvalidateDrawingArea();
  return true;
}

// The set and, over all draws, how many matched at each level the screen shows.
std::string CheckNumbersDescription(const AppState& s) {
  const CheckFigures f = CheckSet(s.history, s.CheckSelection, kListedHits);
  if (f.set.empty()) return "Pick up to five numbers on the grid to see how they would have done.";
  std::string text = "How the numbers ";
  for (std::size_t i = 0; i < f.set.size(); ++i)
    text += (i == 0 ? "" : ", ") + std::to_string(f.set[i]);
  // Window 0 is the whole history, as ordered in kCheckWindowReach; the words "all ... draws"
  // depend on it staying first.
  const CheckWindow& all = f.windows[0];
  text += " would have done against all " + std::to_string(all.draws) + " draws:";
  const std::vector<int> levels = ShownLevels(static_cast<int>(f.set.size()));
  for (std::size_t i = 0; i < levels.size(); ++i)
    text += (i == 0 ? " " : ", ") + std::to_string(levels[i]) + " matched " +
            std::to_string(all.matched[levels[i]]) + " times, chance " +
            DecimalText(all.expected[levels[i]], 2);
  return text + ".";
}

}  // namespace quintalis
