// The dialog resources: the About box, the sixteen help dialogs of the screens and the help of
// Check Numbers, Draw Statistics and Fairness Test, with caption, place and size in dialog units,
// and every control in resource order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quintalis {

struct DialogControl {
  enum class Kind { Text, CentredText, Icon, BlackFrame, Button };
  Kind kind;
  int id;  // -1 where the control has none
  std::string text;
  int x, y, width, height;  // dialog units
};

struct DialogResource {
  std::string name;  // "About", "DIALOG_1", ...
  std::string caption;
  int x, y, width, height;  // dialog units
  std::vector<DialogControl> controls;
};

// Throws std::out_of_range for an unknown name.
const DialogResource& FindDialog(std::string_view name);
const std::vector<DialogResource>& AllDialogs();

// The About box's version line: "Version " and the build's version number.
std::string VersionText();

}  // namespace quintalis
