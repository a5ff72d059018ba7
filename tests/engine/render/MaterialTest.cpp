// Materials by name from data: fields, faults, the fallback, and shared versus own copies.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Loads materials by name from JSON under the resource root and checks their fields, log lines and
// fallback. SetUp aims the root at the fixtures and empties the cache, because Materials hands out
// one shared object per name and a test may change it. The shipped data and the colour parser are
// tested outside the fixture.
class MaterialsByNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(std::string(LAPYARD_TEST_DIR) + "/engine/render/fixtures");
    Materials::ClearCache();
  }
};

TEST_F(MaterialsByNameTest, FieldsAreReadAsWritten) {
  LogCapture log;
  const auto paint = Materials::Load("Paint");
  EXPECT_EQ(paint->name, "Paint");
  EXPECT_EQ(paint->colour, glm::vec4(0.8f, 0.2f, 0.1f, 1.0f));
  EXPECT_EQ(paint->texture, "Textures/paint");
  EXPECT_NEAR(glm::distance(paint->emissive, glm::vec3(16, 32, 48) / 255.0f), 0.0f, 1e-6f);
  EXPECT_TRUE(paint->doubleSided);
  EXPECT_FALSE(paint->blended());
  EXPECT_FALSE(paint->unlit);

  const auto glass = Materials::Load("Glass");
  EXPECT_NEAR(glass->colour.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_TRUE(glass->transparent);
  EXPECT_TRUE(glass->blended());
  EXPECT_TRUE(glass->unlit);

  const auto spark = Materials::Load("Spark");
  EXPECT_TRUE(spark->additive);
  EXPECT_TRUE(spark->blended()) << "added light is drawn with the blended things";
  EXPECT_NEAR(spark->colour.g, 208.0f / 255.0f, 1e-6f);
  EXPECT_EQ(log.Lines().size(), 0u);

  EXPECT_EQ(Materials::Load("Paint"), paint) << "one shared material per name";
}

TEST_F(MaterialsByNameTest, BadFieldsKeepTheirDefaultsWithALineEach) {
  LogCapture log;
  const auto m = Materials::Load("BadFields");
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains("material \"BadFields\": field \"colour\""));
  EXPECT_TRUE(log.Contains("field \"transparent\""));
  EXPECT_TRUE(log.Contains("field \"emissive\""));
  EXPECT_EQ(m->colour, glm::vec4(1.0f));
  EXPECT_FALSE(m->transparent);
  EXPECT_EQ(m->emissive, glm::vec3(0.0f));
  EXPECT_TRUE(m->unlit) << "the good field beside the bad ones is kept";
}

TEST_F(MaterialsByNameTest, AMissingOrBrokenMaterialShowsInMagentaAfterOneLine) {
  for (const char* name : {"Nowhere", "Broken", "../outside", ""}) {
    SCOPED_TRACE(name);
    LogCapture log;
    const auto m = Materials::Load(name);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->colour, Materials::kFallbackColour);
    EXPECT_TRUE(m->unlit) << "the warning colour is not shaded away";
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    // Cleared so that only the second load is counted. The fallback is kept under its name like a
    // good material, which is why the same pointer comes back without new errors.
    log.Clear();
    EXPECT_EQ(Materials::Load(name), m);
    EXPECT_EQ(log.Lines().size(), 0u) << "asked again, it says nothing more";
  }
}

TEST(ShippedMaterials, EveryBaseMaterialLoadsCleanly) {
  // This test does not use the fixture, so it sets the root and empties the cache itself;
  // materials cached from the fixtures would otherwise answer for shipped ones of the same name.
  Resources::SetRoot({});  // the shipped data
  Materials::ClearCache();
  LogCapture log;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Resources::Root() / "Materials")) {
    if (entry.path().extension() != ".json") continue;
    const auto m = Materials::Load(entry.path().stem().string());
    // A failed load still returns a material, so the fallback colour is the sign of failure, and
    // no shipped material may use that colour itself.
    EXPECT_NE(m->colour, Materials::kFallbackColour) << entry.path();
    ++count;
  }
  // Keeps an almost empty folder from passing with next to nothing checked.
  EXPECT_GE(count, 6);
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_TRUE(Materials::Load("Transparent")->blended());
  EXPECT_TRUE(Materials::Load("Particle")->additive);
}

TEST(ParseColour, FormsAndFaults) {
  struct Case {
    nlohmann::json value;
    bool ok;
    glm::vec4 colour;
  };
  // Six hex digits give red, green and blue with alpha 1, and eight add the alpha: 8B is 139, 26
  // is 38. A leading # is accepted. "FF 000" has six characters too, but fails on the space.
  const Case cases[] = {
      {"FF8B8BFF", true, {1.0f, 139 / 255.0f, 139 / 255.0f, 1.0f}},
      {"00B2FF26", true, {0.0f, 178 / 255.0f, 1.0f, 38 / 255.0f}},
      {"#000000", true, {0, 0, 0, 1}},
      {nlohmann::json::array({0.5, 1.5, -1}), true, {0.5f, 1.0f, 0.0f, 1.0f}},  // clamped to 0..1
      {nlohmann::json::array({0.1, 0.2, 0.3, 0.4}), true, {0.1f, 0.2f, 0.3f, 0.4f}},
      {"FFF", false, {}},
      {"GG0000", false, {}},
      {"FF 000", false, {}},
      {nlohmann::json::array({1, 2}), false, {}},
      {nlohmann::json::array({1, "a", 1}), false, {}},
      {5, false, {}},
  };
  for (const Case& c : cases) {
    // -1 lies outside the clamped range, so a colour left alone can be told from one that was
    // written.
    glm::vec4 out(-1.0f);
    EXPECT_EQ(ParseColour(c.value, out), c.ok) << c.value.dump();
    if (c.ok) {
      EXPECT_NEAR(glm::distance(out, c.colour), 0.0f, 1e-6f) << c.value.dump();
    } else {
      EXPECT_EQ(out, glm::vec4(-1.0f)) << "a failed parse leaves the colour alone";
    }
  }
}

TEST_F(MaterialsByNameTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  auto* ra = a->AddComponent<MeshRenderer>();
  auto* rb = b->AddComponent<MeshRenderer>();
  const auto paint = Materials::Load("Paint");
  ra->SetSharedMaterial(paint);
  rb->SetSharedMaterial(paint);

  // Asking for material() gives the renderer a copy of its own, and from then on its
  // sharedMaterial() returns that copy, as the checks on ra show.
  ra->material().colour = glm::vec4(0, 1, 0, 1);
  EXPECT_EQ(paint->colour, glm::vec4(0.8f, 0.2f, 0.1f, 1.0f));
  EXPECT_EQ(rb->sharedMaterial()->colour, paint->colour);
  EXPECT_EQ(ra->sharedMaterial()->texture, "Textures/paint") << "the copy starts as the shared one";
  EXPECT_NE(ra->sharedMaterial(), paint);

  // Through the shared material, every renderer that shares it changes.
  rb->sharedMaterial()->colour = glm::vec4(0, 0, 1, 1);
  // The cache holds the very object rb uses, so later loads see the change until the cache is
  // cleared.
  EXPECT_EQ(Materials::Load("Paint")->colour, glm::vec4(0, 0, 1, 1));
  // This fixture has no root to destroy in a TearDown, so the objects are removed here.
  GameObject::Destroy(a);
  GameObject::Destroy(b);
  Scene::Get().EndFrame();
}

}  // namespace
}  // namespace engine
