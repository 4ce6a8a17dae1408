// Constructs the window of a screen by its code, with the caption the design gives it.
#pragma once

#include <memory>

#include "shell/analyzer_window.h"

namespace quintalis {

// Code 1..13; throws std::out_of_range for any other code.
std::unique_ptr<AnalyzerWindow> CreateScreenWindow(int code, Desktop& desktop,
                                                   AnalyzerWindow& parent);

}  // namespace quintalis
