// Line pictures: drawn once per text, kept in a bounded cache, keyed by what they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>

#include "FontFixture.h"
#include "engine/base/Log.h"
#include "engine/render/ttf/TtfMeasurer.h"
#include "engine/render/ttf/TtfRaster.h"

namespace lapyard::testing {
namespace {

long Coverage(const engine::TextImage& img) {
  return std::accumulate(img.alpha, img.alpha + img.width * img.height, 0L);
}

class Raster : public ShippedFonts {
 protected:
  void SetUp() override {
    ShippedFonts::SetUp();
    fonts.SetLanguage("Key");
  }
  engine::TtfRaster raster{fonts};
  engine::TextImage img;
};

TEST_F(Raster, DrawsALineAsCoverage) {
  ASSERT_TRUE(raster.Render("Gold 1000", 0, 32, img));
  EXPECT_GT(img.width, 100);
  EXPECT_EQ(img.height, fonts.LineHeightAt(0, 32));
  EXPECT_NE(img.key, 0u);
  EXPECT_GT(Coverage(img), 255L * 100);
  EXPECT_EQ(*std::max_element(img.alpha, img.alpha + img.width * img.height), 255);
  // Not every pixel is ink: the letters have gaps.
  EXPECT_LT(Coverage(img), 255L * img.width * img.height / 2);
}

TEST_F(Raster, TheSameLineIsDrawnOnceAndKeepsItsKey) {
  ASSERT_TRUE(raster.Render("Speed", 0, 24, img));
  const uint64_t key = img.key;
  const uint8_t* pixels = img.alpha;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(raster.Render("Speed", 0, 24, img));
    EXPECT_EQ(img.key, key);
    EXPECT_EQ(img.alpha, pixels);
  }
  EXPECT_EQ(raster.renders(), 1u);
  // Sizes that round to the same pixel size share the picture.
  ASSERT_TRUE(raster.Render("Speed", 0, 24.2f, img));
  EXPECT_EQ(img.key, key);
  EXPECT_EQ(raster.renders(), 1u);
}

TEST_F(Raster, AChangedLineSizeOrLanguageGetsANewPicture) {
  ASSERT_TRUE(raster.Render("Speed", 0, 24, img));
  const uint64_t key = img.key;
  ASSERT_TRUE(raster.Render("Speed!", 0, 24, img));
  EXPECT_NE(img.key, key);
  ASSERT_TRUE(raster.Render("Speed", 0, 48, img));
  EXPECT_NE(img.key, key);
  const uint64_t bigKey = img.key;
  fonts.SetLanguage("JA");
  ASSERT_TRUE(raster.Render("Speed", 0, 24, img));
  EXPECT_NE(img.key, key);
  EXPECT_EQ(raster.renders(), 4u);
  // Back in English the English pictures are found again, under their old keys.
  fonts.SetLanguage("Key");
  ASSERT_TRUE(raster.Render("Speed", 0, 48, img));
  EXPECT_EQ(img.key, bigKey);
  EXPECT_EQ(raster.renders(), 4u);
}

TEST_F(Raster, TheCacheIsBoundedAndDropsTheLeastRecentlyUsed) {
  engine::TtfRaster small(fonts, {.entries = 2});
  ASSERT_TRUE(small.Render("one", 0, 20, img));
  ASSERT_TRUE(small.Render("two", 0, 20, img));
  ASSERT_TRUE(small.Render("one", 0, 20, img));  // "two" is now the oldest
  ASSERT_TRUE(small.Render("three", 0, 20, img));
  EXPECT_EQ(small.entries(), 2u);
  EXPECT_EQ(small.renders(), 3u);
  ASSERT_TRUE(small.Render("one", 0, 20, img));
  EXPECT_EQ(small.renders(), 3u);
  ASSERT_TRUE(small.Render("two", 0, 20, img));
  EXPECT_EQ(small.renders(), 4u);

  engine::TtfRaster byBytes(fonts, {.bytes = 1});
  ASSERT_TRUE(byBytes.Render("one", 0, 20, img));
  ASSERT_TRUE(byBytes.Render("two", 0, 20, img));
  // The newest picture stays even when it alone is over the budget: it is in use.
  EXPECT_EQ(byBytes.entries(), 1u);
  EXPECT_EQ(byBytes.bytes(), static_cast<size_t>(img.width * img.height));
}

TEST_F(Raster, WhatCannotBeDrawnIsRefusedOnceAndNotRetried) {
  EXPECT_FALSE(raster.Render("", 0, 24, img));
  EXPECT_EQ(img.alpha, nullptr);
  EXPECT_FALSE(raster.Render("Speed", 0, 0, img));
  EXPECT_FALSE(raster.Render("Speed", 0, -3, img));
  EXPECT_FALSE(raster.Render("Speed", 0, std::numeric_limits<float>::quiet_NaN(), img));

  engine::LogCapture log;
  engine::TtfRaster tight(fonts, {.maxPicturePixels = 1000});
  const std::string longLine(200, 'W');
  EXPECT_FALSE(tight.Render(longLine, 0, 40, img));
  EXPECT_FALSE(tight.Render(longLine, 0, 40, img));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("too long to draw"));
  EXPECT_EQ(tight.renders(), 1u);

