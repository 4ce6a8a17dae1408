/*
 * Puts an SVG picture and its title onto a page, for a PDF or a printer alike: Print runs the
 * dialog, fetches the picture and hands the page to the same PaintFitted that PDF output calls.
 */
#include "app/files/optional_parts.h"

#include <QFont>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgRenderer>
#include <QWidget>
#include <algorithm>

#include "shell/geometry.h"

namespace quintalis {

namespace {

class Parts : public OptionalParts {
 public:
  void PaintFitted(QPainter& painter, const QRectF& page, const QByteArray& svg,
                   const QString& title) override {
    // The title takes a line of a thirtieth of the page's height, in the program's own face.
    const qreal line = page.height() / 30;
    QFont font(QStringLiteral("DejaVu Sans"));
    // A very small page would round the size down to 0, which is not a valid font size.
    font.setPixelSize(std::max(1, static_cast<int>(line * 0.7)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(page.left(), page.top(), page.width(), line),
                     Qt::AlignHCenter | Qt::AlignTop, title);
    // On a page 3000 high a line is 100, so the picture starts at 150 and has 2850 left.
    const QRectF below(page.left(), page.top() + 1.5 * line, page.width(),
                       page.height() - 1.5 * line);
    QSvgRenderer renderer(svg);
    QSizeF size(kClientWidth, kClientHeight);
    size.scale(below.size(), Qt::KeepAspectRatio);
    const QRectF target(below.left() + (below.width() - size.width()) / 2, below.top(),
                        size.width(), size.height());
    renderer.render(&painter, target);
  }

  std::optional<std::string> Print(
      QWidget& parent, const QString& fileName, const QString& title,
      const std::function<std::optional<QByteArray>()>& picture) override {
    QPrinter printer(QPrinter::HighResolution);
    // The print dialog proposes the document's name with .pdf when printing to a file.
    printer.setDocName(fileName);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, &parent);
    dialog.setWindowTitle("Print");
    // Cancelling is not an error, so it returns the same as success.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const std::optional<QByteArray> svg = picture();
    if (!svg) return std::nullopt;
    QPainter painter;
    // Painting begins only once there is a picture, so a closed window starts no print job.
    if (!painter.begin(&printer))
      return "the printer " + printer.printerName().toStdString() + " cannot be used";
    PaintFitted(painter, printer.pageRect(QPrinter::DevicePixel), *svg, title);
    return std::nullopt;
  }
};

}  // namespace

// One object, made at the first call and shared; callers must not delete it.
OptionalParts& LinkedOptionalParts() {
  static Parts parts;
  return parts;
}

}  // namespace quintalis
