// The built-in 5 × 7 font and the layout of a state name in it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/backend/sdl/BlockText.h"
#include "engine/render/text/GlyphFont.h"

namespace engine::test {
namespace {

// Adds up GlyphPixel over the whole grid, counting 1 for each lit pixel. The glyph tests use it to
// reject near-empty shapes, and the area test uses it as the expected amount of ink.
int LitPixels(const GlyphRows& g) {
  int n = 0;
  for (int r = 0; r < kGlyphRows; ++r) {
    for (int c = 0; c < kGlyphColumns; ++c) n += GlyphPixel(g, c, r);
  }
  return n;
}

TEST(GlyphFont, EveryCapitalAndDigitHasItsOwnGlyphWithinFiveColumns) {
  const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // Holds the glyphs met so far; inserting an equal one fails, which is how two characters sharing
  // a shape are caught.
  std::set<GlyphRows> seen;
  for (char c : chars) {
    ASSERT_TRUE(HasGlyph(c)) << c;
    const GlyphRows& g = Glyph(c);
    EXPECT_GT(LitPixels(g), 4) << c;
    // The mask 0x1F keeps the low five bits, one per column, so a row of 0x20 would fail here.
    for (uint8_t row : g) EXPECT_EQ(row & ~0x1Fu, 0u) << c << " has a pixel beyond the fifth column";
    EXPECT_TRUE(seen.insert(g).second) << c << " looks like another character";
    EXPECT_EQ(Glyph(static_cast<char>(std::tolower(c))), g) << c;
  }
  EXPECT_EQ(LitPixels(Glyph(' ')), 0);
  EXPECT_FALSE(HasGlyph('#'));
  EXPECT_EQ(Glyph('#'), Glyph('?')) << "a missing character shows as a question mark";
}

TEST(BlockText, CentredAsLargeAsFitsAndInsideItsBox) {
  PixelRect rects[kBlockTextMaxRects];
  const BlockTextLayout l = LayoutBlockText("GameOver", 720, 1280, rects);
  ASSERT_GT(l.rectCount, 0u);
  EXPECT_GE(l.scale, 8);
  EXPECT_LE(l.width, 720);
  // Compares the left and right margins. An odd remainder cannot be halved, so one pixel of
  // difference is allowed: 720 less a width of 477 leaves 243, split as 121 and 122.
  EXPECT_LE(std::abs(l.left - (720 - l.left - l.width)), 1);
  EXPECT_LE(std::abs(l.top - (1280 - l.top - l.height)), 1);
  for (size_t i = 0; i < l.rectCount; ++i) {
    const PixelRect& r = rects[i];
    EXPECT_GE(r.x0, static_cast<float>(l.left));
    EXPECT_LE(r.x1, static_cast<float>(l.left + l.width));
    EXPECT_GE(r.y0, static_cast<float>(l.top));
    EXPECT_LE(r.y1, static_cast<float>(l.top + l.height));
    // Strict comparisons, so a rectangle without area is an error too.
    EXPECT_LT(r.x0, r.x1);
    EXPECT_LT(r.y0, r.y1);
  }
  // A landscape window: the height limits the size instead.
  const BlockTextLayout wide = LayoutBlockText("Main", 2000, 300, rects);
  EXPECT_LE(wide.height, 300 / 10);
}

TEST(BlockText, LitAreaMatchesTheGlyphs) {
  PixelRect rects[kBlockTextMaxRects];
  const BlockTextLayout l = LayoutBlockText("H1", 720, 1280, rects);
  float area = 0;
  // Summing areas finds both lost and doubled ink: a missing rectangle makes the sum too small,
  // overlapping ones make it too large. Each lit glyph pixel covers scale × scale screen pixels,
  // so at scale 10 it adds 100.
  for (size_t i = 0; i < l.rectCount; ++i) area += (rects[i].x1 - rects[i].x0) * (rects[i].y1 - rects[i].y0);
  const float pixel = static_cast<float>(l.scale * l.scale);
  EXPECT_FLOAT_EQ(area, static_cast<float>(LitPixels(Glyph('H')) + LitPixels(Glyph('1'))) * pixel);
}

TEST(BlockText, OddInputIsSafe) {
  PixelRect rects[kBlockTextMaxRects];
  // No text, no width and a negative height all give an empty layout rather than a failure.
  EXPECT_EQ(LayoutBlockText("", 720, 1280, rects).rectCount, 0u);
  EXPECT_EQ(LayoutBlockText("Main", 0, 1280, rects).rectCount, 0u);
  EXPECT_EQ(LayoutBlockText("Main", 720, -1, rects).rectCount, 0u);
  // A tiny view still gets whole pixels.
  EXPECT_EQ(LayoutBlockText("Main", 3, 3, rects).scale, 1);

  // Each multi-byte character is one "?": "é" shows as wide as "e".
  const BlockTextLayout accented = LayoutBlockText("caf\xC3\xA9", 720, 1280, rects);
  const BlockTextLayout plain = LayoutBlockText("cafe", 720, 1280, rects);
  // The accented letter takes two bytes. Counted by bytes the name would have five characters
  // instead of four and come out wider.
  EXPECT_EQ(accented.width, plain.width);

  // Longer than the font's limit: cut, never written past the buffer.
  const std::string longName(200, 'W');
  const BlockTextLayout cut = LayoutBlockText(longName, 720, 1280, rects);
  EXPECT_LE(cut.rectCount, kBlockTextMaxRects);
  EXPECT_GT(cut.rectCount, 0u);
  // A buffer far smaller than the text needs: the layout fills all five places and stops there.
  PixelRect few[5];
  EXPECT_EQ(LayoutBlockText("MMMM", 720, 1280, few).rectCount, 5u);
}

}  // namespace
}  // namespace engine::test
