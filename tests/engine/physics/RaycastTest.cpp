// Ray casts against colliders placed, turned and scaled in the scene, by distance and layer.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Hangs the colliders of a test under one root. The root stays unmoved at the origin, so the local
// positions given to the helpers are also world positions.
class RaycastTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The scene is shared through Scene::Get(), so a collider left behind here could be hit by the
    // rays of a later test. Destroying the root takes its children along.
    GameObject::Destroy(root);
    Scene::Get().EndFrame();
  }
  // The size is the full edge length before scaling, so a size of 2 reaches 1 to each side of the
  // centre. Layer 0 is "Default".
  BoxCollider* Box(const char* name, glm::vec3 at, glm::vec3 size, int layer = 0) {
    GameObject* o = GameObject::Create(name, root);
    o->SetLocalPosition(at);
    auto* c = o->AddComponent<BoxCollider>();
    c->size = size;
    c->SetLayer(layer);
    return c;
  }
  SphereCollider* Ball(const char* name, glm::vec3 at, float radius, int layer = 0) {
    GameObject* o = GameObject::Create(name, root);
    o->SetLocalPosition(at);
    auto* c = o->AddComponent<SphereCollider>();
    c->radius = radius;
    c->SetLayer(layer);
    return c;
  }
  // GoogleTest makes a new fixture object for each test, so each one starts with its own empty
  // root.
  GameObject* root = GameObject::Create("root");
};

TEST_F(RaycastTest, TheNearestColliderOnTheRayIsHitWithPointNormalAndDistance) {
  // Along -Z from z = 20: a sphere at z = 0, a box at z = -10, a turned box and a
  // stretched sphere off to the side.
  Ball("ball", {0, 0, 0}, 1.0f);
  Box("box", {0, 0, -10}, {2, 2, 2});
  BoxCollider* turned = Box("turned", {10, 0, 0}, {2, 2, 2});
  // Turned 45 degrees about Y, the box points an edge along X, and that edge is sqrt(2) from its
  // centre instead of 1.
  turned->gameObject().SetLocalEulerAngles({0, 45, 0});
  SphereCollider* stretched = Ball("stretched", {-10, 0, 0}, 1.0f);
  stretched->gameObject().SetLocalScale({3, 1, 1});
  BoxCollider* offset = Box("offset", {0, 10, 0}, {1, 1, 1});
  offset->center = {0, 0, 5};
  offset->gameObject().SetLocalScale({2, 2, 2});  // the centre moves with the scale: z = 10

  struct Case {
    glm::vec3 origin, direction;
    const char* hit;
    float distance;
    glm::vec3 normal;
  };
  // Half the diagonal of the 2 by 2 box. The ray at z = 0.3 meets the slanted face where x = 10 +
  // diagonal - 0.3, so from x = 20 it travels 10.3 - diagonal, about 8.89. Keeping off z = 0
  // avoids the edge, where two faces meet and the normal would be ambiguous.
  const float diagonal = std::sqrt(2.0f);
  const Case cases[] = {
      {{0, 0, 20}, {0, 0, -1}, "ball", 19.0f, {0, 0, 1}},
      {{0, 0, 20}, {0, 0, -5}, "ball", 19.0f, {0, 0, 1}},  // the direction's length does not scale distances
      {{0, 0, -20}, {0, 0, 1}, "box", 9.0f, {0, 0, -1}},
      {{0, 0.5f, 0}, {0, 0, -1}, "box", 9.0f, {0, 0, 1}},  // starts inside the ball: passes through it
      {{20, 0, 0.3f}, {-1, 0, 0}, "turned", 10.3f - diagonal, {diagonal / 2, 0, diagonal / 2}},
      {{-10, 0, 20}, {0, 0, -1}, "stretched", 17.0f, {0, 0, 1}},  // the largest axis sets the radius
      {{0, 30, 10}, {0, -1, 0}, "offset", 19.0f, {0, 1, 0}},
      {{0, 5, 20}, {0, 0, -1}, nullptr, 0, {}},
  };
  // The other distances follow the same way. The ball's surface is at z = 1, 19 from z = 20. The
  // stretched sphere has radius 3 along Z too, so 20 - 3 = 17. The offset box grows to edge 2 with
  // its top at y = 11, 19 below y = 30.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hit ? c.hit : "nothing");
    RaycastHit hit;
    const bool any = Physics::Raycast({c.origin, c.direction}, 100.0f, kAllLayers, hit);
    ASSERT_EQ(any, c.hit != nullptr);
    // After a miss there is no hit to compare, and the expected name is null.
    if (!any) continue;
    EXPECT_EQ(hit.gameObject->name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, 1e-4f);
    // The direction is normalized because distances are in world units: {0, 0, -5} over 19 units
    // must still end at z = 1.
    const glm::vec3 expected = c.origin + glm::normalize(c.direction) * c.distance;
    EXPECT_NEAR(glm::distance(hit.point, expected), 0.0f, 1e-4f);
    EXPECT_EQ(hit.collider->gameObject().name(), c.hit);
  }
}

