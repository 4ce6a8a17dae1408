// A surface that draws nothing and writes one log line per operation, in the format of
// the --ops drawing log ("line 38 357 630 357 solid 3 007F00", "text 8 350 00007F \" 20\"").
// Tests read the log to check exactly what a screen draws.
#pragma once

#include <string>
#include <vector>

#include "draw/surface.h"

namespace quintalis {

class DrawingLog {
 public:
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

class RecordingSurface : public Surface {
 public:
  explicit RecordingSurface(DrawingLog& log) : log_(log) {}

  void DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour) override;
  void DrawFilledBox(int left, int top, int right, int bottom, int width, Colour colour) override;
  void DrawFrame(int x1, int y1, int x2, int y2, int width, Colour colour) override;
  void DrawRoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight,
                     Colour pen, Colour brush) override;
  void BlitBitmap(int x, int y, const Bitmap& bitmap) override;

 protected:
  void DrawText(int x, int y, Colour colour, std::string_view chars) override;

 private:
  DrawingLog& log_;
};

// The text with `"` and `\` escaped by `\`, between double quotes.
std::string QuotedText(std::string_view text);

}  // namespace quintalis
