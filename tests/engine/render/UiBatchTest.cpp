// The UI pass's geometry: quads to pixel triangles, batches split by texture, sampling
// and clip, clips to whole pixels, and text in the built-in glyphs fitted in its quad.

#include <gtest/gtest.h>

#include "engine/render/UiBatch.h"

namespace engine {
namespace {

const glm::vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

void Box(glm::vec2 (&pos)[4], glm::vec2 lo, glm::vec2 hi) {
  pos[0] = lo;
  pos[1] = {hi.x, lo.y};
  pos[2] = hi;
  pos[3] = {lo.x, hi.y};
}

TEST(UiBatch, QuadsBecomePixelTrianglesAndShareBatchesWhileNothingChanges) {
  UiBatcher b;
  b.Begin(2.0f);
  glm::vec2 pos[4];
  Box(pos, {10, 20}, {30, 40});
  const glm::vec4 white{1.0f};
  ClipRect none;
  ClipRect clip{{{0, 0}, {100.2f, 50.7f}}, true};
  b.Quad(pos, kUv, white, 7, UiTexMode::Rgba, none);
  b.Quad(pos, kUv, white, 7, UiTexMode::Rgba, none);      // joins
  b.Quad(pos, kUv, white, 8, UiTexMode::Rgba, none);      // another texture
  b.Quad(pos, kUv, white, 8, UiTexMode::Coverage, none);  // another sampling
  b.Quad(pos, kUv, white, 8, UiTexMode::Coverage, clip);  // clipped
  b.Quad(pos, kUv, white, 8, UiTexMode::Coverage, clip);  // joins
  b.Quad(pos, kUv, {1, 1, 1, 0}, 8, UiTexMode::Coverage, clip);  // invisible: dropped
  ASSERT_EQ(b.batches().size(), 4u);
  EXPECT_EQ(b.vertices().size(), 36u);
  const uint32_t counts[] = {12, 6, 6, 12};
  uint32_t first = 0;
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(b.batches()[i].first, first);
    EXPECT_EQ(b.batches()[i].count, counts[i]);
    first += counts[i];
  }
  // Two triangles (0, 1, 2) and (0, 2, 3) at twice the canvas.
  const glm::vec2 want[6] = {{20, 40}, {60, 40}, {60, 80}, {20, 40}, {60, 80}, {20, 80}};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(b.vertices()[static_cast<size_t>(i)].pos, want[i]) << i;
  // The clip covers every pixel it touches.
  const UiBatch& clipped = b.batches()[3];
  EXPECT_TRUE(clipped.clipped);
  EXPECT_EQ(clipped.clip[0], 0);
  EXPECT_EQ(clipped.clip[1], 0);
  EXPECT_EQ(clipped.clip[2], 201);
  EXPECT_EQ(clipped.clip[3], 102);
  EXPECT_FALSE(b.batches()[0].clipped);

  // A new frame starts empty, and an empty clip hides what is in it.
  b.Begin(1.0f);
  EXPECT_TRUE(b.vertices().empty());
  b.Quad(pos, kUv, white, 7, UiTexMode::Rgba, ClipRect{{{5, 5}, {5, 20}}, true});
  EXPECT_TRUE(b.batches().empty());
}

TEST(UiBatch, AClipChangeSplitsTheBatchEvenOnTheSameTexture) {
  UiBatcher b;
  b.Begin(1.0f);
  glm::vec2 pos[4];
  Box(pos, {0, 0}, {10, 10});
  b.Quad(pos, kUv, glm::vec4(1.0f), 1, UiTexMode::Rgba, ClipRect{{{0, 0}, {50, 50}}, true});
  b.Quad(pos, kUv, glm::vec4(1.0f), 1, UiTexMode::Rgba, ClipRect{{{0, 0}, {60, 50}}, true});
  EXPECT_EQ(b.batches().size(), 2u);
}

DrawCmd TextCmd(std::string_view text, glm::vec2 lo, glm::vec2 hi) {
  DrawCmd cmd;
  cmd.kind = DrawKind::Text;
  cmd.text = text;
  Box(cmd.pos, lo, hi);
  for (int i = 0; i < 4; ++i) cmd.uv[i] = kUv[i];
  return cmd;
}

TEST(UiBatch, GlyphTextFitsItsQuadCentredOneQuadPerVisibleCharacter) {
  UiBatcher b;
  b.Begin(1.0f);
  // Wide and low: the height decides the glyph size, the line is centred across.
  const DrawCmd cmd = TextCmd("A B\xC3\xA9", {100, 10}, {500, 26});
  AddGlyphText(b, cmd, 3);
  ASSERT_EQ(b.batches().size(), 1u);
  EXPECT_EQ(b.batches()[0].mode, UiTexMode::Alpha);
  EXPECT_EQ(b.batches()[0].texture, 3u);
  // "A", "B" and the e-acute shown as one "?"; the space draws nothing.
  ASSERT_EQ(b.vertices().size(), 18u);
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const UiVertex& v : b.vertices()) {
    lo = glm::min(lo, v.pos);
    hi = glm::max(hi, v.pos);
  }
  EXPECT_NEAR(lo.y, 10.0f, 1e-3f);
  EXPECT_NEAR(hi.y, 26.0f, 1e-3f);
  // Four cells of 6 × 8 font pixels at 2 units a pixel: 48 units wide, centred on 300.
  EXPECT_NEAR(lo.x, 300.0f - 24.0f, 1e-3f);
  EXPECT_NEAR(hi.x - lo.x, 48.0f, 1e-3f);

  // Narrow and tall: the width decides.
  b.Begin(1.0f);
  AddGlyphText(b, TextCmd("ABCD", {0, 0}, {48, 100}), 3);
  lo = glm::vec2(1e9f);
  hi = glm::vec2(-1e9f);
  for (const UiVertex& v : b.vertices()) {
    lo = glm::min(lo, v.pos);
    hi = glm::max(hi, v.pos);
  }
  EXPECT_NEAR(lo.x, 0.0f, 1e-3f);
  EXPECT_NEAR(hi.x, 48.0f, 1e-3f);
  EXPECT_NEAR(hi.y - lo.y, 16.0f, 1e-3f);
  EXPECT_NEAR((lo.y + hi.y) * 0.5f, 50.0f, 1e-3f);

  // Nothing for an empty line or a flat quad.
  b.Begin(1.0f);
  AddGlyphText(b, TextCmd("", {0, 0}, {10, 10}), 3);
  AddGlyphText(b, TextCmd("AB", {0, 0}, {10, 0}), 3);
  EXPECT_TRUE(b.vertices().empty());
}

}  // namespace
}  // namespace engine