TEST_F(RaycastTest, DistanceAndLayersLimitWhatIsHit) {
  // The names must be defined before NameToLayer and GetMask are asked for them, as an unknown
  // name gives -1 or an empty mask.
  Layers::Define(8, "Station");
  Layers::Define(9, "StationMoney");
  // Seen from z = 10, the front surfaces of the three lie 9.5, 14.5 and 19.5 away.
  Box("near", {0, 0, 0}, {1, 1, 1}, 0);
  Box("station", {0, 0, -5}, {1, 1, 1}, Layers::NameToLayer("Station"));
  Ball("money", {0, 0, -10}, 0.5f, Layers::NameToLayer("StationMoney"));
  const Ray ray{{0, 0, 10}, {0, 0, -1}};
  struct Case {
    float maxDistance;
    uint32_t mask;
    const char* hit;
  };
  // Bit n of the mask admits layer n. A collider left out by the mask does not block the ray:
  // "money" is hit through both boxes in front of it. The maximum distance is inclusive and may be
  // infinite, while zero or less hits nothing.
  const Case cases[] = {
      {100, kAllLayers, "near"},
      {100, Layers::GetMask({"Station"}), "station"},
      {100, Layers::GetMask({"StationMoney"}), "money"},
      {100, Layers::GetMask({"Station", "StationMoney"}), "station"},
      {14.5f, Layers::GetMask({"Station"}), "station"},  // the face is 14.5 away
      {14.4f, Layers::GetMask({"Station"}), nullptr},
      {100, 0, nullptr},
      {0, kAllLayers, nullptr},
      {-1, kAllLayers, nullptr},
      {std::numeric_limits<float>::infinity(), Layers::GetMask({"StationMoney"}), "money"},
  };
  for (const Case& c : cases) {
    auto hit = Physics::Raycast(ray, c.maxDistance, c.mask);
    ASSERT_EQ(hit.has_value(), c.hit != nullptr) << c.maxDistance << " mask " << c.mask;
    if (hit) {
      EXPECT_EQ(hit->gameObject->name(), c.hit);
    }
  }
}

TEST_F(RaycastTest, OnlyLiveCollidersCountAndBadRaysHitNothing) {
  BoxCollider* front = Box("front", {0, 0, 0}, {1, 1, 1});
  Box("back", {0, 0, -5}, {1, 1, 1});
  const Ray ray{{0, 0, 10}, {0, 0, -1}};
  // Two separate switches are tried, the component's own and then its object's. Either one must
  // hide the collider, and turning it back on must restore it.
  front->SetEnabled(false);
  EXPECT_EQ(Physics::Raycast(ray, 100)->gameObject->name(), "back");
  front->SetEnabled(true);
  front->gameObject().SetActive(false);
  EXPECT_EQ(Physics::Raycast(ray, 100)->gameObject->name(), "back");
  front->gameObject().SetActive(true);
  EXPECT_EQ(Physics::Raycast(ray, 100)->gameObject->name(), "front");
  GameObject::Destroy(&front->gameObject());
  // No EndFrame has run since Destroy, so a destroyed collider has to drop out of ray casts at
  // once.
  EXPECT_EQ(Physics::Raycast(ray, 100)->gameObject->name(), "back");

  // A box squashed flat has no inside to enter.
  Box("flat", {0, 0, 5}, {1, 1, 1})->gameObject().SetLocalScale({1, 1, 0});
  // The flat box stands at z = 5, ahead of "back", so it would be the nearest hit if it counted.
  EXPECT_EQ(Physics::Raycast(ray, 100)->gameObject->name(), "back");

  // Comparisons with NaN are false, so a check such as distance <= 0 does not catch it. The zero
  // direction is refused because it cannot be normalized.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(Physics::Raycast({{0, 0, 10}, {0, 0, 0}}, 100));
  EXPECT_FALSE(Physics::Raycast({{0, 0, 10}, {nan, 0, -1}}, 100));
  EXPECT_FALSE(Physics::Raycast({{nan, 0, 10}, {0, 0, -1}}, 100));
  EXPECT_FALSE(Physics::Raycast(ray, nan));
}

TEST(Layers, NamesMasksAndBadNames) {
  LogCapture log;
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_TRUE(Layers::Define(12, "Saboteur"));
  EXPECT_EQ(Layers::NameToLayer("Saboteur"), 12);
  EXPECT_EQ(Layers::LayerToName(12), "Saboteur");
  // Bits 0 and 12 give 0x1001: the layer number is a bit position and not the mask itself.
  EXPECT_EQ(Layers::GetMask({"Default", "Saboteur"}), (1u << 0) | (1u << 12));
  // Valid definitions and lookups are silent, so the counts below start from zero.
  EXPECT_EQ(log.Lines().size(), 0u);

  EXPECT_FALSE(Layers::Define(0, "Other"));   // "Default" stays
  // Layers are bits of a 32-bit mask, so 31 is the highest and 32 the first one refused.
  EXPECT_FALSE(Layers::Define(32, "Beyond"));
  EXPECT_FALSE(Layers::Define(5, ""));
  // One error for each refused Define.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  // An unknown name adds no bit and is warned about, so a mask made only of unknown names hits
  // nothing.
  EXPECT_EQ(Layers::GetMask({"Nowhere"}), 0u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);

  GameObject* o = GameObject::Create("o");
  auto* c = o->AddComponent<SphereCollider>();
  c->SetLayer(40);
  EXPECT_EQ(c->layer(), 0) << "a bad layer keeps the old one";
  GameObject::Destroy(o);
  Scene::Get().EndFrame();
}

}  // namespace
}  // namespace engine
