#include "screens/fairness_test.h"

#include <algorithm>

#include "draw/number_text.h"
#include "screens/draw_statistics.h"
#include "screens/draw_statistics_figures.h"
#include "screens/fairness_figures.h"
#include "screens/screen_parts.h"

namespace quintalis {

namespace {
constexpr int kCharWidth = 6;  // the screen font's pitch
constexpr int kTextX = 12, kTitleY = 8, kTextRight = 628;

// The table: a heading and a row per test.
constexpr int kTableY = 28, kRowPitch = 16;
constexpr int kNameWidth = 11, kDrawsWidth = 7, kStatisticWidth = 12, kPWidth = 10;
constexpr int kRuleY = 94;
// The verdicts, each wrapped, under the table.
constexpr int kVerdictY = 100, kLinePitch = 15, kVerdictGap = 4;
constexpr int kVerdictWidth = (kTextRight - kTextX) / kCharWidth;

// The chart of the counts, from 0 at kBaseY up to kChartTopY.
constexpr int kChartTitleY = 250, kChartTopY = 272, kBaseY = 360, kNumberLabelY = 366;
constexpr int kAxisX = 40, kAxisLabelEndX = 36;
constexpr int kBarWidth = 5;

const char* const kTestTitles[stats::kFairnessTests] = {"Frequency", "Numbers", "Repeats"};

std::string Cell(const std::string& text, int width) {
  return std::string(width - std::min<size_t>(width, text.size()), ' ') + text;
}

// How each test was made: "chi-square, 34 df", "binomial, Holm: number 4".
std::string MethodText(const stats::TestOutcome& o) {
  if (!o.tested) return "";
  switch (o.test) {
    case stats::FairnessTest::Frequency:
      return "chi-square x 34/30, " + std::to_string(o.degrees) + " df";
    case stats::FairnessTest::Numbers:
      return "binomial, Holm: number " + std::to_string(o.number);
    case stats::FairnessTest::Repeats:
      return "chi-square, " + std::to_string(o.degrees) + " df";
  }
  return "";
}

void DrawTitle(Surface& surface, const FairnessFigures& f) {
  surface.SetTextColour(Colour::Navy);
  surface.TextOut(kTextX, kTitleY, "Do the draws look like those of a fair game?");
  const std::string window = StatWindowTitle(f.window, f.draws);
  surface.SetTextColour(Colour::DarkRed);
  surface.TextOut(kTextRight - static_cast<int>(window.size()) * kCharWidth, kTitleY, window);
}

void DrawTable(Surface& surface, const FairnessFigures& f) {
  surface.SetTextColour(Colour::Navy);
  surface.TextOut(kTextX, kTableY,
                  PadRight("Test", kNameWidth) + Cell("Draws", kDrawsWidth) +
                      Cell("Statistic", kStatisticWidth) + Cell("p-value", kPWidth) +
                      "   Test used");
  // Right to left: a wide last glyph reaches past its cell into the leading blank of the
  // column to its right, which would cut it off if that column were drawn later.
  constexpr int kStatisticX = kTextX + (kNameWidth + kDrawsWidth) * kCharWidth;
  constexpr int kPX = kStatisticX + kStatisticWidth * kCharWidth;
  constexpr int kMethodX = kPX + (kPWidth + 3) * kCharWidth;
  for (int t = 0; t < stats::kFairnessTests; ++t) {
    const stats::TestOutcome& o = f.tests[t];
    const int y = kTableY + kRowPitch * (t + 1);
    surface.SetTextColour(Colour::Purple);
    surface.TextOut(kMethodX, y, MethodText(o));
    // A p-value below 5% in red.
    surface.SetTextColour(o.tested && o.pValue < stats::kSignificance ? Colour::Red : Colour::Blue);
    surface.TextOut(kPX, y, Cell(PValueCell(o), kPWidth));
    surface.SetTextColour(Colour::DarkRed);
    surface.TextOut(kStatisticX, y, Cell(StatisticText(o), kStatisticWidth));
    surface.TextOut(kTextX + kNameWidth * kCharWidth, y,
                    Cell(std::to_string(o.draws), kDrawsWidth));
    surface.SetTextColour(Colour::Navy);
    surface.TextOut(kTextX, y, PadRight(kTestTitles[t], kNameWidth));
  }
  surface.DrawLine(kTextX - 6, kRuleY, kTextRight + 4, kRuleY, PenStyle::Solid, 1, Colour::Blue);
}

void DrawVerdicts(Surface& surface, const FairnessFigures& f) {
  int y = kVerdictY;
  for (int t = 0; t < stats::kFairnessTests; ++t) {
    const std::string text = std::string(kTestTitles[t]) + ": " + f.verdicts[t];
    for (const std::string& line : WrapText(text, kVerdictWidth)) {
      surface.SetTextColour(line.rfind(kTestTitles[t], 0) == 0 ? Colour::Navy : Colour::Black);
      surface.TextOut(kTextX, y, line);
      y += kLinePitch;
    }
    y += kVerdictGap;
  }
}

// Bars of the 35 counts from 0, the count expected as a solid line and the 95% band as two
// dotted lines; a count outside the band is red.
void DrawCountChart(Surface& surface, const FairnessFigures& f) {
  surface.SetTextColour(Colour::Navy);
  surface.TextOut(kTextX, kChartTitleY,
                  "Draws of each number; expected " + FixedText(f.expected, 1, 0) +
                      " (line), 95% of a fair game's counts " + std::to_string(f.bandLow) + " to " +
                      std::to_string(f.bandHigh) + " (dotted)");
  // From one band's width below the band (or the least count) up to the band's top (or the
  // largest count), so that the band stays readable however many draws there are; the foot
  // says where the bars start.
  int floor = std::max(0, f.bandLow - (f.bandHigh - f.bandLow));
  int top = std::max(f.bandHigh, floor + 1);
  for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
    floor = std::min(floor, f.counts[n]);
    top = std::max(top, f.counts[n]);
  }
  const double scale = static_cast<double>(kBaseY - kChartTopY) / (top - floor);
  const auto yOf = [&](double count) { return kBaseY - static_cast<int>((count - floor) * scale); };
  surface.DrawLine(kAxisX, kChartTopY - 4, kAxisX, kBaseY, PenStyle::Solid, 3, Colour::DarkGreen);
  surface.DrawLine(kAxisX - 2, kBaseY + 2, kTextRight + 2, kBaseY + 2, PenStyle::Solid, 3,
                   Colour::DarkGreen);
  const int right = BarX(kHighestNumber) + 8;
  surface.DrawLine(kAxisX + 2, yOf(f.bandHigh), right, yOf(f.bandHigh), PenStyle::Dot, 1,
                   Colour::Magenta);
  surface.DrawLine(kAxisX + 2, yOf(f.bandLow), right, yOf(f.bandLow), PenStyle::Dot, 1,
                   Colour::Magenta);
  for (int n = kHighestNumber; n >= kLowestNumber; --n) {
    const bool outside = f.counts[n] < f.bandLow || f.counts[n] > f.bandHigh;
    if (f.counts[n] > floor)
      surface.DrawLine(BarX(n), kBaseY, BarX(n), yOf(f.counts[n]), PenStyle::Solid, kBarWidth,
                       outside ? Colour::Red : Colour::Purple);
    surface.SetTextColour(outside ? Colour::Red : Colour::Navy);
    surface.TextOut(BarX(n) - kCharWidth, kNumberLabelY, IntText(n, 2));
  }
  // The expected count over the bars, so that it shows where a bar reaches above it.
  surface.DrawLine(kAxisX + 2, yOf(f.expected), right, yOf(f.expected), PenStyle::Solid, 1,
                   Colour::DarkGreen);
  surface.SetTextColour(Colour::Navy);
  // The values end just left of the axis, however many digits they have.
  const auto label = [&](int value, int y) {
    const std::string text = std::to_string(value);
    surface.TextOut(std::max(2, kAxisLabelEndX - static_cast<int>(text.size()) * kCharWidth), y - 7,
                    text);
  };
  label(f.bandHigh, yOf(f.bandHigh));
  if (f.bandLow > floor) label(f.bandLow, yOf(f.bandLow));
  label(floor, kBaseY);
}
}  // namespace

