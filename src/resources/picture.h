// The program's own pictures, drawn by code: BITMAP_1, the game's emblem on the main
// window (166 by 158, the 16-colour palette), and the 32 by 32 icon NV.
#pragma once

#include "draw/surface.h"

namespace quintalis {

Bitmap EmblemPicture();
Bitmap ProgramIcon();

}  // namespace quintalis
