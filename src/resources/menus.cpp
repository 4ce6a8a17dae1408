#include "resources/menus.h"

#include <stdexcept>

namespace quintalis {

namespace {

MenuItem Item(int id, std::string text) {
  return {id, std::move(text), {}};
}
MenuItem Popup(std::string text, std::vector<MenuItem> items) {
  return {0, std::move(text), std::move(items)};
}
MenuItem Help(int id, std::string text) {
  return Popup("Help", {Item(id, std::move(text))});
}

// "   1    2 ..." five sub-pop-ups of seven numbers, item 600 + n.
MenuItem NumberToTest() {
  static const char* const kTitles[5] = {
      "   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
      " 15  16  17  18  19  20  21", " 22  23  24  25  26  27  28", " 29  30  31  32  33  34  35"};
  std::vector<MenuItem> groups;
  for (int g = 0; g < 5; ++g) {
    std::vector<MenuItem> numbers;
    for (int n = 7 * g + 1; n <= 7 * g + 7; ++n) {
      const std::string text = (n == 8 || n == 9) ? "  " + std::to_string(n) : std::to_string(n);
      numbers.push_back(Item(600 + n, text));
    }
    groups.push_back(Popup(kTitles[g], std::move(numbers)));
  }
  return Popup("Number to Test", std::move(groups));
}

std::vector<MenuItem> GoBackAndForward() {
  const char* const kTexts[4] = {"  100 Draws", "  200 Draws", "  500 Draws", "1000 Draws"};
  std::vector<MenuItem> back, forward;
  for (int k = 0; k < 4; ++k) {
    back.push_back(Item(301 + k, kTexts[k]));
    forward.push_back(Item(401 + k, kTexts[k]));
  }
  return {Popup("Go Back", std::move(back)), Popup("Go Forward", std::move(forward))};
}

std::vector<int> Range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<MenuResource> BuildMenus() {
  const std::vector<int> navigation = Concat(Range(301, 304), Range(401, 404));
  std::vector<MenuItem> menu5 = GoBackAndForward();
  menu5.push_back(Help(1131, "Frequency Chart - Select Date Help"));
  std::vector<MenuItem> menu8 = GoBackAndForward();
  menu8.push_back(Help(1161, "Archives and Trend Graph - Select Date Help"));
  return {
      {"menum",
       {Popup("About", {Item(12, "About Quintalis")}),
        Popup(
            "Help",
            {Item(109, "Frequency Analyzer Help"), Item(110, "Regression Analyzer Help"),
             Item(111, "Conjunction Analyzer Help"), Item(112, "'OVERDUE' Chart Help"),
             Item(113, "Frequency Chart Help"), Item(114, "'Patterns' Help"),
             Item(117, "Skipping Habit Table Help"), Item(116, "Archives and Trend Graph Help"),
             Item(115, "Enter New or Change Old Data Help"), Item(118, "Random Generator Help")})},
       Concat({12}, Range(109, 118))},
      {"menu1", {Help(109, "Frequency Analyzer Help")}, {}},
      {"menu2", {NumberToTest(), Help(110, "Regression Analyzer Help")}, {}},
      {"menu3", {Help(111, "Conjunction Analyzer Help")}, {}},
      {"menu4", {Help(112, "'OVERDUE Chart Help")}, {}},
      {"menu5", menu5, Concat({1131}, navigation)},
      {"menu6", {Help(114, "Patterns Help")}, {}},
      {"menu7", {Help(1151, "Entering New or Changing Old Data Help")}, {1151}},
      {"menu8", menu8, Concat({1161}, navigation)},
      {"menu9",
       {NumberToTest(),
        Popup("Draws to Test", {Item(101, "Past 208 Draws"), Item(102, "Past 104 Draws"),
                                Item(103, "Past   52 Draws"), Item(104, "Past   26 Draws"),
                                Item(105, "Past   13 Draws"), Item(106, "Since April 11, 1992")}),
        Help(117, "Skipping Habit Table Help")},
       {}},
      {"menu0", {Help(118, "Random Number Generator Help")}, {}},
      {"menu_1", {Help(1132, "Frequency Chart Help")}, {}},
      {"menu_2", {NumberToTest(), Help(1162, "Trend Graph Help")}, {}},
      {"menu_3", {Help(1152, "Enter New or Change Old Data Help")}, {}},
  };
}

void CollectIds(const MenuItem& item, std::vector<int>& ids) {
  if (item.id != 0) ids.push_back(item.id);
  for (const MenuItem& child : item.items) CollectIds(child, ids);
}

}  // namespace

const std::vector<MenuResource>& AllMenus() {
  static const std::vector<MenuResource> menus = BuildMenus();
  return menus;
}

const MenuResource& FindMenu(std::string_view name) {
  for (const MenuResource& menu : AllMenus())
    if (menu.name == name) return menu;
  throw std::out_of_range("no menu resource named " + std::string(name));
}

std::vector<int> CommandIdsOf(const MenuResource& menu) {
  std::vector<int> ids;
  for (const MenuItem& popup : menu.popups) CollectIds(popup, ids);
  return ids;
}

}  // namespace quintalis