std::vector<std::string> WrapText(const std::string& text, int width) {
  // The words, with "=" kept together with its neighbours ("p = 0.15").
  std::vector<std::string> words;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    if (!words.empty() && (word == "=" || words.back().ends_with(" =")))
      words.back() += " " + word;
    else
      words.push_back(std::move(word));
  }
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string FairnessTestDescription(const AppState& s) {
  const FairnessFigures f = ComputeFairnessFigures(s.history, StatWindowOfChoice(s.WindowChoice));
  std::string text = "Fairness tests over " + StatWindowTitle(f.window, f.draws) + ".";
  for (int t = 0; t < stats::kFairnessTests; ++t)
    text += std::string(" ") + stats::TestName(f.tests[t].test) + ": " + f.verdicts[t];
  return text;
}

FairnessTestWindow::FairnessTestWindow(Desktop& desktop, AnalyzerWindow& parent,
                                       std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  State().WindowChoice = kAllDrawsChoice;
  for (const ButtonPlace& b : kStatisticsWindowButtons)
    AddButton(b.id, b.caption, b.x, b.y, b.width, b.height);
  SetMenu("menu_fairness");
}

void FairnessTestWindow::Paint(Surface& surface) {
  const FairnessFigures figures =
      ComputeFairnessFigures(State().history, StatWindowOfChoice(State().WindowChoice));
  DrawOuterBox(surface);
  DrawTitle(surface, figures);
  DrawTable(surface, figures);
  DrawVerdicts(surface, figures);
  DrawCountChart(surface, figures);
}

std::optional<FigureTable> FairnessTestWindow::Figures() {
  return FairnessTable(State().history);
}

}  // namespace quintalis
