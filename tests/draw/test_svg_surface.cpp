// The SVG surface: a well-formed document whose shapes cover exactly the pixels the Qt
// surface paints (checked by rendering it), with every text in the screen font at the
// window's 6-pixel pitch.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <functional>

#include "draw/qt_surface.h"
#include "draw/svg_surface.h"
#include "support/qt_application.h"

namespace quintalis {
namespace {

using Steps = std::function<void(Surface&)>;
constexpr int kWidth = 120, kHeight = 80;

// Sends the same drawing steps down two paths: Painted runs them through the Qt surface, while Svg
// writes a document that Rendered turns back into an image. Differences then compares the two
// images pixel by pixel.
class SvgSurfaceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureQtApplication<QGuiApplication>(); }

  static QImage Painted(const Steps& steps) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(ToQColor(Colour::LightGrey));
    QPainter painter(&image);
    QtSurface surface(painter, ScreenFont());
    steps(surface);
    return image;
  }
  static QByteArray Svg(const Steps& steps) {
    SvgSurface surface(kWidth, kHeight, ScreenFont());
    steps(surface);
    return surface.Finish();
  }
  static QImage Rendered(const QByteArray& svg) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // White, unlike the light grey Painted starts from, so the document has to paint its own
    // background: a pixel it leaves bare counts as a difference.
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    // An ASSERT cannot be used in a function that returns a value, so an invalid document is
    // reported here and the comparison still runs.
    EXPECT_TRUE(renderer.isValid());
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
  }
  // Pixels that differ, with the first one named.
  static int Differences(const QImage& a, const QImage& b, std::string& first) {
    int count = 0;
    // The alpha byte is forced on both sides, so only colour counts. The increment sits behind the
    // &&, so it runs for differing pixels only, and `first` is written just once, when the count
    // was still 0.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if ((a.pixel(x, y) | 0xFF000000u) != (b.pixel(x, y) | 0xFF000000u) && count++ == 0)
          first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                  QString::number(a.pixel(x, y), 16).toStdString() + " against " +
                  QString::number(b.pixel(x, y), 16).toStdString();
    return count;
  }
};

TEST_F(SvgSurfaceTest, ShapesCoverTheSamePixelsAsTheWindow) {
  struct Case {
    const char* name;
    Steps steps;
  };
  std::vector<Case> cases;
  // Odd and even widths are both needed, since an even stroke cannot be centred on a pixel row.
  // The steps run after this loop has ended, so they capture `w` by value.
  for (int w = 1; w <= 5; ++w) {
    cases.push_back({"horizontal lines", [w](Surface& s) {
                       s.DrawLine(10, 20, 90, 20, PenStyle::Solid, w, Colour::Red);
                       s.DrawLine(90, 40, 10, 40, PenStyle::Solid, w, Colour::Navy);
                     }});
    cases.push_back({"vertical lines", [w](Surface& s) {
                       s.DrawLine(20, 10, 20, 70, PenStyle::Solid, w, Colour::Red);
                       s.DrawLine(50, 70, 50, 10, PenStyle::Solid, w, Colour::Navy);
                     }});
    cases.push_back({"filled boxes", [w](Surface& s) {
                       s.DrawFrame(0, 0, 119, 79, 1, Colour::Blue);  // something to cover
                       s.DrawLine(0, 30, 119, 30, PenStyle::Solid, 5, Colour::Yellow);
                       s.DrawFilledBox(10, 10, 60, 50, w, Colour::Red);
                       // Light grey on light grey: the box shows only by erasing the part of the
                       // yellow line that crosses it.
                       s.DrawFilledBox(70, 20, 110, 70, w, Colour::LightGrey);
                     }});
    cases.push_back({"frames", [w](Surface& s) {
                       s.DrawLine(0, 30, 119, 30, PenStyle::Solid, 5, Colour::Yellow);
                       s.DrawFrame(10, 10, 60, 50, w, Colour::Red);
                       // The corners are given in reverse, bottom right first, and must still give
                       // the same frame on both surfaces.
                       s.DrawFrame(110, 70, 70, 20, w, Colour::Purple);
                     }});
  }
  cases.push_back({"dotted lines", [](Surface& s) {
                     s.DrawLine(1, 1, 118, 1, PenStyle::Dot, 1, Colour::Magenta);
                     // Drawn from right to left: the gaps must fall on the same pixels whichever
                     // end a dotted line starts from.
                     s.DrawLine(118, 5, 1, 5, PenStyle::Dot, 1, Colour::Magenta);
                     s.DrawLine(3, 10, 3, 70, PenStyle::Dot, 1, Colour::Yellow);
                     s.DrawLine(7, 70, 7, 11, PenStyle::Dot, 1, Colour::Yellow);
                   }});
  cases.push_back({"points", [](Surface& s) {
                     // Start and end coincide; whatever the window paints for a line of no length,
                     // the document must show too.
                     s.DrawLine(5, 5, 5, 5, PenStyle::Solid, 1, Colour::Red);
                     s.DrawLine(9, 9, 9, 9, PenStyle::Solid, 3, Colour::Red);
                   }});
  cases.push_back({"text cells", [](Surface& s) {
                     // The opaque cells; glyphs are the viewer's to render.
                     s.DrawFilledBox(0, 0, 120, 80, 3, Colour::Red);
                     s.TextOut(10, 10, "        ");
                     s.TextOut(13, 40, "   ", 2);
                   }});
  cases.push_back({"picture", [](Surface& s) {
                     // Six different colours for 3 by 2 pixels, so a flipped, shifted or smoothed
                     // picture shows up.
                     Bitmap bitmap{"b",
                                   3,
                                   2,
                                   {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF000000u, 0xFFFFFFFFu,
                                    0xFF7F7F7Fu}};
                     s.BlitBitmap(30, 30, bitmap);
                   }});
  for (const Case& c : cases) {
    std::string first;
    const QByteArray svg = Svg(c.steps);
    // Differences runs before the message is built, so `first` is already filled in when it is
    // printed.
    EXPECT_EQ(Differences(Painted(c.steps), Rendered(svg), first), 0)
        << c.name << ", first at " << first << "\n"
        << svg.toStdString();
  }
}

