// The main menu window "Quintalis": its eleven buttons, its menu and picture, and the
// preparation of the program's state when it is built.
#pragma once

#include <memory>

#include "shell/analyzer_window.h"

namespace quintalis {

class Desktop;

// Builds the main window and prepares the state: ScreenState MainMenu, the recent table,
// the first random set, TestedNumber 1.
std::unique_ptr<AnalyzerWindow> MakeMainWindow(Desktop& desktop);

}  // namespace quintalis
