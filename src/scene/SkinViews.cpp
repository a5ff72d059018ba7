/*
 * Builds the showroom, keeps a SkinItemView per skin and plays deliveries as a chain of timed
 * stages. Init must run first, as Update does nothing before it. Bus messages come in through the
 * On handlers; a new skin in an open showroom goes to ShowHelicoper, which cancels a running
 * delivery, chooses the slot and sets Waiting. From there StepDelivery moves the stages on, frame
 * by frame, while StepCamera and StepEffect play the timers it started. The stages share move_,
 * and look_ and reset_ share one pair of rotations, so whoever starts one of these two stops the
 * other.
 */
#include "scene/SkinViews.h"

#include <algorithm>
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "boosters/SkinInfo.h"
#include "boosters/SkinLinks.h"
#include "boosters/SkinMgr.h"
#include "core/base/ObjectPool.h"
#include "core/bus/Send.h"
#include "core/tool/NumberText.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/res/Resources.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scene/ShowroomModel.h"

namespace lapyard {
namespace {

constexpr float kPanSeconds = 0.25f;
constexpr float kLookSeconds = 0.5f;
constexpr float kEndWait = 1.0f;
constexpr float kEffectSeconds = 0.6f;
// The box of slot positions the camera turns towards; a slot outside it is delivered with
// the camera looking where it looked.
constexpr float kTurnMinX = 23.47f, kTurnMaxX = 25.2f, kTurnMinZ = -15.4f, kTurnMaxZ = -13.6f;
constexpr float kLookY = 0.031f;

// The station's own roots, hidden while the showroom shows: the camera and the light stay,
// and so does the pool.
constexpr std::array<std::string_view, 10> kStationRoots = {
    "Scene", "RoadRoot", "RefitRoot", "CarViewRoot", "HumanViewRoot", "ParkViews", "SceneItemView",
    "Redlight(Clone)", "TrafficLight", "EffectRoot"};

// Eases at both ends: 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875.
float InOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }
float InQuad(float t) { return t * t; }

// Yaw is measured from +Z towards +X, and pitch is positive for a target below the eye. An offset
// of (1, -1, 0) gives yaw 90 and pitch 45 degrees; two equal points give no rotation at all.
glm::quat LookRotation(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 d = to - from;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  const float pitch = glm::degrees(std::atan2(-d.y, flat));
  return engine::EulerDegreesToQuat(glm::vec3(pitch, yaw, 0.0f));
}

// Looks the roots up by name on each call, so no references to station objects are held here and a
// name without a root is passed over.
void ShowStation(bool show) {
  for (engine::GameObject* root : engine::Scene::Get().roots()) {
    if (std::find(kStationRoots.begin(), kStationRoots.end(), root->name()) != kStationRoots.end()) {
      root->SetActive(show);
    }
  }
}

}  // namespace

// Takes from dt only what the timer still needs and leaves the rest in it for the caller. With
// duration 0.5, t at 0.4 and dt 0.25, it uses 0.1, leaves 0.15, stops and returns 1. A stopped
// timer also returns 1 but leaves dt untouched, so callers look at running to tell the end. A zero
// duration ends on the first call without using time.
float SkinViews::Timer::Advance(float& dt) {
  if (!running) return 1;
  const float step = std::min(dt, duration - t);
  t += step;
  dt -= step;
  if (t >= duration) {
    running = false;
    return 1;
  }
  return duration > 0 ? t / duration : 1;
}

std::string_view SkinViews::StageName(Stage stage) {
  switch (stage) {
    case Stage::None:
      return "none";
    case Stage::Waiting:
      return "waiting";
    case Stage::FlyIn:
      return "flying in";
    case Stage::Turn:
      return "turning";
    case Stage::PutDown:
      return "lowering";
    case Stage::Landed:
      return "landed";
  }
  return "";
}