  // A huge size is drawn at the largest size instead of exhausting memory.
  ASSERT_TRUE(raster.Render("A", 0, 1e9f, img));
  EXPECT_LE(img.height, 2 * 512);
}

TEST_F(Raster, BrokenUtf8StillDraws) {
  EXPECT_TRUE(raster.Render("Gold \xE2\x82 \xFF", 0, 24, img));
  EXPECT_GT(img.width, 0);
}

// A stand-in face's line keeps the box of the language's own face, so a list of language
// names sits on one grid.
TEST_F(Raster, AStandInLineKeepsTheLanguageLineBox) {
  ASSERT_TRUE(raster.Render("English", 0, 32, img));
  const int latin = img.height;
  ASSERT_TRUE(raster.Render("日本語", 0, 32, img));
  EXPECT_EQ(img.height, latin);
  EXPECT_GT(Coverage(img), 255L * 100);
  // The ideographs are inside the box, not cut off: ink reaches neither edge row.
  auto rowInk = [&](int y) { return std::accumulate(img.alpha + y * img.width, img.alpha + (y + 1) * img.width, 0L); };
  EXPECT_EQ(rowInk(0), 0);
  EXPECT_EQ(rowInk(img.height - 1), 0);
}

}  // namespace
}  // namespace lapyard::testing

namespace lapyard::testing {
namespace {

// The UI pass stretches a picture over the quad the measurer laid out: the two must agree,
// or text looks squeezed at some sizes.
TEST_F(Raster, APictureIsAsWideAsItsMeasuredLine) {
  engine::TtfMeasurer measurer(fonts);
  const struct {
    const char *column, *text;
  } cases[] = {{"Key", "Increased earnings!"}, {"DE", "Beschleunigungszone"}, {"TH", "รายได้เพิ่มขึ้น!"},
               {"CN", "收益提升！"},           {"KO", "돌아오신 걸 환영해요"},  {"RU", "Доход увеличен!"}};
  for (const auto& c : cases) {
    fonts.SetLanguage(c.column);
    for (const float px : {12.0f, 20.0f, 33.0f, 60.0f}) {
      ASSERT_TRUE(raster.Render(c.text, 0, px, img));
      const float measured = measurer.Width(c.text, 0, px);
      EXPECT_NEAR(static_cast<float>(img.width), measured, 2.0f + 0.01f * measured) << c.column << " at " << px;
      EXPECT_NEAR(static_cast<float>(img.height), measurer.LineHeight(0, px), 2.0f) << c.column << " at " << px;
    }
  }
}

}  // namespace
}  // namespace lapyard::testing

namespace lapyard::testing {
namespace {

std::vector<uint8_t> ThaiPicture(const char* script) {
  engine::FontSystem fonts;
  const std::string list = std::string(R"({"faces": {"thai": {"file": ")") + kThaiFile + R"("}},
      "languages": {"TH": {"faces": ["thai"], "script": ")" + script + R"("}}, "fallback": ["thai"]})";
  EXPECT_TRUE(fonts.Open(ListOf(list.c_str())));
  fonts.SetLanguage("TH");
  engine::TtfRaster raster(fonts);
  engine::TextImage img;
  EXPECT_TRUE(raster.Render("ที่นั่นปู่ญี่ปุ่น", 0, 40, img));
  return {img.alpha, img.alpha + img.width * img.height};
}

// Stacked Thai marks are placed by the Thai shaper, which only the language's script
// selects: shaped as Latin they land elsewhere.
TEST(ThaiShaping, TheLanguageScriptReachesTheShaper) {
  const std::vector<uint8_t> thai = ThaiPicture("Thai");
  const std::vector<uint8_t> latin = ThaiPicture("Latn");
  ASSERT_EQ(thai.size(), latin.size());
  EXPECT_NE(thai, latin);
}

}  // namespace
}  // namespace lapyard::testing
