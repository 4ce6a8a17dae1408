#include "app/platform/client_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBackingStore>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cstring>

#include "app/platform/qt_platform.h"
#include "draw/qt_surface.h"

namespace quintalis {

namespace {

// The drawing area as a screen reader sees it: its description asked for when wanted, so
// that no paint pays for words nobody reads.
class ClientAccessible : public QAccessibleWidget {
 public:
  explicit ClientAccessible(ClientWidget* client)
      : QAccessibleWidget(client, QAccessible::Client) {}
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Description)
      return QString::fromStdString(static_cast<const ClientWidget*>(widget())->Description());
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* AccessibleClient(const QString&, QObject* object) {
  auto* client = dynamic_cast<ClientWidget*>(object);
  return client ? new ClientAccessible(client) : nullptr;
}

}  // namespace

ClientWidget::ClientWidget(QtPlatform& platform, const AnalyzerWindow& window, QWidget* parent)
    : QWidget(parent), platform_(platform), handle_(window.Handle()) {
  [[maybe_unused]] static const bool factoryInstalled =
      (QAccessible::installFactory(AccessibleClient), true);
  setFixedSize(kClientWidth, kClientHeight);
  // Every paint event covers its whole region with the drawing, so Qt need not fill it with
  // the window's background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(QString::fromStdString(window.Caption()));
  if (const Bitmap* picture = window.Picture()) {
    pictureSource_ = picture;
    readyPicture_ = ToQImage(*picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  for (const PushButton& b : window.Buttons()) {
    auto* button = new QPushButton(QString::fromStdString(b.caption), this);
    button->setGeometry(b.x, b.y, b.width, b.height);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    const int id = b.id;
    connect(button, &QPushButton::clicked, this,
            [this, id] { platform_.GetDesktop().PressButton(handle_, id); });
    buttons_[id] = button;
  }
  drawingRegion_ = QRegion(rect());
  for (const auto& [id, button] : buttons_) drawingRegion_ -= button->geometry();
}

QImage& ClientWidget::Image() {
  if (image_.isNull()) {
    image_ = QImage(kClientWidth, kClientHeight, QImage::Format_RGB32);
    image_.fill(ToQColor(Colour::LightGrey));
  }
  return image_;
}

void ClientWidget::HandPixelsTo(ClientWidget& other) {
  if (other.image_.isNull()) {
    other.image_ = std::exchange(image_, QImage());
    other.changed_ = other.rect();  // the pixels handed over show none of its drawing yet
    other.drawn_ = other.rect();    // and hold whatever the other window drew
  }
  image_ = QImage();
  drawn_ = QRect();
  changed_ = QRect();
}

QPushButton* ClientWidget::Button(int id) const {
  auto it = buttons_.find(id);
  return it == buttons_.end() ? nullptr : it->second;
}

std::string ClientWidget::Description() const {
  return platform_.DescriptionOf(handle_);
}

void ClientWidget::DescriptionChanged() {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void ClientWidget::MarkForPaint(Rect, bool erase) {
  pending_ = true;
  erase_ = erase_ || erase;
}

void ClientWidget::ShowDrawing(const QRect& touched) {
  drawn_ |= touched & rect();
  changed_ |= touched & rect();
  const QRegion shown = drawingRegion_ & changed_;
  if (shown.isEmpty() || !isVisible()) return;
  update(shown);
  showPending_ = true;
}

// Only what was drawn is erased: the rest of the image is blank already, and filling the
// whole of it cost more than the main window's paint.
void ClientWidget::BeginPaint() {
  if (erase_ && !drawn_.isEmpty()) {
    QImage& image = Image();
    const QRgb blank = ToQColor(Colour::LightGrey).rgba();  // what QImage::fill stores
    uchar* const pixels = image.bits();                     // detached once, not at every row
    for (int y = drawn_.top(); y <= drawn_.bottom(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(pixels + y * image.bytesPerLine());
      std::fill(row + drawn_.left(), row + drawn_.right() + 1, blank);
    }
    changed_ |= drawn_;  // whatever was drawn is blank now
    drawn_ = QRect();
  }
  pending_ = false;
  erase_ = false;
}

namespace {

// Each of `count` pixels `zoom` times; a zoom known when compiled lets the compiler
// vectorise the copy.
template <int kZoom>
void WidenRow(const quint32* from, quint32* to, int count) {
  for (int x = 0; x < count; ++x)
    for (int k = 0; k < kZoom; ++k) to[kZoom * x + k] = from[x];
}

void WidenRow(const quint32* from, quint32* to, int count, int zoom) {
  switch (zoom) {
    case 2:
      return WidenRow<2>(from, to, count);
    case 3:
      return WidenRow<3>(from, to, count);
    case 4:
      return WidenRow<4>(from, to, count);
    default:
      for (int x = 0; x < count; ++x)
        for (int k = 0; k < zoom; ++k) to[zoom * x + k] = from[x];
  }
}

}  // namespace

// A plain copy of each pixel into its block: Qt's own scaling (QImage::scaled, QPainter)
// takes three to four times as long for the same pixels.
void ClientWidget::ShowInDevicePixels(QImage& window, const QRegion& region, int zoom) {
  const QImage& image = Image();
  const QPoint origin = mapTo(this->window(), QPoint(0, 0)) * zoom;
  uchar* const shown = window.bits();  // detached once, not at every row
  const qsizetype stride = window.bytesPerLine();
  // The part of the client inside the window's pixels, in whole blocks.
  const QRect inWindow(-origin / zoom, QSize(window.width() / zoom, window.height() / zoom));
  for (const QRect& area : region) {
    const QRect part = area & rect() & inWindow;
    if (part.isEmpty()) continue;
    const size_t blockRow = sizeof(quint32) * static_cast<size_t>(part.width() * zoom);
    widened_.resize(static_cast<size_t>(part.width() * zoom));
    for (int y = part.top(); y <= part.bottom(); ++y) {
      const quint32* row = reinterpret_cast<const quint32*>(image.constScanLine(y)) + part.left();
      if (zoom > 1) {
        WidenRow(row, widened_.data(), part.width(), zoom);
        row = widened_.data();
      }
      uchar* first = shown + (origin.y() + y * zoom) * stride +
                     sizeof(quint32) * (origin.x() + part.left() * zoom);
      // A row that shows these pixels already is left as it is: writing the same values
      // would take the memory the display server has just read back from it.
      for (int k = 0; k < zoom; ++k)
        if (std::memcmp(first + k * stride, row, blockRow) != 0)
          std::memcpy(first + k * stride, row, blockRow);
    }
  }
}

QImage* ClientWidget::WindowPixels(QPainter& painter) {
  QPaintEngine* engine = painter.paintEngine();
  QBackingStore* store = backingStore();
  if (!engine || !store || engine->paintDevice() != store->paintDevice() ||
      store->paintDevice()->devType() != QInternal::Image)
    return nullptr;
  auto* pixels = static_cast<QImage*>(store->paintDevice());
  // An opaque pixel has the same bits in both.
  const bool plain = pixels->format() == QImage::Format_RGB32 ||
                     pixels->format() == QImage::Format_ARGB32_Premultiplied;
  return plain ? pixels : nullptr;
}

void ClientWidget::paintEvent(QPaintEvent* event) {
  showPending_ = false;
  if (pending_ && isVisible()) platform_.PaintWindow(handle_);
  changed_ = QRect();
  QPainter painter(this);
  const double ratio = devicePixelRatioF();
  const int zoom = static_cast<int>(ratio);
  if (zoom >= 1 && zoom == ratio) {
    if (QImage* window = WindowPixels(painter)) {
      painter.end();
      return ShowInDevicePixels(*window, event->region(), zoom);
    }
  }
  // On a scaled (high-density) screen every pixel of the drawing stays a crisp block.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // At a fractional scale the drawing may leave device pixels at its edges uncovered.
  if (zoom != ratio) painter.fillRect(event->rect(), palette().window());
  // The region around the push buttons is drawn rectangle by rectangle: clipped to one
  // rectangle the image is copied, clipped to the whole region it is blended span by span
  // on other threads, four times slower.
  const QImage& image = Image();
  for (const QRect& rect : event->region()) {
    painter.setClipRect(rect);
    painter.drawImage(rect, image, rect);
  }
}

void ClientWidget::hideEvent(QHideEvent*) {
  showPending_ = false;  // Qt paints the whole client when it is shown again
}

void ClientWidget::contextMenuEvent(QContextMenuEvent* event) {
  platform_.ShowContextMenu(handle_, event->globalPos());
}

void ClientWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  platform_.GetDesktop().LeftButtonDown(handle_, p.x(), p.y());
}

}  // namespace quintalis
