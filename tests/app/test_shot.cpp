// The shot's PNG reads back with exactly the pixels written: screens of few colours (an
// exact palette, up to 256 colours), pictures of more (true colour), sizes of every parity
// and images in Qt's other formats; an unwritable path is a failure.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "app/files/shot.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

class ShotPng : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureQtApplication<QGuiApplication>(); }
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
  QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

  // Writes `image`, reads it back and compares every pixel as the window shows it.
  void ExpectRoundTrip(const QImage& image, const char* name) {
    const QString path = Path(name);
    ASSERT_TRUE(WritePng(image, path)) << name;
    const QImage back(path);
    ASSERT_FALSE(back.isNull()) << name;
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32),
              image.convertToFormat(QImage::Format_RGB32))
        << name;
  }

 private:
  QTemporaryDir folder_;
};

QImage Screen(int width, int height, int colours) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(192, 192, 192));
  QPainter painter(&image);
  for (int i = 0; i < colours; ++i)
    painter.fillRect(i % width, (i / width) * 3 % height, 1, 3,
                     QColor::fromRgb((i + 1) * 2654435761u | 0xFF000000u));
  painter.setPen(Qt::blue);
  painter.drawLine(0, 0, width - 1, height - 1);
  return image;
}

TEST_F(ShotPng, FewAndManyColoursReadBackUnchanged) {
  struct Case {
    const char* name;
    int width, height, colours;
  };
  // Grey, a blue line and `colours` more: 256 colours fit a palette, 257 do not.
  for (const Case& c : {Case{"few.png", 640, 440, 40}, Case{"palette-full.png", 640, 440, 254},
                        Case{"one-too-many.png", 640, 440, 255}, Case{"many.png", 640, 440, 5000},
                        Case{"odd.png", 7, 3, 5}, Case{"pixel.png", 1, 1, 0}}) {
    SCOPED_TRACE(c.name);
    ExpectRoundTrip(Screen(c.width, c.height, c.colours), c.name);
  }
}

TEST_F(ShotPng, OtherFormatsReadBackUnchanged) {
  QImage grab(16, 8, QImage::Format_ARGB32_Premultiplied);
  grab.fill(QColor(0, 0, 255));
  grab.setPixel(3, 3, qRgba(10, 20, 30, 255));
  ExpectRoundTrip(grab, "grab.png");
  ExpectRoundTrip(Screen(64, 32, 20).convertToFormat(QImage::Format_RGB16), "rgb16.png");
  ExpectRoundTrip(Screen(64, 32, 600).convertToFormat(QImage::Format_ARGB32), "argb.png");
}

TEST_F(ShotPng, AFileThatCannotBeWrittenIsAFailure) {
  EXPECT_FALSE(WritePng(Screen(8, 8, 3), Path("no-such-folder/shot.png")));
  EXPECT_FALSE(WritePng(QImage(), Path("null.png")));
}

}  // namespace
}  // namespace quintalis
