/*
 * Runs one job at a time on its own thread while a timer on the window thread polls for its end.
 * The worker only calls `work` and sets finished_; the dialog, the join and `done` stay with the
 * window thread.
 */
#include "app/platform/long_work_runner.h"

namespace quintalis {

namespace {
constexpr int kPollMilliseconds = 50;
constexpr int kShownSteps = 1000;
}  // namespace

LongWorkRunner::LongWorkRunner(QWidget& parent,
                               std::function<void(const std::function<void()>&)> dispatch)
    : parent_(parent), dispatch_(std::move(dispatch)) {
  timer_.setInterval(kPollMilliseconds);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
}

LongWorkRunner::~LongWorkRunner() {
  if (!Running()) return;
  if (job_.cancel) job_.cancel();
  thread_.join();
}

// Call only while Running() is false: assigning to a thread that is still joinable ends the
// program.
void LongWorkRunner::Run(LongWork job) {
  job_ = std::move(job);
  finished_ = false;
  dialog_ =
      new QProgressDialog(QString::fromStdString(job_.title), "Cancel", 0, kShownSteps, &parent_);
  dialog_->setWindowTitle("Please wait");
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setMinimumDuration(0);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  QObject::connect(dialog_, &QProgressDialog::canceled, [this] {
    if (job_.cancel) job_.cancel();
    if (dialog_) dialog_->setLabelText("Cancelling...");
  });
  dialog_->show();
  thread_ = std::thread([this] {
    job_.work();
    finished_ = true;
  });
  timer_.start();
}

void LongWorkRunner::Poll() {
  if (!finished_) {
    if (dialog_ && job_.permille) dialog_->setValue(job_.permille());
    return;
  }
  timer_.stop();
  thread_.join();
  if (dialog_) dialog_->deleteLater();
  // job_ is emptied and the thread joined before `done` runs, so `done` may start the next job.
  LongWork job = std::move(job_);
  job_ = {};
  if (job.done) dispatch_(job.done);
}

}  // namespace quintalis
