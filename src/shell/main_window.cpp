#include "shell/main_window.h"

#include "shell/desktop.h"
#include "shell/random_set.h"
#include "resources/picture.h"

namespace quintalis {

namespace {
struct ButtonRow {
  int id;
  const char* caption;
  int x, y, width, height;
};
// Two columns of five frame the "Exit Program" button below the panel.
constexpr ButtonRow kMainButtons[] = {
    {1000, "Frequency Analyses", 10, 260, 229, 35},
    {1001, "Regression Analyses", 30, 295, 229, 35},
    {1002, "Conjunction Analyses", 50, 330, 229, 35},
    {1003, "'OVERDUE' Chart", 70, 365, 229, 35},
    {1004, "Frequency Chart", 90, 400, 229, 35},
    {1005, "Patterns", 399, 260, 229, 35},
    {1008, "Skipping Habit Table", 379, 295, 229, 35},
    {1007, "Archives and Trend Analyses", 359, 330, 229, 35},
    {1006, "Enter New or Change Old Data", 339, 365, 229, 35},
    {1009, "Random Generator", 319, 400, 229, 35},
    {1010, "Exit Program", 259, 260, 120, 70},
};

class MainWindow : public AnalyzerWindow {
 public:
  explicit MainWindow(Desktop& desktop) : AnalyzerWindow(desktop, nullptr, "Quintalis", 0) {
    for (const ButtonRow& b : kMainButtons) AddButton(b.id, b.caption, b.x, b.y, b.width, b.height);
    SetMenu("menum");
    SetPicture(std::make_unique<Bitmap>(EmblemPicture()));
    AppState& s = State();
    s.ScreenState = 0;
    s.history.BuildRecentTable();
    GenerateRandomSet(s.RandomSet);
    s.TestedNumber = 1;
  }
};
}  // namespace

std::unique_ptr<AnalyzerWindow> MakeMainWindow(Desktop& desktop) {
  return std::make_unique<MainWindow>(desktop);
}

}  // namespace quintalis
