#include "app/dialog_view.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "draw/qt_surface.h"
#include "resources/picture.h"

namespace quintalis {

namespace {

struct DialogUnits {
  int charWidth, lineHeight;
  QRect Rect(int x, int y, int w, int h) const {
    return QRect(x * charWidth / 4, y * lineHeight / 8, w * charWidth / 4, h * lineHeight / 8);
  }
};

QWidget* MakeControl(const DialogControl& control, QDialog& dialog) {
  const QString text = QString::fromStdString(control.text);
  switch (control.kind) {
    case DialogControl::Kind::Text:
    case DialogControl::Kind::CentredText: {
      auto* label = new QLabel(text, &dialog);
      label->setWordWrap(true);
      label->setAlignment(control.kind == DialogControl::Kind::Text
                              ? Qt::AlignLeft | Qt::AlignTop
                              : Qt::AlignHCenter | Qt::AlignTop);
      return label;
    }
    case DialogControl::Kind::Icon: {
      auto* label = new QLabel(&dialog);
      label->setPixmap(QPixmap::fromImage(ToQImage(ProgramIcon())));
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

}  // namespace

QDialog* CreateDialogView(const DialogResource& resource, QWidget* parent) {
  auto* dialog = new QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                         Qt::WindowSystemMenuHint);
  dialog->setObjectName(QString::fromStdString(resource.name));
  dialog->setWindowTitle(QString::fromStdString(resource.caption));
  dialog->setModal(true);
  dialog->setFont(ScreenFont());
  const QFontMetrics metrics(ScreenFont());
  const DialogUnits units{metrics.averageCharWidth(), metrics.height()};
  const QRect placement = units.Rect(resource.x, resource.y, resource.width, resource.height);
  dialog->setFixedSize(placement.size());
  if (parent) dialog->move(parent->mapToGlobal(placement.topLeft()));
  for (const DialogControl& control : resource.controls)
    if (QWidget* widget = MakeControl(control, *dialog))
      widget->setGeometry(units.Rect(control.x, control.y, control.width, control.height));
  return dialog;
}

}  // namespace quintalis