TEST_F(SvgSurfaceTest, SlantedLinesAndThePanelFollowTheirShape) {
  // Antialiased viewers smooth what is not on whole pixels: the shape stays within a pixel.
  const Steps steps = [](Surface& s) {
    s.DrawLine(5, 70, 110, 10, PenStyle::Solid, 1, Colour::Navy);
    s.DrawLine(5, 10, 110, 60, PenStyle::Solid, 3, Colour::Navy);
    s.DrawRoundRect(20, 20, 100, 60, 20, 20, Colour::DarkGreen, Colour::DarkGreen);
  };
  std::string first;
  // The images hold 120 x 80 = 9600 pixels, so fewer than about 4% may differ. A slightly blended
  // edge pixel counts as much as a wrong one, which is why the limit is not tighter.
  EXPECT_LT(Differences(Painted(steps), Rendered(Svg(steps)), first), 400);
}

TEST_F(SvgSurfaceTest, WellFormedWithTheTextsAtTheWindowsPitch) {
  const QByteArray svg = Svg([](Surface& s) {
    s.SetTextColour(Colour::Navy);
    s.TextOut(10, 20, "A & <B> \"c\"");
    s.SetTextColour(Colour::DarkRed);
    // The count of 15 takes the 14 characters up to the colon and one blank, leaving out the
    // second blank and the 7.
    s.TextOut(10, 40, "Tested Number:  7", 15);
  });
  QXmlStreamReader reader(svg);
  std::vector<std::pair<QString, QString>> texts;  // x positions and characters
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text") {
      EXPECT_EQ(reader.attributes().value("font-family"), u"DejaVu Sans Mono");
      EXPECT_EQ(reader.attributes().value("font-size"), u"12px");
      const QString x = reader.attributes().value("x").toString();
      // The position is read first because readElementText moves the reader on to the closing tag.
      // It also raises an error if the text element has child elements.
      texts.push_back({x, reader.readElementText()});
    }
  }
  // atEnd is also true after a parse error, so only this check tells a complete document from one
  // where reading broke off.
  ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].second, "A & <B> \"c\"");
  // One x for each character, 6 apart from the start at 10: 10, 16, 22, 28. This keeps the pitch
  // whatever advance the viewer's font has.
  EXPECT_TRUE(texts[0].first.startsWith("10 16 22 28 "));
  EXPECT_EQ(texts[1].second, "Tested Number: ");
  EXPECT_TRUE(svg.contains("fill=\"#7f0000\""));
}

}  // namespace
}  // namespace quintalis