void SkinViews::Init() {
  // The scene is built once, while InitData and InitMsg below run on each call.
  if (!skinRootTR_) {
    engine::GameObject* root = BuildShowroom();
    skinRootTR_ = root->Ref();
  }
  InitData();
  InitMsg();
  SkinMgr::Instance().SetRoots(skinRootTR_.get(), nullptr);
  SkinLinks::Get().showroomPresent = [] { return SkinViews::Instance().skinRoot() != nullptr; };
  initialised_ = true;
}

void SkinViews::InitData() {
  engine::GameObject* root = skinRootTR_.get();
  // A missing part is logged and becomes an empty reference, which is why later code tests each
  // one before use.
  auto find = [root](std::string_view path) {
    engine::GameObject* o = root ? root->Find(path) : nullptr;
    if (!o) engine::Log::Error("SkinViews: no " + std::string(path) + " in the showroom");
    return o ? o->Ref() : engine::ObjectRef{};
  };
  carRootTR_ = find("CarRoot");
  levelRootTR_ = find("LevelRoot");
  skinCameraTR_ = find("SkinCamera");
  helicopterTR_ = find("Helicopter");
  spawnPos_ = find("Helicopter/spawnPos");
  spawnAnim_ = find("spawnAnim");
  if (engine::GameObject* heli = helicopterTR_.get()) heli->SetActive(false);
  // The base for drags until a SkinCtrlUp or SkinCtrlDown message records a newer one.
  if (engine::GameObject* camera = skinCameraTR_.get()) localPos_ = camera->LocalPosition();

  // Each slot gets its plinth where its template puts the car.
  engine::GameObject* plinths = root ? root->Find("Plinths") : nullptr;
  // A MeshRenderer on the holder is taken as the sign that the plinths are there, so a repeated
  // call does not add them again.
  if (plinths && !plinths->GetComponent<engine::MeshRenderer>()) {
    std::vector<glm::vec3> places;
    for (int i = 0; i < kShowroomSlots; ++i) {
      std::string name = "CarPos/CarPos_";
      name += IntText(i);
      const nlohmann::json* t = engine::Resources::LoadTemplate(name);
      const nlohmann::json* p = t && t->contains("position") ? &(*t)["position"] : nullptr;
      // Only x and z are checked and used, since the plinths stand at height 0. A slot without a
      // usable position gets no plinth, so places can be shorter than kShowroomSlots.
      if (p && p->is_array() && p->size() == 3 && (*p)[0].is_number() && (*p)[2].is_number()) {
        places.emplace_back((*p)[0].get<float>(), 0.0f, (*p)[2].get<float>());
      }
    }
    AddPlinths(plinths, places);
  }

  // The old views hide their cars and labels before they are dropped, or these would stay visible
  // with no view to control them. curItemView_ points into this vector and has to be reset along
  // with it.
  for (SkinItemView& view : itemViewList_) view.ClearData();
  itemViewList_.clear();
  curItemView_ = nullptr;
  engine::GameObject* levels = levelRootTR_.get();
  for (int i = 0; i < SkinMgr::SKIN_COUNT; ++i) {
    const SkinInfo* info = SkinMgr::Instance().GetSkinInfo(i);
    engine::GameObject* label =
        levels && static_cast<size_t>(i) < levels->children().size() ? levels->children()[static_cast<size_t>(i)] : nullptr;
    // A view is added even without a label or a record, so the position in the list stays equal to
    // the skin's index.
    itemViewList_.emplace_back(label, carRootTR_.get());
    if (info) itemViewList_.back().SetData(info);
  }
}

void SkinViews::InitMsg() {
  Send::RegisterMsg<&SkinViews::OnSkinCtrl>(SendType::SkinCtrlUp, this);
  Send::RegisterMsg<&SkinViews::OnSkinCtrl>(SendType::SkinCtrlDown, this);
  Send::RegisterMsg<&SkinViews::OnNewSkinChange>(SendType::NewSkinChange, this);
  Send::RegisterMsg<&SkinViews::OnMoveSkinCamera>(SendType::MoveSkinCamera, this);
  Send::RegisterMsg<&SkinViews::OnCloseNewSkin>(SendType::CloseNewSkin, this);
  Send::RegisterMsg<&SkinViews::OnOpenNewSkin>(SendType::OpenNewSkin, this);
}

