// Render and physics components made from object templates, with meshes and materials
// by name from data.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshChecks.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/res/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

using nlohmann::json;

// Builds game objects from JSON templates and compares their components with the template's
// values, then does the same with bad values and counts the log lines. SetUp points Resources at
// the fixtures, where named meshes and materials are found, and registers the component types
// before a template is made. Make keeps the new object in root, which TearDown destroys, so each
// test leaves the scene without it. A LogCapture has to exist before Make, because the messages
// come while the template is turned into components.
class RenderTemplatesTest : public ::testing::Test {
 protected:
  // Runs before each test, so the registrations and the layer definition are repeated within one
  // process. The tests rely on "Station" being layer 8.
  void SetUp() override {
    Resources::SetRoot(std::string(LAPYARD_TEST_DIR) + "/engine/render/fixtures");
    RegisterRenderComponents();
    RegisterPhysicsComponents();
    Layers::Define(8, "Station");
  }
  // Root is still null when a test made nothing or the template gave no object, hence the check.
  void TearDown() override {
    if (root) GameObject::Destroy(root);
    Scene::Get().EndFrame();
  }
  // Only the last object is remembered: a second call in one test would leave the first one out of
  // TearDown's reach.
  GameObject* Make(const json& t) { return root = InstantiateTemplate(t, nullptr, "Test"); }
  GameObject* root = nullptr;
};

TEST_F(RenderTemplatesTest, EveryComponentTakesItsFields) {
  LogCapture log;
  // Several fields are given in both of their forms: a layer by name and by number, a mesh by name
  // and as a description, a particle range as a pair and as one number.
  GameObject* o = Make(json::parse(R"({
    "name": "Station",
    "components": [
      { "type": "Camera", "fieldOfView": 55, "near": 1, "far": 500, "clearColour": "336699", "depth": 2, "main": false },
      { "type": "Glow", "strength": 0.5, "threshold": 0.6, "enabled": false },
      { "type": "DirectionalLight", "colour": [1, 0.9, 0.8], "intensity": 1.2, "ambient": "404040" },
      { "type": "MeshRenderer", "mesh": "Car", "material": "Paint", "layer": "Station" },
      { "type": "BoxCollider", "center": [0, 1, 0], "size": [2, 2, 4], "layer": "Station" },
      { "type": "SphereCollider", "radius": 3, "layer": 9 }
    ],
    "children": [
      { "name": "Trail", "components": [ { "type": "TrailRenderer", "time": 1.5, "startWidth": 0.3, "alignment": "flat",
        "startColour": [1, 1, 1, 0.8], "capacity": 32, "material": "Glass" } ] },
      { "name": "Coins", "components": [ { "type": "ParticleSystem", "duration": 2, "loop": true, "playOnAwake": false,
        "lifetime": [0.5, 1], "speed": 3, "size": [0.2, 0.4], "gravity": [0, -5, 0], "rate": 4,
        "bursts": [ { "time": 0.5, "count": 7 } ], "shape": "sphere", "radius": 0.5, "capacity": 30, "seed": 5 } ] },
      { "name": "txtCar", "components": [ { "type": "TextMesh", "text": "3/24", "characterSize": 2,
        "alignment": "left", "colour": "FFD000", "faceCamera": true } ] },
      { "name": "Ground", "components": [ { "type": "MeshRenderer", "mesh": { "shape": "plane", "size": [10, 20] } } ] }
    ]
  })"));
  ASSERT_NE(o, nullptr);
  // The message is evaluated only when the check fails, and then there is at least one line, so
  // front() is never called on an empty list.
  EXPECT_EQ(log.Lines().size(), 0u) << log.Lines().front().text;

  const Camera* c = o->GetComponent<Camera>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->fieldOfView, 55.0f);
  EXPECT_EQ(c->nearClip, 1.0f);
  EXPECT_EQ(c->farClip, 500.0f);
  // Hex 99 is 153, and 153 / 255 = 0.6, so the colour is taken as written, with no gamma
  // conversion.
  EXPECT_NEAR(c->clearColour.b, 0.6f, 1e-6f);
  EXPECT_EQ(c->depth, 2);
  EXPECT_FALSE(c->isMain);
  // The template gives no mask, so this is the default.
  EXPECT_EQ(c->cullingMask, kAllLayers);
  const Glow* g = o->GetComponent<Glow>();
  EXPECT_FALSE(g->enabled());
  EXPECT_EQ(g->threshold, 0.6f);
  EXPECT_EQ(o->GetComponent<DirectionalLight>()->intensity, 1.2f);

  const MeshRenderer* r = o->GetComponent<MeshRenderer>();
  ASSERT_NE(r->mesh(), nullptr);
  // A plain box has 24 vertices, so more than 48 means more than two boxes went into the mesh.
  EXPECT_EQ(r->mesh()->vertices.size() > 24u * 2u, true) << "the car's body, cabin and wheels";
  EXPECT_EQ(test::FacingFaults(*r->mesh()), 0);
  EXPECT_NEAR(r->mesh()->bounds().min.y, 0.0f, 1e-4f) << "standing on its wheels";
  EXPECT_EQ(r->sharedMaterial(), Materials::Load("Paint"));
  EXPECT_EQ(r->layer, 8);
  EXPECT_EQ(o->GetComponent<BoxCollider>()->size, glm::vec3(2, 2, 4));
  EXPECT_EQ(o->GetComponent<BoxCollider>()->layer(), 8);
  // Layer 9 is given as a number and has no name from SetUp, so a number needs no definition.
  EXPECT_EQ(o->GetComponent<SphereCollider>()->layer(), 9);

  const auto* t = o->Find("Trail")->GetComponent<TrailRenderer>();
  EXPECT_EQ(t->time, 1.5f);
  EXPECT_EQ(t->alignment, TrailAlignment::Flat);
  EXPECT_EQ(t->capacity(), 32u);
  EXPECT_EQ(t->startColour.a, 0.8f);
  EXPECT_TRUE(t->material->transparent);
  const auto* p = o->Find("Coins")->GetComponent<ParticleSystem>();
  EXPECT_TRUE(p->loop);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(p->startLifetime, glm::vec2(0.5f, 1.0f));
  // A single number fills both ends of the range: 3 becomes (3, 3).
  EXPECT_EQ(p->startSpeed, glm::vec2(3.0f));
  EXPECT_EQ(p->shape, ParticleShape::Sphere);
  ASSERT_EQ(p->bursts.size(), 1u);
  EXPECT_EQ(p->bursts[0].count, 7);
  EXPECT_EQ(p->capacity(), 30u);
  // The duration of 2 plus the longest lifetime of 1: a particle born at the end still lives out
  // its time.
  EXPECT_FLOAT_EQ(p->TotalDuration(), 3.0f);
  const auto* text = o->Find("txtCar")->GetComponent<TextMesh>();
  EXPECT_EQ(text->text(), "3/24");
  EXPECT_EQ(text->alignment(), TextAlignment::Left);
  EXPECT_TRUE(text->faceCamera);
  // Four characters with four corners each.
  EXPECT_EQ(text->mesh().vertices.size(), 16u);
  // The size is along x and z, centred on the origin, so a depth of 20 reaches 10.
  EXPECT_NEAR(o->Find("Ground")->GetComponent<MeshRenderer>()->mesh()->bounds().max.z, 10.0f, 1e-5f);
}

