// What a camera's frame holds: which objects, in which order, and what culling drops.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class FrameDrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // At the origin looking along -Z; 60° up and down, square pixels.
    GameObject* eye = GameObject::Create("Camera", root);
    eye->SetLocalEulerAngles({0, 180, 0});
    camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 60.0f;
    camera->farClip = 100.0f;
    camera->SetPixelRect({0, 0, 800, 800});
    opaque = std::make_shared<Material>();
    glass = std::make_shared<Material>();
    glass->transparent = true;
  }
  void TearDown() override {
    GameObject::Destroy(root);
    Scene::Get().EndFrame();
  }
  MeshRenderer* Cube(const std::string& name, glm::vec3 at, std::shared_ptr<Material> material) {
    GameObject* o = GameObject::Create(name, root);
    o->SetLocalPosition(at);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(cube);
    r->SetSharedMaterial(std::move(material));
    return r;
  }
  std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items) {
      for (const MeshRenderer* r : RenderWorld::Get().renderers()) {
        if (r->mesh().get() == item.mesh && r->gameObject().WorldMatrix() == item.model) names.push_back(r->gameObject().name());
      }
    }
    return names;
  }
  RenderFrame& Build() {
    BuildFrame(*camera, RenderWorld::Get(), frame);
    return frame;
  }

  GameObject* root = GameObject::Create("root");
  Camera* camera = nullptr;
  std::shared_ptr<const Mesh> cube = std::make_shared<Mesh>(meshes::Box(glm::vec3(1.0f)));
  std::shared_ptr<Material> opaque, glass;
  RenderFrame frame;
};

TEST_F(FrameDrawListTest, OpaqueNearFirstBlendedFarFirst) {
  Cube("o20", {0, 0, -20}, opaque);
  Cube("g10", {1, 0, -10}, glass);
  Cube("o5", {0, 1, -5}, opaque);
  Cube("g30", {-1, 0, -30}, glass);
  Cube("o10", {2, 0, -10}, opaque);
  Cube("g5", {0, -1, -5}, glass);
  // Equal depths keep the order the renderers went live in.
  Cube("o10b", {-2, 0, -10}, opaque);
  const RenderFrame& f = Build();
  EXPECT_EQ(Names(f.opaque), (std::vector<std::string>{"o5", "o10", "o10b", "o20"}));
  EXPECT_EQ(Names(f.blended), (std::vector<std::string>{"g30", "g10", "g5"}));
  EXPECT_NEAR(f.opaque.front().depth, 5.0f, 1e-4f);
  for (const DrawItem& item : f.blended) EXPECT_TRUE(item.material->blended());

  // Turning the camera round turns the order round.
  camera->gameObject().SetLocalPosition({0, 0, -40});
  camera->gameObject().SetLocalEulerAngles({0, 0, 0});
  Build();
  EXPECT_EQ(Names(frame.opaque), (std::vector<std::string>{"o20", "o10", "o10b", "o5"}));
  EXPECT_EQ(Names(frame.blended), (std::vector<std::string>{"g5", "g10", "g30"}));
}

TEST_F(FrameDrawListTest, WhatTheCameraCannotSeeIsLeftOut) {
  struct Case {
    const char* name;
    glm::vec3 at;
    bool seen;
  };
  // At depth 10 the view reaches tan(30°)·10 ≈ 5.77 to each side.
  const Case cases[] = {
      {"ahead", {0, 0, -10}, true},     {"behind", {0, 0, 10}, false},
      {"far left", {-8, 0, -10}, false}, {"straddling the left edge", {-6.0f, 0, -10}, true},
      {"above", {0, 8, -10}, false},    {"beyond the far plane", {0, 0, -101}, false},
      {"touching the far plane", {0, 0, -100.4f}, true}, {"inside the near plane", {0, 0, -0.2f}, true},
  };
  for (const Case& c : cases) Cube(c.name, c.at, opaque);
  const RenderFrame& f = Build();
  const std::vector<std::string> seen = Names(f.opaque);
  int hidden = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(std::count(seen.begin(), seen.end(), c.name), c.seen ? 1 : 0) << c.name;
    hidden += !c.seen;
  }
  EXPECT_EQ(f.culled, static_cast<uint32_t>(hidden));

  // A scaled object is judged by where its mesh truly reaches.
  MeshRenderer* beam = Cube("beam", {-9, 0, -10}, opaque);
  beam->gameObject().SetLocalScale({8, 1, 1});
  Build();
  const std::vector<std::string> withBeam = Names(frame.opaque);
  EXPECT_EQ(std::count(withBeam.begin(), withBeam.end(), "beam"), 1) << "its right end reaches into view";
}

