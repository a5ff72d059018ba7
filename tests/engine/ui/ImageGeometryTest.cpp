// The quads of simple, sliced and filled images: radial sweeps at key amounts, linear fills
// and nine-slice borders.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/ImageMesh.h"

using engine::BuildImageQuads;
using engine::FillMethod;
using engine::ImageShape;
using engine::ImageType;
using engine::LocalQuad;
using engine::SpriteInfo;
using engine::UiRect;

namespace {

// The sides run counter-clockwise from the bottom, so a loop over 0 to 3 covers every origin.
constexpr int kBottom = 0, kRight = 1, kTop = 2, kLeft = 3;

// BuildImageQuads fills a buffer owned by the caller and returns how many quads it wrote; just
// that part is copied out.
std::vector<LocalQuad> Build(const ImageShape& shape, const UiRect& r, const SpriteInfo& s = {}) {
  LocalQuad out[engine::kMaxImageQuads];
  const int n = BuildImageQuads(shape, r, s, out);
  return {out, out + n};
}

ImageShape Radial(float amount, int origin, bool clockwise) {
  ImageShape s;
  s.type = ImageType::Filled;
  s.method = FillMethod::Radial360;
  s.amount = amount;
  s.origin = origin;
  s.clockwise = clockwise;
  return s;
}

// Area of the two triangles (0, 1, 2) and (0, 2, 3), as the renderer draws them.
float Area(const glm::vec2 (&p)[4]) {
  // Half the cross product of two edges. The absolute value makes the winding irrelevant, so
  // clockwise and counter-clockwise fills both add up as positive. A quad whose last two corners
  // coincide adds nothing for its second triangle.
  auto tri = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  };
  return tri(p[0], p[1], p[2]) + tri(p[0], p[2], p[3]);
}

// The expected list must hold four corners, since all four are read without a size check.
void ExpectQuad(const LocalQuad& q, std::vector<glm::vec2> want, const char* what) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(q.pos[i].x, want[static_cast<size_t>(i)].x, 1e-3f) << what << " corner " << i;
    EXPECT_NEAR(q.pos[i].y, want[static_cast<size_t>(i)].y, 1e-3f) << what << " corner " << i;
  }
}

// Centred on the origin, so the sweep's centre is (0, 0) and the edges lie at plus or minus 50.
const UiRect kSquare{{-50, -50}, {50, 50}};

// Each expected quad covers at most one quarter: centre, start of the quarter, rectangle corner,
// end of the sweep. When the sweep stops at or before the corner, the last point is repeated and
// the quad is really a triangle.
struct RadialCase {
  const char* what;
  float amount;
  int origin;
  bool clockwise;
  std::vector<std::vector<glm::vec2>> quads;  // corners of each expected quad
};

}  // namespace

