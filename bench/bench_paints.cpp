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
std::vector<int> RoadTo(Screen code) {
  switch (code) {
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

void OpenScreen(testing::ScreenHarness& h, int code) {
  for (int id : RoadTo(static_cast<Screen>(code))) h.Button(id);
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

// Every screen by its code, from the Frequency Analyzer to the Enter New Data view.
constexpr int kFirstScreen = CodeOf(Screen::FrequencyAnalyzer);
constexpr int kLastScreen = CodeOf(Screen::EnterNewData);
BENCHMARK(BM_PaintIntoLog)->DenseRange(kFirstScreen, kLastScreen);
BENCHMARK(BM_PaintIntoPixels)->DenseRange(kFirstScreen, kLastScreen);

}  // namespace
}  // namespace quintalis

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
