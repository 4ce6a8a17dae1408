// The style the whole program draws its widgets in: the desktop's own, unchanged in every
// picture, except that the menu bar's overflow button gets its icon only when it is first
// drawn. Set once, after the application object and before the first widget.
#pragma once

namespace quintalis {

// Makes the program's style the application's style, and keeps the frame's menu bar out
// of the desktop's global menu (the frame always shows its own).
void UseProgramStyle();

}  // namespace quintalis