TEST_F(RenderTemplatesTest, BadEntriesLogOneLineEachAndTheRestIsMade) {
  LogCapture log;
  GameObject* o = Make(json::parse(R"({
    "name": "Odd",
    "components": [
      { "type": "Camera", "fieldOfView": "wide", "clear": "sometimes" },
      { "type": "MeshRenderer", "mesh": "NoSuchMesh", "material": 4 },
      { "type": "ParticleSystem", "shape": "star", "lifetime": "long" },
      { "type": "BoxCollider", "layer": "Nowhere" }
    ],
    "children": [ { "name": "Odd mesh", "components": [ { "type": "MeshRenderer", "mesh": "Odd" } ] } ]
  })"));
  ASSERT_NE(o, nullptr);
  // A value of the wrong type leaves the field at its default, here and in the checks below.
  EXPECT_EQ(o->GetComponent<Camera>()->fieldOfView, 60.0f);
  EXPECT_EQ(o->GetComponent<Camera>()->clear, CameraClear::Colour);
  EXPECT_EQ(o->GetComponent<MeshRenderer>()->mesh(), nullptr);
  EXPECT_EQ(o->GetComponent<ParticleSystem>()->shape, ParticleShape::Cone);
  EXPECT_EQ(o->GetComponent<BoxCollider>()->layer(), 0);
  EXPECT_TRUE(log.Contains("mesh \"NoSuchMesh\" not found"));
  // The path in the message counts components from zero, so the camera is components[0].
  EXPECT_TRUE(log.Contains("field \"components[0].clear\""));
  EXPECT_TRUE(log.Contains("unknown layer \"Nowhere\""));
  // The odd mesh: an unknown shape and a bad size are skipped, the sphere is kept.
  EXPECT_TRUE(log.Contains("unknown shape \"blob\""));
  const auto& odd = o->Find("Odd mesh")->GetComponent<MeshRenderer>()->mesh();
  ASSERT_NE(odd, nullptr);
  EXPECT_NEAR(odd->bounds().min.y, 4.0f, 1e-4f);
  // Two errors each from the camera, the mesh renderer and the particle system make 6, the
  // collider's layer makes 7, and the odd mesh's shape and size make 9.
  EXPECT_EQ(log.Count(LogLevel::Error), 9) << [&] {
    std::string all;
    for (const auto& l : log.Lines()) all += l.text + "\n";
    return all;
  }();

  // Asked for again, a missing mesh says nothing more; equal descriptions share a mesh.
  log.Clear();
  // This relies on the template above having asked for the name already; a first request would log
  // its error here.
  EXPECT_EQ(MeshLibrary::Load("NoSuchMesh"), nullptr);
  EXPECT_EQ(log.Lines().size(), 0u);
  // The nested braces become an object, since each inner list is a pair starting with a string,
  // while the three numbers become an array.
  const json box = {{"shape", "box"}, {"size", {1, 2, 3}}};
  // The second argument differs between the calls, so it plays no part in deciding whether a mesh
  // is shared.
  EXPECT_EQ(MeshLibrary::FromDescription(box, "a"), MeshLibrary::FromDescription(box, "b"));
}

}  // namespace
}  // namespace engine