TEST_F(FrameDrawListTest, OnlyLiveRenderersWithAMeshOnASeenLayerCount) {
  MeshRenderer* a = Cube("a", {0, 0, -10}, opaque);
  MeshRenderer* b = Cube("b", {1, 0, -10}, nullptr);  // no material: the default one
  MeshRenderer* c = Cube("c", {2, 0, -10}, opaque);
  MeshRenderer* d = Cube("d", {3, 0, -10}, opaque);
  c->SetMesh(nullptr);
  d->layer = 5;
  camera->cullingMask = ~(1u << 5);
  Build();
  EXPECT_EQ(Names(frame.opaque), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(frame.opaque[1].material, &DefaultLitMaterial());

  a->SetEnabled(false);
  b->gameObject().SetActive(false);
  camera->cullingMask = kAllLayers;
  Build();
  EXPECT_EQ(Names(frame.opaque), (std::vector<std::string>{"d"}));
  a->SetEnabled(true);
  GameObject::Destroy(&d->gameObject());
  Build();
  EXPECT_EQ(Names(frame.opaque), (std::vector<std::string>{"a"}));
}

TEST_F(FrameDrawListTest, TrailsAndParticlesBringTheirVerticesForThisCamera) {
  GameObject* car = GameObject::Create("car", root);
  car->SetLocalPosition({0, 0, -10});
  auto* trail = car->AddComponent<TrailRenderer>();
  for (int i = 0; i < 5; ++i) {
    car->SetLocalPosition({static_cast<float>(i), 0, -10});
    trail->Step(0.01f);
  }
  GameObject* fx = GameObject::Create("fx", root);
  fx->SetLocalPosition({0, 2, -12});
  auto* sparks = fx->AddComponent<ParticleSystem>();
  sparks->Emit(3);
  GameObject* behind = GameObject::Create("behind", root);
  behind->SetLocalPosition({0, 0, 10});
  auto* hiddenSparks = behind->AddComponent<ParticleSystem>();
  hiddenSparks->Emit(4);

  const RenderFrame& f = Build();
  ASSERT_EQ(f.blended.size(), 2u) << "the trail and the visible sparks";
  EXPECT_EQ(f.culled, 1u);
  size_t total = 0;
  for (const DrawItem& item : f.blended) {
    EXPECT_EQ(item.mesh, nullptr);
    EXPECT_LE(item.firstVertex + item.vertexCount, f.dynamicVertices.size());
    total += item.vertexCount;
  }
  EXPECT_EQ(total, f.dynamicVertices.size()) << "what was culled left no vertices behind";
  EXPECT_EQ(f.blended[0].material, &DefaultParticleMaterial()) << "the sparks lie further away";
  EXPECT_EQ(f.blended[1].material, &DefaultTrailMaterial());
  EXPECT_EQ(f.blended[1].vertexCount, 5u * 2u) << "five points, two vertices each";
  EXPECT_TRUE(f.blended[1].strip);
  EXPECT_FALSE(f.blended[0].strip);
  EXPECT_EQ(f.blended[0].vertexCount, 3u * 6u);
}

TEST_F(FrameDrawListTest, LightGlowAndFacingTextComeFromTheScene) {
  Build();
  EXPECT_EQ(frame.light.colour, glm::vec3(0.0f)) << "no sun: ambient only";
  EXPECT_EQ(frame.light.ambient, DirectionalLight::kDefaultAmbient);
  EXPECT_FALSE(frame.glow);

  GameObject* sun = GameObject::Create("sun", root);
  sun->SetLocalEulerAngles({90, 0, 0});
  auto* light = sun->AddComponent<DirectionalLight>();
  light->colour = {1, 0.5f, 0.25f};
  light->intensity = 2.0f;
  auto* glow = camera->gameObject().AddComponent<Glow>();
  glow->strength = 0.6f;
  Build();
  EXPECT_NEAR(glm::distance(frame.light.direction, glm::vec3(0, -1, 0)), 0.0f, 1e-5f) << "shining straight down";
  EXPECT_EQ(frame.light.colour, glm::vec3(2, 1, 0.5f));
  EXPECT_TRUE(frame.glow);
  EXPECT_FLOAT_EQ(frame.glowStrength, 0.6f);
  glow->SetEnabled(false);
  Build();
  EXPECT_FALSE(frame.glow) << "the glow is switched by its enabled flag";

  GameObject* sign = GameObject::Create("sign", root);
  sign->SetLocalPosition({0, 0, -10});
  sign->SetLocalEulerAngles({0, 90, 0});
  sign->SetLocalScale({2, 2, 2});
  auto* text = sign->AddComponent<TextMesh>();
  text->SetText("42");
  Build();
  ASSERT_EQ(frame.blended.size(), 1u);
  EXPECT_EQ(frame.blended[0].model, sign->WorldMatrix()) << "turned as its object is";
  text->faceCamera = true;
  camera->gameObject().SetLocalEulerAngles({0, 200, 0});
  Build();
  ASSERT_EQ(frame.blended.size(), 1u);
  const glm::mat4& m = frame.blended[0].model;
  const glm::vec3 facing = -glm::normalize(glm::vec3(m[2]));  // text faces its -Z
  EXPECT_NEAR(glm::dot(facing, -camera->Forward()), 1.0f, 1e-5f) << "its front turned to the camera";
  EXPECT_NEAR(glm::length(glm::vec3(m[0])), 2.0f, 1e-5f) << "its scale kept";
  EXPECT_EQ(glm::vec3(m[3]), glm::vec3(0, 0, -10));
}

}  // namespace
}  // namespace engine
