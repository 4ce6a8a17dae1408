// The drawing passes on a window's client image: a paint or an immediate redraw draws into
// the image's pixels and, when a drawing log is kept, into log lines that the pass writes at
// its end; then the drawing is shown again. Also a surface that hands every operation on,
// for a paint drawn into a picture instead.
#pragma once

#include <QPainter>
#include <QRect>
#include <fstream>
#include <string>

#include "draw/qt_surface.h"
#include "draw/recording_surface.h"
#include "draw/surface.h"

namespace quintalis {

class ClientWidget;

// Hands every operation on to another surface, with a text colour of its own.
class ForwardingSurface : public Surface {
 public:
  explicit ForwardingSurface(Surface& target) : target_(target) {}
  void DrawLine(int x1, int y1, int x2, int y2, PenStyle s, int w, Colour c) override;
  void DrawFilledBox(int l, int t, int r, int b, int w, Colour c) override;
  void DrawFrame(int x1, int y1, int x2, int y2, int w, Colour c) override;
  void DrawRoundRect(int l, int t, int r, int b, int ew, int eh, Colour p, Colour br) override;
  void BlitBitmap(int x, int y, const Bitmap& bitmap) override;

 protected:
  void DrawText(int x, int y, Colour colour, std::string_view chars) override;

 private:
  Surface& target_;
};

// One drawing pass on a client image: the pixels, and the log lines only when recording
// (formatting them costs as much as painting). `ops` is the drawing log, or nullptr.
class PassSurface : public ForwardingSurface {
 public:
  PassSurface(ClientWidget& client, std::ofstream* ops, const std::string& header);
  ~PassSurface() override;

  void DrawLine(int x1, int y1, int x2, int y2, PenStyle s, int w, Colour c) override;
  void DrawFilledBox(int l, int t, int r, int b, int w, Colour c) override;
  void DrawFrame(int x1, int y1, int x2, int y2, int w, Colour c) override;
  void DrawRoundRect(int l, int t, int r, int b, int ew, int eh, Colour p, Colour br) override;
  void BlitBitmap(int x, int y, const Bitmap& bitmap) override;

 protected:
  void DrawText(int x, int y, Colour colour, std::string_view chars) override;

 private:
  // Widens the rectangle around what the pass drew by the span from (x1, y1) to (x2, y2),
  // `margin` pixels more on each side for pens, mitres and glyphs past their cells.
  void Touch(int x1, int y1, int x2, int y2, int margin);

  QRect touched_;
  ClientWidget& client_;
  QPainter painter_;
  QtSurface pixels_;
  DrawingLog log_;
  RecordingSurface recorder_;
  TeeSurface tee_;
  std::ofstream* ops_;
};

}  // namespace quintalis
