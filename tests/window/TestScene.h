#pragma once
// A small scene for the window tests: a camera looking down at a green ground with a red
// and a blue box, a half-clear yellow box in front of the blue one, a magenta trail
// drawn from x = -3 to 1 across the front, a white text in the sky and a hidden sphere behind the red box.
// Everything hangs under one root, destroyed with the fixture.

#include <memory>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine::test {

struct TestScene {
  GameObject* root = nullptr;
  Camera* camera = nullptr;
  GameObject *red = nullptr, *blue = nullptr, *glass = nullptr, *hidden = nullptr, *trail = nullptr, *label = nullptr;
  TrailRenderer* trailRenderer = nullptr;

  static constexpr glm::vec4 kRed{0.85f, 0.12f, 0.1f, 1.0f};
  static constexpr glm::vec4 kBlue{0.1f, 0.2f, 0.85f, 1.0f};
  static constexpr glm::vec4 kGlass{1.0f, 1.0f, 0.0f, 0.5f};
  static constexpr glm::vec4 kTrail{1.0f, 0.0f, 1.0f, 1.0f};

  TestScene() {
    root = GameObject::Create("TestScene");
    GameObject* cam = GameObject::Create("Camera", root);
    cam->SetLocalPosition({0.0f, 8.0f, 15.0f});
    cam->SetLocalEulerAngles({30.0f, 180.0f, 0.0f});  // looking down along -Z
    camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 50.0f;
    camera->clearColour = {0.45f, 0.65f, 0.9f};

    GameObject* sun = GameObject::Create("Sun", root);
    sun->SetLocalEulerAngles({55.0f, 210.0f, 0.0f});
    sun->AddComponent<DirectionalLight>();

    Solid("Ground", meshes::Plane(40.0f, 40.0f, 4, 4, {0.35f, 0.62f, 0.3f, 1.0f}), {0, 0, 0});
    red = Solid("Red", meshes::Box(glm::vec3(2.0f), kRed), {-2.2f, 1.0f, 0.0f});
    red->AddComponent<BoxCollider>()->size = glm::vec3(2.0f);
    blue = Solid("Blue", meshes::Box(glm::vec3(2.0f), kBlue), {2.2f, 1.0f, 0.0f});
    blue->AddComponent<BoxCollider>()->size = glm::vec3(2.0f);
    hidden = Solid("Hidden", meshes::Sphere(0.5f, 16, 8, {1.0f, 1.0f, 0.0f, 1.0f}), {-2.2f, 0.6f, -1.5f});

    glass = GameObject::Create("Glass", root);
    glass->SetLocalPosition({2.9f, 1.0f, 2.2f});
    auto* r = glass->AddComponent<MeshRenderer>();
    r->SetMesh(std::make_shared<Mesh>(meshes::Box(glm::vec3(1.4f))));
    Material m;
    m.name = "Glass";
    m.colour = kGlass;
    m.transparent = true;
    m.unlit = true;
    r->SetMaterial(m);

    trail = GameObject::Create("Trail", root);
    trail->SetLocalPosition({-3.0f, 0.4f, 5.0f});
    trailRenderer = trail->AddComponent<TrailRenderer>();
    trailRenderer->time = 10.0f;
    trailRenderer->startWidth = trailRenderer->endWidth = 0.5f;
    trailRenderer->startColour = trailRenderer->endColour = kTrail;

    label = GameObject::Create("Label", root);
    label->SetLocalPosition({0.0f, 5.5f, 0.0f});
    label->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});  // turned to the camera, as it is
    auto* text = label->AddComponent<TextMesh>();
    text->SetCharacterSize(1.2f);
    text->SetText("123");
  }
  ~TestScene() {
    GameObject::Destroy(root);
    Scene::Get().EndFrame();
  }
  TestScene(const TestScene&) = delete;
  TestScene& operator=(const TestScene&) = delete;

  // Drags the trail along the front of the scene, from x = -3 to x = 1.
  void DrawTrail() {
    for (int i = 0; i <= 40; ++i) {
      trail->SetLocalPosition({-3.0f + 0.1f * static_cast<float>(i), 0.4f, 5.0f});
      trailRenderer->Step(1.0f / 60.0f);
    }
  }

 private:
  GameObject* Solid(const char* name, Mesh mesh, const glm::vec3& at) {
    GameObject* o = GameObject::Create(name, root);
    o->SetLocalPosition(at);
    o->AddComponent<MeshRenderer>()->SetMesh(std::make_shared<Mesh>(std::move(mesh)));
    return o;
  }
};

}  // namespace engine::test
