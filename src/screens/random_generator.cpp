/*
 * Shows the five numbers of the state's RandomSet as large digits in coloured boxes, built from a
 * small built-in font of three by seven cells. Paint fills a box for each place and DrawNumber
 * then lights the cells of its digits, looking them up through DigitCellLit and taking colours and
 * vertical offset from StyleOfPlace. Nothing here creates the numbers: painting, table and
 * description all read the set already in the state.
 */
#include "screens/random_generator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "screens/description_text.h"
#include "screens/screen_parts.h"

namespace quintalis {

namespace {
// The seven non-empty patterns of three cells: ..#, .#., .##, #.., #.#, ##., ###.
constexpr std::array<std::array<std::uint8_t, 3>, 7> kRowPatterns = {
    {{0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}}};
// Per digit, the row pattern of each of its seven rows, top row first.
constexpr std::array<std::array<std::uint8_t, 7>, 10> kDigitRows = {{
    {6, 4, 4, 4, 4, 4, 6},  // 0
    {1, 1, 1, 1, 1, 1, 1},  // 1
    {6, 4, 0, 1, 3, 3, 6},  // 2
    {6, 4, 0, 2, 0, 4, 6},  // 3
    {3, 4, 4, 6, 0, 0, 0},  // 4
    {6, 3, 3, 6, 0, 4, 6},  // 5
    {6, 4, 3, 3, 6, 4, 6},  // 6
    {6, 0, 0, 1, 1, 3, 3},  // 7
    {6, 4, 6, 1, 6, 4, 6},  // 8
    {6, 4, 6, 0, 0, 4, 6},  // 9
}};

constexpr int kFontRows = 7, kFontColumns = 3;
constexpr int kPlaces = 5;
constexpr int kPlacePitch = 120;
// A box is 122 pixels wide but places are 120 apart, so neighbours share a narrow strip of x. The
// drop of every second place keeps them apart: one box ends at y = 180, the next starts at 10 +
// 198 = 208.
constexpr int kBoxLeft = 18, kBoxRight = 140, kBoxTop = 10, kBoxBottom = 180, kBoxBorder = 5;
constexpr int kLowDrop = 198;
// A lit cell is ten one-pixel lines, 20 high; rows start every 19 pixels so they join.
constexpr int kCellWidth = 10, kCellHeight = 20, kRowPitch = 19, kFontTop = 28;
// The tens digit covers x offsets 44 to 73 and the units digit starts at 87, which leaves a gap of
// 13 pixels between them.
constexpr int kTensX = 44, kUnitsX = 87;

constexpr std::array<PlaceStyle, kPlaces> kPlaceStyles = {{
    {Colour::Yellow, Colour::Blue, 0},
    {Colour::Green, Colour::Red, kLowDrop},
    {Colour::Cyan, Colour::Magenta, 0},
    {Colour::Magenta, Colour::Yellow, kLowDrop},
    {Colour::Red, Colour::Green, 0},
}};

void DrawCell(Surface& surface, int left, int top, Colour colour) {
  for (int x = left; x < left + kCellWidth; ++x)
    surface.DrawLine(x, top, x, top + kCellHeight, PenStyle::Solid, 1, colour);
}

// A number below 10 has no tens digit: its tens place stays light grey.
void DrawNumber(Surface& surface, int place, int value) {
  const PlaceStyle style = StyleOfPlace(place);
  const int tens = value / 10, units = value % 10;
  const int left = kPlacePitch * place;
  for (int r = 0; r < kFontRows; ++r) {
    // The lowest row of a dropped place starts at 19 * 6 + 28 + 198 = 340 and ends at 360, inside
    // its box, whose bottom is at 378.
    const int top = kRowPitch * r + kFontTop + style.drop;
    for (int c = 0; c < kFontColumns; ++c) {
      if (tens > 0 && DigitCellLit(tens, r, c))
        DrawCell(surface, left + kCellWidth * c + kTensX, top, style.digit);
      if (DigitCellLit(units, r, c))
        DrawCell(surface, left + kCellWidth * c + kUnitsX, top, style.digit);
    }
  }
}
}  // namespace

// Two lookups: digit and row select a pattern, and the column selects its cell. Digit 7, row 3
// selects pattern 1, .#., so only column 1 is lit. Nothing is range-checked: digit must be 0 to 9,
// row 0 to 6 and column 0 to 2.
bool DigitCellLit(int digit, int row, int column) {
  return kRowPatterns[kDigitRows[digit][row]][column] == 1;
}

// The place must be 0 to 4, as it indexes the array directly.
PlaceStyle StyleOfPlace(int place) {
  return kPlaceStyles[place];
}

RandomGeneratorWindow::RandomGeneratorWindow(Desktop& desktop, AnalyzerWindow& parent,
                                             std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  AddButton(cmNewRandomNumbers, "Generate New Random Numbers", 7, 386, 410, 50);
  // Starts at 7 + 410 = 417, exactly where the first button ends.
  AddButton(cmExit, "Exit", 417, 386, 215, 50);
  SetMenu("menu0");
}

// Each box is filled, which also clears the digits drawn before; the places follow the
// set's ascending order.
void RandomGeneratorWindow::Paint(Surface& surface) {
  DrawOuterFrame(surface, Colour::Magenta);
  const NumberSet& set = State().RandomSet;
  for (int k = 0; k < kPlaces; ++k) {
    const PlaceStyle style = StyleOfPlace(k);
    const int left = kPlacePitch * k;
    surface.DrawFilledBox(left + kBoxLeft, style.drop + kBoxTop, left + kBoxRight,
                          style.drop + kBoxBottom, kBoxBorder, style.box);
    // Has to follow the box, whose fill would otherwise cover the digits.
    DrawNumber(surface, k, set[k]);
  }
}

FigureTable RandomGeneratorFigureTable(const AppState& state) {
  return {NumberHeader(), {NumberCells(Draw{state.RandomSet})}};
}

std::optional<FigureTable> RandomGeneratorWindow::Figures() {
  return RandomGeneratorFigureTable(State());
}

std::string RandomGeneratorDescription(const AppState& s) {
  // Sorts a copy, so the set in the state keeps its order.
  NumberSet sorted = s.RandomSet;
  std::sort(sorted.begin(), sorted.end());
  return "Five random numbers: " + NumberListText(sorted) + ".";
}

}  // namespace quintalis
