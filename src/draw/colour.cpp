/*
 * Gives each named colour its fixed RGB value and writes that value as hex digits.
 */
#include "draw/colour.h"

#include <cstdio>

namespace quintalis {

Rgb RgbOf(Colour colour) {
  // There is no default case, so that compilers can warn about an enumerator without a value here.
  switch (colour) {
    case Colour::LightGrey:
      return {192, 192, 192};
    case Colour::Red:
      return {255, 0, 0};
    case Colour::DarkRed:
      return {127, 0, 0};
    case Colour::DarkGreen:
      return {0, 127, 0};
    case Colour::Green:
      return {0, 255, 0};
    case Colour::Cyan:
      return {0, 255, 255};
    case Colour::Yellow:
      return {255, 255, 0};
    case Colour::Navy:
      return {0, 0, 127};
    case Colour::Purple:
      return {127, 0, 127};
    case Colour::DarkGrey:
      return {127, 127, 127};
    case Colour::Blue:
      return {0, 0, 255};
    case Colour::Violet:
      return {127, 0, 255};
    case Colour::Magenta:
      return {255, 0, 255};
    case Colour::Black:
      return {0, 0, 0};
  }
  return {0, 0, 0};
}

std::string HexOf(Colour colour) {
  const Rgb rgb = RgbOf(colour);
  // Two digits for each of three bytes and the closing NUL need seven characters; DarkRed, with
  // 127 as its red, gives "7F0000".
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", rgb.r, rgb.g, rgb.b);
  return buffer;
}

}  // namespace quintalis
