/*
 * Draws a window's paint into its client image and shows the changed part once the pass ends. Each
 * PassSurface operation first widens touched_ and then goes through ForwardingSurface to the
 * pixels, or to a tee of pixels and recorder when there is a log. The destructor finishes the
 * pass, so the object must live just as long as the drawing does.
 */
#include "app/platform/paint_pass.h"

#include <algorithm>

#include "app/platform/client_widget.h"
#include "draw/qt_fonts.h"

namespace quintalis {

void ForwardingSurface::DrawLine(int x1, int y1, int x2, int y2, PenStyle s, int w, Colour c) {
  target_.DrawLine(x1, y1, x2, y2, s, w, c);
}
void ForwardingSurface::DrawFilledBox(int l, int t, int r, int b, int w, Colour c) {
  target_.DrawFilledBox(l, t, r, b, w, c);
}
void ForwardingSurface::DrawFrame(int x1, int y1, int x2, int y2, int w, Colour c) {
  target_.DrawFrame(x1, y1, x2, y2, w, c);
}
void ForwardingSurface::DrawRoundRect(int l, int t, int r, int b, int ew, int eh, Colour p,
                                      Colour br) {
  target_.DrawRoundRect(l, t, r, b, ew, eh, p, br);
}
void ForwardingSurface::BlitBitmap(int x, int y, const Bitmap& bitmap) {
  target_.BlitBitmap(x, y, bitmap);
}
// The colour arrives with each text, so it is set on the target just before, whatever colour the
// target held.
void ForwardingSurface::DrawText(int x, int y, Colour colour, std::string_view chars) {
  target_.SetTextColour(colour);
  target_.TextOut(x, y, chars);
}

// The members are built in the order the header declares them: pixels_ needs painter_, recorder_
// needs log_, and tee_ needs pixels_ and recorder_, so keep that order there.
PassSurface::PassSurface(ClientWidget& client, std::ofstream* ops, const std::string& header)
    : ForwardingSurface(ops ? static_cast<Surface&>(tee_) : pixels_),
      client_(client),
      painter_(&client.Image()),
      pixels_(painter_, ScreenFont()),
      recorder_(log_),
      tee_(pixels_, recorder_),
      ops_(ops) {
  if (client.PictureSource()) pixels_.UseReadyImage(*client.PictureSource(), client.ReadyPicture());
  if (ops_) log_.Add(header);
}

PassSurface::~PassSurface() {
  // The painter must let go of the image before ShowDrawing is called.
  painter_.end();
  if (ops_) {
    for (const std::string& line : log_.Lines()) *ops_ << line << '\n';
    ops_->flush();
  }
  client_.ShowDrawing(touched_);
  client_.DescriptionChanged();
}

// The ends may come in either order: a line from (10, 5) to (2, 5) with w = 1 has margin 2 and
// adds the rectangle from (0, 3) to (12, 7).
void PassSurface::Touch(int x1, int y1, int x2, int y2, int margin) {
  touched_ |= QRect(QPoint(std::min(x1, x2) - margin, std::min(y1, y2) - margin),
                    QPoint(std::max(x1, x2) + margin, std::max(y1, y2) + margin));
}

void PassSurface::DrawLine(int x1, int y1, int x2, int y2, PenStyle s, int w, Colour c) {
  Touch(x1, y1, x2, y2, w + 1);
  ForwardingSurface::DrawLine(x1, y1, x2, y2, s, w, c);
}
void PassSurface::DrawFilledBox(int l, int t, int r, int b, int w, Colour c) {
  Touch(l, t, r, b, w + 1);
  ForwardingSurface::DrawFilledBox(l, t, r, b, w, c);
}
void PassSurface::DrawFrame(int x1, int y1, int x2, int y2, int w, Colour c) {
  Touch(x1, y1, x2, y2, w + 1);
  ForwardingSurface::DrawFrame(x1, y1, x2, y2, w, c);
}
void PassSurface::DrawRoundRect(int l, int t, int r, int b, int ew, int eh, Colour p, Colour br) {
  Touch(l, t, r, b, 2);
  ForwardingSurface::DrawRoundRect(l, t, r, b, ew, eh, p, br);
}
void PassSurface::BlitBitmap(int x, int y, const Bitmap& bitmap) {
  Touch(x, y, x + bitmap.width, y + bitmap.height, 1);
  ForwardingSurface::BlitBitmap(x, y, bitmap);
}
// A cell is 6 pixels wide and a line under 24 high: eight by 32 leaves room for any font.
void PassSurface::DrawText(int x, int y, Colour colour, std::string_view chars) {
  // Five characters at (10, 20) span (10, 20) to (50, 52), and with the margin (2, 12) to (58,
  // 60).
  Touch(x, y, x + 8 * static_cast<int>(chars.size()), y + 32, 8);
  ForwardingSurface::DrawText(x, y, colour, chars);
}

}  // namespace quintalis
