/*
 * Ties a listening socket to Qt's event loop, so that a request from a second copy brings the
 * window forward. The notifier calls Serve when the socket has something to read, and Serve puts a
 * token it received into the environment before BringToFront activates the window.
 */
#include "app/startup/raise_request.h"

#include <QSocketNotifier>
#include <QWidget>

#include "system/raise_channel.h"

namespace quintalis {

RaiseServer::RaiseServer(const std::string& path, QWidget& window)
    : QObject(&window), window_(window), listener_(std::make_unique<RaiseListener>(path)) {
  if (!listener_->Listening()) return;  // the program runs as before; a second copy just ends
  notifier_ = new QSocketNotifier(listener_->Descriptor(), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &RaiseServer::Serve);
}

// Defined here because the header only forward-declares RaiseListener, and unique_ptr needs the
// complete type to delete it.
RaiseServer::~RaiseServer() = default;

bool RaiseServer::Listening() const {
  return listener_->Listening();
}

void RaiseServer::Serve() {
  const std::optional<std::string> token = listener_->TakeRequest();
  if (!token) return;
  // Wayland's activation reads the token from the environment when asked to activate.
  if (!token->empty()) qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(*token));
  BringToFront(window_);
}

bool AskRunningCopyToRaise(const std::string& path, const std::string& activationToken) {
  return SendRaiseRequest(path, activationToken);
}

void BringToFront(QWidget& window) {
  window.show();
  // Only the minimised bit is cleared, so a maximised window comes back maximised.
  window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window.raise();
  window.activateWindow();
}

}  // namespace quintalis
