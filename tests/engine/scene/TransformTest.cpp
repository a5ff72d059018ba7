// Local and world placement of nested objects.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Recorder.h"

using engine::GameObject;

namespace {

// Places objects by local values below moved, turned and scaled parents and checks the resulting
// world values, then goes from world values back to local ones. Vectors are compared component by
// component within 1e-4, because rotations do not come out exact in floating point, and the text
// names the failing step. Some cases change an ancestor after a world value was read, so a stale
// cached matrix would show. Two more cover the angle conversion, one by a round trip through an
// object and one against quaternions composed by hand.
void ExpectNear(const glm::vec3& got, const glm::vec3& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

}  // namespace

class Transform : public scenetest::SceneTest {};

TEST_F(Transform, WorldPositionComposesParentsAndFollowsTheirMoves) {
  GameObject* station = GameObject::Create("station");
  station->SetLocalPosition({10, 0, 0});
  station->SetLocalEulerAngles({0, 90, 0});  // +x turns to -z
  station->SetLocalScale({2, 2, 2});
  GameObject* park = GameObject::Create("park", station);
  park->SetLocalPosition({1, 0, 0});
  GameObject* car = GameObject::Create("car", park);
  car->SetLocalPosition({0, 1, 3});

  // Scale, then turn, then move: (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), then (10, 0, -2).
  ExpectNear(park->WorldPosition(), {10, 0, -2}, "park");
  // (1,1,3) below the station: scaled (2,2,6), turned (6,2,-2), moved (16,2,-2).
  ExpectNear(car->WorldPosition(), {16, 2, -2}, "car");

  // Moving an ancestor after the world matrices were cached must move the descendants.
  station->SetLocalPosition({0, 0, 0});
  ExpectNear(car->WorldPosition(), {6, 2, -2}, "car after the station moved");
  park->SetLocalPosition({0, 0, 0});
  // What is left is the car's own (0, 1, 3): scaled to (0, 2, 6), and the turn takes +z to +x,
  // giving (6, 2, 0).
  ExpectNear(car->WorldPosition(), {6, 2, 0}, "car after the park moved");
  station->SetLocalScale({1, 1, 1});
  ExpectNear(car->WorldPosition(), {3, 1, 0}, "car after the station was rescaled");

  // Only the station is turned, so the car's world rotation is that same quarter turn, free of any
  // scale.
  glm::quat q = car->WorldRotation();
  ExpectNear(q * glm::vec3(1, 0, 0), {0, 0, -1}, "world rotation");
}

TEST_F(Transform, SetWorldPositionAndKeepWorldReparenting) {
  GameObject* a = GameObject::Create("a");
  a->SetLocalPosition({5, 0, 0});
  a->SetLocalEulerAngles({0, 180, 0});
  GameObject* b = GameObject::Create("b", a);
  b->SetWorldPosition({7, 1, 0});
  ExpectNear(b->WorldPosition(), {7, 1, 0}, "set in world space");
  // The offset from a is (2, 1, 0); undoing the half turn about y flips x and z, which gives (-2,
  // 1, 0).
  ExpectNear(b->LocalPosition(), {-2, 1, 0}, "local below a turned parent");

  GameObject* c = GameObject::Create("c");
  c->SetLocalPosition({0, 0, 4});
  c->SetLocalScale({2, 2, 2});
  // c is not turned, so the new local position is the offset (7, 1, -4) halved by its scale of 2.
  // The local scale becomes 0.5 for the same reason, and the half turn inherited from a must now
  // be held by b itself.
  b->SetParent(c, /*keepWorld=*/true);
  ExpectNear(b->WorldPosition(), {7, 1, 0}, "keepWorld keeps the world position");
  ExpectNear(b->LocalPosition(), {3.5f, 0.5f, -2}, "local recomputed");
  ExpectNear(b->WorldRotation() * glm::vec3(1, 0, 0), {-1, 0, 0}, "keepWorld keeps the world rotation");
  ExpectNear(b->LocalScale(), {0.5f, 0.5f, 0.5f}, "keepWorld keeps the world scale");

  // Without keepWorld the local values carry over unchanged, so b jumps in the world, here to
  // (1.5, 0.5, 2).
  b->SetParent(a);  // local kept
  ExpectNear(b->LocalPosition(), {3.5f, 0.5f, -2}, "plain reparenting keeps the local placement");
}

TEST_F(Transform, EulerAnglesRoundTripAndResetLocal) {
  const glm::vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {0, -90, 0}, {30, 45, 60}, {-45, 170, -120}, {10, 180, 0}};
  GameObject* go = GameObject::Create("go");
  for (const glm::vec3& deg : cases) {
    go->SetLocalEulerAngles(deg);
    glm::vec3 back = go->LocalEulerAngles();
    // Angles may come back in another spelling; the rotation must be the same.
    GameObject* probe = GameObject::Create("probe");
    probe->SetLocalEulerAngles(back);
    // A quaternion and its negative are the same rotation, with dot products of 1 and -1 against a
    // third; the absolute value accepts either.
    float dot = std::fabs(glm::dot(probe->LocalRotation(), go->LocalRotation()));
    EXPECT_NEAR(dot, 1.0f, 1e-5f) << deg.x << "," << deg.y << "," << deg.z;
    GameObject::Destroy(probe);
  }
  go->SetLocalEulerAngles({30, 45, 60});
  ExpectNear(go->LocalEulerAngles(), {30, 45, 60}, "plain angles read back as given");
  // Yaw turns about y, applied after pitch: looking down 90 then yawing 90 points the nose
  // (+z) straight down whatever the yaw.
  go->SetLocalEulerAngles({90, 90, 0});
  ExpectNear(go->LocalRotation() * glm::vec3(0, 0, 1), {0, -1, 0}, "pitch down");

