#include "app/shot.h"

#include "app/client_widget.h"

namespace quintalis {

QImage ShotImage(ClientWidget& client) {
  return client.grab().toImage();
}

bool WritePng(const QImage& image, const QString& path) {
  return image.save(path, "PNG");
}

bool WriteShot(ClientWidget& client, const QString& path) {
  return WritePng(ShotImage(client), path);
}

}  // namespace quintalis
