/*
 * Builds the showroom in code as a tree of named objects under one root: floor, car holder, slot
 * labels, camera, helicopter and spawn effects. The mesh functions return plain geometry in local
 * coordinates without committing it, and AddRenderer commits it and hands it to a renderer.
 * BuildShowroom leaves several nodes bare for later use: the car holder, the plinth holder, the
 * label texts and the mesh of the spawn effect. AddPlinths is a separate step, since it needs the
 * places where plinths stand.
 */
#include "scene/ShowroomModel.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "core/tool/NumberText.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "scene/SceneWidgets.h"

namespace lapyard {
namespace {

// A blur of blades rather than a countable turn.
constexpr float kRotorDegreesPerSecond = 900.0f;

namespace m = engine::meshes;

// Takes the mesh by value so callers can move it in. Commit has to come first, because the
// renderer gets the mesh as shared const data.
void AddRenderer(engine::GameObject* go, engine::Mesh mesh, const char* material) {
  mesh.Commit();
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetMesh(std::make_shared<const engine::Mesh>(std::move(mesh)));
  r->SetSharedMaterial(engine::Materials::Load(material));
}

// A dark polished floor, wide enough to fill the camera's view wherever it pans.
engine::Mesh FloorMesh() {
  engine::Mesh mesh;
  // The slab is 0.1 thick and centred at y -0.05, so its top lies exactly at y 0, where walls and
  // plinths stand. It covers x 9 to 39 and z -28 to 2.
  const glm::mat4 at = glm::translate(glm::mat4(1.0f), glm::vec3(24.0f, -0.05f, -13.0f));
  mesh.Append(m::Box(glm::vec3(30.0f, 0.1f, 30.0f), glm::vec4(0.2f, 0.22f, 0.27f, 1.0f)), at);
  // A lighter strip of tiles along the back wall line for depth.
  mesh.Append(m::Box(glm::vec3(30.0f, 3.0f, 0.2f), glm::vec4(0.3f, 0.33f, 0.4f, 1.0f)),
              glm::translate(glm::mat4(1.0f), glm::vec3(24.0f, 1.5f, -19.5f)));
  // The second wall, at right angles to the first; they cross at x 29.5, z -19.5.
  mesh.Append(m::Box(glm::vec3(0.2f, 3.0f, 30.0f), glm::vec4(0.27f, 0.3f, 0.37f, 1.0f)),
              glm::translate(glm::mat4(1.0f), glm::vec3(29.5f, 1.5f, -13.0f)));
  return mesh;
}

// A round plinth with a light rim, its top at y 0.05.
engine::Mesh PlinthMesh() {
  engine::Mesh mesh;
  mesh.Append(m::Cylinder(0.5f, 0.04f, 20, glm::vec4(0.85f, 0.86f, 0.9f, 1.0f)),
              glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.02f, 0)));
  // The wide disc fills y 0 to 0.04 and this one sits on it up to 0.06. Being 0.06 smaller in
  // radius, it leaves a pale ring showing as the rim.
  mesh.Append(m::Cylinder(0.44f, 0.02f, 20, glm::vec4(0.36f, 0.4f, 0.5f, 1.0f)),
              glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.05f, 0)));
  return mesh;
}

// Nose to +z; the hook (its origin) hangs below the cabin.
engine::Mesh HelicopterBody() {
  engine::Mesh mesh;
  const glm::vec4 paint{0.95f, 0.75f, 0.18f, 1.0f}, dark{0.2f, 0.2f, 0.24f, 1.0f}, glass{0.25f, 0.4f, 0.55f, 1.0f};
  auto at = [](float x, float y, float z) { return glm::translate(glm::mat4(1.0f), glm::vec3(x, y, z)); };
  // The cabin's underside is at 0.42 - 0.12 = 0.30, which is where the 0.28 long cable ends;
  // moving the cabin means changing the cable too.
  mesh.Append(m::RoundedBox(glm::vec3(0.3f, 0.24f, 0.5f), 0.08f, 2, paint), at(0, 0.42f, 0));
  mesh.Append(m::RoundedBox(glm::vec3(0.24f, 0.14f, 0.16f), 0.05f, 2, glass), at(0, 0.46f, 0.2f));
  mesh.Append(m::Box(glm::vec3(0.07f, 0.07f, 0.55f), paint), at(0, 0.46f, -0.48f));
  mesh.Append(m::Box(glm::vec3(0.03f, 0.18f, 0.1f), paint), at(0, 0.52f, -0.74f));
  mesh.Append(m::Box(glm::vec3(0.04f, 0.08f, 0.04f), dark), at(0, 0.58f, 0));
  for (int side = -1; side <= 1; side += 2) {
    mesh.Append(m::Box(glm::vec3(0.03f, 0.03f, 0.5f), dark), at(0.14f * static_cast<float>(side), 0.27f, 0));
  }
  // The cable down to the hook.
  mesh.Append(m::Box(glm::vec3(0.015f, 0.28f, 0.015f), dark), at(0, 0.16f, 0));
  return mesh;
}

