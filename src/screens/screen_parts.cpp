#include "screens/screen_parts.h"

#include "draw/number_text.h"

namespace quintalis {

void DrawOuterBox(Surface& surface) {
  surface.DrawFilledBox(1, 1, 637, 439, 3, Colour::Red);
}

void DrawOuterFrame(Surface& surface, Colour colour) {
  surface.DrawFrame(1, 1, 636, 438, 3, colour);
}

void DrawHorizontalAxis(Surface& surface) {
  surface.DrawLine(38, 357, 630, 357, PenStyle::Solid, 3, Colour::DarkGreen);
}

void DrawVerticalAxis(Surface& surface) {
  surface.DrawLine(40, 5, 40, 356, PenStyle::Solid, 3, Colour::DarkGreen);
}

void DrawVerticalNumberLabels(Surface& surface, const std::function<Colour(int)>& colourOf) {
  for (int n = 1; n <= 35; ++n) {
    const std::string text = IntText(n, 2);
    surface.SetTextColour(colourOf(n));
    surface.TextOut(16 * n + 45, 363, text.substr(0, 1), 1);
    surface.TextOut(16 * n + 45, 376, text.substr(1, 1), 1);
  }
}

void DrawCountBar(Surface& surface, int n, int top, Colour colour, int guideStartX,
                  bool withGuide) {
  const int x = BarX(n);
  surface.DrawLine(x, kBarBaseY, x, top, PenStyle::Solid, 3, colour);
  if (withGuide) surface.DrawLine(guideStartX, top, x, top, PenStyle::Dot, 1, Colour::Magenta);
}

}  // namespace quintalis
