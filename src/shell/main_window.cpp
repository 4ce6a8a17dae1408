/*
 * Builds the main menu window from a table of buttons and readies the shared program state in the
 * same constructor. Building it again would therefore generate a new random set and put
 * TestedNumber back to 1. Painting needs only the fixed panel coordinates and the picture the
 * constructor stored.
 */
#include "shell/main_window.h"

#include "history/random_set.h"
#include "resources/picture.h"
#include "shell/desktop.h"

namespace quintalis {

namespace {
// In the table each row of a column lies 35 lower and 20 further inwards. The exit button is 70
// high, from 260 to 330, so it ends just where the third row starts; that row's left button
// reaches x 279, below the exit button and past its left edge at 259.
struct ButtonRow {
  int id;
  const char* caption;
  int x, y, width, height;
};
// Two columns of five frame the "Exit Program" button below the panel.
constexpr ButtonRow kMainButtons[] = {
    {cmFrequencyAnalyses, "Frequency Analyses", 10, 260, 229, 35},
    {cmRegressionAnalyses, "Regression Analyses", 30, 295, 229, 35},
    {cmConjunctionAnalyses, "Conjunction Analyses", 50, 330, 229, 35},
    {cmOverdueChart, "'OVERDUE' Chart", 70, 365, 229, 35},
    {cmFrequencyChart, "Frequency Chart", 90, 400, 229, 35},
    {cmPatterns, "Patterns", 399, 260, 229, 35},
    {cmSkippingHabitTable, "Skipping Habit Table", 379, 295, 229, 35},
    {cmArchivesAndTrend, "Archives and Trend Analyses", 359, 330, 229, 35},
    {cmEnterOrChangeData, "Enter New or Change Old Data", 339, 365, 229, 35},
    {cmRandomGenerator, "Random Generator", 319, 400, 229, 35},
    {cmExitProgram, "Exit Program", 259, 260, 120, 70},
};

// The dark green panel and the picture inside it.
constexpr int kPanelLeft = 224, kPanelTop = 30, kPanelRight = 416, kPanelBottom = 211;
constexpr int kPanelCorner = 20;
constexpr int kPictureX = 237, kPictureY = 42;

class MainWindow : public AnalyzerWindow {
 public:
  explicit MainWindow(Desktop& desktop)
      : AnalyzerWindow(desktop, nullptr, "Quintalis", Screen::MainMenu) {
    for (const ButtonRow& b : kMainButtons) AddButton(b.id, b.caption, b.x, b.y, b.width, b.height);
    SetMenu("menum");
    SetPicture(std::make_unique<Bitmap>(EmblemPicture()));
    AppState& s = State();
    s.history.BuildRecentTable();
    GenerateRandomSet(s.RandomSet);
    s.TestedNumber = 1;
  }

  void Paint(Surface& surface) override {
    surface.DrawRoundRect(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, kPanelCorner,
                          kPanelCorner, Colour::DarkGreen, Colour::DarkGreen);
    // Comes after the filled panel, which would cover it; without a picture the panel stands
    // alone.
    if (Picture()) surface.BlitBitmap(kPictureX, kPictureY, *Picture());
  }
};
}  // namespace

std::unique_ptr<AnalyzerWindow> MakeMainWindow(Desktop& desktop) {
  return std::make_unique<MainWindow>(desktop);
}

}  // namespace quintalis
