// Pictures of a zoomed window are at the window's zoom: every pixel of the drawing becomes
// a sharp square of device pixels, never a blend.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "shell/geometry.h"
#include "support/program_runner.h"

namespace quintalis {
namespace {

using testing::ProgramResult;
using testing::ProgramSandbox;

QImage Shot(const ProgramSandbox& sandbox, const std::string& zoom, const std::string& name) {
  const std::string path = sandbox.Home() + "/" + name;
  // The Frequency Analyzer: bars, guide lines and texts in the drawing area.
  const ProgramResult run =
      sandbox.Run({"--builtin", "--zoom", zoom}, "button 1000\nshot " + path + "\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

TEST(Zoom, ShotsAreAtTheWindowsZoomInSharpSquares) {
  ProgramSandbox sandbox;
  const QImage plain = Shot(sandbox, "1", "plain.png");
  ASSERT_EQ(plain.size(), QSize(kClientWidth, kClientHeight));
  for (int zoom : {2, 3}) {
    const QImage zoomed = Shot(sandbox, std::to_string(zoom), "zoomed.png");
    ASSERT_EQ(zoomed.size(), QSize(zoom * kClientWidth, zoom * kClientHeight)) << zoom;
    int wrong = 0;
    for (int y = kDrawingArea.top; y < kDrawingArea.bottom; ++y)
      for (int x = kDrawingArea.left; x < kDrawingArea.right; ++x)
        for (int dy = 0; dy < zoom; ++dy)
          for (int dx = 0; dx < zoom; ++dx)
            if (zoomed.pixel(zoom * x + dx, zoom * y + dy) != plain.pixel(x, y)) ++wrong;
    EXPECT_EQ(wrong, 0) << "zoom " << zoom;
  }
}

}  // namespace
}  // namespace quintalis
