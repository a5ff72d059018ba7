/*
 * Runs the money bag that flies in from a balloon, lands and pays gold when clicked. OnUpdate
 * counts time while no bag is out, SetActiveShow launches the flight, Landed opens the bag to
 * taps, and Click pays and restarts the wait. The flags isShow_ and landed_ hold the state, and
 * each step sets the collider and the glow to match. BuildClickGoldObject makes the object tree
 * whose child names the constructor looks up.
 */
#include "scene/ClickGold.h"

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "core/tool/ToolMgr.h"
#include "core/tuning/JsonMgr.h"
#include "economy/CurrencyMgr.h"
#include "station/EffectLinks.h"
#include "economy/FlyNum.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "station/StationTypes.h"

namespace lapyard {
namespace {

namespace m = engine::meshes;

// The mesh is taken by value and committed before it moves into a shared const object, after which
// it can no longer be changed.
void AddRenderer(engine::GameObject* go, engine::Mesh mesh, const char* material) {
  mesh.Commit();
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->SetMesh(std::make_shared<const engine::Mesh>(std::move(mesh)));
  r->SetSharedMaterial(engine::Materials::Load(material));
}

// Scales about the part's own origin first and then moves it, so the offset itself is not scaled.
glm::mat4 At(const glm::vec3& p, const glm::vec3& scale = glm::vec3(1.0f)) {
  return glm::scale(glm::translate(glm::mat4(1.0f), p), scale);
}

// A tied sack of coins, its belly on the origin: seen from the camera's height it reads as
// a bag at a glance.
engine::Mesh BagMesh() {
  const glm::vec4 cloth{0.80f, 0.58f, 0.26f, 1.0f}, cord{0.55f, 0.32f, 0.14f, 1.0f}, coin{1.0f, 0.84f, 0.22f, 1.0f};
  engine::Mesh mesh;
  mesh.Append(m::Sphere(2.6f, 14, 8, cloth), At({0, 0, 0}, {1.0f, 0.9f, 1.0f}));
  mesh.Append(m::Cylinder(1.0f, 1.3f, 12, cloth), At({0, 2.4f, 0}));
  mesh.Append(m::Cylinder(1.15f, 0.35f, 12, cord), At({0, 2.2f, 0}));
  mesh.Append(m::Sphere(1.4f, 10, 5, cloth), At({0, 3.4f, 0}, {1.0f, 0.55f, 1.0f}));
  // A coin showing on the front, towards the camera.
  glm::mat4 face = glm::rotate(At({0, 0.2f, 2.45f}), glm::radians(90.0f), glm::vec3(1, 0, 0));
  // The quarter turn about x lays the cylinder's axis along z, so its round face looks out from
  // the front of the sack.
  mesh.Append(m::Cylinder(1.1f, 0.2f, 14, coin), face);
  return mesh;
}

// A bright ring under the landed bag and a few sparks above it.
engine::Mesh EffectMesh() {
  const glm::vec4 glow{1.0f, 0.92f, 0.45f, 1.0f};
  engine::Mesh mesh;
  mesh.Append(m::Cylinder(3.6f, 0.15f, 20, glow), At({0, -2.3f, 0}));
  const glm::vec3 sparks[] = {{2.8f, 2.6f, 0.8f}, {-2.6f, 3.2f, -0.6f}, {0.4f, 4.6f, 1.6f}, {-1.2f, 1.2f, 2.9f}};
  for (const glm::vec3& s : sparks) mesh.Append(m::Sphere(0.35f, 6, 3, glow), At(s));
  return mesh;
}

}  // namespace

std::string_view ClickGoldStateName(ClickGold::State state) {
  switch (state) {
    case ClickGold::State::Hidden:
      return "Hidden";
    case ClickGold::State::Flying:
      return "Flying";
    case ClickGold::State::Landed:
      return "Landed";
  }
  // Reached only by a value outside the enumeration.
  return "Hidden";
}

engine::GameObject* BuildClickGoldObject(engine::GameObject* parent) {
  engine::GameObject* item = engine::GameObject::Create("ClickGold", parent);
  engine::GameObject* root = engine::GameObject::Create("Root", item);
  root->SetWorldPosition(ClickGold::rootPos);
  engine::GameObject* effect = engine::GameObject::Create("effect", root);
  AddRenderer(effect, EffectMesh(), "Unlit");
  engine::GameObject* bag = engine::GameObject::Create("New_01", root);
  AddRenderer(bag, BagMesh(), "Default");
  auto* box = bag->AddComponent<engine::BoxCollider>();
  // A little larger than the sack: a tap on a small thing should not need to be exact.
  box->center = {0.0f, 0.6f, 0.0f};
  // Spans 6.5 across against the belly's 5.2, and from -3.15 to 4.35 in height, which takes in the
  // knot.
  box->size = {6.5f, 7.5f, 6.5f};
  box->SetLayer(kStationMoneyLayer);
  root->SetActive(false);
  return item;
}

// Keeps references to the parts instead of raw pointers. A child that is not found leaves its
// reference empty, and the methods test for that before use.
ClickGold::ClickGold(engine::GameObject* item) {
  if (!item) return;
  itemGO_ = item->Ref();
  if (engine::GameObject* root = item->Find("Root")) rootGO_ = root->Ref();
  if (engine::GameObject* effect = item->Find("Root/effect")) effectGO_ = effect->Ref();
  if (engine::GameObject* bag = item->Find("Root/New_01")) colliderGO_ = bag->Ref();
  if (engine::BoxCollider* box = boxCollider()) box->SetEnabled(false);
  if (engine::GameObject* root = rootGO_.get()) root->SetActive(false);
}

// The tween's completion callback holds this, so it must not outlive the object.
ClickGold::~ClickGold() { moveTW_.Kill(); }

engine::BoxCollider* ClickGold::boxCollider() const {
  engine::GameObject* bag = colliderGO_.get();
  return bag ? bag->GetComponent<engine::BoxCollider>() : nullptr;
}

ClickGold::State ClickGold::state() const {
  if (!isShow_) return State::Hidden;
  return landed_ ? State::Landed : State::Flying;
}

// Worked out at the moment of the click, so a bag pays by the current earnings and not by those at
// its launch.
double ClickGold::Amount() {
  return GetFlyNum() * static_cast<double>(JsonMgr::Instance().CurJsonInfo().station_money_multiplier);
}

void ClickGold::OnUpdate(float dt) {
  const JsonInfo& tuning = JsonMgr::Instance().CurJsonInfo();
  // The wait stands still while a bag is out; an unclaimed bag is never joined by a second one.
  if (!tuning.station_money_enabled || isShow_) return;
  curTime_ += dt;
  if (curTime_ >= tuning.station_money_frequency) {
    // Set before the launch, which takes it back if the bag cannot start.
    isShow_ = true;
    curTime_ = 0;
    SetActiveShow();
  }
}

void ClickGold::SetActiveShow() {
  engine::GameObject* root = rootGO_.get();
  glm::vec3 start = kStandInBalloon;
  // Without a balloon source the flight starts from a fixed point. With a source that returns null
  // there is nothing to fly from, so the launch is dropped.
  if (ballon_) {
    engine::GameObject* balloon = ballon_();
    if (balloon) start = balloon->WorldPosition();
    else root = nullptr;
  }
  if (!root) {
    // Resets the timer as well, so the next attempt comes after a full interval and not on the
    // next frame.
    isShow_ = false;
    curTime_ = 0;
    return;
  }
  moveTW_.Kill();
  landed_ = false;
  // The bag may still carry the landed look of its last round; collider and glow stay off during
  // the flight.
  if (engine::BoxCollider* box = boxCollider()) box->SetEnabled(false);
  if (engine::GameObject* effect = effectGO_.get()) effect->SetActive(false);
  root->SetWorldPosition(start);
  root->SetActive(true);
  // The middle control point lies halfway between start and landing, raised by heighOffset to bend
  // the path into an arc.
  glm::vec3 top = (start + rootPos) * 0.5f;
  top.y += heighOffset;
  ToolMgr::Bezier(start, top, rootPos, kFlightPoints, points_);
  moveTW_ = engine::Tweens::Main()
                .MovePath(root, points_, kFlightTime)
                .SetEase(engine::Ease::Linear)
                .OnComplete([this] { Landed(); });
}

void ClickGold::Landed() {
  // Called by the tween when the path ends; from here on the collider can receive taps.
  landed_ = true;
  if (engine::BoxCollider* box = boxCollider()) box->SetEnabled(true);
  if (engine::GameObject* effect = effectGO_.get()) effect->SetActive(true);
}

void ClickGold::Click() {
  // Taps reach here through a message anyone can post, not only through the collider.
  if (!isShow_) return;
  moveTW_.Kill();
  if (engine::BoxCollider* box = boxCollider()) box->SetEnabled(false);
  if (engine::GameObject* root = rootGO_.get()) root->SetActive(false);
  // The state is closed before the gold is added, so a Click set off by the payment finds no bag.
  isShow_ = false;
  landed_ = false;
  curTime_ = 0;
  // Read once, so the sum added and the sum shown are the same.
  const double amount = Amount();
  const EffectLinks& effects = EffectLinks::Get();
  effects.CreateParticle(kCoinParticle, txtSpawnPos + glm::vec3(0.0f, 0.0f, -5.0f));
  CurrencyMgr::Instance().AddGold(amount, GoldType::Gold);
  effects.ShowEarnText(amount, txtSpawnPos);
}

}  // namespace lapyard
