// Particle systems stepped at a fixed 60 frames a second: emission, life, motion, looks.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Steps a particle system by hand and checks its particle counts, positions and built vertices
// against values worked out from the settings. The fixture owns one object with one system,
// stopped, emptied and given a fixed seed before each test. Tests set the public fields first,
// then either call Play and let bursts and rate emit, or call Emit for an exact number without
// playing. Time passes only through Simulate, so the results do not depend on the real clock.
constexpr float kDt = 1.0f / 60.0f;

class ParticleTest : public ::testing::Test {
 protected:
  // The component is already attached when this runs, so switching off playOnAwake alone might
  // come too late; Stop(true) also ends any playing and removes the particles.
  void SetUp() override {
    fx->playOnAwake = false;
    fx->SetSeed(7);
    fx->Stop(true);
  }
  void TearDown() override {
    GameObject::Destroy(object);
    Scene::Get().EndFrame();
  }
  void Run(float seconds) {
    // Rounding keeps the step count right when the product falls just below a whole number; 0.45
    // seconds gives 27 steps.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0f)); ++i) fx->Simulate(kDt);
  }
  GameObject* object = GameObject::Create("fx");
  // Must stay declared after object, because members are initialised in order and this one uses
  // it.
  ParticleSystem* fx = object->AddComponent<ParticleSystem>();
};

TEST_F(ParticleTest, BurstsAndRateEmitOnTimeAndOnlyWhilePlaying) {
  fx->duration = 1.0f;
  fx->startLifetime = {5.0f, 5.0f};
  fx->bursts = {{0.0f, 10}, {0.5f, 3}};
  fx->rate = 12.0f;
  fx->SetCapacity(200);
  Run(0.25f);
  EXPECT_EQ(fx->particleCount(), 0u) << "not playing yet";
  fx->Play();
  fx->Simulate(kDt);
  EXPECT_EQ(fx->particleCount(), 10u) << "the burst at 0 comes with the first step";
  Run(0.5f);
  // By now 31 steps have run, about 0.517 seconds, and 12 a second over that time gives 6.2, so 6
  // whole particles.
  EXPECT_EQ(fx->particleCount(), 10u + 3u + 6u) << "the burst at 0.5 and half a second of 12 a second";
  Run(0.6f);
  EXPECT_FALSE(fx->isPlaying()) << "a one-shot cycle ends";
  EXPECT_EQ(fx->particleCount(), 10u + 3u + 12u);
  EXPECT_TRUE(fx->IsAlive()) << "its particles still fly";
  Run(1.0f);
  EXPECT_EQ(fx->particleCount(), 25u);
  EXPECT_FLOAT_EQ(fx->TotalDuration(), 6.0f);

  // Looping: the bursts come again every cycle.
  fx->Stop(true);
  fx->rate = 0.0f;
  fx->loop = true;
  fx->Play();
  // The extra step carries the clock past 3 seconds, so the burst opening the fourth cycle is
  // surely included.
  Run(3.0f + kDt);
  EXPECT_EQ(fx->particleCount(), 4u * 10u + 3u * 3u) << "bursts at 0, 1, 2, 3 and at 0.5, 1.5, 2.5";
  EXPECT_TRUE(fx->isPlaying());
  fx->Stop();
  Run(1.0f);
  // The oldest particles are about 4 seconds old here, short of their 5, so the count can only
  // change through emission.
  EXPECT_EQ(fx->particleCount(), 49u) << "stopped: no more emission";
}

TEST_F(ParticleTest, ParticlesLiveTheirLifetimeAndTheFullPoolDropsTheRest) {
  fx->startLifetime = {0.5f, 0.5f};
  fx->SetCapacity(16);
  fx->Emit(40);
  EXPECT_EQ(fx->particleCount(), 16u);
  Run(0.45f);
  EXPECT_EQ(fx->particleCount(), 16u);
  // 27 and 6 steps make 0.55 seconds, just past the lifetime of 0.5.
  Run(0.1f);
  EXPECT_EQ(fx->particleCount(), 0u);
  EXPECT_FALSE(fx->IsAlive());
  // A long stall is caught up as a short step, not poured out at once.
  fx->rate = 100.0f;
  fx->duration = 10.0f;
  fx->startLifetime = {5.0f, 5.0f};
  fx->SetCapacity(1000);
  fx->Play();
  fx->Simulate(3.0f);
  // Three full seconds at 100 a second would give 300; 25 means that the step counted as a quarter
  // of a second.
  EXPECT_EQ(fx->particleCount(), 25u);
}