TEST(UiImageGeometryTest, RadialFillAtKeyAmounts) {
  // A sixteenth of a turn is 22.5 degrees. A ray that far from straight down meets the bottom edge
  // 50 × tan(22.5°), about 20.7, from its middle.
  const float t225 = 50.0f * std::tan(22.5f * 3.14159265f / 180.0f);
  const RadialCase cases[] = {
      {"empty", 0.0f, kBottom, true, {}},
      {"an eighth from the bottom, clockwise: towards the lower-left corner", 0.125f, kBottom, true,
       {{{0, 0}, {0, -50}, {-50, -50}, {-50, -50}}}},
      {"a sixteenth: half way to the corner", 0.0625f, kBottom, true, {{{0, 0}, {0, -50}, {-t225, -50}, {-t225, -50}}}},
      {"a quarter: the lower-left quarter", 0.25f, kBottom, true, {{{0, 0}, {0, -50}, {-50, -50}, {-50, 0}}}},
      {"three eighths, counter-clockwise: lower-right quarter, then half the upper-right", 0.375f, kBottom, false,
       {{{0, 0}, {0, -50}, {50, -50}, {50, 0}}, {{0, 0}, {50, 0}, {50, 50}, {50, 50}}}},
      {"a quarter from the top, clockwise: the upper-right quarter", 0.25f, kTop, true,
       {{{0, 0}, {0, 50}, {50, 50}, {50, 0}}}},
      {"five eighths from the right, clockwise: past the corner of the third quarter", 0.625f, kRight, true,
       {{{0, 0}, {50, 0}, {50, -50}, {0, -50}},
        {{0, 0}, {0, -50}, {-50, -50}, {-50, 0}},
        {{0, 0}, {-50, 0}, {-50, 50}, {-50, 50}}}},
      {"seven eighths from the left, clockwise", 0.875f, kLeft, true,
       {{{0, 0}, {-50, 0}, {-50, 50}, {0, 50}},
        {{0, 0}, {0, 50}, {50, 50}, {50, 0}},
        {{0, 0}, {50, 0}, {50, -50}, {0, -50}},
        {{0, 0}, {0, -50}, {-50, -50}, {-50, -50}}}},
  };
  for (const RadialCase& c : cases) {
    const std::vector<LocalQuad> quads = Build(Radial(c.amount, c.origin, c.clockwise), kSquare);
    // The count must match before the loop below indexes the expected quads. It is the number of
    // quarters entered: 0.625 fills two and enters a third, giving 3.
    ASSERT_EQ(quads.size(), c.quads.size()) << c.what;
    for (size_t i = 0; i < quads.size(); ++i) ExpectQuad(quads[i], c.quads[i], c.what);
  }
}

// Area equals amount here because the steps are whole eighths, which end at a corner or an edge's
// middle. Between them it does not: a sixteenth of the 100 × 100 square covers about 518 units,
// not 625.
TEST(UiImageGeometryTest, RadialFillCoversItsShareOfTheRectangleAndMapsUvAlong) {
  const UiRect wide{{100, 20}, {300, 120}};  // not square: the corners still sit at the eighths
  SpriteInfo s;
  s.uv = {0.25f, 0.5f, 0.75f, 1.0f};
  for (int eighth = 0; eighth <= 8; ++eighth) {
    for (int origin = 0; origin < 4; ++origin) {
      for (bool cw : {true, false}) {
        const float amount = static_cast<float>(eighth) / 8.0f;
        float area = 0;
        for (const LocalQuad& q : Build(Radial(amount, origin, cw), wide, s)) {
          area += Area(q.pos);
          for (int i = 0; i < 4; ++i) {
            // The corner's place in the rectangle as a fraction, 0 to 1 each way. The sprite
            // region is 0.5 wide and starts at 0.25, so the middle at x 200 gives 0.25 + 0.5 × 0.5
            // = 0.5.
            const glm::vec2 f = (q.pos[i] - wide.min) / wide.size();
            EXPECT_NEAR(q.uv[i].x, 0.25f + 0.5f * f.x, 1e-5f);
            EXPECT_NEAR(q.uv[i].y, 0.5f + 0.5f * f.y, 1e-5f);
          }
        }
        // Each eighth is a triangle of 2500 in this 200 × 100 rectangle, whichever side it lies
        // on, so 3/8 gives 7500.
        EXPECT_NEAR(area, 200.0f * 100.0f * amount, 0.05f) << amount << " origin " << origin << " cw " << cw;
      }
    }
  }
  // Out of range amounts: clamped, and NaN draws nothing.
  EXPECT_EQ(Build(Radial(1.7f, 0, true), wide).size(), 4u);
  EXPECT_TRUE(Build(Radial(-0.2f, 0, true), wide).empty());
  // NaN fails every ordered comparison, so an ordinary range check can let it through; it needs a
  // case of its own.
  EXPECT_TRUE(Build(Radial(std::nanf(""), 0, true), wide).empty());
}

