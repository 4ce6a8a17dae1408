// The program's menu resources ("menum", "menu1".."menu9", "menu0", "menu_1".."menu_3",
// "menu_check", "menu_stats", "menu_fairness"):
// pop-ups, item texts and command ids exactly as shown, and for each menu the items that are
// greyed while a screen covers its window. Which items are grey is decided by that list alone.
// Each menu also carries the File pop-up that the program puts first in the menu bar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quintalis {

struct MenuItem {
  int id = 0;  // 0 for a pop-up; kSeparator for a separator line
  std::string text;
  std::vector<MenuItem> items;  // the entries of a pop-up
};

inline constexpr int kSeparator = -1;

struct MenuResource {
  std::string name;
  std::vector<MenuItem> popups;  // in bar order; the last, "Help", stands at the right end
  std::vector<int> greyedWhileCovered;
  // The "File" pop-up that stands before the others: the draws in and out on the main
  // window, the picture and figures out on every screen. It is kept apart from `popups`,
  // which are the resource as it always was.
  MenuItem file = {};
};

// The menu resource of that name; throws std::out_of_range for an unknown name.
const MenuResource& FindMenu(std::string_view name);
const std::vector<MenuResource>& AllMenus();

// The command of the menu's own help: the only item of its Help pop-up, or 0 when that
// pop-up holds several (the main menu's help on every screen).
int OwnHelpCommand(const MenuResource& menu);

// Every command id of the menu, pop-ups descended (the File pop-up not included).
std::vector<int> CommandIdsOf(const MenuResource& menu);
// The command ids of the File pop-up.
std::vector<int> FileCommandIdsOf(const MenuResource& menu);

}  // namespace quintalis
