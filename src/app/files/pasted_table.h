// What the clipboard holds as a table of text, for "Paste Draws...": its plain text, or the
// first HTML table as tab-separated lines when the text has no table (a web page's table
// copied by some browsers comes only as HTML, or as text without tabs).
#pragma once

#include <QString>
#include <optional>
#include <string>

class QMimeData;

namespace quintalis {

// The rows of the HTML's tables as lines of tab-separated cells, the cells' markup removed
// and their entities decoded; empty when the HTML holds no table row.
std::string HtmlTableText(const QString& html);

// The text to read draws from, or nothing when the clipboard holds neither text nor a table.
std::optional<std::string> PastedTableText(const QMimeData* data);

}  // namespace quintalis
