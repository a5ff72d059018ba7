// 3D text from the built-in font: quads, layout, alignment and the glyph texture.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/TextMesh.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/GlyphFont.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class TextMeshTest : public ::testing::Test {
 protected:
  void TearDown() override {
    GameObject::Destroy(object);
    Scene::Get().EndFrame();
  }
  GameObject* object = GameObject::Create("txtCar");
  TextMesh* text = object->AddComponent<TextMesh>();
};

TEST_F(TextMeshTest, OneQuadPerVisibleCharacterSizedByTheCharacterSize) {
  text->SetCharacterSize(1.4f);  // 0.2 per font pixel
  text->SetText("+1.5K");
  const Mesh& m = text->mesh();
  EXPECT_EQ(m.vertices.size(), 5u * 4u);
  EXPECT_EQ(m.triangleCount(), 5u * 2u);
  // Five glyphs of five pixels with one between: 29 pixels wide, 7 high, centred.
  EXPECT_NEAR(text->size().x, 29 * 0.2f, 1e-5f);
  EXPECT_NEAR(text->size().y, 1.4f, 1e-5f);
  EXPECT_NEAR(m.bounds().min.x, -14.5f * 0.2f - 0.1f, 1e-5f);  // half a pixel of clear border
  EXPECT_NEAR(m.bounds().max.y, 0.7f + 0.1f, 1e-5f);
  for (const Vertex& v : m.vertices) EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
  // Read from the -Z side, the first character stands at the reader's left: +X.
  EXPECT_GT(m.vertices[0].position.x, m.vertices[4].position.x);

  text->SetText("1 2");
  EXPECT_EQ(text->mesh().vertices.size(), 8u) << "a space takes room but no quad";
  EXPECT_NEAR(text->size().x, 17 * 0.2f, 1e-5f);
}

TEST_F(TextMeshTest, LinesStackAndAlignmentMovesThem) {
  text->SetCharacterSize(7.0f);  // one unit per font pixel
  text->SetText("12\n3");
  EXPECT_NEAR(text->size().y, 17.0f, 1e-5f) << "two lines of 7 with 3 between";
  // The reader's left edge of the last line's glyph (the object's +X side).
  const auto lastLineLeft = [&] { return -text->mesh().vertices[8].position.x + 0.5f; };
  EXPECT_NEAR(lastLineLeft(), -2.5f, 1e-5f) << "centred under a line of 11";
  text->SetAlignment(TextAlignment::Left);
  EXPECT_NEAR(lastLineLeft(), -5.5f, 1e-5f);
  text->SetAlignment(TextAlignment::Right);
  EXPECT_NEAR(lastLineLeft(), 0.5f, 1e-5f);
}

TEST_F(TextMeshTest, QuadsSampleTheirOwnGlyphsFromTheAtlas) {
  text->SetText("7?");
  const GlyphUv seven = GlyphAtlasUv('7');
  EXPECT_EQ(text->mesh().vertices[0].uv, glm::vec2(seven.topLeft.x, seven.bottomRight.y));
  EXPECT_EQ(text->mesh().vertices[2].uv, glm::vec2(seven.bottomRight.x, seven.topLeft.y));
  // The atlas has the glyph's lit pixels exactly where the font has them.
  const Image& atlas = GlyphAtlasImage();
  const auto alphaAt = [&](glm::vec2 uv) {
    const int x = static_cast<int>(uv.x * static_cast<float>(atlas.width)), y = static_cast<int>(uv.y * static_cast<float>(atlas.height));
    return atlas.rgba[(static_cast<size_t>(y) * static_cast<size_t>(atlas.width) + static_cast<size_t>(x)) * 4 + 3];
  };
  const glm::vec2 cell = (seven.bottomRight - seven.topLeft) / glm::vec2(6.0f, 8.0f);  // font pixels
  const GlyphRows& g = Glyph('7');
  for (int row = 0; row < kGlyphRows; ++row) {
    for (int col = 0; col < kGlyphColumns; ++col) {
      const glm::vec2 centre = seven.topLeft + cell * glm::vec2(col + 1, row + 1);
      EXPECT_EQ(alphaAt(centre) == 255, GlyphPixel(g, col, row)) << col << "," << row;
    }
  }
  // Outside the font and past ASCII: a question mark, one per character.
  text->SetText("é#");
  ASSERT_EQ(text->mesh().vertices.size(), 8u);
  EXPECT_EQ(text->mesh().vertices[0].uv, text->mesh().vertices[4].uv);
  EXPECT_EQ(GlyphAtlasUv('#').topLeft, GlyphAtlasUv('?').topLeft);
}

TEST_F(TextMeshTest, TheSameTextDoesNotRebuildAndTheColourIsTheMaterials) {
  text->SetText("88");
  const uint32_t revision = text->mesh().revision();
  text->SetText("88");
  EXPECT_EQ(text->mesh().revision(), revision);
  text->SetText("89");
  EXPECT_NE(text->mesh().revision(), revision);
  text->SetColour({1, 1, 1, 0.25f});
  EXPECT_EQ(text->material().colour.a, 0.25f);
  EXPECT_TRUE(text->material().blended());
  EXPECT_EQ(text->material().texture, "Glyphs");
  EXPECT_NE(BuiltinImage("Glyphs"), nullptr);
  TextComponent* asText = text;
  asText->SetText("100");
  EXPECT_EQ(text->text(), "100");
}

// The rim is laid down first, a font pixel out on every side in its own colour, and the
// letters (twice, half a pixel apart, when bold) last, so they lie on top of it.
TEST_F(TextMeshTest, ARimGoesUnderTheLettersAndBoldWidensThem) {
  text->SetCharacterSize(1.4f);  // 0.2 per font pixel
  text->SetText("+4");
  const float plainMinX = text->mesh().bounds().min.x, plainMaxX = text->mesh().bounds().max.x;
  const glm::vec4 rim{0.1f, 0.05f, 0.0f, 1.0f};
  text->SetOutline(1.0f, rim);
  text->SetBold(true);
  const Mesh& m = text->mesh();
  constexpr size_t kRimQuads = 2 * 8, kLetterQuads = 2 * 2;
  ASSERT_EQ(m.vertices.size(), (kRimQuads + kLetterQuads) * 4);
  for (size_t i = 0; i < m.vertices.size(); ++i) {
    EXPECT_EQ(m.vertices[i].colour, i < kRimQuads * 4 ? rim : glm::vec4(1.0f)) << "vertex " << i;
  }
  // A pixel out on both sides; bold reaches half a pixel further towards the reader's right.
  EXPECT_NEAR(m.bounds().max.x, plainMaxX + 0.2f, 1e-5f);
  EXPECT_NEAR(m.bounds().min.x, plainMinX - 0.2f - 0.1f, 1e-5f);
  // A negative or unreadable width draws no rim.
  text->SetOutline(-3.0f, rim);
  EXPECT_EQ(text->outline(), 0.0f);
  EXPECT_EQ(text->mesh().vertices.size(), 2u * 2u * 4u);
  text->SetOutline(std::nanf(""), rim);
  EXPECT_EQ(text->outline(), 0.0f);
}

}  // namespace
}  // namespace engine
