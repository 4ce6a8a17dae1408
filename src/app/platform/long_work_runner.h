// Long work off the window thread on the Qt desktop: the work runs on a thread of its own
// while a modal progress dialog with Cancel lies over the frame; once the work has ended,
// its `done` runs back on the window thread. One piece of work at a time; the destructor
// cancels what still runs and waits for it.
#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <functional>
#include <thread>

#include "shell/platform.h"

namespace quintalis {

class LongWorkRunner {
 public:
  // `dispatch` runs `done` as input work of the desktop (so that a failure is reported).
  LongWorkRunner(QWidget& parent, std::function<void(const std::function<void()>&)> dispatch);
  ~LongWorkRunner();
  LongWorkRunner(const LongWorkRunner&) = delete;
  LongWorkRunner& operator=(const LongWorkRunner&) = delete;

  bool Running() const { return thread_.joinable(); }
  void Run(LongWork job);

 private:
  void Poll();

  QWidget& parent_;
  std::function<void(const std::function<void()>&)> dispatch_;
  LongWork job_;
  std::thread thread_;
  std::atomic<bool> finished_{false};
  QPointer<QProgressDialog> dialog_;
  QTimer timer_;
};

}  // namespace quintalis