// Mirrors InitMsg pair by pair: a message registered there needs its line here too, because the
// bus was given this object's pointer.
void SkinViews::ClearMsg() {
  Send::UnregisterMsg<&SkinViews::OnSkinCtrl>(SendType::SkinCtrlUp, this);
  Send::UnregisterMsg<&SkinViews::OnSkinCtrl>(SendType::SkinCtrlDown, this);
  Send::UnregisterMsg<&SkinViews::OnNewSkinChange>(SendType::NewSkinChange, this);
  Send::UnregisterMsg<&SkinViews::OnMoveSkinCamera>(SendType::MoveSkinCamera, this);
  Send::UnregisterMsg<&SkinViews::OnCloseNewSkin>(SendType::CloseNewSkin, this);
  Send::UnregisterMsg<&SkinViews::OnOpenNewSkin>(SendType::OpenNewSkin, this);
}

bool SkinViews::Shown() const {
  const engine::GameObject* root = skinRootTR_.get();
  return root && root->activeSelf();
}

// The stage is back at None as soon as the helicopter has finished turning, while the flight out
// and the final wait still run, so the timers are checked as well.
bool SkinViews::Busy() const { return stage_ != Stage::None || flyOut_.running || coMove_.running; }

// A null info finds nothing, although a view without a record would compare equal to it.
const SkinItemView* SkinViews::ItemViewOf(const SkinInfo* info) const {
  for (const SkinItemView& v : itemViewList_) {
    if (info && v.skinInfo() == info) return &v;
  }
  return nullptr;
}

int SkinViews::ShownCount() const {
  int n = 0;
  for (const SkinItemView& v : itemViewList_) n += v.Shown() && v.carGO() && v.carGO()->activeSelf() ? 1 : 0;
  return n;
}

void SkinViews::Update() {
  if (!initialised_) return;
  const float dt = engine::Time().deltaTime;
  // The delivery goes first, so a camera turn or landing effect it starts gets its first share in
  // the same frame.
  StepDelivery(dt);
  StepCamera(dt);
  StepEffect(dt);
  for (SkinItemView& v : itemViewList_) v.Update(dt);
  // The showroom's picture fills the same part of the window as the station's.
  engine::GameObject* cameraGO = skinCameraTR_.get();
  engine::Camera* camera = cameraGO ? cameraGO->GetComponent<engine::Camera>() : nullptr;
  if (const engine::Camera* main = engine::Camera::Main(); camera && main && Shown()) {
    camera->SetPixelRect(main->pixelRect());
  }
}

void SkinViews::MoveSkinCamera(glm::vec2 d) {
  if (!canMove_) return;
  engine::GameObject* camera = skinCameraTR_.get();
  if (!camera) return;
  const float x = std::clamp(localPos_.x + d.x, LIMIT_POS_RIGHT, LIMIT_POS_LEFT);
  const float y = std::clamp(localPos_.y - d.y - 0.5f * d.x, LIMIT_POS_UP, LIMIT_POS_DOWN);
  panFrom_ = camera->LocalPosition();
  panTo_ = glm::vec3(x, y, camera->LocalPosition().z);
  pan_.Start(kPanSeconds);
}

// Panning is locked before the box test, so a slot outside the box locks it too. GiveCameraBack
// has to follow in every case, or the player could not pan again.
void SkinViews::MoveCamera(const glm::vec3& pos) {
  reset_.running = false;
  canMove_ = false;
  if (pos.z < kTurnMinZ || pos.z > kTurnMaxZ || pos.x < kTurnMinX || pos.x > kTurnMaxX) return;
  engine::GameObject* camera = skinCameraTR_.get();
  if (!camera) return;
  // The look direction is computed from the camera's present position, so a pan that ran on would
  // make it miss the slot.
  pan_.running = false;
  lookFrom_ = camera->LocalRotation();
  lookTo_ = LookRotation(camera->WorldPosition(), glm::vec3(pos.x, kLookY, pos.z));
  look_.Start(kLookSeconds);
}

