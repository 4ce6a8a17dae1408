// The one command table that every window shares: for each command id (or range of ids) the
// handler that runs for the receiving window. Handlers read ScreenState to decide what a
// command means on the open screen and ignore commands that do not apply.
#pragma once

#include <string_view>
#include <vector>

#include "resources/command_ids.h"

namespace quintalis {

class AnalyzerWindow;

struct CommandEntry {
  int first;
  int last;
  void (*run)(AnalyzerWindow& receiver, int id);
};

const std::vector<CommandEntry>& SharedCommandTable();
const CommandEntry* FindSharedCommand(int id);

// The help dialog resource opened by a help command, or empty.
std::string_view HelpDialogOf(int id);

// Back from a view screen to its date screen (the Exit of each view, and a save).
void RunLeaveViewScreen(AnalyzerWindow& receiver);

}  // namespace quintalis
