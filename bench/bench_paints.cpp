// How long each window takes to paint the way the running program paints it: the whole
// client image erased and painted into pixels through the platform's paint pass (the drawing
// log is made only when one is asked for, as with --ops), on the built-in history and on
// generated histories of 10,000 to 1,000,000 draws. Every paint recomputes its figures from
// the history, so this is what a user waits for after each button. BM_ProgramRepaint goes on
// to what the running program does next: the frame shown, Qt's paint events that the pass
// causes are processed (the client image drawn onto the window, any push button the repaint
// reaches drawn through the style, the window flushed), through the same call as a script's
// `repaint` line; run it with QT_QPA_PLATFORM=xcb on an X server to see the figure a user's
// display adds. Beside it: the paint into the drawing
// log alone, and a headless `shot` (paint, grab, PNG file).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <cstdlib>

#include "app/files/shot.h"
#include "app/platform/client_widget.h"
#include "app/platform/qt_platform.h"
#include "app/platform/quiet_messages.h"
#include "bench_histories.h"
#include "draw/recording_surface.h"
#include "shell/app_state.h"

namespace quintalis {
namespace {

// The buttons that lead from the main window to screen `code`.
std::vector<int> RoadTo(Screen code) {
  switch (code) {
    case Screen::MainMenu:
    case Screen::CheckNumbers:
      return {};
    case Screen::FrequencyChart:
      return {cmFrequencyChart, cmOpenView};
    case Screen::TrendGraph:
      return {cmArchivesAndTrend, cmOpenView};
    case Screen::EnterNewData:
      return {cmEnterOrChangeData, cmOpenView};
    default:
      return {MainMenuButtonOf(code)};
  }
}

// The program's windows on the offscreen platform, with one screen opened by its buttons.
class RunningProgram {
 public:
  RunningProgram(int screen, int history)
      : state_(DrawHistory(bench::HistoryNumber(history))), platform_(state_) {
    platform_.Start();
    platform_.FlushPaints();
    if (static_cast<Screen>(screen) == Screen::CheckNumbers) {
      // Opened from the Tools menu, with a set picked so that all its figures are drawn.
      platform_.GetDesktop().ChooseMenuItem(Top(), cmCheckNumbers);
      state_.CheckSelection = {3, 8, 15, 22, 31};
      platform_.FlushPaints();
    }
    for (int id : RoadTo(static_cast<Screen>(screen))) {
      platform_.GetDesktop().PressButton(Top(), id);
      platform_.FlushPaints();
    }
  }

  AnalyzerWindow& Top() { return platform_.GetDesktop().Topmost(); }
  ClientWidget& Client() { return *platform_.ClientOf(Top()); }

  // What a repaint of the topmost window does: erase its image, then its paint pass.
  void Paint() {
    platform_.Invalidate(Top(), kWholeClient, true);
    platform_.FlushPaints();
  }

  // A repaint as a script's `repaint` runs it: the paint pass, then the event loop until
  // the window's paint event has shown it; false when it did not come within a second.
  bool RepaintThroughEvents() { return platform_.RepaintUntilShown(); }

  void ShowFrame() {
    platform_.Frame().show();
    Client().installEventFilter(&paintEvents_);
    QElapsedTimer waited;
    waited.start();
    while (paintEvents_.count == 0 && waited.elapsed() < 2000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }

 private:
  // Counts the paint events of the client widget.
  struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      count += event->type() == QEvent::Paint;
      return false;
    }
  };

  PaintCounter paintEvents_;
  AppState state_;
  QtPlatform platform_;
};

void SetLabel(benchmark::State& state, int screen, int history) {
  state.SetLabel("screen " + std::to_string(screen) + ", " + bench::HistoryLabel(history));
}

void BM_ProgramPaint(benchmark::State& state) {
  const int screen = static_cast<int>(state.range(0)), history = static_cast<int>(state.range(1));
  RunningProgram program(screen, history);
  for (auto _ : state) program.Paint();
  SetLabel(state, screen, history);
}

void BM_ProgramRepaint(benchmark::State& state) {
  const int screen = static_cast<int>(state.range(0));
  RunningProgram program(screen, 0);
  program.ShowFrame();
  for (auto _ : state)
    if (!program.RepaintThroughEvents()) state.SkipWithError("no paint event came");
  SetLabel(state, screen, 0);
}

void BM_PaintIntoLog(benchmark::State& state) {
  const int screen = static_cast<int>(state.range(0));
  RunningProgram program(screen, 0);
  for (auto _ : state) {
    DrawingLog log;
    RecordingSurface surface(log);
    program.Top().Paint(surface);
    benchmark::DoNotOptimize(log.Lines().size());
  }
  SetLabel(state, screen, 0);
}

QString ShotPath() {
  return QDir::temp().filePath(
      QStringLiteral("quintalis-bench-shot-%1.png").arg(QCoreApplication::applicationPid()));
}

// A script's `shot` after a repaint: paint, grab the window with its buttons, write the PNG.
void BM_ShotToPng(benchmark::State& state) {
  const int screen = static_cast<int>(state.range(0));
  RunningProgram program(screen, 0);
  const QString path = ShotPath();
  for (auto _ : state) {
    program.Paint();
    if (!WriteShot(program.Client(), path)) state.SkipWithError("cannot write the shot");
  }
  QFile::remove(path);
  SetLabel(state, screen, 0);
}

void BM_GrabShot(benchmark::State& state) {
  const int screen = static_cast<int>(state.range(0));
  RunningProgram program(screen, 0);
  for (auto _ : state) benchmark::DoNotOptimize(ShotImage(program.Client()));
  SetLabel(state, screen, 0);
}

void BM_WritePng(benchmark::State& state) {
  const int screen = static_cast<int>(state.range(0));
  RunningProgram program(screen, 0);
  const QImage image = ShotImage(program.Client());
  const QString path = ShotPath();
  for (auto _ : state)
    if (!WritePng(image, path)) state.SkipWithError("cannot write the PNG");
  QFile::remove(path);
  SetLabel(state, screen, 0);
}

// Every window by its code, from the main window to Check Numbers.
constexpr int kFirstScreen = CodeOf(Screen::MainMenu);
constexpr int kLastScreen = CodeOf(Screen::CheckNumbers);
constexpr int kLastHistory = static_cast<int>(bench::kHistorySizes.size()) - 1;

BENCHMARK(BM_ProgramPaint)
    ->ArgsProduct({benchmark::CreateDenseRange(kFirstScreen, kLastScreen, 1),
                   benchmark::CreateDenseRange(0, kLastHistory, 1)})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgramRepaint)->DenseRange(kFirstScreen, kLastScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintIntoLog)->DenseRange(kFirstScreen, kLastScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShotToPng)->Arg(CodeOf(Screen::Patterns))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrabShot)->Arg(CodeOf(Screen::Patterns))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WritePng)
    ->Arg(CodeOf(Screen::MainMenu))
    ->Arg(CodeOf(Screen::Patterns))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quintalis

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  quintalis::QuietPlatformWarnings();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
