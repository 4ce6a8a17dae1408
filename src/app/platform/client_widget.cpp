#include "app/platform/client_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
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
    other.shown_ = std::exchange(shown_, QImage());
    other.changed_ = other.rect();  // the pixels handed over show none of its drawing yet
  }
  image_ = QImage();
  shown_ = QImage();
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
  update(drawingRegion_ & changed_);
}

void ClientWidget::BeginPaint() {
  if (erase_) {
    Image().fill(ToQColor(Colour::LightGrey));
    changed_ |= drawn_;  // whatever was drawn is blank now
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
void ClientWidget::ShowInDevicePixels(const QRect& area, int zoom) {
  const QImage& image = Image();
  const QRect part = area & rect();
  const size_t blockRow = sizeof(quint32) * static_cast<size_t>(part.width() * zoom);
  uchar* const shown = shown_.bits();  // detached once, not at every row
  const qsizetype stride = shown_.bytesPerLine();
  for (int y = part.top(); y <= part.bottom(); ++y) {
    const auto* from = reinterpret_cast<const quint32*>(image.constScanLine(y)) + part.left();
    uchar* first = shown + y * zoom * stride + sizeof(quint32) * part.left() * zoom;
    WidenRow(from, reinterpret_cast<quint32*>(first), part.width(), zoom);
    for (int k = 1; k < zoom; ++k) std::memcpy(first + k * stride, first, blockRow);
  }
}

void ClientWidget::paintEvent(QPaintEvent* event) {
  if (pending_ && isVisible()) platform_.PaintWindow(handle_);
  QPainter painter(this);
  // On a scaled (high-density) screen every pixel of the drawing stays a crisp block.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // The region around the push buttons is drawn rectangle by rectangle: clipped to one
  // rectangle the image is copied, clipped to the whole region it is blended span by span
  // on other threads, four times slower.
  const QImage& image = Image();
  const double ratio = devicePixelRatioF();
  const int zoom = static_cast<int>(ratio);
  if (zoom < 2 || zoom != ratio) {
    shown_ = QImage();
    for (const QRect& rect : event->region()) {
      painter.setClipRect(rect);
      painter.drawImage(rect, image, rect);
    }
    changed_ = QRect();
    return;
  }
  if (shown_.size() != image.size() * zoom) {
    shown_ = QImage(image.size() * zoom, QImage::Format_RGB32);
    shown_.setDevicePixelRatio(zoom);
    changed_ = rect();
  }
  if (!changed_.isEmpty()) ShowInDevicePixels(changed_, zoom);
  changed_ = QRect();
  for (const QRect& rect : event->region()) {
    painter.setClipRect(rect);
    painter.drawImage(QRectF(rect), shown_, QRectF(rect.topLeft() * zoom, rect.size() * zoom));
  }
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
