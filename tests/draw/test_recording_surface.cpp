// The drawing log: one line per operation in the --ops format, texts exactly as drawn
// (count applied, quotes and backslashes escaped), and a tee that feeds two surfaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/recording_surface.h"

namespace quintalis {
namespace {

using Lines = std::vector<std::string>;

TEST(RecordingSurface, OneLinePerOperation) {
  DrawingLog log;
  RecordingSurface s(log);
  s.DrawLine(38, 357, 630, 357, PenStyle::Solid, 3, Colour::DarkGreen);
  s.DrawLine(41, 200, 97, 200, PenStyle::Dot, 1, Colour::Magenta);
  s.DrawFilledBox(1, 1, 637, 439, 3, Colour::Red);
  s.DrawFrame(1, 1, 636, 438, 3, Colour::Violet);
  s.DrawRoundRect(224, 30, 416, 211, 20, 20, Colour::DarkGreen, Colour::DarkGreen);
  s.BlitBitmap(237, 42, Bitmap{"BITMAP_1", 166, 158, {}});
  s.SetTextColour(Colour::Navy);
  s.TextOut(8, 350, " 20");
  EXPECT_EQ(log.Lines(), (Lines{
                             "line 38 357 630 357 solid 3 007F00",
                             "line 41 200 97 200 dot 1 FF00FF",
                             "box 1 1 637 439 3 FF0000",
                             "frame 1 1 636 438 3 7F00FF",
                             "roundrect 224 30 416 211 20 20 007F00 007F00",
                             "blit 237 42 166 158 BITMAP_1",
                             "text 8 350 00007F \" 20\"",
                         }));
}

TEST(RecordingSurface, TextsAreTheCharactersDrawn) {
  DrawingLog log;
  RecordingSurface s(log);
  s.TextOut(1, 2, "ignored");  // a fresh surface writes in black
  s.SetTextColour(Colour::Yellow);
  s.TextOut(16, 363, " 7", 1);            // a count below the length draws the first characters
  s.TextOut(16, 376, " 7", 9);            // a count past the end draws the whole text
  s.TextOut(0, 0, "say \"hi\" \\ bye");   // quotes and backslashes are escaped
  s.TextOut(500, 3, "Tested Number:  ");  // trailing blanks belong to the text
  EXPECT_EQ(log.Lines(), (Lines{
                             "text 1 2 000000 \"ignored\"",
                             "text 16 363 FFFF00 \" \"",
                             "text 16 376 FFFF00 \" 7\"",
                             "text 0 0 FFFF00 \"say \\\"hi\\\" \\\\ bye\"",
                             "text 500 3 FFFF00 \"Tested Number:  \"",
                         }));
  EXPECT_EQ(QuotedText("a\"b\\c"), "\"a\\\"b\\\\c\"");
}

TEST(RecordingSurface, TeeSendsEveryOperationToBothSurfaces) {
  DrawingLog first, second;
  RecordingSurface a(first), b(second);
  TeeSurface tee(a, b);
  tee.SetTextColour(Colour::Purple);
  tee.TextOut(5, 6, "abc", 2);
  tee.DrawFrame(1, 2, 3, 4, 1, Colour::Red);
  const Lines expected{"text 5 6 7F007F \"ab\"", "frame 1 2 3 4 1 FF0000"};
  EXPECT_EQ(first.Lines(), expected);
  EXPECT_EQ(second.Lines(), expected);
}

}  // namespace
}  // namespace quintalis
