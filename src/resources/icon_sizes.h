// The program's icon at the sizes a desktop asks for, and as an SVG document, both made from
// the one 32 by 32 icon drawing. Nothing here writes files: the icon build tool and the
// window icon use these.
#pragma once

#include <array>
#include <string>

#include "draw/surface.h"

namespace quintalis {

// The pixel sizes of the icon theme's fixed-size icons.
inline constexpr std::array<int, 7> kIconSizes = {16, 24, 32, 48, 64, 128, 256};

// The icon at `size` by `size` pixels. 16 and 24 are drawings of their own (a scaled-down
// drawing blurs), 48 is the 24-pixel drawing doubled; a multiple of 32 shows every pixel of
// the 32-pixel drawing as a sharp block. Any other size averages, for each pixel, the part
// of the 32-pixel drawing it covers.
Bitmap ProgramIconAt(int size);

// The icon as a scalable SVG document: one rectangle per run of pixels of one colour, with
// crisp edges, so that any scale shows the drawing's pixels as blocks.
std::string ProgramIconSvg();

}  // namespace quintalis