TEST_F(ParticleTest, MotionFollowsSpeedShapeAndGravity) {
  object->SetLocalPosition({10, 0, 0});
  object->SetLocalEulerAngles({0, 0, -90});  // the cone's up now points along +X
  fx->shape = ParticleShape::Cone;
  fx->angle = 20.0f;
  fx->radius = 0.0f;
  fx->startSpeed = {2.0f, 2.0f};
  fx->startLifetime = {10.0f, 10.0f};
  fx->SetCapacity(200);
  fx->Emit(100);
  Run(1.0f);
  for (const auto& p : fx->particles()) {
    const glm::vec3 d = p.position - glm::vec3(10, 0, 0);
    // With no radius all particles start at the object's position, so speed 2 for one second puts
    // each 2 units away, whatever its direction within the cone.
    EXPECT_NEAR(glm::length(d), 2.0f, 1e-3f);
    EXPECT_GE(glm::dot(glm::normalize(d), glm::vec3(1, 0, 0)), std::cos(glm::radians(20.0f)) - 1e-4f);
  }

  // Gravity pulls a still particle down by about ½gt².
  fx->Stop(true);
  fx->startSpeed = {0.0f, 0.0f};
  fx->gravity = {0, -9.8f, 0};
  fx->Emit(1);
  Run(1.0f);
  ASSERT_EQ(fx->particleCount(), 1u);
  // Stepping does not give exactly 4.9: over 60 steps, moving before or after the speed is updated
  // gives about 4.82 or 4.98, and the tolerance admits both.
  EXPECT_NEAR(fx->particles()[0].position.y, -4.9f, 0.1f);

  // In the object's space, particles move with the object.
  fx->Stop(true);
  fx->gravity = glm::vec3(0.0f);
  fx->worldSpace = false;
  fx->Emit(1);
  object->SetLocalPosition({-5, 0, 0});
  std::vector<Vertex> out;
  Aabb bounds;
  // No step runs between the move and this call, so the object's new position must be applied
  // while the vertices are built.
  fx->BuildVertices({1, 0, 0}, {0, 1, 0}, out, bounds);
  EXPECT_NEAR(bounds.Centre().x, -5.0f, 1e-4f);
}

TEST_F(ParticleTest, AParticleShrinksAndFadesOverItsLife) {
  fx->startSize = {2.0f, 2.0f};
  // A factor on the starting size, not a size: the particle ends at 2 × 0.5 = 1, and halfway the
  // factor is 0.75.
  fx->endSize = 0.5f;
  fx->startColour = {1, 1, 0, 1};
  fx->endColour = {1, 0, 0, 0};
  fx->startSpeed = {0.0f, 0.0f};
  fx->startLifetime = {1.0f, 1.0f};
  fx->Emit(1);
  Run(0.5f);
  std::vector<Vertex> out;
  Aabb bounds;
  // Six vertices for one particle: two triangles with no shared corners.
  ASSERT_EQ(fx->BuildVertices({1, 0, 0}, {0, 1, 0}, out, bounds), 6u);
  // Halfway: size 2 × 0.75, colour halfway, a quad facing the camera's axes.
  EXPECT_NEAR(bounds.max.x - bounds.min.x, 1.5f, 1e-3f);
  EXPECT_NEAR(bounds.max.y - bounds.min.y, 1.5f, 1e-3f);
  EXPECT_NEAR(bounds.max.z - bounds.min.z, 0.0f, 1e-5f);
  EXPECT_NEAR(out[0].colour.g, 0.5f, 0.02f);
  EXPECT_NEAR(out[0].colour.a, 0.5f, 0.02f);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameEffect) {
  GameObject* other = GameObject::Create("other");
  auto* twin = other->AddComponent<ParticleSystem>();
  for (ParticleSystem* p : {fx, twin}) {
    p->Stop(true);
    p->shape = ParticleShape::Sphere;
    p->radius = 1.0f;
    p->startSpeed = {1.0f, 3.0f};
    // Seeded after the stop and before Emit, so both systems draw the same random numbers from the
    // first particle on.
    p->SetSeed(99);
    p->Emit(20);
    for (int i = 0; i < 30; ++i) p->Simulate(kDt);
  }
  ASSERT_EQ(fx->particleCount(), twin->particleCount());
  for (size_t i = 0; i < fx->particleCount(); ++i) EXPECT_EQ(fx->particles()[i].position, twin->particles()[i].position);
  GameObject::Destroy(other);
}

TEST_F(ParticleTest, EnablingPlaysOnAwakeAndDisablingClears) {
  fx->playOnAwake = true;
  fx->bursts = {{0.0f, 5}};
  fx->Emit(3);
  object->SetActive(false);
  EXPECT_EQ(fx->particleCount(), 0u);
  EXPECT_FALSE(fx->isPlaying());
  object->SetActive(true);
  EXPECT_TRUE(fx->isPlaying());
  fx->Simulate(kDt);
  // Five and not eight: the three emitted by hand went when the object was disabled.
  EXPECT_EQ(fx->particleCount(), 5u);
}

}  // namespace
}  // namespace engine