// Panning is allowed even when the camera is missing, but then no ResetSkinCamera is sent. With
// animation the message waits in announceReset_ until StepCamera finishes the turn; without it, it
// goes out at once.
void SkinViews::GiveCameraBack(bool animated, bool announce) {
  canMove_ = true;
  // StepCamera prefers look_ over reset_, so a look left running would hold up the way back.
  look_.running = false;
  engine::GameObject* camera = skinCameraTR_.get();
  if (!camera) return;
  const glm::quat origin = engine::EulerDegreesToQuat(originCameraPos);
  if (animated) {
    lookFrom_ = camera->LocalRotation();
    lookTo_ = origin;
    announceReset_ = announce;
    reset_.Start(kLookSeconds);
  } else {
    reset_.running = false;
    camera->SetLocalRotation(origin);
    if (announce) Send::SendMsg(SendType::ResetSkinCamera);
  }
}

// Brings any state back to None and can be called when nothing runs. It leaves the camera's
// rotation where it is, so callers follow with MoveCamera or GiveCameraBack. A delivery cancelled
// during its final wait sends no ShowNewCarAnimOver of its own.
void SkinViews::CancelDelivery() {
  if (stage_ == Stage::PutDown) DropShowCar();
  // The slot of an interrupted delivery must not stay without its car.
  if (curItemView_) {
    // After a landing curItemView_ is already null, so a slot that got its car is not popped a
    // second time.
    curItemView_->Refresh(false);
    curItemView_ = nullptr;
  }
  DropShowCar();
  // It starts over from its hiding place, or not at all.
  if (engine::GameObject* heli = helicopterTR_.get()) heli->SetActive(false);
  stage_ = Stage::None;
  move_.running = put_.running = flyOut_.running = false;
  reset_.running = false;
  coMove_.running = false;
}

void SkinViews::ShowHelicoper(const SkinInfo* info) {
  skinInfo_ = info;
  // Must come before curItemView_ is set below; otherwise it would show the new car at once and
  // forget the slot.
  CancelDelivery();
  SkinItemView* view = nullptr;
  for (SkinItemView& v : itemViewList_) {
    if (info && v.skinInfo() == info) {
      view = &v;
      break;
    }
  }
  if (!view) {
    engine::Log::Error("Can't find SkinItemView!");
    // Nothing will land: the window gets its buttons back and the camera its panning.
    GiveCameraBack(true, false);
    Send::SendMsg(SendType::ShowNewCarAnimOver);
    return;
  }
  curItemView_ = view;
  // A car fetched here is hidden by SetCarGO until the landing. A slot that already has one, as
  // when a skin gains a level, keeps it in view while another is flown in.
  if (!view->carGO()) view->SetCarGO(view->FetchCar());
  engine::GameObject* target = view->carGO();
  if (!target) {
    engine::Log::Error("SkinViews: no slot car for skin " + IntText(info->SkinIndex()));
    // Cleared so that a later CancelDelivery does not refresh this slot as an interrupted one.
    curItemView_ = nullptr;
    GiveCameraBack(true, false);
    Send::SendMsg(SendType::ShowNewCarAnimOver);
    return;
  }
  MoveCamera(target->WorldPosition());
  targetCarGO_ = target->Ref();
  if (engine::GameObject* heli = helicopterTR_.get()) {
    // The start already has the slot's x, so the flight only changes z. The rotation is reset
    // because the previous delivery left the helicopter turned by 180 degrees.
    heli->SetWorldPosition(glm::vec3(target->WorldPosition().x, HELICOPTER_HEIGH, HIDE_POS_Z));
    heli->SetLocalRotation(glm::quat(1, 0, 0, 0));
  }
  // Clears cars left on the hook; the loop relies on Recycle taking the child off it.
  if (engine::GameObject* hook = spawnPos_.get()) {
    while (!hook->children().empty()) ObjectPool::Instance().Recycle(hook->children().back());
  }
  stage_ = Stage::Waiting;
}

