#include "app/platform/client_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "app/platform/qt_platform.h"
#include "draw/qt_surface.h"

namespace quintalis {

namespace {

// The drawing area as a screen reader sees it: its description asked for when wanted, so
// that no paint pays for words nobody reads.
class ClientAccessible : public QAccessibleWidget {
 public:
  explicit ClientAccessible(ClientWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}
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
    : QWidget(parent),
      platform_(platform),
      handle_(window.Handle()) {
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
}

QImage& ClientWidget::Image() {
  if (image_.isNull()) {
    image_ = QImage(kClientWidth, kClientHeight, QImage::Format_RGB32);
    image_.fill(ToQColor(Colour::LightGrey));
  }
  return image_;
}

void ClientWidget::AdoptImage(QImage pixels) {
  if (image_.isNull() && pixels.size() == QSize(kClientWidth, kClientHeight) &&
      pixels.format() == QImage::Format_RGB32)
    image_ = std::move(pixels);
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
  update();
}

void ClientWidget::BeginPaint() {
  if (erase_) Image().fill(ToQColor(Colour::LightGrey));
  pending_ = false;
  erase_ = false;
}

void ClientWidget::paintEvent(QPaintEvent*) {
  if (pending_ && isVisible()) platform_.PaintWindow(handle_);
  QPainter painter(this);
  // On a scaled (high-density) screen every pixel of the drawing stays a crisp block.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(0, 0, kClientWidth, kClientHeight), Image());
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
