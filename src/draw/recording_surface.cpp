/*
 * Turns each drawing call into one line of words: the operation's name, then its arguments as the
 * caller passed them, with no clipping or pixel rule applied. Join builds the line and log_ takes
 * it, so the log keeps the order of the calls. The log belongs to the caller and must outlive the
 * surface.
 */
#include "draw/recording_surface.h"

namespace quintalis {

namespace {
// An empty part after the first still adds its space, so a blit of a bitmap without a name ends in
// a blank.
std::string Join(std::initializer_list<std::string> parts) {
  std::string line;
  for (const std::string& part : parts) {
    if (!line.empty()) line += ' ';
    line += part;
  }
  return line;
}
std::string N(int value) {
  return std::to_string(value);
}
}  // namespace

std::string QuotedText(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

void RecordingSurface::DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width,
                                Colour colour) {
  log_.Add(Join({"line", N(x1), N(y1), N(x2), N(y2), style == PenStyle::Dot ? "dot" : "solid",
                 N(width), HexOf(colour)}));
}

void RecordingSurface::DrawFilledBox(int left, int top, int right, int bottom, int width,
                                     Colour colour) {
  log_.Add(Join({"box", N(left), N(top), N(right), N(bottom), N(width), HexOf(colour)}));
}

void RecordingSurface::DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour) {
  log_.Add(Join({"frame", N(x1), N(y1), N(x2), N(y2), N(width), HexOf(colour)}));
}

void RecordingSurface::DrawRoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                                     int ellipseHeight, Colour pen, Colour brush) {
  log_.Add(Join({"roundrect", N(left), N(top), N(right), N(bottom), N(ellipseWidth),
                 N(ellipseHeight), HexOf(pen), HexOf(brush)}));
}

// Pixels are not logged: two pictures with the same size and name give the same line.
void RecordingSurface::BlitBitmap(int x, int y, const Bitmap& bitmap) {
  log_.Add(Join({"blit", N(x), N(y), N(bitmap.width), N(bitmap.height), bitmap.name}));
}

void RecordingSurface::DrawText(int x, int y, Colour colour, std::string_view chars) {
  log_.Add(Join({"text", N(x), N(y), HexOf(colour), QuotedText(chars)}));
}

}  // namespace quintalis
