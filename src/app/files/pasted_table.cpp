/*
 * Turns clipboard content into plain text for the import, one line per table row with tabs between
 * cells. PastedTableText chooses between the plain and the HTML form and calls HtmlTableText for
 * the latter.
 */
#include "app/files/pasted_table.h"

#include <QMimeData>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace quintalis {

std::string HtmlTableText(const QString& html) {
  // Closing tags are optional in HTML, so a row also ends at the next row, the table's end or the
  // end of the text.
  static const QRegularExpression row(
      "<tr\\b[^>]*>(.*?)(?=<tr\\b|</table|$)",
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression cell(
      "<t[dh]\\b[^>]*>(.*?)(?=<t[dh]\\b|</tr|$)",
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  QString text;
  for (auto rows = row.globalMatch(html); rows.hasNext();) {
    QStringList cells;
    const QString inside = rows.next().captured(1);
    for (auto found = cell.globalMatch(inside); found.hasNext();) {
      // The cell's text as a browser shows it, on one line.
      QString plain = QTextDocumentFragment::fromHtml(found.next().captured(1)).toPlainText();
      cells << plain.simplified().replace('\t', ' ');
    }
    if (!cells.isEmpty()) text += cells.join('\t') + '\n';
  }
  return text.toStdString();
}

std::optional<std::string> PastedTableText(const QMimeData* data) {
  if (!data) return std::nullopt;
  const QString text = data->hasText() ? data->text() : QString();
  // Text with tabs already has its columns; otherwise the HTML is tried, and the plain text is
  // used if that holds no cells.
  if (data->hasHtml() && !text.contains('\t')) {
    const std::string table = HtmlTableText(data->html());
    if (!table.empty()) return table;
  }
  if (text.trimmed().isEmpty()) return std::nullopt;
  return text.toStdString();
}

}  // namespace quintalis
