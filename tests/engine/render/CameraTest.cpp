// Camera maths without a window: screen points to rays and back, view and projection.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Checks that the conversions between screen points, rays and world points agree with one another
// and with the field of view and pixel area, that they stay finite under bad settings, and which
// camera counts as the main one. The member initialisers build the object and then its camera, in
// that order; SetUp poses them, and tests write the camera's fields directly. The first two tests
// rely on the default pixel area of 720 by 1280. The scene outlives a test, so TearDown destroys
// the object: a camera left behind could win Camera::Main() in a later test.
class CameraMathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object->SetLocalPosition({50.6f, 90.0f, 96.8f});
    object->SetLocalEulerAngles({40.0f, 190.0f, 0.0f});
    camera->fieldOfView = 55.0f;
  }
  void TearDown() override {
    GameObject::Destroy(object);
    Scene::Get().EndFrame();
  }
  GameObject* object = GameObject::Create("Main Camera");
  Camera* camera = object->AddComponent<Camera>();
};

TEST_F(CameraMathTest, ScreenPointsAndWorldPointsRoundTrip) {
  for (bool ortho : {false, true}) {
    camera->orthographic = ortho;
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    for (const glm::vec2 screen : {glm::vec2(360, 640), glm::vec2(0, 0), glm::vec2(720, 1280), glm::vec2(100.5f, 1100.25f)}) {
      const Ray ray = camera->ScreenPointToRay(screen);
      EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
      for (float along : {1.0f, 50.0f, 300.0f}) {
        const glm::vec3 world = ray.GetPoint(along);
        const glm::vec3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 0.02f) << along;
        EXPECT_NEAR(back.y, screen.y, 0.02f) << along;
        // Depth along the view axis grows with the distance along the ray.
        EXPECT_GT(back.z, 0.0f);
        const glm::vec3 again = camera->ScreenToWorldPoint(back);
        // The error allowed grows with distance, since in perspective a pixel covers more of the
        // world further away: 0.0201 at 1 unit, 0.05 at 300.
        EXPECT_NEAR(glm::distance(again, world), 0.0f, 0.02f + along * 1e-4f);
      }
    }
  }
}

TEST_F(CameraMathTest, TheCentreLooksAheadAndTheEdgesSpanTheFieldOfView) {
  const glm::vec3 forward = camera->Forward();
  EXPECT_NEAR(glm::distance(camera->ScreenPointToRay({360, 640}).direction, forward), 0.0f, 1e-5f);
  // Pitched 40° down and turned to look along -Z, roughly where the station lies.
  EXPECT_NEAR(forward.y, -std::sin(glm::radians(40.0f)), 1e-5f);
  // A yaw of 190° and a pitch of 40° give cos 40° · cos 190° ≈ 0.766 · -0.985 ≈ -0.754.
  EXPECT_LT(forward.z, -0.7f);
  EXPECT_NEAR(glm::distance(forward, object->WorldRotation() * glm::vec3(0, 0, 1)), 0.0f, 1e-6f) << "along its +Z";
  const glm::vec3 top = camera->ScreenPointToRay({360, 1280}).direction;
  const glm::vec3 bottom = camera->ScreenPointToRay({360, 0}).direction;
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top, bottom))), 55.0f, 1e-2f);
  EXPECT_GT(top.y, bottom.y) << "screen y runs up";
  const glm::vec3 right = camera->ScreenPointToRay({720, 640}).direction;
  EXPECT_GT(glm::dot(right, object->WorldRotation() * glm::vec3(-1, 0, 0)), 0.0f) << "screen x runs to the object's -X";
  EXPECT_GT(right.x, 0.0f) << "looking along -Z, the picture's right is world +X";

  // A point behind the camera lies at a negative depth; one ahead at its distance.
  EXPECT_NEAR(camera->WorldToScreenPoint(camera->Position() + forward * 42.0f).z, 42.0f, 1e-3f);
  EXPECT_LT(camera->WorldToScreenPoint(camera->Position() - forward * 5.0f).z, 0.0f);

  // The field of view follows the setting; the aspect follows the pixel area.
  camera->fieldOfView = 66.0f;
  const glm::vec3 top66 = camera->ScreenPointToRay({360, 1280}).direction;
  const glm::vec3 bottom66 = camera->ScreenPointToRay({360, 0}).direction;
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top66, bottom66))), 66.0f, 1e-2f);
  camera->SetPixelRect({0, 0, 1280, 720});
  EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
  const glm::vec3 left = camera->ScreenPointToRay({0, 360}).direction, farRight = camera->ScreenPointToRay({1280, 360}).direction;
  const float horizontal = glm::degrees(std::acos(glm::dot(left, farRight)));
  // The setting is the vertical angle, so the horizontal one is derived through the tangent of its
  // half: tan 33° ≈ 0.649, times 1280/720 ≈ 1.155, whose arctangent is about 49.1°, giving 98.2°
  // across.
  EXPECT_NEAR(horizontal, glm::degrees(2.0f * std::atan(std::tan(glm::radians(33.0f)) * 1280.0f / 720.0f)), 1e-2f);
}

