#include "screens/skipping_habit.h"

#include <algorithm>
#include <string_view>

#include "draw/number_text.h"
#include "history/windows.h"
#include "screens/description_text.h"
#include "screens/figure_cells.h"
#include "screens/screen_parts.h"
#include "shell/command_table.h"

namespace quintalis {

namespace {
constexpr int kAllDraws = 6;
constexpr int kLongGap = kGapCounters - 1;  // 99 or more skipped draws

// Table geometry: cell (r, c) holds counter 10r + c.
constexpr int kCellLeft = 147, kCellTop = 73, kCellRight = 172, kCellBottom = 83;
constexpr int kCellTextY = 70;
constexpr int kColumnPitch = 40, kRowPitch = 30;
constexpr int kColumnHeaderX = 156, kColumnHeaderY = 40;
constexpr int kRowHeaderX = 111, kRowHeaderY = 70;
constexpr int kGridLeft = 102, kGridRight = 536, kGridTop = 36, kGridBottom = 360;
constexpr int kGridLineY = 63, kGridLineX = 139;
constexpr int kTopLineY = 7;
constexpr int kTestedLabelX = 500, kTestedNumberX = 610;
constexpr int kDrawCountX = 200, kCaptionX = 240;

// Captions of the window choices 1..6 (index 0 unused); their blanks cover a longer one.
constexpr std::array<std::string_view, 7> kCaptions = {
    "",
    "        Past 208 Draws                  ",
    "        Past 104 Draws                  ",
    "         Past 52 Draws                   ",
    "         Past 26 Draws                   ",
    "         Past 13 Draws                   ",
    "  Draws since April 11, 1992",
};

void DrawTestedLabel(Surface& surface) {
  surface.SetTextColour(Colour::Navy);
  surface.TextOut(kTestedLabelX, kTopLineY, "Tested Number:");
}

void AddGap(GapCounts& counts, int gap) {
  ++counts[std::min(gap, kLongGap)];
}

// The newest N draws of the window choice, or 0 for none.
int WindowSize(int windowChoice, int totalDraws) {
  if (windowChoice >= 1 && windowChoice <= 5) return WindowLength[windowChoice];
  return windowChoice == kAllDraws ? totalDraws : 0;
}
}  // namespace

// From the newest draw back: a gap is known once the drawing before it is found, so the
// walk ends at the first drawing before the window instead of at the first draw.
GapCounts CountGaps(const DrawHistory& history, int number, int windowChoice) {
  GapCounts counts{};
  const std::vector<Draw>& archive = history.DrawArchive();
  const int total = std::min<int>(history.TotalDraws(), archive.size());
  const int size = WindowSize(windowChoice, total);
  if (size == 0 || total == 0) return counts;
  const int last = total - 1, firstInWindow = last + 1 - size;
  int later = -1;  // the drawing found last, the next newer one than archive index i
  for (int i = last; i >= 0; --i) {
    if (!archive[i].Contains(number)) continue;
    if (later >= 0)
      AddGap(counts, later - i - 1);  // `later` lies in the window, or the walk had ended
    else if (i < last)
      AddGap(counts, last - i);  // the current run, in every window
    later = i;
    if (i < firstInWindow) return counts;
  }
  // No drawing before `later`: its gap runs from the first draw (or, drawn never, the
  // current run is every draw).
  AddGap(counts, later < 0 ? total : later);
  return counts;
}

std::string SkippingCaption(int windowChoice) {
  if (windowChoice < 1 || windowChoice > kAllDraws) return "";
  return std::string(kCaptions[windowChoice]);
}

SkippingHabitWindow::SkippingHabitWindow(Desktop& desktop, AnalyzerWindow& parent,
                                         std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  AddButton(cmNumberDown, "Number DN", 7, 395, 208, 40);
  AddButton(cmNumberUp, "Number UP", 215, 395, 208, 40);
  AddButton(cmExit, "Exit", 423, 395, 209, 40);
  State().WindowChoice = 1;
  SetMenu("menu9");
}

void SkippingHabitWindow::Paint(Surface& surface) {
  DrawFixedFrame(surface);
  DrawChangingPart(surface);
}

bool SkippingHabitWindow::OwnCommand(int id) {
  if (id != cmRedrawSkipping) return false;
  RedrawSkipping();
  return true;
}

void SkippingHabitWindow::DrawFixedFrame(Surface& surface) {
  DrawOuterFrame(surface, Colour::Red);
  surface.SetTextColour(Colour::Black);
  for (int i = 0; i <= 9; ++i) {
    surface.TextOut(kColumnHeaderX + kColumnPitch * i, kColumnHeaderY, IntText(i, 1));
    if (i == 0) continue;  // row 0 has no header
    const int lineY = kGridLineY + kRowPitch * i, lineX = kGridLineX + kColumnPitch * i;
    surface.TextOut(kRowHeaderX, kRowHeaderY + kRowPitch * i, IntText(10 * i, 2));
    surface.DrawLine(kGridLeft, lineY, kGridRight, lineY, PenStyle::Solid, 2, Colour::Blue);
    surface.DrawLine(lineX, kGridTop, lineX, kGridBottom, PenStyle::Solid, 2, Colour::Blue);
  }
  // The heavy lines around the header band, the row-header column and the table.
  surface.DrawLine(98, 32, 539, 32, PenStyle::Solid, 5, Colour::Red);
  surface.DrawLine(98, 62, 539, 62, PenStyle::Solid, 5, Colour::Red);
  surface.DrawLine(98, 363, 539, 363, PenStyle::Solid, 5, Colour::Red);
  surface.DrawLine(98, 35, 98, 363, PenStyle::Solid, 5, Colour::Red);
  surface.DrawLine(138, 35, 138, 363, PenStyle::Solid, 5, Colour::Red);
  surface.DrawLine(539, 35, 539, 363, PenStyle::Solid, 5, Colour::Red);
  DrawTestedLabel(surface);
}

void SkippingHabitWindow::RedrawSkipping() {
  const std::unique_ptr<Surface> surface = ObtainSurface(cmRedrawSkipping);
  if (surface) DrawChangingPart(*surface);
}

void SkippingHabitWindow::DrawChangingPart(Surface& surface) {
  const GapCounts counts = CountGaps(State().history, State().TestedNumber, State().WindowChoice);
  surface.SetTextColour(Colour::Yellow);
  surface.TextOut(kTestedNumberX, kTopLineY, IntText(State().TestedNumber, 2) + "  ");
  DrawCounts(surface, counts);
  DrawCaption(surface);
}

// Each cell is erased before its count is written; a zero count leaves it empty.
void SkippingHabitWindow::DrawCounts(Surface& surface, const GapCounts& counts) {
  surface.SetTextColour(Colour::Purple);
  for (int r = 0; r <= 9; ++r) {
    for (int c = 0; c <= 9; ++c) {
      const int dx = kColumnPitch * c, dy = kRowPitch * r;
      surface.DrawFilledBox(kCellLeft + dx, kCellTop + dy, kCellRight + dx, kCellBottom + dy, 1,
                            Colour::LightGrey);
      const int count = counts[10 * r + c];
      if (count > 0) surface.TextOut(kCellLeft + dx, kCellTextY + dy, IntText(count, 3));
    }
  }
}

// The blanks erase the draw count that the all-draws caption writes before itself.
void SkippingHabitWindow::DrawCaption(Surface& surface) {
  surface.SetTextColour(Colour::Blue);
  surface.TextOut(kDrawCountX, kTopLineY, "          ");
  const std::string caption = SkippingCaption(State().WindowChoice);
  if (!caption.empty()) surface.TextOut(kCaptionX, kTopLineY, caption);
  if (State().WindowChoice != kAllDraws) return;
  surface.SetTextColour(Colour::Yellow);
  surface.TextOut(kDrawCountX, kTopLineY, IntText(State().history.TotalDraws(), 0));
}

// Gap g counts the drawings after exactly g skipped draws; the last counter, 99 or more.
FigureTable SkippingHabitFigureTable(const AppState& state) {
  const GapCounts counts = CountGaps(state.history, state.TestedNumber, state.WindowChoice);
  FigureTable table{{"number", "gap", "count " + WindowPhrase(state.WindowChoice)}, {}};
  for (int g = 0; g < kGapCounters; ++g)
    table.rows.push_back({std::to_string(state.TestedNumber),
                          g == kLongGap ? std::to_string(g) + " or more" : std::to_string(g),
                          std::to_string(counts[g])});
  return table;
}

std::optional<FigureTable> SkippingHabitWindow::Figures() {
  return SkippingHabitFigureTable(State());
}

std::string SkippingHabitDescription(const AppState& s) {
  if (!IsTestableNumber(s.TestedNumber) || s.WindowChoice < 1 || s.WindowChoice > 6) return "";
  const GapCounts gaps = CountGaps(s.history, s.TestedNumber, s.WindowChoice);
  std::string list;
  for (int gap = 0; gap < kGapCounters; ++gap) {
    if (gaps[gap] == 0) continue;
    if (!list.empty()) list += ", ";
    list += std::to_string(gap) + (gap == kGapCounters - 1 ? " or more" : "") + ": " +
            std::to_string(gaps[gap]) + (gaps[gap] == 1 ? " time" : " times");
  }
  return "How many draws number " + std::to_string(s.TestedNumber) +
         " skipped between its drawings, " + TrimmedCell(SkippingCaption(s.WindowChoice)) +
         ". Draws skipped: " + (list.empty() ? "none" : list) + ".";
}

}  // namespace quintalis
