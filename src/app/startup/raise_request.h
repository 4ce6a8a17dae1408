// A second copy started while one runs asks the running copy to bring its window to the
// front (from a launcher nothing would seem to happen otherwise). The request travels on
// the socket of system/raise_channel.h; here the running copy watches it from Qt's event
// loop, with Qt Core alone, so a start loads nothing more for it.
#pragma once

#include <QObject>
#include <memory>
#include <string>

class QSocketNotifier;
class QWidget;

namespace quintalis {

class RaiseListener;

// Listens at `path` for the whole run and raises and activates `window` on each request,
// also out of its minimised state; owned by `window`.
class RaiseServer : public QObject {
 public:
  RaiseServer(const std::string& path, QWidget& window);
  ~RaiseServer() override;
  bool Listening() const;

 private:
  void Serve();

  QWidget& window_;
  std::unique_ptr<RaiseListener> listener_;
  QSocketNotifier* notifier_ = nullptr;
};

// Sent by the second copy: true when the running copy took the request. `activationToken`
// (the launcher's startup id, may be empty) lets the window system allow the activation.
bool AskRunningCopyToRaise(const std::string& path, const std::string& activationToken);

// Brings `window` to the front: shown, not minimised, raised and activated.
void BringToFront(QWidget& window);

}  // namespace quintalis
