#include "app/platform/paint_pass.h"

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
void ForwardingSurface::DrawText(int x, int y, Colour colour, std::string_view chars) {
  target_.SetTextColour(colour);
  target_.TextOut(x, y, chars);
}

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
  painter_.end();
  if (ops_) {
    for (const std::string& line : log_.Lines()) *ops_ << line << '\n';
    ops_->flush();
  }
  client_.ShowDrawing();
  client_.DescriptionChanged();
}

}  // namespace quintalis
