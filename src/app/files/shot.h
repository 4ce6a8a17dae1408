// A window as the user sees it (its client image with the push buttons on it) written to
// a PNG file: what the script's `shot` word does. The PNG is written here rather than by
// Qt's writer: given the same exact-palette image at its fastest deflate level, Qt's writer
// took 2.6 ms instead of 1.5 for the Patterns screen (10 instead of 3.5 for the main window)
// and put a whole headless shot at 1.41 times a bare Qt window instead of 1.31, over its goal
// of 1.3. Qt's files are smaller (Patterns: 5.1 KB at its default level against 12.6 KB), so
// "Save Picture..." uses Qt's writer, where the time matters less.
#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <string>

namespace quintalis {

class ClientWidget;

// The client with its buttons, as on the screen.
QImage ShotImage(ClientWidget& client);
// The image's pixels, opaque, as PNG: an exact palette of at most 256 colours (unfiltered
// rows, zlib's fast deflate), or 24-bit RGB coded as runs when it has more (run_deflate.h).
// False when the file cannot be written.
// The file is replaced whole (see output_file.h); the std::string forms take the path's
// bytes as they are and say what went wrong.
bool WritePng(const QImage& image, const QString& path);
bool WriteShot(ClientWidget& client, const QString& path);
std::optional<std::string> WritePng(const QImage& image, const std::string& path);
std::optional<std::string> WriteShot(ClientWidget& client, const std::string& path);

}  // namespace quintalis
