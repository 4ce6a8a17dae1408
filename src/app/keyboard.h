// Keys as a shortcut for the push buttons of the window on top: Escape leaves the screen,
// the arrow and paging keys move a date screen's selection or the tested number. A key
// does exactly what pressing its button does; a window without that button ignores it.
#pragma once

#include <string_view>
#include <vector>

namespace quintalis {

// The button ids a key stands for, in order of preference (the first one the window has).
// `key` is a Qt::Key value; an empty result means the key is no shortcut.
const std::vector<int>& ButtonsForKey(int key);
// The Qt::Key of a name such as "Escape" or "PageDown", or 0.
int KeyNamed(std::string_view name);

}  // namespace quintalis
