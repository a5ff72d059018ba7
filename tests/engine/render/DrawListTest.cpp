// What a camera's frame holds: which objects, in which order, which go as one draw, and
// what culling drops.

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
#include "support/AllocationCounter.h"

namespace engine {
namespace {

// Builds frames from small scenes and checks what reaches the draw lists. Each test hangs its
// objects under root, calls Build to gather the live renderers of the shared RenderWorld into the
// one frame member, and reads draws, instances and dynamic vertices back from it. Names and Draws
// turn draws into object names by matching instance matrices, so they need the items of the latest
// Build. The scene and render world outlive a test, which is why TearDown destroys root and ends
// the frame.
class FrameDrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // At the origin looking along -Z; 60° up and down, square pixels.
    GameObject* eye = GameObject::Create("Camera", root);
    // An unturned camera looks along +Z, so the half turn puts objects with negative z ahead of
    // it.
    eye->SetLocalEulerAngles({0, 180, 0});
    camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 60.0f;
    camera->farClip = 100.0f;
    // The square rectangle makes the 60° hold sideways too, so one half-width, tan(30°) times the
    // depth, serves all four edges.
    camera->SetPixelRect({0, 0, 800, 800});
    opaque = std::make_shared<Material>();
    glass = std::make_shared<Material>();
    glass->transparent = true;
  }
  void TearDown() override {
    GameObject::Destroy(root);
    Scene::Get().EndFrame();
  }
  // The order of calls is the order the renderers go live in, which settles ties in depth. The
  // material may be null; the object then draws with the default one.
  MeshRenderer* Cube(const std::string& name, glm::vec3 at, std::shared_ptr<Material> material) {
    GameObject* o = GameObject::Create(name, root);
    o->SetLocalPosition(at);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(cube);
    r->SetSharedMaterial(std::move(material));
    return r;
  }
  // The objects in the order they are drawn: draw by draw, each draw's instances in turn.
  std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    // An instance is traced back to its object by mesh pointer and exact world matrix, so two
    // objects with the same mesh need different transforms or each is listed twice. Items without
    // instances, such as particles, add no name.
    std::vector<std::string> names;
    for (const DrawItem& item : items) {
      for (uint32_t i = item.instanceFirst; i < item.instanceFirst + item.instanceCount; ++i) {
        for (const MeshRenderer* r : RenderWorld::Get().renderers()) {
          if (r->mesh().get() == item.mesh && r->gameObject().WorldMatrix() == frame.instances.at(i).model) {
            names.push_back(r->gameObject().name());
          }
        }
      }
    }
    return names;
  }
  // The reference returned is the member itself: a later Build rewrites what an earlier one
  // showed, so values of the first frame have to be read before it.
  RenderFrame& Build() {
    BuildFrame(*camera, RenderWorld::Get(), frame);
    return frame;
  }

  // The objects of each draw, in the order they are drawn.
  std::vector<std::vector<std::string>> Draws(const std::vector<DrawItem>& items) {
    std::vector<std::vector<std::string>> draws;
    for (const DrawItem& item : items) draws.push_back(Names(std::vector<DrawItem>{item}));
    return draws;
  }

  GameObject* root = GameObject::Create("root");
  Camera* camera = nullptr;
  // Shared by all cubes, since a draw holds a single mesh. Its faces lie 0.5 from the centre,
  // which the culling cases count on.
  std::shared_ptr<const Mesh> cube = std::make_shared<Mesh>(meshes::Box(glm::vec3(1.0f)));
  std::shared_ptr<const Mesh> ball = std::make_shared<Mesh>(meshes::Sphere(0.5f, 8, 4));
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
  // Depth is measured along the view direction to the object's centre, not as a distance: o5 at
  // (0, 1, -5) is about 5.10 away, yet its depth is 5.
  EXPECT_NEAR(f.opaque.front().depth, 5.0f, 1e-4f);
  for (const DrawItem& item : f.blended) EXPECT_TRUE(item.material->blended());

  // Turning the camera round turns the order round.
  camera->gameObject().SetLocalPosition({0, 0, -40});
  // From z = -40 looking along +Z the depths become 20 for o20, 30 for o10 and o10b, and 35 for
  // o5. The tie still falls in the order of going live; it is not reversed with the view.
  camera->gameObject().SetLocalEulerAngles({0, 0, 0});
  Build();
  EXPECT_EQ(Names(frame.opaque), (std::vector<std::string>{"o20", "o10", "o10b", "o5"}));
  EXPECT_EQ(Names(frame.blended), (std::vector<std::string>{"g5", "g10", "g30"}));
}

