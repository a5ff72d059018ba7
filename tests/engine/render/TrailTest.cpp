// Trails stepped at a fixed 60 frames a second: what they keep, and the ribbon they make.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class TrailTest : public ::testing::Test {
 protected:
  void TearDown() override {
    GameObject::Destroy(car);
    Scene::Get().EndFrame();
  }
  // Drives along +X at `speed` units a second for `seconds`, one step a frame.
  void Drive(float speed, float seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 60.0f));
    for (int i = 0; i < frames; ++i) {
      x += speed * kDt;
      car->SetLocalPosition({x, 0, 0});
      trail->Step(kDt);
    }
  }
  void Wait(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0f)); ++i) trail->Step(kDt);
  }

  GameObject* car = GameObject::Create("car");
  TrailRenderer* trail = car->AddComponent<TrailRenderer>();
  float x = 0;
};

TEST_F(TrailTest, ItKeepsTheLastStretchOfTimeAndAgesAwayWhenTheCarStops) {
  trail->time = 0.75f;  // 1.5 s at car speed 2
  trail->minVertexDistance = 0.1f;
  Drive(6.0f, 3.0f);
  // Six units a second for 0.75 s: a ribbon 4.5 long, a point every 0.1 units.
  EXPECT_NEAR(trail->Length(), 4.5f, 0.11f);
  EXPECT_NEAR(static_cast<float>(trail->pointCount()), 45.0f, 1.5f);

  Wait(0.5f);
  EXPECT_NEAR(trail->Length(), 6.0f * 0.25f, 0.11f) << "only what is younger than 0.75 s stays";
  Wait(0.3f);
  EXPECT_LE(trail->pointCount(), 1u) << "at most the spot where the car stands";
  EXPECT_EQ(trail->Length(), 0.0f);
  std::vector<Vertex> out;
  Aabb bounds;
  EXPECT_EQ(trail->BuildVertices({0, 10, 0}, out, bounds), 0u);

  // A shorter time takes effect at the next step.
  Drive(6.0f, 1.0f);
  trail->time = 0.25f;
  Wait(kDt);
  EXPECT_NEAR(trail->Length(), 6.0f * 0.25f - 6.0f * kDt, 0.11f);
}

TEST_F(TrailTest, NewPointsWaitForDistanceAndLimitsHold) {
  trail->time = 10.0f;
  trail->minVertexDistance = 1.0f;
  Drive(6.0f, 1.0f);  // 0.1 a frame: a point every ten frames
  EXPECT_NEAR(static_cast<float>(trail->pointCount()), 7.0f, 1.0f);
  // From the first step's spot (one frame in) to the car: the head follows the car
  // between points.
  EXPECT_NEAR(trail->Length(), 6.0f - 0.1f, 0.01f);

  const size_t points = trail->pointCount();
  trail->emitting = false;
  Drive(6.0f, 1.0f);
  EXPECT_EQ(trail->pointCount(), points) << "not emitting: no new points";
  EXPECT_LT(trail->Length(), 5.9f) << "and no head following the car";
  trail->emitting = true;
  trail->Clear();
  EXPECT_EQ(trail->pointCount(), 0u);

  trail->maxLength = 2.0f;
  trail->minVertexDistance = 0.1f;
  Drive(6.0f, 2.0f);
  EXPECT_LE(trail->Length(), 2.0f);
  EXPECT_GT(trail->Length(), 1.85f);

  trail->maxLength = 0.0f;
  trail->minVertexDistance = 0.05f;  // a point every frame
  trail->SetCapacity(8);
  Drive(6.0f, 2.0f);
  EXPECT_EQ(trail->pointCount(), 8u) << "a full ring drops its oldest points";
  EXPECT_NEAR(trail->Length(), 0.7f, 0.01f);
}

TEST_F(TrailTest, TheRibbonNarrowsAndFadesFromHeadToTail) {
  trail->time = 1.0f;
  trail->minVertexDistance = 0.5f;
  trail->startWidth = 1.0f;
  trail->endWidth = 0.0f;
  trail->startColour = {1, 0, 0, 1};
  trail->endColour = {0, 0, 1, 0};
  Drive(3.0f, 1.0f);
  std::vector<Vertex> out;
  Aabb bounds;
  const glm::vec3 eye(x * 0.5f, 20.0f, 0.0f);  // looking down on it
  const size_t n = trail->BuildVertices(eye, out, bounds);
  ASSERT_EQ(n, out.size());
  ASSERT_EQ(n % 2, 0u) << "a strip: two vertices per point";
  ASSERT_GE(n, 2u * 5u);

  // The last pair is at the car: full width, start colour; the oldest is thinnest.
  const Vertex& headA = out[n - 2];
  const Vertex& headB = out[n - 1];
  EXPECT_NEAR(glm::distance(headA.position, headB.position), 1.0f, 1e-4f);
  EXPECT_EQ(headA.colour, glm::vec4(1, 0, 0, 1));
  const float tailWidth = glm::distance(out[0].position, out[1].position);
  EXPECT_LT(tailWidth, 0.15f);
  EXPECT_GT(out[0].colour.b, 0.85f);
  EXPECT_LT(out[0].colour.a, 0.15f);
  // Seen from above, the ribbon spreads across the road (Z), not up.
  for (const Vertex& v : out) EXPECT_NEAR(v.position.y, 0.0f, 1e-4f);
  EXPECT_NEAR(bounds.max.z, 0.5f, 1e-3f);
  EXPECT_NEAR(bounds.max.x, x, 1e-4f);
  EXPECT_LE(n, trail->MaxVertices());

  // Seen from the side, a view-facing ribbon stands up; a flat one still lies down.
  out.clear();
  trail->BuildVertices({x * 0.5f, 0.0f, 30.0f}, out, bounds);
  float spreadY = 0;
  for (const Vertex& v : out) spreadY = std::max(spreadY, std::fabs(v.position.y));
  EXPECT_NEAR(spreadY, 0.5f, 1e-3f);
  trail->alignment = TrailAlignment::Flat;
  out.clear();
  trail->BuildVertices({x * 0.5f, 0.0f, 30.0f}, out, bounds);
  for (const Vertex& v : out) EXPECT_NEAR(v.position.y, 0.0f, 1e-4f);
}

TEST_F(TrailTest, ATrailTakenOutOfThePoolStartsClean) {
  trail->time = 5.0f;
  Drive(6.0f, 1.0f);
  ASSERT_GT(trail->pointCount(), 10u);
  car->SetActive(false);
  x = 100.0f;
  car->SetLocalPosition({x, 0, 0});
  car->SetActive(true);
  EXPECT_EQ(trail->pointCount(), 0u) << "no streak from where it was parked";
  trail->time = 0.0f;
  Drive(6.0f, 0.5f);
  EXPECT_EQ(trail->pointCount(), 0u) << "a trail of no time keeps nothing";
  std::vector<Vertex> out;
  Aabb bounds;
  EXPECT_EQ(trail->BuildVertices({0, 0, 10}, out, bounds), 0u);
}

}  // namespace
}  // namespace engine
