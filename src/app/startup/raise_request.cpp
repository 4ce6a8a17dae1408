#include "app/startup/raise_request.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace quintalis {

namespace {
constexpr int kWaitMilliseconds = 1000;
constexpr char kRequest[] = "raise ";  // then the activation token and a newline
}  // namespace

RaiseServer::RaiseServer(const QString& path, QWidget& window)
    : QObject(&window), window_(window), server_(new QLocalServer(this)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(path);
  if (!server_->listen(path)) return;  // the program runs as before; a second copy just ends
  connect(server_, &QLocalServer::newConnection, this, &RaiseServer::Serve);
}

bool RaiseServer::Listening() const {
  return server_->isListening();
}

void RaiseServer::Serve() {
  while (QLocalSocket* client = server_->nextPendingConnection()) {
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    connect(client, &QLocalSocket::readyRead, this, [this, client] {
      if (!client->canReadLine()) return;
      const QByteArray line = client->readLine(256).trimmed();
      client->disconnectFromServer();
      if (!line.startsWith(QByteArray(kRequest).trimmed())) return;
      const QByteArray token = line.mid(sizeof kRequest - 1).trimmed();
      // Wayland's activation reads the token from the environment when asked to activate.
      if (!token.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", token);
      BringToFront(window_);
    });
  }
}

bool AskRunningCopyToRaise(const QString& path, const QByteArray& activationToken) {
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(kWaitMilliseconds)) return false;
  socket.write(kRequest + activationToken + "\n");
  const bool sent = socket.waitForBytesWritten(kWaitMilliseconds);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState)
    socket.waitForDisconnected(kWaitMilliseconds);
  return sent;
}

void BringToFront(QWidget& window) {
  window.show();
  window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window.raise();
  window.activateWindow();
}

}  // namespace quintalis