TEST(UiImageGeometryTest, LinearFillsCutFromTheirOrigin) {
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    UiRect want;
    glm::vec4 uv;
  };
  const UiRect r{{0, 0}, {200, 100}};
  // Origin 0 is the left or bottom edge and 1 the right or top. Filling 0.3 from the right keeps x
  // 140 to 200 and the region 0.7 to 1: the picture is cut, not squeezed.
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.3f, {{0, 0}, {60, 100}}, {0, 0, 0.3f, 1}},
      {FillMethod::Horizontal, 1, 0.3f, {{140, 0}, {200, 100}}, {0.7f, 0, 1, 1}},
      {FillMethod::Vertical, 0, 0.6f, {{0, 0}, {200, 60}}, {0, 0, 1, 0.6f}},
      {FillMethod::Vertical, 1, 0.6f, {{0, 40}, {200, 100}}, {0, 0.4f, 1, 1}},
  };
  for (const Case& c : cases) {
    ImageShape shape;
    shape.type = ImageType::Filled;
    shape.method = c.method;
    shape.origin = c.origin;
    shape.amount = c.amount;
    const std::vector<LocalQuad> q = Build(shape, r);
    ASSERT_EQ(q.size(), 1u);
    // Corners 0 and 2 are the lower-left and upper-right, which fix an upright rectangle.
    EXPECT_NEAR(q[0].pos[0].x, c.want.min.x, 1e-4f);
    EXPECT_NEAR(q[0].pos[0].y, c.want.min.y, 1e-4f);
    EXPECT_NEAR(q[0].pos[2].x, c.want.max.x, 1e-4f);
    EXPECT_NEAR(q[0].pos[2].y, c.want.max.y, 1e-4f);
    EXPECT_NEAR(q[0].uv[0].x, c.uv.x, 1e-5f);
    EXPECT_NEAR(q[0].uv[0].y, c.uv.y, 1e-5f);
    EXPECT_NEAR(q[0].uv[2].x, c.uv.z, 1e-5f);
    EXPECT_NEAR(q[0].uv[2].y, c.uv.w, 1e-5f);
  }
}

TEST(UiImageGeometryTest, SlicedKeepsItsBordersAndShrinksThemWhenTooSmall) {
  SpriteInfo s;
  s.size = {60, 60};
  s.border = {10, 20, 10, 20};  // left, bottom, right, top
  ImageShape shape;
  shape.type = ImageType::Sliced;
  std::vector<LocalQuad> q = Build(shape, UiRect{{0, 0}, {300, 200}}, s);
  // Three columns by three rows, numbered from the lower-left along each row, so 0 is a corner and
  // 4 the middle.
  ASSERT_EQ(q.size(), 9u);
  // Lower-left corner piece keeps its size and takes the sprite's corner.
  EXPECT_EQ(q[0].pos[0], glm::vec2(0, 0));
  EXPECT_EQ(q[0].pos[2], glm::vec2(10, 20));
  EXPECT_NEAR(q[0].uv[2].x, 10.0f / 60.0f, 1e-6f);
  EXPECT_NEAR(q[0].uv[2].y, 20.0f / 60.0f, 1e-6f);
  // The middle stretches between the borders.
  EXPECT_EQ(q[4].pos[0], glm::vec2(10, 20));
  EXPECT_EQ(q[4].pos[2], glm::vec2(290, 180));
  // Without the centre: eight pieces.
  shape.fillCenter = false;
  EXPECT_EQ(Build(shape, UiRect{{0, 0}, {300, 200}}, s).size(), 8u);
  // Smaller than its borders: they shrink in proportion and the middle row disappears.
  shape.fillCenter = true;
  // The bottom and top borders need 20 + 20 = 40 but have 20, so both halve to 10. The side
  // borders still fit in 300 and stay at 10. The middle row has no height left, and 9 - 3 = 6
  // pieces remain.
  q = Build(shape, UiRect{{0, 0}, {300, 20}}, s);
  ASSERT_EQ(q.size(), 6u);
  EXPECT_EQ(q[0].pos[2], glm::vec2(10, 10));
  // With the middle row gone, index 3 is the left piece of the top row.
  EXPECT_EQ(q[3].pos[0], glm::vec2(0, 10));
  // A sprite without borders is drawn simple.
  EXPECT_EQ(Build(shape, UiRect{{0, 0}, {300, 200}}, SpriteInfo{}).size(), 1u);
}
