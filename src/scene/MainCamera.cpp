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
  go->SetLocalEulerAngles({kCameraPitch, kCameraYaw, 0.0f});
  go->SetLocalPosition({22.5f, 104.0f, 125.8f});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->fieldOfView = 55.0f;
  camera->nearClip = 1.0f;
  camera->farClip = 1200.0f;
  camera->isMain = true;
  auto* glow = go->AddComponent<engine::Glow>();
  glow->strength = 0.9f;
  glow->threshold = 0.65f;
  auto* adapt = go->AddComponent<CameraAdapt>();
  // Our circuits are wider than a portrait picture at the component's own places: from
  // these the whole lap of every road level, the lot, the station and its queue are in
  // the picture of the narrowest device, with the panels' bands at the top and bottom
  // kept clear, as close as that allows. Worlds 0, 6 and 7 share a list; worlds 1, 4 and 5
  // keep one place at every road level.
  adapt->world2Pos = {14.0f, 109.6f, 134.1f};
  adapt->worldPosList = {{22.5f, 104.0f, 125.8f}, {24.6f, 104.8f, 122.8f}, {23.7f, 115.4f, 134.8f}};
  adapt->world3PosList = {{7.0f, 126.5f, 146.2f}, {-14.4f, 149.4f, 168.1f}, {-14.5f, 151.7f, 170.2f}};
  adapt->world4PosList = {{17.8f, 110.7f, 130.3f}, {5.7f, 129.1f, 147.0f}, {4.9f, 136.8f, 156.3f}};
  adapt->world5PosList = {{-15.1f, 147.2f, 164.2f}};
  adapt->world6PosList = {{-17.9f, 154.3f, 165.8f}};

  engine::GameObject* sun = engine::GameObject::Create("Directional Light");
  sun->SetLocalEulerAngles({55.0f, 150.0f, 0.0f});
  auto* light = sun->AddComponent<engine::DirectionalLight>();
  light->intensity = 0.8f;
  light->ambient = {0.5f, 0.52f, 0.58f};
  return adapt;
}

}  // namespace lapyard