// Fetches a further car through the current slot's view and hangs it on the hook with the slot
// car's rotation, so it is lowered facing the way it will stand. Returns null if the hook, target,
// view or pooled car is missing.
engine::GameObject* SkinViews::CloneCar(engine::GameObject* target) {
  engine::GameObject* hook = spawnPos_.get();
  if (!target || !hook || !curItemView_) return nullptr;
  engine::GameObject* car = curItemView_->FetchCar();
  if (!car) return nullptr;
  car->SetParent(hook);
  car->SetLocalPosition(glm::vec3(0));
  car->SetLocalRotation(target->LocalRotation());
  car->SetLocalScale(glm::vec3(1));
  car->SetActive(true);
  return car;
}

void SkinViews::DropShowCar() {
  if (engine::GameObject* car = showCarGO_.get()) ObjectPool::Instance().Recycle(car);
  showCarGO_ = {};
}

void SkinViews::StepDelivery(float dt) {
  engine::GameObject* heli = helicopterTR_.get();
  if (stage_ == Stage::Waiting) {
    // One frame passes before the flight, so the slot car's hiding is drawn first.
    engine::GameObject* car = CloneCar(targetCarGO_.get());
    showCarGO_ = car ? car->Ref() : engine::ObjectRef{};
    if (heli) {
      heli->SetActive(true);
      heliFromZ_ = heli->LocalPosition().z;
    }
    const engine::GameObject* target = targetCarGO_.get();
    heliToZ_ = target ? target->WorldPosition().z : heliFromZ_;
    move_.Start(flyTime);
    stage_ = Stage::FlyIn;
    // The flight starts at share 0 in this frame, whatever the frame's length.
    dt = 0;
  }
  if (stage_ == Stage::FlyIn) {
    const float s = move_.Advance(dt);
    if (heli) {
      glm::vec3 p = heli->LocalPosition();
      p.z = heliFromZ_ + (heliToZ_ - heliFromZ_) * s;
      heli->SetLocalPosition(p);
    }
    if (!move_.running) {
      move_.Start(rotateTime);
      stage_ = Stage::Turn;
    }
  }
  if (stage_ == Stage::Turn) {
    const float s = move_.Advance(dt);
    if (heli) heli->SetLocalEulerAngles(glm::vec3(0, -90.0f * s, 0));
    // This either moves on to PutDown or aborts back to None, in which case the blocks below are
    // skipped.
    if (!move_.running) PutDownCar();
  }
  if (stage_ == Stage::PutDown) {
    // Lowering and the second turn run side by side, so put_ spends a copy of dt and move_ the
    // original. Both start in PutDownCar and need equal durations: Landed is called whenever put_
    // is found stopped, and put_ is no longer advanced once move_ ends.
    float left = dt;
    const float s = put_.Advance(left);
    if (engine::GameObject* car = showCarGO_.get()) {
      glm::vec3 p = car->LocalPosition();
      p.y = carFromY_ + (carToY_ - carFromY_) * InQuad(s);
      car->SetLocalPosition(p);
    }
    const float r = move_.Advance(dt);
    if (heli) heli->SetLocalEulerAngles(glm::vec3(0, -90.0f - 90.0f * r, 0));
    if (!put_.running) Landed();
    if (!move_.running) {
      // The wait and the flight out start together, so the closing message comes after 1 s while
      // the helicopter is still leaving for another 1.5 s.
      coMove_.Start(kEndWait);
      heliFromZ_ = heli ? heli->LocalPosition().z : HIDE_POS_Z;
      flyOut_.Start(flyTime);
      stage_ = Stage::None;
      dt = std::min(dt, left);
    }
  }
  if (flyOut_.running) {
    float left = dt;
    const float s = flyOut_.Advance(left);
    if (heli) {
      glm::vec3 p = heli->LocalPosition();
      p.z = heliFromZ_ + (HIDE_POS_Z - heliFromZ_) * InOutQuad(s);
      heli->SetLocalPosition(p);
      if (!flyOut_.running) heli->SetActive(false);
    }
  }
  if (coMove_.running) {
    coMove_.Advance(dt);
    if (!coMove_.running) {
      Send::SendMsg(SendType::ShowNewCarAnimOver);
      GiveCameraBack(true, true);
      // Level 1 means the skin was just gained; higher levels end without a presentation.
      if (deliveredLevel_ == 1) {
        const engine::GameObject* car = deliveredCar_.get();
        if (car && ShowroomLinks::Get().openShowCar) ShowroomLinks::Get().openShowCar(car->name());
      }
      deliveredLevel_ = 0;
    }
  }
}

