// The parts of the program that need Qt modules a window, a picture or a script does not:
// printing (Qt Print Support) and drawing an SVG picture onto a page (Qt SVG). The program
// loads them from a module of its own at their first use, so that no start pays for them;
// tests link them in directly.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QPainter;
class QWidget;

namespace quintalis {

class OptionalParts {
 public:
  virtual ~OptionalParts() = default;

  // Writes `title` as a line at the top of `page` and draws the SVG document `svg` below it
  // as large as the page allows, its shape kept, centred.
  virtual void PaintFitted(QPainter& painter, const QRectF& page, const QByteArray& svg,
                           const QString& title) = 0;
  // Asks over `parent` which printer to print on (printing to a file proposes
  // `fileName`.pdf), then prints `title` and `picture()` on one landscape page. `picture`
  // gives nothing when there is nothing to print any more (its window closed while the
  // dialog was open). What went wrong, or nothing (printed or cancelled).
  virtual std::optional<std::string> Print(
      QWidget& parent, const QString& fileName, const QString& title,
      const std::function<std::optional<QByteArray>()>& picture) = 0;
};

// The parts, at the first call loaded (or linked in); nullptr when they cannot be loaded,
// with the reason in `problem` when given.
OptionalParts* TheOptionalParts(std::string* problem = nullptr);

// The parts themselves, for the module and for what links them in.
OptionalParts& LinkedOptionalParts();

}  // namespace quintalis