  go->SetLocalPosition({1, 2, 3});
  go->SetLocalScale({3, 3, 3});
  // Clears position and rotation but leaves the scale, as the checks below expect.
  go->ResetLocal();
  ExpectNear(go->LocalPosition(), {0, 0, 0}, "reset position");
  ExpectNear(go->LocalEulerAngles(), {0, 0, 0}, "reset rotation");
  ExpectNear(go->LocalScale(), {3, 3, 3}, "scale kept");
  // glm stores matrices by column, and the fourth column holds the translation.
  ExpectNear(glm::vec3(go->WorldMatrix()[3]), {0, 0, 0}, "world matrix follows the reset");
}

TEST_F(Transform, EulerAnglesTurnAboutZThenXThenY) {
  const glm::vec3 cases[] = {{0, 0, 0},     {90, 0, 0},     {0, 90, 0},     {0, 0, 90},       {30, 45, 60},
                             {-45, 170, -120}, {4, 5, -5}, {-150, 0, 4}, {720, -360, 1e-3f}, {89.9f, 0.1f, 180}};
  for (const glm::vec3& deg : cases) {
    const glm::vec3 r = glm::radians(deg);
    // The rightmost factor acts first: z, then x, then y.
    const glm::quat want = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    const glm::quat got = engine::EulerDegreesToQuat(deg);
    SCOPED_TRACE(std::to_string(deg.x) + "," + std::to_string(deg.y) + "," + std::to_string(deg.z));
    // Compared by component, so the sign counts here, unlike in the round trip. For (720, -360,
    // 0.001) the half angles are 360 and -180 degrees, which makes w about -1; wrapping the angles
    // to zero first would give +1 and fail.
    EXPECT_NEAR(got.w, want.w, 1e-6f);
    EXPECT_NEAR(got.x, want.x, 1e-6f);
    EXPECT_NEAR(got.y, want.y, 1e-6f);
    EXPECT_NEAR(got.z, want.z, 1e-6f);
  }
}

TEST_F(Transform, SetWorldPositionBelowARootAtTheOriginAndBelowAMovedOne) {
  GameObject* root = GameObject::Create("root");
  GameObject* car = GameObject::Create("car", root);
  car->SetWorldPosition({3, 0, -2});
  ExpectNear(car->LocalPosition(), {3, 0, -2}, "a root at the origin: local is world");
  root->SetLocalPosition({10, 0, 0});
  ExpectNear(car->WorldPosition(), {13, 0, -2}, "the child follows its root");
  car->SetWorldPosition({3, 0, -2});
  // 3 - 10 = -7 in x; the root has no turn or scale yet, so the rest stays as given.
  ExpectNear(car->LocalPosition(), {-7, 0, -2}, "a moved root: through its inverse");
  root->SetLocalScale({2, 2, 2});
  car->SetWorldPosition({12, 4, 0});
  // Set and read must cancel out: the local position becomes (1, 2, 0), which doubled and moved by
  // 10 gives (12, 4, 0) again.
  ExpectNear(car->WorldPosition(), {12, 4, 0}, "a scaled root");
}
