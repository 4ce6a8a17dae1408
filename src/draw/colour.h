// The fourteen colours of the program and their RGB values.
#pragma once

#include <cstdint>
#include <string>

namespace quintalis {

enum class Colour : std::uint8_t {
  LightGrey,
  Red,
  DarkRed,
  DarkGreen,
  Green,
  Cyan,
  Yellow,
  Navy,
  Purple,
  DarkGrey,
  Blue,
  Violet,
  Magenta,
  Black,
};

struct Rgb {
  std::uint8_t r, g, b;
};

Rgb RgbOf(Colour colour);
// "C0C0C0": the colour as upper-case RRGGBB, as the drawing log writes it.
std::string HexOf(Colour colour);

}  // namespace quintalis
