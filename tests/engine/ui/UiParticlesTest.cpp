// UI particles: bursts, life, the fixed pool, looping emission, what they draw, and their
// template entry.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiTemplates.h"

namespace engine {
namespace {

// Each test gets a fresh object and effect from the member initialisers and drives time by calling
// Step itself, so no scene update or frame clock takes part.
class UiParticlesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    GameObject::Destroy(object);
    Scene::Get().EndFrame();
  }
  // The canvas matrix only shifts by (100, 200), so a particle at local (10, 20) is drawn around
  // (110, 220). Layer 3 is an arbitrary mark to be found again in the commands.
  DrawList Draw(const ClipRect& clip = {}) {
    DrawList list;
    const Affine2 canvas{{1, 0}, {0, 1}, {100, 200}};
    const UiRect rect{{-50, -50}, {50, 50}};
    fx->Emit(list, DrawContext{canvas, rect, 1.0f, clip, 3});
    return list;
  }
  // Must stay declared before fx, whose initialiser uses it: members are initialised in
  // declaration order.
  GameObject* object = GameObject::Create("fx");
  UiParticles* fx = object->AddComponent<UiParticles>();
};

TEST_F(UiParticlesTest, ABurstLivesItsLifetimeAndFadesToTheEndColour) {
  fx->look.lifetime = 0.5f;
  fx->look.size = {20.0f, 10.0f};
  fx->look.speed = {0.0f, 0.0f};
  fx->SetColour({1, 0, 0, 1});
  fx->look.colourEnd = {0, 0, 1, 0};
  fx->Burst({10, 20}, 3);
  EXPECT_EQ(fx->alive(), 3);
  // Half of the 0.5 s life: red 1 to 0, blue 0 to 1 and alpha 1 to 0 all meet at 0.5, and the size
  // 20 to 10 is at 15.
  fx->Step(0.25f);
  EXPECT_EQ(fx->alive(), 3);
  const DrawList list = Draw();
  ASSERT_EQ(list.cmds.size(), 3u);
  const DrawCmd& c = list.cmds[0];
  EXPECT_EQ(c.layer, 3);
  EXPECT_NEAR(c.colour.r, 0.5f, 1e-5f);
  EXPECT_NEAR(c.colour.b, 0.5f, 1e-5f);
  EXPECT_NEAR(c.colour.a, 0.5f, 1e-5f);
  // Centred on the burst point in canvas space, half-way between birth and death size.
  const glm::vec2 centre = (c.pos[0] + c.pos[2]) * 0.5f;
  EXPECT_NEAR(centre.x, 110.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 220.0f, 1e-3f);
  // The length of one edge of the quad, so the check holds even if the particle is turned.
  EXPECT_NEAR(glm::length(c.pos[1] - c.pos[0]), 15.0f, 1e-3f);
  // The age is now 0.51 s, just past the lifetime.
  fx->Step(0.26f);
  EXPECT_EQ(fx->alive(), 0);
  EXPECT_TRUE(Draw().cmds.empty());
}

TEST_F(UiParticlesTest, MotionFollowsSpeedAndGravity) {
  fx->look.lifetime = 10.0f;
  // Equal ends of the speed range and no spread leave nothing random in the path.
  fx->look.speed = {100.0f, 100.0f};
  fx->look.direction = 0.0f;  // to the right
  fx->look.spread = 0.0f;
  fx->look.gravity = 50.0f;
  fx->Burst({0, 0}, 1);
  for (int i = 0; i < 10; ++i) fx->Step(0.1f);
  const DrawCmd c = Draw().cmds.at(0);
  const glm::vec2 centre = (c.pos[0] + c.pos[2]) * 0.5f - glm::vec2(100, 200);
  EXPECT_NEAR(centre.x, 100.0f, 1e-2f);
  // After one second the exact fall is 50 / 2 = 25; the loose bound leaves room for the error of
  // stepping by 0.1 s.
  EXPECT_LT(centre.y, -20.0f);  // fallen under gravity
}

