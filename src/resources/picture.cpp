#include "resources/picture.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quintalis {

namespace {

// The colours of the standard 16-colour palette that the pictures use, as 0xAARRGGBB.
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kDarkRed = 0xFF800000u;
constexpr std::uint32_t kDarkGreen = 0xFF008000u;
constexpr std::uint32_t kOlive = 0xFF808000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kYellow = 0xFFFFFF00u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// A glyph of a small pixel font: one string per row, '#' for a set pixel.
struct Glyph {
  char letter;
  std::array<std::string_view, 8> rows;
  int Width() const { return static_cast<int>(rows[0].size()); }
};

// 5 by 7 capitals and digits for the emblem's name.
constexpr Glyph kLargeFont[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
};

// 3 to 5 by 5 capitals for the icon's lettering.
constexpr Glyph kSmallFont[] = {
    {'A', {"###", "# #", "###", "# #", "# #"}},
    {'C', {"###", "#  ", "#  ", "#  ", "###"}},
    {'H', {"# #", "# #", "###", "# #", "# #"}},
    {'N', {"#  #", "## #", "# ##", "#  #", "#  #"}},
    {'S', {"###", "#  ", "###", "  #", "###"}},
    {'V', {"#   #", "#   #", " # # ", " # # ", "  #  "}},
};

// The icon's bold five, 7 by 8.
constexpr Glyph kBoldFive[] = {
    {'5', {"#######", "##     ", "##     ", "###### ", "     ##", "     ##", "##   ##", " ##### "}},
};

template <size_t N>
const Glyph* FindGlyph(const Glyph (&font)[N], char letter) {
  for (const Glyph& glyph : font)
    if (glyph.letter == letter) return &glyph;
  return nullptr;  // a blank
}

// A picture being drawn: filled areas, pixels and lettering, clipped to its size.
class Canvas {
 public:
  Canvas(std::string name, int width, int height, std::uint32_t background)
      : bitmap_{std::move(name), width, height,
                std::vector<std::uint32_t>(static_cast<size_t>(width) * height, background)} {}

  void Set(int x, int y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= bitmap_.width || y >= bitmap_.height) return;
    bitmap_.pixels[static_cast<size_t>(y) * bitmap_.width + x] = colour;
  }
  void FillRect(int left, int top, int width, int height, std::uint32_t colour) {
    for (int y = top; y < top + height; ++y)
      for (int x = left; x < left + width; ++x) Set(x, y, colour);
  }
  // Text in a pixel font, each font pixel `scaleX` by `scaleY`, one font pixel between letters.
  template <size_t N>
  void Letters(const Glyph (&font)[N], std::string_view text, int x, int y, int scale,
               std::uint32_t colour) {
    for (char letter : text) {
      const Glyph* glyph = FindGlyph(font, letter);
      if (glyph)
        for (int row = 0; row < static_cast<int>(glyph->rows.size()); ++row)
          for (int col = 0; col < static_cast<int>(glyph->rows[row].size()); ++col)
            if (glyph->rows[row][col] == '#')
              FillRect(x + col * scale, y + row * scale, scale, scale, colour);
      x += ((glyph ? glyph->Width() : font[0].Width()) + 1) * scale;
    }
  }
  Bitmap Take() { return std::move(bitmap_); }

 private:
  Bitmap bitmap_;
};

template <size_t N>
int TextWidth(const Glyph (&font)[N], std::string_view text, int scale) {
  int width = -1;
  for (char letter : text) {
    const Glyph* glyph = FindGlyph(font, letter);
    width += (glyph ? glyph->Width() : font[0].Width()) + 1;
  }
  return width * scale;
}

// Emblem geometry: the yellow ground above, the green name band below.
constexpr int kEmblemWidth = 166, kEmblemHeight = 158;
constexpr int kBandTop = 112;
constexpr int kTreeCentre = 83;
constexpr int kNameScale = 4;  // the 5 by 7 font drawn 20 by 28

// One tier of the tree: a triangle of the given top, height and widths.
struct Tier {
  int top, height, topHalfWidth, bottomHalfWidth;
};
constexpr Tier kTiers[] = {{8, 30, 2, 20}, {28, 32, 8, 32}, {50, 36, 12, 46}};
constexpr int kTrunkTop = 86, kTrunkBottom = 104, kTrunkHalfWidth = 7;

void DrawTier(Canvas& c, const Tier& tier) {
  for (int r = 0; r < tier.height; ++r) {
    const int half =
        tier.topHalfWidth + (tier.bottomHalfWidth - tier.topHalfWidth) * r / (tier.height - 1);
    for (int dx = -half; dx <= half; ++dx) {
      // A light edge on the left flank and a dark one along the tier's foot give it shape.
      const bool lit = dx < -half + 2 && dx < 0;
      c.Set(kTreeCentre + dx, tier.top + r, lit ? kGreen : kDarkGreen);
    }
  }
  // Needles: a fringe of pixels hanging from the tier's foot.
  const int footHalf = tier.bottomHalfWidth;
  for (int dx = -footHalf + 2; dx <= footHalf - 2; dx += 4)
    c.Set(kTreeCentre + dx, tier.top + tier.height, kDarkGreen);
}

