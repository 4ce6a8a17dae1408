#include "resources/icon_sizes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "resources/picture.h"

namespace quintalis {

namespace {

std::uint32_t Channel(std::uint32_t pixel, int shift) {
  return (pixel >> shift) & 0xFFu;
}

// Length of the overlap of [a, a + la) and [b, b + lb).
long Overlap(long a, long la, long b, long lb) {
  const long from = std::max(a, b);
  const long to = std::min(a + la, b + lb);
  return to > from ? to - from : 0;
}

// The source pixels [first, last) that target pixel t of a row of `size` overlaps, in a row of
// n source pixels: only these can weigh in, so the average never walks the whole drawing.
struct SourceSpan {
  int first, last;
};
SourceSpan SourcesUnder(int t, int size, long n) {
  const long from = t * n, to = (t + 1) * n;  // in units of 1/(n * size)
  return {static_cast<int>(from / size), static_cast<int>((to + size - 1) / size)};
}

// The average of the source pixels under target pixel (tx, ty). Coordinates are measured in
// units of 1/(source * target) so that both grids fall on whole numbers.
std::uint32_t AveragePixel(const Bitmap& source, int size, int tx, int ty) {
  const long n = source.width;
  long sum[4] = {0, 0, 0, 0};
  const SourceSpan rows = SourcesUnder(ty, size, n);
  const SourceSpan columns = SourcesUnder(tx, size, n);
  for (int sy = rows.first; sy < std::min(rows.last, source.height); ++sy) {
    const long wy = Overlap(ty * n, n, sy * long{size}, size);
    if (wy == 0) continue;
    for (int sx = columns.first; sx < std::min(columns.last, source.width); ++sx) {
      const long wx = Overlap(tx * n, n, sx * long{size}, size);
      if (wx == 0) continue;
      const std::uint32_t pixel = source.pixels[static_cast<size_t>(sy) * source.width + sx];
      for (int c = 0; c < 4; ++c) sum[c] += wx * wy * Channel(pixel, 8 * c);
    }
  }
  const long total = n * n;
  std::uint32_t result = 0;
  for (int c = 0; c < 4; ++c)
    result |= static_cast<std::uint32_t>((sum[c] + total / 2) / total) << (8 * c);
  return result;
}

std::string HexColour(std::uint32_t pixel) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(pixel & 0xFFFFFFu));
  return text;
}

}  // namespace

Bitmap ProgramIconAt(int size) {
  if (size == 16 || size == 24) return SmallProgramIcon(size);
  const Bitmap drawing = size == 48 ? SmallProgramIcon(24) : ProgramIcon();
  Bitmap icon{drawing.name, size, size,
              std::vector<std::uint32_t>(static_cast<size_t>(size) * size)};
  // A whole multiple of the drawing puts each pixel inside one of the drawing's, which is
  // then the average: copied straight, the seven sizes made at every start take a tenth of
  // the time (averaging, 256 pixels alone took about 3 ms).
  const bool blocks = size % drawing.width == 0 && size % drawing.height == 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      icon.pixels[static_cast<size_t>(y) * size + x] =
          blocks ? drawing.pixels[static_cast<size_t>(y * drawing.height / size) * drawing.width +
                                  x * drawing.width / size]
                 : AveragePixel(drawing, size, x, y);
  return icon;
}

std::string ProgramIconSvg() {
  const Bitmap drawing = ProgramIcon();
  const std::string w = std::to_string(drawing.width), h = std::to_string(drawing.height);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
      "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < drawing.height; ++y) {
    const std::uint32_t* row = &drawing.pixels[static_cast<size_t>(y) * drawing.width];
    for (int x = 0; x < drawing.width;) {
      int end = x + 1;
      while (end < drawing.width && row[end] == row[x]) ++end;
      // Fully transparent runs need no shape.
      if (Channel(row[x], 24) != 0)
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(end - x) + "\" height=\"1\" fill=\"" + HexColour(row[x]) + "\"/>\n";
      x = end;
    }
  }
  return svg + "</svg>\n";
}

}  // namespace quintalis
