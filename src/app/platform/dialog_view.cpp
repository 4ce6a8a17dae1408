#include "app/platform/dialog_view.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "draw/qt_surface.h"
#include "resources/picture.h"

namespace quintalis {

namespace {

// The title bar's room beside the caption: the window icon and up to three buttons with
// their margins (some window managers draw minimise and maximise greyed, not hidden).
constexpr int kTitleBarRoom = 112;

// The average character width is that of the 52 letters, as the dialog layouts assume; the
// font's own average (its widest-digit based figure) would make every text wrap early.
struct DialogUnits {
  double charWidth;
  int lineHeight;
  explicit DialogUnits(const QFontMetrics& metrics)
      : charWidth(
            metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") /
            52.0),
        lineHeight(metrics.height()) {}
  int X(int units) const { return qRound(units * charWidth / 4); }
  int Y(int units) const { return units * lineHeight / 8; }
  QRect Rect(int x, int y, int w, int h) const { return QRect(X(x), Y(y), X(w), Y(h)); }
};

QWidget* MakeControl(const DialogControl& control, QDialog& dialog) {
  const QString text = QString::fromStdString(control.text);
  switch (control.kind) {
    case DialogControl::Kind::Text: {
      auto* label = new QLabel(text, &dialog);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case DialogControl::Kind::CentredText: {
      auto* label = new QLabel(text, &dialog);
      label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      return label;
    }
    case DialogControl::Kind::Icon: {
      // An icon control shows the icon at its own size, whatever the resource's size says.
      auto* label = new QLabel(&dialog);
      label->setPixmap(QPixmap::fromImage(ToQImage(ProgramIcon())));
      label->setFixedSize(label->pixmap().size());
      return label;
    }
    case DialogControl::Kind::BlackFrame: {
      auto* frame = new QFrame(&dialog);
      frame->setFrameShape(QFrame::Box);
      frame->lower();
      return frame;
    }
    case DialogControl::Kind::Button: {
      auto* button = new QPushButton(text, &dialog);
      button->setDefault(true);
      QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
      return button;
    }
  }
  return nullptr;
}

// Where a control goes. An icon keeps its own size; a centred line wider than its control
// grows equally to both sides, so that it keeps its centre instead of wrapping.
QRect PlaceOf(const DialogControl& control, const DialogUnits& units, const QWidget& widget) {
  QRect place = units.Rect(control.x, control.y, control.width, control.height);
  if (control.kind == DialogControl::Kind::Icon) return QRect(place.topLeft(), widget.size());
  if (control.kind == DialogControl::Kind::CentredText) {
    const int needed = widget.fontMetrics().horizontalAdvance(QString::fromStdString(control.text));
    if (needed > place.width())
      place.adjust(-(needed - place.width() + 1) / 2, 0, (needed - place.width() + 1) / 2, 0);
  }
  return place;
}

// The caption's width in the title bar, with the icon and the close button beside it.
int CaptionWidth(const DialogResource& resource) {
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);  // window managers mostly draw captions bold
  return QFontMetrics(titleFont).horizontalAdvance(QString::fromStdString(resource.caption)) +
         kTitleBarRoom;
}

// How far right the texts reach as they wrap in their controls, in pixels, and the margin
// left of the leftmost one.
struct TextExtent {
  int right = 0, left = 0;
};

TextExtent TextsExtent(const DialogResource& resource, const DialogUnits& units,
                       const QFontMetrics& metrics) {
  TextExtent extent{0, units.X(resource.width)};
  for (const DialogControl& control : resource.controls) {
    if (control.kind != DialogControl::Kind::Text) continue;
    const QRect place = units.Rect(control.x, control.y, control.width, control.height);
    const QRect used = metrics.boundingRect(QRect(0, 0, place.width(), 10000), Qt::TextWordWrap,
                                            QString::fromStdString(control.text));
    extent.right = std::max(extent.right, place.left() + used.width());
    extent.left = std::min(extent.left, place.left());
  }
  return extent;
}

// How much wider than its resource the dialog must be: its caption whole, and (with the
// contents moved by half the extra width to keep them in the middle) no text nearer the
// right edge than the leftmost text is to the left edge.
int ExtraWidth(const DialogResource& resource, const DialogUnits& units,
               const QFontMetrics& metrics) {
  const int design = units.X(resource.width);
  const TextExtent texts = TextsExtent(resource, units, metrics);
  return std::max({0, CaptionWidth(resource) - design, 2 * (texts.right + texts.left - design)});
}

}  // namespace

Qt::WindowFlags DialogWindowFlags() {
  // Without the customize hint the window system's default buttons stay, minimise and
  // maximise among them.
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowCloseButtonHint;
}

QDialog* CreateDialogView(const DialogResource& resource, QWidget* parent) {
  auto* dialog = new QDialog(parent, DialogWindowFlags());
  dialog->setObjectName(QString::fromStdString(resource.name));
  dialog->setWindowTitle(QString::fromStdString(resource.caption));
  dialog->setModal(true);
  dialog->setFont(WidgetFont());
  const DialogUnits units{QFontMetrics(WidgetFont())};
  const QRect placement = units.Rect(resource.x, resource.y, resource.width, resource.height);
  // A wider dialog keeps its contents together in its middle and its own middle where it was.
  const int extra = ExtraWidth(resource, units, QFontMetrics(WidgetFont()));
  dialog->setFixedSize(placement.width() + extra, placement.height());
  if (parent) dialog->move(parent->mapToGlobal(placement.topLeft() - QPoint(extra / 2, 0)));
  for (const DialogControl& control : resource.controls)
    if (QWidget* widget = MakeControl(control, *dialog))
      widget->setGeometry(PlaceOf(control, units, *widget).translated(extra / 2, 0));
  return dialog;
}

}  // namespace quintalis