// Two crossed bars centred on the origin, giving four blades that turn in place about Y.
engine::Mesh RotorMesh() {
  engine::Mesh mesh;
  const glm::vec4 dark{0.15f, 0.15f, 0.18f, 1.0f};
  mesh.Append(m::Box(glm::vec3(1.1f, 0.012f, 0.06f), dark), glm::mat4(1.0f));
  mesh.Append(m::Box(glm::vec3(0.06f, 0.012f, 1.1f), dark), glm::mat4(1.0f));
  return mesh;
}

// Sets the look and height of a text but no string, which is left to whoever fills the label in.
engine::TextMesh* AddText(engine::GameObject* parent, const char* name, float y, float size, glm::vec4 colour) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->SetLocalPosition(glm::vec3(0, y, 0));
  auto* text = go->AddComponent<engine::TextMesh>();
  text->SetCharacterSize(size);
  text->SetAlignment(engine::TextAlignment::Centre);
  text->SetColour(colour);
  text->faceCamera = true;
  return text;
}

}  // namespace

engine::GameObject* BuildShowroom() {
  engine::GameObject* root = engine::GameObject::Create("SkinRoot");
  AddRenderer(engine::GameObject::Create("Floor", root), FloorMesh(), "Default");
  engine::GameObject::Create("CarRoot", root);
  engine::GameObject* levels = engine::GameObject::Create("LevelRoot", root);
  // Label i holds a txtRoot with two texts, "level" standing 0.12 above "des". The labels get no
  // position here.
  for (int i = 0; i < kShowroomSlots; ++i) {
    engine::GameObject* label = engine::GameObject::Create(IntText(i), levels);
    engine::GameObject* txt = engine::GameObject::Create("txtRoot", label);
    AddText(txt, "level", 0.12f, 0.13f, glm::vec4(1.0f, 0.93f, 0.4f, 1.0f));
    AddText(txt, "des", 0.0f, 0.09f, glm::vec4(1.0f));
  }
  engine::GameObject::Create("Plinths", root);

  engine::GameObject* camera = engine::GameObject::Create("SkinCamera", root);
  camera->SetLocalPosition(glm::vec3(18.95f, 5.5f, -8.6f));
  camera->SetLocalEulerAngles(glm::vec3(35.116f, 136.9f, 0.0f));
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->isMain = false;
  cam->depth = 1;
  cam->fieldOfView = 50.0f;
  cam->nearClip = 0.1f;
  // The floor's farthest corner is about 28 units from this camera, well within range.
  cam->farClip = 100.0f;
  cam->clearColour = glm::vec3(0.13f, 0.14f, 0.19f);

  engine::GameObject* heli = engine::GameObject::Create("Helicopter", root);
  AddRenderer(engine::GameObject::Create("body", heli), HelicopterBody(), "Default");
  engine::GameObject* rotor = engine::GameObject::Create("rotor", heli);
  // The mast's top: its centre at 0.58 plus half its 0.08 height. The rotor is a sibling of the
  // body, so its turning leaves the body still.
  rotor->SetLocalPosition(glm::vec3(0, 0.62f, 0));
  AddRenderer(rotor, RotorMesh(), "Default");
  rotor->AddComponent<RotateProxy>()->speed = kRotorDegreesPerSecond;
  // Given no offset, so it stays at the helicopter's origin, the hook.
  engine::GameObject::Create("spawnPos", heli);
  heli->SetActive(false);

  engine::GameObject* spawn = engine::GameObject::Create("spawnAnim", root);
  // Has a material but no mesh yet; a mesh must be set before it can show anything.
  spawn->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Materials::Load("CarSpawn"));
  spawn->SetActive(false);

  // The lot's burst of sparks for a new skin, at the showroom's scale.
  engine::GameObject* sparks = engine::GameObject::Create("spawnSparks", root);
  auto* ps = sparks->AddComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  ps->duration = 0.6f;
  ps->bursts = {{0.0f, 36}};
  ps->startLifetime = {0.6f, 1.0f};
  ps->startSpeed = {0.6f, 1.05f};
  ps->startSize = {0.05f, 0.09f};
  ps->endSize = 0.3f;
  ps->gravity = {0.0f, -0.9f, 0.0f};
  ps->startColour = {1.0f, 0.92f, 0.45f, 1.0f};
  ps->endColour = {1.0f, 0.5f, 0.9f, 0.0f};
  ps->shape = engine::ParticleShape::Cone;
  ps->angle = 55.0f;
  ps->radius = 0.18f;
  // Room for one burst of 36 with 12 to spare. Particles live up to 1 second, so a second burst
  // started sooner could need more than this.
  ps->SetCapacity(48);
  return root;
}

// Uses x and z of the given points and ignores y, so plinths stand on the floor. Call it once for
// a holder, as a further call would add another renderer.
void AddPlinths(engine::GameObject* holder, const std::vector<glm::vec3>& at) {
  // One mesh for all of them: one draw instead of 24.
  engine::Mesh mesh;
  const engine::Mesh one = PlinthMesh();
  for (const glm::vec3& p : at) mesh.Append(one, glm::translate(glm::mat4(1.0f), glm::vec3(p.x, 0.0f, p.z)));
  AddRenderer(holder, std::move(mesh), "Default");
}

}  // namespace lapyard