void SkinViews::PutDownCar() {
  const bool hasView = curItemView_ != nullptr, hasTarget = static_cast<bool>(targetCarGO_);
  // A second try for a flight that began without a car on the hook.
  if (!showCarGO_ && hasView && hasTarget) {
    engine::Log::Error("showCarGO is null!");
    engine::GameObject* car = CloneCar(targetCarGO_.get());
    showCarGO_ = car ? car->Ref() : engine::ObjectRef{};
  }
  if (!hasView || !hasTarget || !showCarGO_) {
    engine::Log::Error("showCarGO is null!");
    if (!hasView) engine::Log::Error("curItemView is null!");
    if (!hasTarget) engine::Log::Error("targetCarGO is null!");
    Abort();
    return;
  }
  engine::GameObject* car = showCarGO_.get();
  car->SetParent(carRootTR_.get(), true);
  // Read after the change of parent, because StepDelivery writes this local height under CarRoot.
  // The end height is a world height, which fits as long as CarRoot and its parents add none.
  carFromY_ = car->LocalPosition().y;
  carToY_ = targetCarGO_.get()->WorldPosition().y;
  put_.Start(putDownTime);
  move_.Start(rotateTime);
  stage_ = Stage::PutDown;
}

// Runs when the lowered car reaches its slot. The level and car are noted now because they are
// used a second later, when the wait ends. The slot car is shown before the lowered one is
// recycled, so the place is not empty in between.
void SkinViews::Landed() {
  engine::GameObject* target = targetCarGO_.get();
  deliveredLevel_ = skinInfo_ ? skinInfo_->Level() : 0;
  deliveredCar_ = target ? target->Ref() : engine::ObjectRef{};
  if (curItemView_) curItemView_->Refresh(false);
  engine::GameObject* effect = spawnAnim_.get();
  engine::GameObject* show = showCarGO_.get();
  const engine::MeshRenderer* from = show && !show->children().empty()
                                         ? show->children().front()->GetComponent<engine::MeshRenderer>()
                                         : nullptr;
  if (effect && target && from && from->mesh()) {
    // As a child of the slot car the effect comes after the car's own parts; StepEffect takes its
    // base scale from the first child.
    effect->SetParent(target);
    effect->SetLocalPosition(glm::vec3(0));
    effect->SetLocalRotation(glm::quat(1, 0, 0, 0));
    effect->SetLocalScale(show->children().front()->LocalScale());
    if (auto* r = effect->GetComponent<engine::MeshRenderer>()) r->SetMesh(from->mesh());
    effect->SetActive(true);
    effect_.Start(kEffectSeconds);
  } else if (show) {
    engine::Log::Error("SkinViews: no mesh for the landing effect of " + show->name());
  }
  engine::GameObject* root = skinRootTR_.get();
  engine::GameObject* sparks = root ? root->FindChild("spawnSparks") : nullptr;
  if (auto* ps = sparks ? sparks->GetComponent<engine::ParticleSystem>() : nullptr; ps && target) {
    sparks->SetWorldPosition(target->WorldPosition());
    ps->Play();
  }
  // Recycled last, as the effect's mesh and scale are read from this car above.
  DropShowCar();
  curItemView_ = nullptr;
}

