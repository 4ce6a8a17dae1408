// A second copy started while one runs asks the running copy to bring its window to the
// front (from a launcher nothing would seem to happen otherwise): a local socket beside the
// single-instance lock, on which the running copy listens. Neither side waits long.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QWidget;

namespace quintalis {

// Listens at `path` for the whole run and raises and activates `window` on each request,
// also out of its minimised state; owned by `window`. The caller holds the single-instance lock, so
// a socket file left at `path` by a killed copy is stale and is replaced.
class RaiseServer : public QObject {
 public:
  RaiseServer(const QString& path, QWidget& window);
  bool Listening() const;

 private:
  void Serve();

  QWidget& window_;
  QLocalServer* server_;
};

// Sent by the second copy: true when the running copy took the request. `activationToken`
// (the launcher's startup id, may be empty) lets the window system allow the activation.
bool AskRunningCopyToRaise(const QString& path, const QByteArray& activationToken);

// Brings `window` to the front: shown, not minimised, raised and activated.
void BringToFront(QWidget& window);

}  // namespace quintalis
