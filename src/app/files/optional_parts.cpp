#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgRenderer>
#include <QWidget>

#include "app/files/optional_parts.h"
#include "shell/geometry.h"

namespace quintalis {

namespace {

class Parts : public OptionalParts {
 public:
  void PaintFitted(QPainter& painter, const QRectF& page, const QByteArray& svg) override {
    QSvgRenderer renderer(svg);
    QSizeF size(kClientWidth, kClientHeight);
    size.scale(page.size(), Qt::KeepAspectRatio);
    const QRectF target(page.left() + (page.width() - size.width()) / 2, page.top(),
                        size.width(), size.height());
    renderer.render(&painter, target);
  }

  std::optional<std::string> Print(
      QWidget& parent, const QString& title,
      const std::function<std::optional<QByteArray>()>& picture) override {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, &parent);
    dialog.setWindowTitle("Print");
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const std::optional<QByteArray> svg = picture();
    if (!svg) return std::nullopt;
    QPainter painter;
    if (!painter.begin(&printer))
      return "the printer " + printer.printerName().toStdString() + " cannot be used";
    PaintFitted(painter, printer.pageRect(QPrinter::DevicePixel), *svg);
    return std::nullopt;
  }
};

}  // namespace

OptionalParts& LinkedOptionalParts() {
  static Parts parts;
  return parts;
}

}  // namespace quintalis
