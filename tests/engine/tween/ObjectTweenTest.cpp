// Tweens on scene objects and on values through callbacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Axis;
using engine::Ease;
using engine::GameObject;
using engine::RotateMode;
using engine::Space;
using engine::Tween;
using tweentest::kStep;
using tweentest::TweenTest;

// For values that went through interpolation or a parent's transform. End values that must be hit
// exactly are compared with EXPECT_EQ instead.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

float Yaw(const GameObject* o) { return o->LocalEulerAngles().y; }

TEST_F(TweenTest, MoveInWorldOrLocalSpaceAndOneAxisAtATime) {
  GameObject* parent = GameObject::Create("parent");
  // The offset separates the two spaces: reaching world x = 0 under this parent takes a local x of
  // -10, while the local tween ends at local x = 0.
  parent->SetLocalPosition({10, 0, 0});
  GameObject* world = GameObject::Create("world", parent);
  GameObject* local = GameObject::Create("local", parent);
  GameObject* axes = GameObject::Create("axes");
  tw.Move(world, {0, 2, 0}, 0.5f);
  tw.Move(local, {0, 2, 0}, 0.5f, Space::Local);
  // Two one-axis tweens on the same object leave each other's axis alone.
  tw.MoveAxis(axes, Axis::Y, 6.0f, 1.0f).SetEase(Ease::Linear);
  // This one ends on frame 30 while the Y tween is only half way, hence (-4, 3, 0). A tween that
  // wrote the whole vector would put the other axis back to an old value.
  tw.MoveAxis(axes, Axis::X, -4.0f, 0.5f).SetEase(Ease::Linear);
  Frames(30);
  ExpectVec(world->WorldPosition(), {0, 2, 0});
  ExpectVec(world->LocalPosition(), {-10, 2, 0});
  ExpectVec(local->LocalPosition(), {0, 2, 0});
  ExpectVec(axes->LocalPosition(), {-4, 3, 0});
  Frames(30);
  ExpectVec(axes->LocalPosition(), {-4, 6, 0});
}

TEST_F(TweenTest, RotateTakesTheShortWayOrTheFullAngle) {
  struct Case {
    float fromYaw, toYaw;
    RotateMode mode;
    float halfwayYaw;  // as the scene reports it, in (-180, 180]
  };
  // Shortest interpolates along the smaller arc, whereas Full keeps every turn: 30 to 1170 covers
  // 1140 degrees, so half time is 30 + 570 = 600, which reads as 600 - 720 = -120.
  const Case cases[] = {
      {170, -170, RotateMode::Shortest, 180},  // 20 degrees across the back, not 340 round the front
      {-170, 170, RotateMode::Shortest, 180},
      {0, 270, RotateMode::Shortest, -45},     // 270 is -90: the short way is backwards
      {0, 270, RotateMode::Full, 135},
      {30, 1170, RotateMode::Full, -120},      // 600 degrees at half time
  };
  for (const Case& c : cases) {
    GameObject* o = GameObject::Create("o");
    o->SetLocalEulerAngles({0, c.fromYaw, 0});
    tw.Rotate(o, glm::vec3(0, c.toYaw, 0), 1.0f, c.mode, Space::Local).SetEase(Ease::Linear);
    Frames(30);
    const float got = Yaw(o);
    // 180 and -180 are the same heading.
    const float diff = std::fmod(std::fabs(got - c.halfwayYaw), 360.0f);
    // Takes the smaller way round the circle: -179.999 against 180 differs by 359.999, which
    // counts as 0.001.
    EXPECT_LT(std::min(diff, 360.0f - diff), 0.01f) << c.fromYaw << " -> " << c.toYaw << " got " << got;
    Frames(30);
    // Brings the target into [-180, 180) to match the reported yaw: 1170 + 540 = 1710, which
    // leaves 270 after whole turns, and minus 180 gives 90. Adding 540 keeps the sum positive for
    // the targets in the table; a negative sum would give a negative remainder.
    const float end = std::fmod(c.toYaw + 540.0f, 360.0f) - 180.0f;
    const float endDiff = std::fmod(std::fabs(Yaw(o) - end), 360.0f);
    EXPECT_LT(std::min(endDiff, 360.0f - endDiff), 0.01f);
  }
}

