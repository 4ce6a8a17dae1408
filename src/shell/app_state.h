// The program's shared state: the draw history and the variables that carry the user's
// choices from screen to screen for the whole run. One object, passed to whoever needs it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "history/draw_history.h"
#include "resources/command_ids.h"

namespace quintalis {

using NumberSet = std::array<Number, kNumbersPerDraw>;

struct AppState {
  explicit AppState(DrawHistory initialHistory) : history(std::move(initialHistory)) {}

  DrawHistory history;

  Screen ScreenState = Screen::MainMenu;  // the open screen
  int TestedNumber = 0;  // 1..35 once the main window is built
  int WindowChoice = 0;  // 1..5 recent windows, 6 = all draws
  int SelectedDraw = 0;  // archive index chosen on a date screen
  int RecentSlot = 0;    // recent row 1..209 chosen on the data-entry date screen
  int ArchiveExtent = 0;
  int EntryTotalDraws = 0;
  std::int16_t ClickX = 0;  // last left click on the Patterns or Enter New Data screen
  std::int16_t ClickY = 0;
  NumberSet RandomSet{};
  NumberSet EntrySelection{};
  bool EntryValid = false;
  DayNumber EntryDay = 0;  // the date of the draw on the Enter New Data screen
  NumberSet CheckSelection{};  // the numbers picked on Check Numbers, ascending, 0 = empty
  std::string SelectedDateText;
  std::string SelectedDateCountText;

  // Called after a save changed the history, so that it can be stored.
  std::function<void(const DrawHistory&)> historyChanged;
  // Why the draws held in memory are not all in the store (the last save failed); empty
  // while the store holds them. Kept by whoever stores the history.
  std::optional<std::string> historyNotStored;
};

}  // namespace quintalis
