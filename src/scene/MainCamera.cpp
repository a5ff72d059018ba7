/*
 * Builds the camera object and the sun together and keeps a static reference to the camera,
 * through which a later call finds it instead of building a second pair.
 */
#include "scene/MainCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"

namespace lapyard {

CameraAdapt* CreateMainCamera() {
  static engine::ObjectRef made;
  if (engine::GameObject* go = made.get()) return go->GetComponent<CameraAdapt>();
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  made = go->Ref();
  // The position here is a starting value, while the orientation comes from the header's fixed
  // angles.
  go->SetLocalEulerAngles({kCameraPitch, kCameraYaw, 0.0f});
  go->SetLocalPosition({50.6f, 90.0f, 96.8f});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->fieldOfView = 55.0f;
  camera->nearClip = 1.0f;
  camera->farClip = 1200.0f;
  camera->isMain = true;
  auto* glow = go->AddComponent<engine::Glow>();
  glow->strength = 0.9f;
  glow->threshold = 0.65f;
  auto* adapt = go->AddComponent<CameraAdapt>();

  // The sun is an object of its own, not a child of the camera, so moving the camera leaves the
  // light's direction alone.
  engine::GameObject* sun = engine::GameObject::Create("Directional Light");
  sun->SetLocalEulerAngles({55.0f, 150.0f, 0.0f});
  auto* light = sun->AddComponent<engine::DirectionalLight>();
  light->intensity = 0.8f;
  light->ambient = {0.5f, 0.52f, 0.58f};
  return adapt;
}

}  // namespace lapyard