TEST_F(TweenTest, QuaternionTargetOfEitherSignTurnsTheShortWay) {
  GameObject* o = GameObject::Create("o");
  const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  // Interpolating straight to -q without flipping its sign would go 270 degrees the other way and
  // show -135 at half time instead of 45.
  tw.Rotate(o, -quarter, 1.0f).SetEase(Ease::Linear);  // -q is the same orientation as q
  Frames(30);
  EXPECT_NEAR(Yaw(o), 45.0f, 0.01f);
  Frames(30);
  EXPECT_NEAR(Yaw(o), 90.0f, 0.01f);
}

TEST_F(TweenTest, WorldRotationUnderATurnedParent) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetLocalEulerAngles({0, 90, 0});
  GameObject* o = GameObject::Create("o", parent);
  tw.Rotate(o, glm::vec3(0, 0, 0), 0.25f);  // face the world's neutral heading
  Frames(15);
  // The absolute value accepts either sign of the quaternion, as both stand for the same
  // orientation.
  EXPECT_NEAR(std::fabs(glm::dot(o->WorldRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
  // The parent adds 90, so the local yaw has to be -90 for the world heading to come out at 0.
  EXPECT_NEAR(Yaw(o), -90.0f, 0.01f);
}

TEST_F(TweenTest, ScaleUniformlyOrPerAxis) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  a->SetLocalScale(glm::vec3(0.0f));
  tw.Scale(a, 1.4f, 0.3f).SetEase(Ease::Linear);
  tw.Scale(b, glm::vec3(2, 1, 0.5f), 0.3f);
  // Nine frames are half of 0.3 s, so the uniform scale has grown from 0 to 0.7.
  Frames(9);
  ExpectVec(a->LocalScale(), glm::vec3(0.7f));
  Frames(9);
  EXPECT_EQ(a->LocalScale(), glm::vec3(1.4f));
  EXPECT_EQ(b->LocalScale(), glm::vec3(2, 1, 0.5f));
}

TEST_F(TweenTest, LinearPathGoesFromTheCurrentPositionAtAnEvenSpeed) {
  GameObject* o = GameObject::Create("o");
  const glm::vec3 points[] = {{10, 0, 0}, {10, 10, 0}};
  // The current position counts as the start of the path, so there are two legs of 10 and 20 units
  // in all. A quarter of the time covers 5 units; three quarters cover 15, which is the whole
  // first leg and half of the second.
  tw.MovePath(o, points, 1.0f).SetEase(Ease::Linear);
  Frames(15);
  ExpectVec(o->WorldPosition(), {5, 0, 0});
  Frames(30);
  ExpectVec(o->WorldPosition(), {10, 5, 0});
  Frames(15);
  EXPECT_EQ(o->WorldPosition(), glm::vec3(10, 10, 0));
}

TEST_F(TweenTest, CurvedPathPassesThroughEveryPointAtAnEvenSpeed) {
  GameObject* o = GameObject::Create("o");
  o->SetLocalPosition({-4, 0, 100});
  const std::vector<glm::vec3> points = {{-2, 0.1f, 100}, {0, -0.1f, 100}, {2, 0.12f, 100}, {4, 0, 100}};
  tw.MovePath(o, points, 4.0f, engine::PathType::CatmullRom, 10).SetEase(Ease::Linear);
  // Holds the start as well, so the first frame's step is measured like the others.
  std::vector<glm::vec3> track{o->WorldPosition()};
  for (int i = 0; i < 240; ++i) {
    tw.Advance(kStep, kStep);
    track.push_back(o->WorldPosition());
  }
  for (const glm::vec3& p : points) {
    float nearest = 1e9f;
    for (const glm::vec3& q : track) nearest = std::min(nearest, glm::distance(p, q));
    // About 8 units in 240 frames is some 0.033 per frame, so the nearest sample should be within
    // about half of that from a point the curve really passes through.
    EXPECT_LT(nearest, 0.03f) << p.x;
  }
  EXPECT_EQ(track.back(), points.back());
  float shortest = 1e9f, longest = 0.0f;
  for (size_t i = 1; i < track.size(); ++i) {
    const float step = glm::distance(track[i - 1], track[i]);
    shortest = std::min(shortest, step);
    longest = std::max(longest, step);
  }
  // Even speed means equal distance per frame, give or take a tenth. A frame without movement
  // would make the shortest step 0 and fail this too.
  EXPECT_LT(longest / shortest, 1.1f);
}

TEST_F(TweenTest, TweensKeepPlayingOnInactiveObjects) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* o = GameObject::Create("o", parent);
  // Switches off `o` through its parent. The runner advances tweens by itself, so neither movement
  // nor completion may depend on the active state.
  parent->SetActive(false);
  int done = 0;
  tw.Move(o, {1, 2, 3}, 0.5f).OnComplete([&] { ++done; });
  Frames(30);
  EXPECT_EQ(o->LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ADestroyedObjectsTweensStopWithoutCompleting) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  int done = 0;
  Tween own = tw.Move(parent, {5, 0, 0}, 1.0f).OnComplete([&] { ++done; });
  Tween ofChild = tw.Scale(child, 3.0f, 1.0f).OnComplete([&] { ++done; });
  // A value tween tied to the object by its owner.
  float fill = 0.0f;
  // `fill` outlives the object, so nothing but the link can end this tween when the child goes.
  Tween linked = tw.To(&fill, 1.0f, 1.0f).LinkTo(child).OnComplete([&] { ++done; });
  Frames(10);
  // Destroying the parent takes the child with it, so tweens of both have to stop.
  GameObject::Destroy(parent);
  engine::Scene::Get().EndFrame();  // the memory is gone now
  const float fillAtDestroy = fill;
  // Fifty frames were left, so any surviving tween would have completed by now.
  Frames(60);
  EXPECT_FALSE(own.IsActive());
  EXPECT_FALSE(ofChild.IsActive());
  EXPECT_FALSE(linked.IsActive());
  EXPECT_EQ(done, 0);
  EXPECT_EQ(fill, fillAtDestroy);
  EXPECT_EQ(tw.ActiveCount(), 0u);
}

