// Constructs the window of a screen by its code, with the screen's caption.
#pragma once

#include <memory>

#include "shell/analyzer_window.h"

namespace quintalis {

// Any screen but the main menu; throws std::out_of_range for the main menu.
std::unique_ptr<AnalyzerWindow> CreateScreenWindow(Screen code, Desktop& desktop,
                                                   AnalyzerWindow& parent);

}  // namespace quintalis
