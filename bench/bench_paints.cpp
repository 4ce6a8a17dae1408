// How long each screen takes to paint: into the drawing log alone, and into pixels on a
// 640 by 440 image (the window's own client image). Every paint recomputes its figures from
// the history, so this is the cost a user waits for after each button.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "draw/qt_surface.h"
#include "draw/recording_surface.h"
#include "support/screen_harness.h"

namespace quintalis {
namespace {

// The buttons that lead from the main window to screen `code`.
std::vector<int> RoadTo(int code) {
  switch (code) {
    case 11:
      return {1004, 1020};
    case 12:
      return {1007, 1020};
    case 13:
      return {1006, 1020};
    default:
      return {999 + code};
  }
}

void OpenScreen(testing::ScreenHarness& h, int code) {
  for (int id : RoadTo(code)) h.Button(id);
}

void BM_PaintIntoLog(benchmark::State& state) {
  testing::ScreenHarness h;
  OpenScreen(h, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    DrawingLog log;
    RecordingSurface surface(log);
    h.Top().Paint(surface);
    h.TakeLog();
    benchmark::DoNotOptimize(log.Lines().size());
  }
}

void BM_PaintIntoPixels(benchmark::State& state) {
  testing::ScreenHarness h;
  OpenScreen(h, static_cast<int>(state.range(0)));
  QImage image(640, 440, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    QtSurface surface(painter, ScreenFont());
    h.Top().Paint(surface);
    h.TakeLog();
  }
}

BENCHMARK(BM_PaintIntoLog)->DenseRange(1, 13);
BENCHMARK(BM_PaintIntoPixels)->DenseRange(1, 13);

}  // namespace
}  // namespace quintalis

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
