// How numbers become text: right-aligned fields, fixed decimals rounded half away from
// zero, and the padding helpers.
#include <gtest/gtest.h>

#include "draw/number_text.h"

namespace quintalis {
namespace {

TEST(NumberText, IntegersRightAlignedInTheirField) {
  struct Case {
    long long value;
    int width;
    const char* text;
  } cases[] = {
      {7, 2, " 7"},    {7, 0, "7"},     {17, 2, "17"},       {-3, 0, "-3"}, {-3, 4, "  -3"},
      {0, 3, "  0"},   {455, 3, "455"}, {12345, 3, "12345"},  // too long: written in full
      {-12, 2, "-12"},
  };
  for (const Case& c : cases) EXPECT_EQ(IntText(c.value, c.width), c.text) << c.value;
}

TEST(NumberText, FixedPointRoundsTheMagnitude) {
  struct Case {
    double value;
    int decimals, width;
    const char* text;
  } cases[] = {
      {13.4615, 2, 0, "13.46"},
      {14.2857, 2, 6, " 14.29"},
      {0.125, 2, 0, "0.13"},
      {-0.125, 2, 0, "-0.13"},
      {-12.99, 2, 7, " -12.99"},
      {-0.0054, 4, 8, " -0.0054"},
      {0.0, 2, 5, " 0.00"},
      {-0.004, 2, 0, "-0.00"},  // every negative value has its minus
      {-0.00004, 4, 8, " -0.0000"},
      {-0.0, 2, 0, "0.00"},  // a zero is not negative, whatever its sign bit
      {2.5, 0, 0, "3"},
      {-2.5, 0, 0, "-3"},
      {100.0, 2, 5, "100.00"},
      {13.37, 3, 6, "13.370"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FixedText(c.value, c.decimals, c.width), c.text) << c.value << " " << c.decimals;
}

TEST(NumberText, PaddingHelpers) {
  EXPECT_EQ(PadRight("ab", 5), "ab   ");
  EXPECT_EQ(PadRight("abcdef", 3), "abcdef");
  EXPECT_EQ(PadRight("", 0), "");
  EXPECT_EQ(CentreText("ab", 6), "  ab  ");
  EXPECT_EQ(CentreText("abc", 6), "  abc  ");  // a blank at each end until wide enough
  EXPECT_EQ(CentreText("abcdef", 4), "abcdef");
}

}  // namespace
}  // namespace quintalis
