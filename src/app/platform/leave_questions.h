// The message boxes asked before work is lost: an unsaved entry when its screen closes or
// the program ends, draws the store does not hold when the program ends, and the file
// dialog that saves the history elsewhere. Each box opens over `parent`.
#pragma once

#include <string>

#include "shell/platform.h"

class QWidget;

namespace quintalis {

UnsavedEntryAnswer AskUnsavedEntryInBox(QWidget* parent, bool canBeSaved);
UnstoredDrawsAnswer AskUnstoredDrawsInBox(QWidget* parent, const std::string& problem);
// Asks for a file and writes the history there as a store file; a failure is shown.
bool SaveHistoryToChosenFile(QWidget* parent, const DrawHistory& history);

}  // namespace quintalis
