// The program's shared state: the draw history and the variables that carry the user's
// choices from screen to screen for the whole run. One object, passed to whoever needs it.
// What follows from these (the open screen's code, the selected date's texts) is derived,
// never kept beside them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "history/draw_history.h"
#include "history/random_set.h"
#include "resources/command_ids.h"

namespace quintalis {

// WindowChoice of the whole history, after the recent windows 1..5 (208..13 draws).
inline constexpr int kAllDrawsChoice = 6;

struct AppState {
  explicit AppState(DrawHistory initialHistory) : history(std::move(initialHistory)) {}

  DrawHistory history;

  // The code of the topmost window; the window stack (Desktop) writes it whenever a window
  // opens or closes, and nothing else does.
  Screen ScreenState = Screen::MainMenu;
  int TestedNumber = 0;       // 1..35 once the main window is built
  int WindowChoice = 0;       // 1..5 recent windows, 6 = all draws
  int SelectedDraw = 0;       // archive index chosen on a date screen
  bool drawSelected = false;  // a date screen has chosen SelectedDraw in this run
  int RecentSlot = 0;         // recent row 1..209 chosen on the data-entry date screen
  int ArchiveExtent = 0;
  int EntryTotalDraws = 0;
  std::int16_t ClickX = 0;  // last left click on the Patterns or Enter New Data screen
  std::int16_t ClickY = 0;
  NumberSet RandomSet{};  // ascending, as GenerateRandomSet gives it
  NumberSet EntrySelection{};
  bool EntryValid = false;
  DayNumber EntryDay = 0;      // the date of the draw on the Enter New Data screen
  NumberSet CheckSelection{};  // the numbers picked on Check Numbers, ascending, 0 = empty
  int StatisticsMeasure = 0;   // the measure Draw Statistics shows, 0..7 (odd .. repeats)

  // The date of SelectedDraw ("Monday February 17, 1997") and the same with the count of
  // draws up to it, as the date screens show them and their views print them; empty until
  // a date screen has chosen a draw.
  std::string SelectedDateText() const;
  std::string SelectedDateCountText() const;

  // Called after a save changed the history, so that it can be stored.
  std::function<void(const DrawHistory&)> historyChanged;
  // Why the draws held in memory are not all in the store (the last save failed); empty
  // while the store holds them. Kept by whoever stores the history.
  std::optional<std::string> historyNotStored;
};

}  // namespace quintalis
