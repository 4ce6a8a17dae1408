// A window as the user sees it (its client image with the push buttons on it) written to
// a PNG file: what the script's `shot` word does.
#pragma once

#include <QImage>
#include <QString>

namespace quintalis {

class ClientWidget;

// The client with its buttons, as on the screen.
QImage ShotImage(ClientWidget& client);
// False when the file cannot be written.
bool WritePng(const QImage& image, const QString& path);
bool WriteShot(ClientWidget& client, const QString& path);

}  // namespace quintalis