void DrawTree(Canvas& c) {
  c.FillRect(kTreeCentre - kTrunkHalfWidth, kTrunkTop, 2 * kTrunkHalfWidth + 1,
             kTrunkBottom - kTrunkTop, kDarkRed);
  c.FillRect(kTreeCentre - kTrunkHalfWidth, kTrunkTop, 3, kTrunkBottom - kTrunkTop, kOlive);
  for (const Tier& tier : kTiers) DrawTier(c, tier);
  // The ground the tree stands on: a low olive mound with the trunk's foot in it.
  for (int dx = -40; dx <= 40; ++dx) {
    const int rise = 4 - dx * dx / 400;
    for (int y = kTrunkBottom - rise; y < kBandTop - 2; ++y) c.Set(kTreeCentre + dx, y, kOlive);
  }
}

void DrawNameBand(Canvas& c) {
  c.FillRect(0, kBandTop, kEmblemWidth, kEmblemHeight - kBandTop, kDarkGreen);
  c.FillRect(0, kBandTop, kEmblemWidth, 2, kBlack);
  constexpr std::string_view kName = "CASH 5";
  const int x = (kEmblemWidth - TextWidth(kLargeFont, kName, kNameScale)) / 2;
  const int y = kBandTop + (kEmblemHeight - kBandTop - 7 * kNameScale) / 2 + 1;
  c.Letters(kLargeFont, kName, x + 1, y + 1, kNameScale, kBlack);  // shadow
  c.Letters(kLargeFont, kName, x, y, kNameScale, kWhite);
}

void DrawBorder(Canvas& c, int width, int height, std::uint32_t colour) {
  c.FillRect(0, 0, width, 1, colour);
  c.FillRect(0, height - 1, width, 1, colour);
  c.FillRect(0, 0, 1, height, colour);
  c.FillRect(width - 1, 0, 1, height, colour);
}

// Icon geometry: "NV" on top, the large 5 in the middle, "CASH" at the foot.
constexpr int kIconSize = 32;
constexpr int kFiveScale = 2;  // the bold five drawn 14 by 16
constexpr int kNvTop = 1, kFiveTop = 7, kCashTop = 25;

}  // namespace

Bitmap EmblemPicture() {
  Canvas c("BITMAP_1", kEmblemWidth, kEmblemHeight, kYellow);
  DrawTree(c);
  DrawNameBand(c);
  DrawBorder(c, kEmblemWidth, kEmblemHeight, kBlack);
  return c.Take();
}

Bitmap ProgramIcon() {
  Canvas c("NV", kIconSize, kIconSize, kBlack);
  auto centred = [](const auto& font, std::string_view text, int scale) {
    return (kIconSize - TextWidth(font, text, scale) + 1) / 2;
  };
  c.Letters(kSmallFont, "NV", centred(kSmallFont, "NV", 1), kNvTop, 1, kYellow);
  c.Letters(kBoldFive, "5", centred(kBoldFive, "5", kFiveScale), kFiveTop, kFiveScale, kRed);
  c.Letters(kSmallFont, "CASH", centred(kSmallFont, "CASH", 1), kCashTop, 1, kYellow);
  return c.Take();
}

Bitmap SmallProgramIcon(int size) {
  Canvas c("NV", size, size, kBlack);
  const int fiveWidth = kBoldFive[0].Width(), fiveHeight = 8;
  const int fiveLeft = (size - fiveWidth + 1) / 2;
  if (size >= 24) {
    // NV above, CASH below, the five between them, each pixel of the fonts one pixel.
    c.Letters(kSmallFont, "NV", (size - TextWidth(kSmallFont, "NV", 1) + 1) / 2, 1, 1, kYellow);
    c.Letters(kBoldFive, "5", fiveLeft, (size - fiveHeight) / 2, 1, kRed);
    c.Letters(kSmallFont, "CASH", (size - TextWidth(kSmallFont, "CASH", 1) + 1) / 2, size - 6, 1,
              kYellow);
  } else {
    // No room for letters: a yellow bar for each line of them.
    c.FillRect(4, 1, size - 8, 2, kYellow);
    c.Letters(kBoldFive, "5", fiveLeft, (size - fiveHeight) / 2, 1, kRed);
    c.FillRect(2, size - 3, size - 4, 2, kYellow);
  }
  return c.Take();
}

}  // namespace quintalis