TEST_F(UiParticlesTest, AFullPoolMakesRoomByDroppingTheOldest) {
  fx->look.lifetime = 1.0f;
  fx->Burst({0, 0}, UiParticles::kCapacity);
  fx->Step(0.5f);
  fx->Burst({0, 0}, 10);
  EXPECT_EQ(fx->alive(), UiParticles::kCapacity);
  // The ten newest outlive the rest.
  fx->Step(0.6f);
  // The older particles are 1.1 s old and gone, the last ten only 0.6 s.
  EXPECT_EQ(fx->alive(), 10);
}

TEST_F(UiParticlesTest, ARateEmitsOverTimeAndALongStallDoesNotFlood) {
  fx->look.rate = 10.0f;
  fx->look.lifetime = 100.0f;
  for (int i = 0; i < 60; ++i) fx->Step(1.0f / 60.0f);
  // One second at 10 a second; the tolerance of one covers rounding in the summed steps.
  EXPECT_NEAR(fx->alive(), 10, 1);
  fx->Clear();
  // At this rate 10000 particles would fall due in one step, far more than the pool is meant to
  // take.
  fx->Step(1000.0f);
  EXPECT_LE(fx->alive(), UiParticles::kCapacity);
  EXPECT_GT(fx->alive(), 0);
}

TEST_F(UiParticlesTest, TheSameSeedGivesTheSameEffect) {
  fx->look.speed = {50.0f, 150.0f};
  fx->look.radius = 20.0f;
  fx->Seed(5);
  fx->Burst({0, 0}, 4);
  fx->Step(0.1f);
  const DrawList first = Draw();
  fx->Clear();
  // Seeded again because the first burst has already drawn from the random sequence.
  fx->Seed(5);
  fx->Burst({0, 0}, 4);
  fx->Step(0.1f);
  const DrawList second = Draw();
  ASSERT_EQ(first.cmds.size(), second.cmds.size());
  for (size_t i = 0; i < first.cmds.size(); ++i) EXPECT_EQ(first.cmds[i].pos[0], second.cmds[i].pos[0]);
}

TEST_F(UiParticlesTest, ParticlesOutsideTheClipAreNotDrawnAndTakeNoTaps) {
  fx->Burst({0, 0}, 2);
  // Clips are in canvas space: the particles sit near (100, 200), outside the first and inside the
  // second.
  EXPECT_TRUE(Draw(ClipRect{{{0, 0}, {50, 50}}, true}).cmds.empty());
  EXPECT_EQ(Draw(ClipRect{{{0, 0}, {500, 500}}, true}).cmds.size(), 2u);
  EXPECT_FALSE(fx->Raycast({0, 0}, UiRect{{-50, -50}, {50, 50}}));
}

TEST(UiParticlesTemplate, ReadsItsLookAndCapsTheBurst) {
  RegisterUiComponents();
  const nlohmann::json t = nlohmann::json::parse(R"({"name": "fx", "components": [
    {"type": "RectTransform"},
    {"type": "UiParticles", "sprite": "Other/star", "color": "FF000080", "lifetime": 2, "speed": [1, 2],
     "size": [30, 5], "rate": 4, "burst": 500, "unscaled": false}]})");
  GameObject* go = InstantiateTemplate(t, nullptr);
  ASSERT_NE(go, nullptr);
  auto* fx = go->GetComponent<UiParticles>();
  ASSERT_NE(fx, nullptr);
  EXPECT_FLOAT_EQ(fx->look.lifetime, 2.0f);
  EXPECT_EQ(fx->look.speed, glm::vec2(1, 2));
  EXPECT_EQ(fx->look.size, glm::vec2(30, 5));
  EXPECT_FLOAT_EQ(fx->look.rate, 4.0f);
  // The template asks for 500.
  EXPECT_EQ(fx->look.burst, UiParticles::kCapacity);
  EXPECT_FALSE(fx->look.unscaled);
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_NEAR(fx->colour().a, 128.0f / 255.0f, 1e-6f);
  // No fixture here, so the test removes its own object.
  GameObject::Destroy(go);
  Scene::Get().EndFrame();
}

}  // namespace
}  // namespace engine