// Ends a delivery that lost its car or slot. State and camera are put right before the messages go
// out; CloseNewSkin is also handled by OnCloseNewSkin, which brings the station back.
void SkinViews::Abort() {
  CancelDelivery();
  if (engine::GameObject* heli = helicopterTR_.get()) heli->SetActive(false);
  GiveCameraBack(false, false);
  Send::SendMsg(SendType::CloseNewSkin);
  Send::SendMsg(SendType::EnterSkin, false);
  if (ShowroomLinks::Get().backToMain) ShowroomLinks::Get().backToMain();
}

void SkinViews::StepCamera(float dt) {
  engine::GameObject* camera = skinCameraTR_.get();
  if (!camera) return;
  if (pan_.running) {
    float left = dt;
    const float s = pan_.Advance(left);
    camera->SetLocalPosition(panFrom_ + (panTo_ - panFrom_) * s);
  }
  // A pan changes the position and a turn the rotation, so both may run at once, each on its own
  // copy of dt.
  Timer* turn = look_.running ? &look_ : reset_.running ? &reset_ : nullptr;
  if (turn) {
    const bool resetting = turn == &reset_;
    float left = dt;
    const float s = turn->Advance(left);
    camera->SetLocalRotation(glm::slerp(lookFrom_, lookTo_, s));
    if (!turn->running && resetting && announceReset_) {
      // Cleared before sending, so a handler that starts a new announced reset does not lose its
      // flag.
      announceReset_ = false;
      Send::SendMsg(SendType::ResetSkinCamera);
    }
  }
}

void SkinViews::StepEffect(float dt) {
  if (!effect_.running) return;
  const float s = effect_.Advance(dt);
  engine::GameObject* effect = spawnAnim_.get();
  if (!effect) return;
  // The landed car's outline swells and fades.
  const float grow = 1.0f + 0.35f * s;
  if (const engine::GameObject* parent = effect->parent(); parent && !parent->children().empty()) {
    // The base is read afresh from the car's first child, so the growth does not build up over
    // frames. Halfway the factor is 1.175 and the alpha 0.4.
    const glm::vec3 base = parent->children().front()->LocalScale();
    effect->SetLocalScale(base * grow);
  }
  if (auto* r = effect->GetComponent<engine::MeshRenderer>()) r->material().colour.a = 0.8f * (1 - s);
  if (!effect_.running) effect->SetActive(false);
}

void SkinViews::OnSkinCtrl(const MsgArgs&) {
  if (const engine::GameObject* camera = skinCameraTR_.get()) localPos_ = camera->LocalPosition();
}

void SkinViews::OnMoveSkinCamera(const MsgArgs& args) {
  // The drag is passed on as a total, measured from the position OnSkinCtrl stored.
  if (const auto* d = args.Ptr<glm::vec2>(0)) MoveSkinCamera(*d);
}

void SkinViews::OnNewSkinChange(const MsgArgs& args) {
  const SkinInfo* info = args.Ptr<SkinInfo>(0);
  // A skin that comes while the showroom is closed (a sign-in reward) simply stands on its
  // slot: no flight in a hidden room, and nothing presented over the main window.
  if (!Shown()) {
    for (SkinItemView& v : itemViewList_) {
      if (info && v.skinInfo() == info) v.Refresh(true);
    }
    return;
  }
  // A null info also ends up here and takes the path for a slot that was not found.
  ShowHelicoper(info);
}

void SkinViews::OnOpenNewSkin(const MsgArgs&) { ShowStation(false); }

void SkinViews::OnCloseNewSkin(const MsgArgs&) {
  // Leaving stops the delivery where it is: the car stands on its slot, nothing opens over
  // the main window later, and the camera is free when the showroom opens again.
  CancelDelivery();
  // Without this the level of a cancelled delivery would outlive the closing.
  deliveredLevel_ = 0;
  if (engine::GameObject* heli = helicopterTR_.get()) heli->SetActive(false);
  effect_.running = false;
  if (engine::GameObject* effect = spawnAnim_.get()) effect->SetActive(false);
  pan_.running = false;
  // Turned back at once and without a message, so the next opening starts from the usual view.
  GiveCameraBack(false, false);
  ShowStation(true);
}

}  // namespace lapyard
