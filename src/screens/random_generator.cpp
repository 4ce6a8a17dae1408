#include "screens/random_generator.h"

#include "screens/screen_parts.h"

namespace quintalis {

RandomGeneratorWindow::RandomGeneratorWindow(Desktop& desktop, AnalyzerWindow& parent, std::string caption)
    : AnalyzerWindow(desktop, &parent, std::move(caption), kCode) {
  State().ScreenState = kCode;
  AddButton(1019, "Generate New Random Numbers", 7, 386, 410, 50);
  AddButton(1013, "Exit", 417, 386, 215, 50);

  SetMenu("menu0");
}

// Placeholder until the screen's drawing is built: the outer frame only.
void RandomGeneratorWindow::Paint(Surface& surface) { DrawOuterFrame(surface, Colour::Magenta); }

}  // namespace quintalis