// A mesh given as a builder is built by the first frame that draws it, once, and drawn
// like any other; nothing builds it before.
TEST_F(FrameDrawListTest, AMeshGivenAsABuilderIsBuiltWhenFirstDrawn) {
  int builds = 0;
  GameObject* o = GameObject::Create("late", root);
  o->SetLocalPosition({0, 0, -10});
  auto* r = o->AddComponent<MeshRenderer>();
  r->SetMeshBuilder([&builds] {
    ++builds;
    return meshes::Box(glm::vec3(1.0f));
  });
  r->SetSharedMaterial(opaque);
  EXPECT_EQ(builds, 0);
  Build();
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(Names(frame.opaque), (std::vector<std::string>{"late"}));
  Build();
  EXPECT_EQ(builds, 1) << "built once";
  ASSERT_NE(r->mesh(), nullptr);
  EXPECT_EQ(r->mesh()->triangleCount(), cube->triangleCount());
  r->SetMesh(ball);
  EXPECT_EQ(r->mesh(), ball) << "a mesh set later replaces the builder's";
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
  // All cases stand in one frame, so the culled count can be checked against the four hidden ones.
  // At x = -6 a cube's right face is at -5.5, inside 5.77; at x = -8 it is at -7.5, outside. At z
  // = -100.4 the near face is 99.9 away, just short of the far plane.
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
  // Stretched to a width of 8, the beam spans x from -13 to -5 and crosses the edge near -5.77; at
  // its unscaled width it would end at -8.5 and be dropped.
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
  // Every bit but bit 5, which leaves out d; c is missing for want of a mesh.
  camera->cullingMask = ~(1u << 5);
  Build();
  EXPECT_EQ(Names(frame.opaque), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(frame.opaque[1].material, &DefaultLitMaterial());

  a->SetEnabled(false);
  // The renderer's own flag and its object's active state each take it out; a and b try one
  // apiece. The full mask brings d back.
  b->gameObject().SetActive(false);
  camera->cullingMask = kAllLayers;
  Build();
  EXPECT_EQ(Names(frame.opaque), (std::vector<std::string>{"d"}));
  a->SetEnabled(true);
  // No EndFrame follows, so the destroyed object has to be gone from the very next build, not only
  // once the scene's frame ends.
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
  // Each particle takes six vertices, so 18 here at depth 12. With the trail's 10 that makes 28 in
  // the buffer; the four particles behind the camera would add 24 if they were written before
  // being culled.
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
  // Colour times intensity, (1, 0.5, 0.25) · 2. These values are exact in binary, so plain
  // equality holds.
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
  EXPECT_EQ(frame.instances.at(frame.blended[0].instanceFirst).model, sign->WorldMatrix()) << "turned as its object is";
  text->faceCamera = true;
  // The view is turned 20° off the sign, which stays within the 30° half angle. Facing against the
  // view direction and facing the camera's position now differ, and the check below asks for the
  // first.
  camera->gameObject().SetLocalEulerAngles({0, 200, 0});
  Build();
  ASSERT_EQ(frame.blended.size(), 1u);
  // Refers into the frame's instances, so it must not be used after another Build.
  const glm::mat4& m = frame.instances.at(frame.blended[0].instanceFirst).model;
  const glm::vec3 facing = -glm::normalize(glm::vec3(m[2]));  // text faces its -Z
  EXPECT_NEAR(glm::dot(facing, -camera->Forward()), 1.0f, 1e-5f) << "its front turned to the camera";
  EXPECT_NEAR(glm::length(glm::vec3(m[0])), 2.0f, 1e-5f) << "its scale kept";
  EXPECT_EQ(glm::vec3(m[3]), glm::vec3(0, 0, -10));
}

TEST_F(FrameDrawListTest, ObjectsSharingMeshAndMaterialGoAsOneDraw) {
  // paint has the same field values as opaque, and tint the same as glass, so the cases show that
  // draws are split by which material object is used, not by its contents.
  const auto paint = std::make_shared<Material>();
  const auto tint = std::make_shared<Material>();
  tint->transparent = true;
  using DrawNames = std::vector<std::vector<std::string>>;
  struct Object {
    const char* name;
    glm::vec3 at;
    bool round;  // the ball instead of the cube
    std::shared_ptr<Material> material;
  };
  struct Case {
    const char* name;
    std::vector<Object> objects;
    DrawNames opaque, blended;
    uint32_t culled;
  };
  // In the second case the draws sort by their nearest object, 5, 7 and 10, and a20 still rides in
  // a10's draw. In the blended case g10 cannot join g30 and g20: it would be drawn before t15,
  // which lies behind it, and blend in the wrong order.
  const Case cases[] = {
      {"one mesh and material: one draw, nearest first",
       {{"a20", {0, 0, -20}, false, opaque}, {"a5", {1, 0, -5}, false, opaque}, {"a10", {-1, 0, -10}, false, opaque}},
       {{"a5", "a10", "a20"}}, {}, 0},
      {"another material or mesh is a draw of its own, the draws near first",
       {{"a10", {0, 0, -10}, false, opaque}, {"paint5", {1, 0, -5}, false, paint}, {"ball7", {-1, 0, -7}, true, opaque},
        {"a20", {0, 1, -20}, false, opaque}},
       {{"paint5"}, {"ball7"}, {"a10", "a20"}}, {}, 0},
      {"what the camera cannot see leaves its draw",
       {{"a10", {0, 0, -10}, false, opaque}, {"behind", {0, 0, 10}, false, opaque},
        {"far left", {-8, 0, -10}, false, opaque}, {"a12", {1, 0, -12}, false, opaque}},
       {{"a10", "a12"}}, {}, 2},
      {"blended: only neighbours in the far-first order share a draw",
       {{"g30", {0, 0, -30}, false, glass}, {"g20", {1, 0, -20}, false, glass}, {"t15", {0, 1, -15}, false, tint},
        {"g10", {-1, 0, -10}, false, glass}, {"ball5", {0, 0, -5}, true, glass}, {"ballB4", {1, 0, -4}, true, glass}},
       {}, {{"g30", "g20"}, {"t15"}, {"g10"}, {"ball5", "ballB4"}}, 0},
  };
  for (const Case& c : cases) {
    // The group stays at the origin, so local places are world places, and destroying it clears
    // the scene for the next case.
    GameObject* group = GameObject::Create(c.name, root);
    for (const Object& o : c.objects) {
      GameObject* g = GameObject::Create(o.name, group);
      g->SetLocalPosition(o.at);
      auto* r = g->AddComponent<MeshRenderer>();
      r->SetMesh(o.round ? ball : cube);
      r->SetSharedMaterial(o.material);
    }
    Build();
    EXPECT_EQ(Draws(frame.opaque), c.opaque) << c.name;
    EXPECT_EQ(Draws(frame.blended), c.blended) << c.name;
    EXPECT_EQ(frame.culled, c.culled) << c.name;
    size_t instances = 0;
    for (const auto* items : {&frame.opaque, &frame.blended}) {
      for (const DrawItem& item : *items) instances += item.instanceCount;
    }
    EXPECT_EQ(instances, frame.instances.size()) << c.name << ": every instance belongs to exactly one draw";
    GameObject::Destroy(group);
    Scene::Get().EndFrame();
  }
}

TEST_F(FrameDrawListTest, EachInstanceCarriesTheNormalMatrixOfItsOwnScale) {
  MeshRenderer* plain = Cube("plain", {0, 0, -10}, opaque);
  MeshRenderer* squashed = Cube("squashed", {2, 0, -12}, opaque);
  squashed->gameObject().SetLocalEulerAngles({0, 30, 20});
  // With uneven scale the model matrix cannot stand in for the normal matrix. Both cubes share one
  // draw, so the matrix has to be kept per instance.
  squashed->gameObject().SetLocalScale({3, 0.5f, 1});
  Build();
  ASSERT_EQ(frame.opaque.size(), 1u);
  ASSERT_EQ(frame.instances.size(), 2u);
  for (const MeshRenderer* r : {plain, squashed}) {
    const glm::mat4& model = r->gameObject().WorldMatrix();
    const auto it = std::find_if(frame.instances.begin(), frame.instances.end(), [&](const Instance& i) { return i.model == model; });
    ASSERT_NE(it, frame.instances.end()) << r->gameObject().name();
    // The inverse transpose: normals stay at right angles to the scaled surface.
    const glm::mat3 product = glm::transpose(it->normal) * glm::mat3(model);
    for (int col = 0; col < 3; ++col) {
      for (int row = 0; row < 3; ++row) EXPECT_NEAR(product[col][row], col == row ? 1.0f : 0.0f, 1e-5f) << r->gameObject().name();
    }
  }
}

TEST_F(FrameDrawListTest, TrailsAndParticlesStaySingleDraws) {
  for (int i = 0; i < 2; ++i) {
    GameObject* fx = GameObject::Create("fx", root);
    fx->SetLocalPosition({static_cast<float>(i), 0, -10.0f - static_cast<float>(i)});
    fx->AddComponent<ParticleSystem>()->Emit(2);
  }
  Build();
  ASSERT_EQ(frame.blended.size(), 2u) << "same material, neighbours, but vertices of their own";
  for (const DrawItem& item : frame.blended) {
    EXPECT_EQ(item.instanceCount, 0u);
    EXPECT_EQ(item.vertexCount, 2u * 6u);
  }
  EXPECT_TRUE(frame.instances.empty());
}

TEST_F(FrameDrawListTest, BuildingAMovingFrameAllocatesNothingOnceWarm) {
  std::vector<GameObject*> movers;
  for (int i = 0; i < 60; ++i) {
    MeshRenderer* r = Cube("c", {static_cast<float>(i % 10) - 5.0f, 0, -5.0f - static_cast<float>(i / 10)},
                           i % 3 ? opaque : glass);
    if (i % 4 == 0) r->SetMesh(ball);
    movers.push_back(&r->gameObject());
  }
  GameObject* fx = GameObject::Create("fx", root);
  fx->SetLocalPosition({0, 1, -8});
  auto* sparks = fx->AddComponent<ParticleSystem>();
  sparks->loop = true;
  sparks->rate = 30.0f;
  // Objects pass in and out of view and change places, so the batches change size.
  const auto step = [&](int f) {
    // Each object circles (0, 0, -10) at radius 12, so z runs from -22 to 2 and it passes behind
    // the camera. At 0.05 radians a frame, one round takes about 126 frames.
    for (size_t i = 0; i < movers.size(); ++i) {
      const float a = static_cast<float>(f) * 0.05f + static_cast<float>(i);
      movers[i]->SetLocalPosition({12.0f * std::cos(a), 0, -10.0f + 12.0f * std::sin(a)});
    }
    RenderWorld::Get().Simulate(1.0f / 60.0f);
    Build();
  };
  int f = 0;
  // 200 frames cover more than one full round, so the buffers of the reused frame have had the
  // chance to reach their largest sizes before the 100 measured frames begin.
  for (; f < 200; ++f) step(f);
  const long before = lapyard::test::Allocations();
  for (; f < 300; ++f) step(f);
  EXPECT_EQ(lapyard::test::Allocations() - before, 0);
  // Without batching there would be at least one draw per instance, so this keeps the test from
  // passing on frames where nothing shared a draw.
  EXPECT_LT(frame.opaque.size() + frame.blended.size(), frame.instances.size()) << "the frame batched something";
}

}  // namespace
}  // namespace engine
