/*
 * Checks the text FormatFixed writes into a caller's buffer. The value is first reduced to 15
 * significant digits, or seven for a float, and those digits are then rounded with halves away
 * from zero.
 */
#include "core/tool/NumberText.h"

#include <gtest/gtest.h>

#include <string>

namespace lapyard {
namespace {

TEST(NumberText, FixedPatterns) {
  struct Case {
    double v;
    int decimals;
    int minInt;
    const char* text;
  };
  // A value that rounds to zero loses its minus sign. The minimum of integer digits pads 5 to "05"
  // but does not cut 123.
  const Case cases[] = {
      {0, 0, 1, "0"},         {0, 1, 1, "0.0"},      {2.5, 0, 1, "3"},      {-2.5, 0, 1, "-3"},
      {3.5, 0, 1, "4"},       {0.05, 1, 1, "0.1"},   {-0.04, 1, 1, "0.0"},  {9.95, 1, 1, "10.0"},
      {0.004, 1, 1, "0.0"},   {5, 0, 2, "05"},       {59, 0, 2, "59"},      {123, 0, 2, "123"},
      {1e20, 0, 1, "100000000000000000000"},
      {123456789012345678.0, 0, 1, "123456789012346000"},  // 15 significant digits
      {0.25, 1, 1, "0.3"},    {1234.5678, 1, 1, "1234.6"},
  };
  for (const Case& c : cases) {
    NumberBuffer buf;
    EXPECT_EQ(FormatFixed(buf, c.v, c.decimals, c.minInt), c.text) << c.v;
  }
}

TEST(NumberText, SinglePrecisionDigits) {
  NumberBuffer buf;
  // 1.05f is 1.0499999523: seven digits give 1.050000, which rounds up.
  EXPECT_EQ(FormatFixed(buf, 1.05f, 1, 1, kFloatDigits), "1.1");
  EXPECT_EQ(FormatFixed(buf, 1.05f, 1, 1, kDoubleDigits), "1.0");
}

}  // namespace
}  // namespace lapyard
