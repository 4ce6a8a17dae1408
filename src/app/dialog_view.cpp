#include "app/dialog_view.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "draw/qt_surface.h"
#include "resources/picture.h"

namespace quintalis {

namespace {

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

}  // namespace

QDialog* CreateDialogView(const DialogResource& resource, QWidget* parent) {
  auto* dialog = new QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                         Qt::WindowSystemMenuHint);
  dialog->setObjectName(QString::fromStdString(resource.name));
  dialog->setWindowTitle(QString::fromStdString(resource.caption));
  dialog->setModal(true);
  dialog->setFont(WidgetFont());
  const DialogUnits units{QFontMetrics(WidgetFont())};
  const QRect placement = units.Rect(resource.x, resource.y, resource.width, resource.height);
  dialog->setFixedSize(placement.size());
  if (parent) dialog->move(parent->mapToGlobal(placement.topLeft()));
  for (const DialogControl& control : resource.controls)
    if (QWidget* widget = MakeControl(control, *dialog))
      widget->setGeometry(PlaceOf(control, units, *widget));
  return dialog;
}

}  // namespace quintalis
