// A window as the user sees it (its client image with the push buttons on it) written to
// a PNG file: what the script's `shot` word does. The PNG is written here rather than by
// Qt's writer, which has libpng try five filters on every row of a true-colour image: a
// screen's flat colours need none, and a shot costs a few milliseconds instead of 15.
#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <string>

namespace quintalis {

class ClientWidget;

// The client with its buttons, as on the screen.
QImage ShotImage(ClientWidget& client);
// The image's pixels, opaque, as PNG: an exact palette of at most 256 colours, or 24-bit RGB
// when it has more; unfiltered rows, fast deflate. False when the file cannot be written.
// The file is replaced whole (see output_file.h); the std::string forms take the path's
// bytes as they are and say what went wrong.
bool WritePng(const QImage& image, const QString& path);
bool WriteShot(ClientWidget& client, const QString& path);
std::optional<std::string> WritePng(const QImage& image, const std::string& path);
std::optional<std::string> WriteShot(ClientWidget& client, const std::string& path);

}  // namespace quintalis