TEST_F(TweenTest, MissingObjectsAndPointsGiveAnInactiveHandleAndOneLogLine) {
  engine::LogCapture log;
  GameObject* dead = GameObject::Create("dead");
  // EndFrame has not run yet, so the object must be recognised as destroyed from its state and not
  // from a null pointer.
  GameObject::Destroy(dead);
  GameObject* o = GameObject::Create("o");
  // Four kinds of bad target: no object, a destroyed object, an empty path and a null field. Each
  // logs one error, and the chained calls below must add none.
  const Tween made[] = {
      tw.Move(nullptr, {1, 1, 1}, 1.0f),
      tw.Scale(dead, 2.0f, 1.0f),
      tw.MovePath(o, std::span<const glm::vec3>(), 1.0f),
      tw.To(static_cast<float*>(nullptr), 1.0f, 1.0f),
  };
  for (const Tween& t : made) {
    EXPECT_FALSE(t.IsActive());
    t.SetEase(Ease::OutBack).OnComplete([] { FAIL(); }).Kill(true);  // harmless on an inactive handle
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
  EXPECT_EQ(tw.ActiveCount(), 0u);
}

TEST_F(TweenTest, ValuesThroughCallbacksFieldsAndFades) {
  struct Widget {
    glm::vec2 anchored{0, 0};
    glm::vec4 color{1, 1, 1, 1};
    float angle = 0;
  } w;
  tw.To([&] { return w.anchored; }, [&](const glm::vec2& v) { w.anchored = v; }, glm::vec2(-288.5f, 10), 0.35f)
      .SetEase(Ease::InOutQuart);
  tw.Fade([&] { return w.color; }, [&](const glm::vec4& c) { w.color = c; }, 0.0f, 0.5f).SetEase(Ease::Linear);
  tw.Value(0.0f, 40.0f, 0.45f, [&](float v) { w.angle = v; }).SetEase(Ease::OutCubic);
  Frames(15);
  // Set half way through the fade. A fade that wrote back the colour it read at its start would
  // return red to 1, so it has to read the colour afresh and change alpha alone.
  w.color.r = 0.2f;  // the fade leaves the other channels to their owner
  Frames(15);
  // The durations are 21, 30 and 27 frames, so all three tweens have ended by frame 30 and their
  // values can be compared exactly.
  EXPECT_EQ(w.anchored, glm::vec2(-288.5f, 10));
  EXPECT_EQ(w.color, glm::vec4(0.2f, 1, 1, 0));
  EXPECT_EQ(w.angle, 40.0f);
}

}  // namespace
