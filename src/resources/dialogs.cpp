#include "resources/dialogs.h"

#include <stdexcept>

namespace quintalis {

namespace {
using Kind = DialogControl::Kind;

std::vector<DialogResource> BuildDialogs() {
  return {
      {"About", "About ", 79, 14, 164, 145,
       {{Kind::CentredText, 102, "Quintalis", 13, 15, 137, 9},
        {Kind::Button, 1, "OK", 62, 121, 40, 18}}},
  };
}
}  // namespace

const std::vector<DialogResource>& AllDialogs() {
  static const std::vector<DialogResource> dialogs = BuildDialogs();
  return dialogs;
}

const DialogResource& FindDialog(std::string_view name) {
  for (const DialogResource& dialog : AllDialogs())
    if (dialog.name == name) return dialog;
  throw std::out_of_range("no dialog resource named " + std::string(name));
}

std::string VersionText() { return "Version 1.0"; }

}  // namespace quintalis
