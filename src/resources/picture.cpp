#include "resources/picture.h"

namespace quintalis {

// Placeholder pictures until the emblem and icon are drawn.
Bitmap EmblemPicture() {
  return {"BITMAP_1", 166, 158, std::vector<std::uint32_t>(166 * 158, 0xFFFFFF00u)};
}

Bitmap ProgramIcon() { return {"NV", 32, 32, std::vector<std::uint32_t>(32 * 32, 0xFF000000u)}; }

}  // namespace quintalis
