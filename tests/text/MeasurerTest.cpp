// Widths from the fonts the lines are drawn with.
#include <gtest/gtest.h>

#include "FontFixture.h"
#include "engine/render/ttf/TtfMeasurer.h"

namespace lapyard::testing {
namespace {

class Measurer : public ShippedFonts {
 protected:
  engine::TtfMeasurer measurer{fonts};
};

TEST_F(Measurer, WidthGrowsWithTheTextAndScalesWithTheSize) {
  fonts.SetLanguage("Key");
  const float one = measurer.Width("Gold", 0, 20);
  const float longer = measurer.Width("Gold 1000", 0, 20);
  EXPECT_GT(one, 0);
  EXPECT_GT(longer, one);
  EXPECT_FLOAT_EQ(measurer.Width("Gold", 0, 40), 2 * one);
  // Proportional, not a fixed advance: a wide letter takes more room than a narrow one.
  EXPECT_GT(measurer.Width("WWWW", 0, 20), measurer.Width("iiii", 0, 20));
  EXPECT_EQ(measurer.Width("", 0, 20), 0);
  EXPECT_GT(measurer.LineHeight(0, 20), 20);
  EXPECT_LT(measurer.LineHeight(0, 20), 40);
}

TEST_F(Measurer, EveryScriptMeasuresNonZero) {
  const struct {
    const char *column, *text;
  } cases[] = {{"TH", "สหรัฐอเมริกา"}, {"CN", "美国"}, {"ZH_TW", "美國"}, {"JA", "アメリカ"},
               {"KO", "미국"},        {"RU", "США"},  {"VI", "Hoa Kỳ"}};
  for (const auto& c : cases) {
    fonts.SetLanguage(c.column);
    EXPECT_GT(measurer.Width(c.text, 0, 24), 10) << c.column;
    EXPECT_GT(measurer.LineHeight(0, 24), 24) << c.column;
  }
}

// Thai vowel and tone marks sit on their consonant instead of standing beside it.
TEST_F(Measurer, ThaiMarksTakeNoAdvanceOfTheirOwn) {
  fonts.SetLanguage("TH");
  EXPECT_NEAR(measurer.Width("กี่", 0, 32), measurer.Width("ก", 0, 32), 1.0f);
}

TEST_F(Measurer, AWidthIsShapedOncePerTextAndLanguage) {
  fonts.SetLanguage("Key");
  const float first = measurer.Width("Speed", 0, 20);
  const size_t shaped = measurer.shaped();
  EXPECT_EQ(measurer.Width("Speed", 0, 30), first * 1.5f);
  EXPECT_EQ(measurer.shaped(), shaped);
  // Another language has other faces: its width is its own.
  fonts.SetLanguage("JA");
  measurer.Width("Speed", 0, 20);
  EXPECT_EQ(measurer.shaped(), shaped + 1);
}

}  // namespace
}  // namespace lapyard::testing