TEST_F(CameraMathTest, WindowPixelsBecomeScreenPointsOfTheGameArea) {
  // A game area 525 wide, 237 pixels in from the window's left, full height.
  camera->SetPixelRect({237, 0, 525, 700});
  glm::vec2 s;
  ASSERT_TRUE(camera->WindowToScreenPoint({237, 700}, s));
  EXPECT_EQ(s, glm::vec2(0, 0)) << "the bottom-left corner";
  // Window y runs down and screen y up: x is 500 - 237 = 263, y is 700 - 100 = 600.
  ASSERT_TRUE(camera->WindowToScreenPoint({500, 100}, s));
  EXPECT_EQ(s, glm::vec2(263, 600));
  EXPECT_FALSE(camera->WindowToScreenPoint({100, 100}, s)) << "the left bar";
  EXPECT_FALSE(camera->WindowToScreenPoint({900, 100}, s)) << "the right bar";
}

TEST_F(CameraMathTest, NonsenseSettingsStillGiveAUsableCamera) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float fov, nearClip, farClip, size;
    bool ortho;
  };
  // The columns are field of view, near clip, far clip, orthographic size and projection. The
  // fourth case puts the near plane beyond the far one. NaN gets cases of its own because it fails
  // every ordered comparison, so a plain range check can let it through.
  const Case cases[] = {{0, 0, 0, 0, false}, {500, -1, -5, -1, false}, {nan, nan, nan, nan, false},
                        {60, 10, 5, 0, true}, {nan, 0.3f, 1000, nan, true}};
  for (const Case& c : cases) {
    camera->fieldOfView = c.fov;
    camera->nearClip = c.nearClip;
    camera->farClip = c.farClip;
    camera->orthographicSize = c.size;
    camera->orthographic = c.ortho;
    const Ray ray = camera->ScreenPointToRay({100, 200});
    // One NaN or infinite component makes the whole sum non-finite, so one check covers all six.
    EXPECT_TRUE(std::isfinite(ray.origin.x + ray.origin.y + ray.origin.z + ray.direction.x + ray.direction.y + ray.direction.z));
    const glm::vec3 p = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(std::isfinite(p.x + p.y + p.z));
  }
  camera->SetPixelRect({0, 0, 0, -4});
  EXPECT_EQ(camera->pixelWidth(), 1);
  EXPECT_EQ(camera->pixelHeight(), 1);
}

TEST_F(CameraMathTest, MainIsTheFirstLiveCameraMarkedMain) {
  EXPECT_EQ(Camera::Main(), camera);
  GameObject* ui = GameObject::Create("UI Camera");
  Camera* uiCamera = ui->AddComponent<Camera>();
  uiCamera->isMain = false;
  EXPECT_EQ(Camera::Main(), camera);
  object->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr) << "the other camera is not the main one";
  uiCamera->isMain = true;
  EXPECT_EQ(Camera::Main(), uiCamera);
  object->SetActive(true);
  // Going inactive costs a camera its place: on its return it queues behind the one that stayed
  // live.
  EXPECT_EQ(Camera::Main(), uiCamera) << "joined first, stays first";
  // The destroyed camera stops counting at once, before any EndFrame.
  GameObject::Destroy(ui);
  EXPECT_EQ(Camera::Main(), camera);
}

}  // namespace
}  // namespace engine
