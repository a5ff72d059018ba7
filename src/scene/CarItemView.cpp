/*
 * Turns the state of one CarInfo into what the player sees. SetData binds a car and dresses it,
 * Update then runs SyncPos and UpdateSpawnAnim while CurCarInfo is set, and ClearData strips the
 * object for its next car. SyncPos polls the car and the bonuses, and its helpers compare the
 * answer with what is already shown, so trails and flames start or stop only at a transition.
 * Parts are held as ObjectRefs that may be empty, so a template lacking one just loses that
 * effect.
 */
#include "scene/CarItemView.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/base/ObjectPool.h"
#include "core/tool/NumberText.h"
#include "economy/WorldLinks.h"
#include "economy/WorldMgr.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "scene/ParticleMgr.h"
#include "station/CarLinks.h"
#include "station/CarMgr.h"
#include "scene/CarModelParts.h"
#include "scene/CarTrail.h"
#include "scene/CarViews.h"
#include "station/PlayerMgr.h"

namespace lapyard {
namespace {

using engine::GameObject;

engine::ObjectRef RefOf(GameObject* o) { return o ? o->Ref() : engine::ObjectRef{}; }

void SetActive(const engine::ObjectRef& ref, bool on) {
  if (GameObject* o = ref.get()) o->SetActive(on);
}

CarTrail* TrailOf(const engine::ObjectRef& ref) {
  GameObject* o = ref.get();
  return o ? o->GetComponent<CarTrail>() : nullptr;
}

// What the bonuses show on the cars: the speed bonus runs while its factor is up.
bool SpeedBonusRunning() { return WorldLinks::Get().SpeedBonus() > 1.0f; }
bool DoubleGoldRunning() { return WorldLinks::Get().IsGlobalGoldUp(); }
bool ClickSpeedUp() { return PlayerMgr::Instance().IsClickRightSpeedUp(); }

// The pop of a newly bought car: it grows from small past its size and settles.
float PopScale(float t) {
  // A cubic with overshoot: t = 0 gives 0.35, t near 0.58 peaks at about 1.065, and t = 1 lands
  // exactly on 1, so ending the pop causes no jump in size.
  const float c = 1.70158f, u = t - 1.0f;
  return 0.35f + 0.65f * (1.0f + (c + 1.0f) * u * u * u + c * u * u);
}

}  // namespace

// The paths must match the car template letter for letter, "noraml" included; a part that is not
// found leaves an empty ref.
void CarItemView::Init() {
  GameObject& self = gameObject();
  carRootTR = RefOf(self.Find("Car"));
  trailTR = RefOf(self.Find("Trail"));
  clickTrailTR = RefOf(self.Find("ClickEffect"));
  nitroTR = RefOf(self.Find("Car/Nitro"));
  normalTR = RefOf(self.Find("Car/noraml"));
  skinTR = RefOf(self.Find("Car/skin"));
  vipGO = RefOf(self.Find("Vip"));
  shinyTrail = RefOf(self.Find("Vip/Car_vip/Shine/shinyTrail"));
  spawnAnimGO = RefOf(self.Find("spawnAnim"));
  if (GameObject* s = spawnAnimGO.get()) {
    spawnFilter = s->GetComponent<engine::MeshRenderer>();
    spawnAnim = s->GetComponent<SpawnAnim>();
    s->SetActive(false);
  }
  AlreadyDrift = false;
  SetGoldCar(false);
  SetActive(nitroTR, false);
  nitroShown_ = false;
}

GameObject* CarItemView::Part(std::string_view which) const {
  if (which == "Car") return carRootTR.get();
  if (which == "Trail") return trailTR.get();
  if (which == "ClickEffect") return clickTrailTR.get();
  if (which == "Nitro") return nitroTR.get();
  if (which == "noraml") return normalTR.get();
  if (which == "skin") return skinTR.get();
  if (which == "Vip") return vipGO.get();
  if (which == "shinyTrail") return shinyTrail.get();
  if (which == "spawnAnim") return spawnAnimGO.get();
  return nullptr;
}

CarTrail* CarItemView::DriftTrail() const { return TrailOf(carTrail); }
CarTrail* CarItemView::ClickTrail() const { return TrailOf(clickTrail); }

void CarItemView::SetData(CarInfo* car) {
  // Bound first, because SetSkin and SyncPos both read CurCarInfo. A null car only empties the
  // binding; hiding the object and returning its models is ClearData's work.
  CurCarInfo = car;
  SaveKey = car ? car->SaveKey() : std::string();
  if (!car) return;
  SetGoldCar(car->CurCarType() == CarType::Special);
  gameObject().SetActive(true);
  SetSkin();
  SyncPos();
  gameObject().SetActive(true);
}

void CarItemView::RecycleModels(GameObject* parent) {
  if (!parent) return;
  // From the back: each recycle takes the child out of this list.
  while (!parent->children().empty()) ObjectPool::Instance().Recycle(parent->children().back());
}

void CarItemView::ClearData(bool isStationChange) {
  CurCarInfo = nullptr;
  SaveKey.clear();
  carState = CarState::None;
  // Dropped along with the models recycled below; a ref kept here could let ShowSkin take a model
  // back in the pool for its own.
  skinGO = {};
  RecycleModels(normalTR.get());
  RecycleModels(skinTR.get());
  AlreadyDrift = false;
  DriftTime = 0;
  SetGoldCar(false);
  DetachTrail(carTrail, isStationChange);
  DetachTrail(clickTrail, isStationChange);
  SetActive(spawnAnimGO, false);
  // A view cleared in mid-pop would otherwise keep its odd size: UpdateSpawnAnim restores the
  // scale only while the effect is active, and the line above has just hidden it.
  if (GameObject* body = carRootTR.get()) body->SetLocalScale(glm::vec3(1.0f));
  GameObject& self = gameObject();
  self.SetWorldPosition(glm::vec3(0.0f));
  self.SetActive(false);
}

void CarItemView::SetSkin() {
  CarInfo* car = CurCarInfo;
  if (!car) return;
  if (car->IsNewSkin) {
    SetActive(skinTR, true);
    SetActive(normalTR, false);
    // Model names count from 1, so skin index 0 loads "CarSkin1".
    ShowSkin("CarSkin" + IntText(CarLinks::Get().SkinIndex(car->NewSkinInfo) + 1), skinTR.get());
    if (car->IsShowNewEffect && car->IsSpawn) {
      PlayNewSkinEffect();
      // The only word a view has in a car's record: the flash is shown once.
      car->IsShowNewEffect = false;
    }
  } else {
    SetActive(skinTR, false);
    SetActive(normalTR, true);
    ShowSkin("Car" + IntText(car->SkinIndex + 1), normalTR.get());
  }
  // Comes last because it paints the model in skinGO, which ShowSkin may just have replaced.
  SetTransparentMat(car->IsTransparent);
}

// Keeps the current model if it is already an instance of skinName, else swaps it through the
// pool. The 7 is the length of "(Clone)", so "Car1" matches only the 11-character "Car1(Clone)".
// As skinGO is the single model held, going from plain look to new skin also returns the plain
// one.
void CarItemView::ShowSkin(std::string_view skinName, GameObject* parentTR) {
  GameObject* current = skinGO.get();
  // The whole instance name: "CarSkin1" is part of "CarSkin12(Clone)" too.
  if (current && current->name().size() == skinName.size() + 7 && current->name().starts_with(skinName) &&
      current->name().ends_with("(Clone)")) {
    current->SetActive(true);
    return;
  }
  if (current) ObjectPool::Instance().Recycle(current);
  skinGO = {};
  if (!parentTR) return;
  GameObject* model = ObjectPool::Instance().Get("CarSkin", skinName, parentTR, true);
  skinGO = RefOf(model);
}

void CarItemView::SetTransparentMat(bool isTransparent) {
  engine::MeshRenderer* r = ModelRenderer(skinGO.get());
  if (!r) return;
  CarViews& views = CarViews::Instance();
  if (isTransparent) {
    r->SetSharedMaterial(views.matTransparent);
    return;
  }
  // skinGO needs no check of its own here: ModelRenderer found a renderer above, so the model
  // exists.
  const MatProxy* own = skinGO.get()->GetComponent<MatProxy>();
  r->SetSharedMaterial(own && own->mat ? own->mat : views.matOpacity);
}

void CarItemView::SetGoldCar(bool isDouble) {
  SetActive(vipGO, isDouble);
  // The gold body replaces the whole "Car" branch, so the plain model, the skin and the nitro
  // flames under it vanish too.
  SetActive(carRootTR, !isDouble);
  const bool shine = isDouble && CurCarInfo && CurCarInfo->GetMoveProgress() >= SHOW_PROGRESS;
  // Acts only when the shine changes. SyncPos calls this every frame, and clearing the streak each
  // time would leave nothing of it to see.
  if (GameObject* s = shinyTrail.get(); s && s->activeSelf() != shine) {
    s->SetActive(shine);
    if (shine) {
      if (auto* t = s->GetComponent<engine::TrailRenderer>()) t->Clear();
    }
  }
}

void CarItemView::Update() {
  if (!CurCarInfo) return;
  SyncPos();
  UpdateSpawnAnim();
}

void CarItemView::SyncPos() {
  CarInfo* car = CurCarInfo;
  if (!car) return;
  carState = car->CurCarState();
  GameObject& self = gameObject();
  // Without an anchor the view stays at its last pose.
  if (GameObject* anchor = car->Anchor()) {
    self.SetWorldPosition(anchor->WorldPosition());
    self.SetWorldRotation(anchor->WorldRotation());
  }
  // The lean is a local turn about the vertical axis, given to both bodies so that a switch to or
  // from gold keeps the angle.
  const glm::quat lean = glm::angleAxis(glm::radians(car->DriftAngel()), glm::vec3(0.0f, 1.0f, 0.0f));
  if (GameObject* body = carRootTR.get()) body->SetLocalRotation(lean);
  if (GameObject* gold = vipGO.get()) gold->SetLocalRotation(lean);

  const float g = CarMgr::Instance().GetGlobalSpeed(car->WorldID());
  // A world standing still (a speed of 0) must not make the drift endless or undefined.
  DriftTime = carState == CarState::Drift ? (g > 0.0f ? trailTime / g : trailTime) : 0.0f;

  // These need the DriftTime set just above, and they run before the trail times so that a trail
  // attached in this frame gets the car's speed at once.
  SetNitro();
  SetDrift();
  CheckClickTrail();
  const float speed = car->GetCarSpeed();
  if (CarTrail* t = DriftTrail()) t->SetTrailTime(speed);
  if (CarTrail* t = ClickTrail()) t->SetTrailTime(speed);
  // Repeated each frame because the gold bonus can start or end while the car is bound; a Special
  // car stays gold without it.
  SetGoldCar(DoubleGoldRunning() || car->CurCarType() == CarType::Special);
}

// Needs a bound car, which SyncPos has checked. The car's own boost shows flames anywhere on the
// lap, while the bonus waits for SHOW_PROGRESS: at 0.005 it shows none, at 0.01 it does.
void CarItemView::SetNitro() {
  const CarInfo* car = CurCarInfo;
  bool show = car->SpeedUpTime > 0;
  if (SpeedBonusRunning() && car->GetMoveProgress() >= SHOW_PROGRESS) show = true;
  if (show == nitroShown_) return;
  nitroShown_ = show;
  GameObject* nitro = nitroTR.get();
  if (!nitro) return;
  if (show) {
    // The flames' streaks would otherwise join up with where they were last shown.
    for (GameObject* flame : nitro->children()) {
      for (GameObject* streak : flame->children()) {
        if (auto* t = streak->GetComponent<engine::TrailRenderer>()) t->Clear();
      }
    }
  }
  nitro->SetActive(show);
}

// Sets ref only on success; a pooled object without a CarTrail goes straight back, so callers
// never hold a half-made trail.
CarTrail* CarItemView::AttachTrail(std::string_view name, GameObject* parent, engine::ObjectRef& ref) {
  if (!parent) return nullptr;
  GameObject* o = ObjectPool::Instance().Get("Car", name, parent, true);
  CarTrail* t = o ? o->GetComponent<CarTrail>() : nullptr;
  if (!t) {
    if (o) ObjectPool::Instance().Recycle(o);
    return nullptr;
  }
  ref = o->Ref();
  t->ShowTrail();
  return t;
}

void CarItemView::DetachTrail(engine::ObjectRef& ref, bool isStationChange) {
  if (CarTrail* t = TrailOf(ref)) t->ClearTrail(isStationChange);
  // Only the hold on the trail ends here; ClearTrail has been told whether to finish at once or
  // fade. An already empty ref is harmless.
  ref = {};
}

void CarItemView::SetDrift() {
  if (DriftTime > 0.0f && !AlreadyDrift) {
    // A failed attach leaves AlreadyDrift false, so the next frame of the drift tries again.
    AlreadyDrift = AttachTrail("Trail", trailTR.get(), carTrail) != nullptr;
  } else if (DriftTime <= 0.0f && AlreadyDrift) {
    DetachTrail(carTrail, false);
    AlreadyDrift = false;
  }
}

void CarItemView::CheckClickTrail() {
  if (ClickSpeedUp()) {
    // The ref itself serves as the flag: an empty one means no streak is attached, so holding the
    // boost adds no second.
    if (!clickTrail) AttachTrail("ClickTrail", clickTrailTR.get(), clickTrail);
  } else if (clickTrail) {
    DetachTrail(clickTrail, false);
  }
}

void CarItemView::UpdateSpawnAnim() {
  const CarInfo* car = CurCarInfo;
  GameObject* effect = spawnAnimGO.get();
  GameObject* body = carRootTR.get();
  const float n = car ? car->GetSpawnAnimProgress() : 0.0f;
  // Progress of 0 or less, or above 1, means no pop is running; written as a negation, the test
  // rejects NaN as well. The body's scale is reset once, on the frame that hides the effect.
  if (!(n > 0.0f && n <= 1.0f)) {
    if (effect && effect->activeSelf()) {
      effect->SetActive(false);
      if (body) body->SetLocalScale(glm::vec3(1.0f));
    }
    return;
  }
  if (!effect) return;
  if (!effect->activeSelf()) {
    if (GameObject* model = skinGO.get(); model && spawnFilter) {
      // The mesh is copied only as the effect appears, so the flash keeps the shape of the model
      // worn at that moment.
      spawnFilter->SetMesh(model->GetOrAddComponent<SpawnMeshProxy>()->Mesh());
    }
    effect->SetActive(true);
  }
  if (spawnAnim) spawnAnim->Play(SpawnAnim::kSpawn, n);
  if (body) body->SetLocalScale(glm::vec3(PopScale(n)));
}

void CarItemView::PlayNewSkinEffect() {
  ParticleMgr::Instance().CreateParticle(ParticleType::NewSkin, gameObject().WorldPosition() + glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace lapyard
