// The program's own pictures, drawn by code: BITMAP_1, the game's emblem on the main
// window (166 by 158, the 16-colour palette), and the 32 by 32 icon NV with its own 16 and
// 24 pixel drawings for the small sizes, where a scaled-down NV would blur.
#pragma once

#include "draw/surface.h"

namespace quintalis {

Bitmap EmblemPicture();
Bitmap ProgramIcon();
// The icon drawn for `size` pixels, 16 or 24: the red five with the yellow lettering shown
// as far as the pixels allow (the name at 24, two bars at 16).
Bitmap SmallProgramIcon(int size);

}  // namespace quintalis
