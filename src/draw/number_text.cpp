#include "draw/number_text.h"

#include <cmath>
#include <cstdio>

namespace quintalis {

namespace {
std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}
}  // namespace

std::string IntText(long long value, int width) {
  return PadLeft(std::to_string(value), width);
}

std::string FixedText(double value, int decimals, int width) {
  const double scale = std::pow(10.0, decimals);
  // Round the magnitude, so that a first dropped digit of 5 or more rounds away from zero.
  const double magnitude = std::floor(std::fabs(value) * scale + 0.5) / scale;
  // Every negative value gets its minus sign, also one whose text rounds to zero ("-0.00").
  const char* sign = value < 0 ? "-" : "";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s%.*f", sign, decimals, magnitude);
  return PadLeft(buffer, width);
}

std::string PadRight(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.append(width - text.size(), ' ');
  return text;
}

std::string CentreText(std::string text, int width) {
  while (static_cast<int>(text.size()) < width) text = " " + text + " ";
  return text;
}

}  // namespace quintalis
