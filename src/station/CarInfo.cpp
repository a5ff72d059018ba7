/*
 * Runs one car's cycle as a state machine driven by outside calls, the per-frame Update and tween
 * callbacks. DriveCar waits, then PullOut starts a tweened manoeuvre to the path's first point;
 * from there Update places the anchor object by lap progress until ParkCar seeks a space. Each
 * manoeuvre starts in MoveRotate and ends in OnManoeuvreDone, which picks the next step from
 * arrival_. moving_ is set meanwhile, so WaitMove alone does not mean standing still. The
 * callbacks capture this record's raw pointer, so it must outlive them.
 */
#include "station/CarInfo.h"

#include <algorithm>

#include "core/bus/Send.h"
#include "core/base/CoDelegator.h"
#include "core/tool/NumberText.h"
#include "economy/RefitMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplinePathComponent.h"
#include "engine/tween/Tweens.h"
#include "station/CarAnchors.h"
#include "station/CarLinks.h"
#include "station/CarMgr.h"
#include "station/ParkInfo.h"
#include "station/ParkMgr.h"

namespace lapyard {

using engine::GameObject;

std::string_view CarStateName(CarState state) {
  switch (state) {
    case CarState::None:
      return "None";
    case CarState::WaitMove:
      return "WaitMove";
    case CarState::Drive:
      return "Drive";
    case CarState::Move:
      return "Move";
    case CarState::Drift:
      return "Drift";
    case CarState::WaitPark:
      return "WaitPark";
  }
  return "?";
}

CarInfo::CarInfo(WorldId worldID, int saveIndex, GameObject* root)
    : saveKey_("Car_" + IntText(worldID) + "_" + IntText(saveIndex)), m_worldID(worldID) {
  carInfoGo = GameObject::Create("CarInfoGO" + IntText(worldID), root)->Ref();
  SkinIndex = engine::Random::Global().Range(0, CAR_SKIN_COUNT);
  // Room for every manoeuvre between two parkings (a pull-out, three rows of moving up and
  // the drive in), so adding one never allocates.
  twList.reserve(16);
}

CarInfo::~CarInfo() {
  // The tweens and the spawn timer call back into this record.
  if (GameObject* go = carInfoGo.get()) engine::Tweens::Main().KillTarget(go);
  // These two write straight into driftAngle and drifSpeed, so they must not outlive the record.
  StopDriftTw();
  CoDelegator::Instance().StopRoutines(this);
}

// The raw pointer cannot tell that its scene object is gone, so it is handed out only while the
// reference kept beside it still holds.
const LapPath* CarInfo::CurPath() const { return pathObject_ ? path_ : nullptr; }

void CarInfo::SetPath(const LapPath* path) {
  path_ = path;
  pathObject_ = path ? path->gameObject().Ref() : engine::ObjectRef{};
}

// Does not enter the car in the space: CanDrive stays false until parkInfo->carInfo points to this
// car.
void CarInfo::SetData(const LapPath* path, ParkInfo* parkInfo, bool isTransparent, bool isNew) {
  SetPath(path);
  m_parkInfo = parkInfo;
  IsTransparent = isTransparent;
  StopDriftTw();
  m_moveTime = 0;
  if (GameObject* go = carInfoGo.get(); go && parkInfo) go->SetWorldPosition(parkInfo->ParkPos());
  m_carState = CarState::WaitMove;
  IsSpawn = isNew;
  // spawnTime is not set back here, so a finished spawn does not play again. spawning_ stops a
  // second call from starting a second timer, which would advance spawnTime twice a frame.
  if (isNew && !spawning_ && spawnTime < SPAWN_ANIM_TIME) {
    spawning_ = true;
    CoDelegator::Instance().StartRoutine(SpawnTimer(), "CarSpawn", this);
  }
}

engine::Routine CarInfo::SpawnTimer() {
  while (spawnTime < SPAWN_ANIM_TIME) {
    co_await engine::NextFrame{};
    spawnTime += engine::Time().smoothDeltaTime;
  }
  spawning_ = false;
}

void CarInfo::SetNewSkinData(const SkinInfo* skin) {
  NewSkinInfo = skin;
  IsNewSkin = true;
  IsShowNewEffect = true;
}

float CarInfo::GetNewSkinMul() const {
  return IsNewSkin && NewSkinInfo ? 1.0f + CarLinks::Get().SkinFactor(NewSkinInfo) : 1.0f;
}

float CarInfo::GetSpeedMul() const { return CarMgr::Instance().GetSpeedMul(m_worldID); }

float CarInfo::GetCarSpeed() const {
  const float cube = SpeedUpTime > 0 ? SPEED_CUBE_VALUE : 1.0f;
  return speedUp * cube * CarMgr::Instance().GetGlobalSpeed(m_worldID) * drifSpeed;
}

bool CarInfo::CanDrive() const {
  return m_carState == CarState::WaitMove && !moving_ && m_parkInfo && m_parkInfo->carInfo == this;
}

bool CarInfo::IsComing() const {
  switch (m_carState) {
    case CarState::Drive:
    case CarState::Move:
    case CarState::Drift:
    case CarState::WaitPark:
      return true;
    case CarState::WaitMove:
      // Moving up a row keeps the state WaitMove, so only moving_ tells it from standing still.
      return moving_;
    case CarState::None:
      break;
  }
  return false;
}

void CarInfo::Update(float dt) {
  if (m_carState == CarState::WaitPark && !m_parkInfo && !moving_) {
    // No space was free at the end of the lap: one may have freed since.
    TryPark(false);
    return;
  }
  const LapPath* path = CurPath();
  if (!path || (m_carState != CarState::Move && m_carState != CarState::Drift)) return;
  GameObject* go = carInfoGo.get();
  if (!go) return;
  // Lap time is scaled by speed instead of changing the position directly, so progress is kept
  // when the speed or the path changes.
  m_moveTime += dt * GetCarSpeed();
  const float t = m_moveTime / ONE_CIRCLE_TIME;
  const engine::PathPose pose = path->Sample(t, endOfPathInstruction);
  go->SetWorldPosition(pose.position);
  go->SetWorldRotation(pose.rotation);
  cutDownTime += dt;
  // At 60 frames a second 0.0167 falls short and 0.0333 passes, so every second frame checks the
  // anchors.
  if (cutDownTime >= CHECK_TIME) {
    cutDownTime = 0;
    CheckDrift(pose.position);
  }
  // Comes after the anchor object was placed, since the drive into the space starts from its
  // current position.
  if (t >= 1) ParkCar();
  // The boost runs down in speed-scaled time too: at a total speed of 1.5, one unit lasts about
  // 0.67 seconds.
  if (SpeedUpTime >= 0) SpeedUpTime -= dt * GetCarSpeed();
}

void CarInfo::CheckDrift(const glm::vec3& position) {
  const LapPath* path = CurPath();
  if (!path) return;
  const int i = FindPassedAnchor(path->path(), lastCheckPos_, position, lastDriftIndex, PROBE_DISTANCE);
  // Moves on even when no anchor was hit, so that the next check starts where this one ended.
  lastCheckPos_ = position;
  if (i == -1) return;
  lastDriftIndex = i;
  const engine::AnchorPair data = path->path().AnchorData(i);
  SetPointData(data.kind, data.value);
}

// kind is either one of the special point numbers or a drift direction, with 0 for straight on.
// Resetting speedUp first makes a speed-up anchor's boost last only until the next reported
// anchor.
void CarInfo::SetPointData(float kind, float value) {
  speedUp = 1;
  if (kind == 0.0f) {
    m_carState = CarState::Move;
    DriftTW(0);
  } else if (kind == static_cast<float>(REWARD_POINT)) {
    Send::SendMsg(SendType::AddEarn, this);
    if (m_worldID == WorldMgr::Instance().WorldID()) Send::SendMsg(SendType::TryAddOrderCount, m_worldID);
  } else if (kind == static_cast<float>(SPEED_CUBE_POINT)) {
    RefitMgr& refits = RefitMgr::Instance();
    // value is the lowest refit level that gets the boost: an anchor with 3 gives nothing at level
    // 2. Further cubes add to the time left.
    if (static_cast<float>(refits.GetRefitLevel(m_worldID, RefitType::SpeedUp)) >= value) {
      SpeedUpTime += refits.IsSuperSpeedUp(m_worldID) ? SPEED_UP_SUPER_TIME : SPEED_UP_DURATION_TIME;
    }
  } else if (kind == static_cast<float>(SPEED_UP_POINT)) {
    speedUp = SPEED_UP_VALUE;
  } else {
    m_carState = CarState::Drift;
    DriftTW(kind);
  }
}

void CarInfo::DriftTW(float direction) {
  // The old pair must go first, or two tweens would write the same field. A direction of -1 leads
  // to an angle of -40 and a speed of 0.75; 0 leads back to 0 and 1.
  StopDriftTw();
  engine::Tweens& tw = engine::Tweens::Main();
  driftTW = tw.To(&driftAngle, driveAngle * direction, DRIFT_ANGLE_TIME).SetEase(engine::Ease::OutCubic);
  speedTW = tw.To(&drifSpeed, direction == 0.0f ? 1.0f : DRIFT_SPEED, DRIFT_SPEED_TIME).SetEase(engine::Ease::OutCubic);
}

void CarInfo::StopDriftTw() {
  driftTW.Kill();
  speedTW.Kill();
}

// Does not test CanDrive itself; the caller must have done so. Leaving WaitMove at once keeps the
// car from being sent again or moved up during the wait.
void CarInfo::DriveCar() {
  m_carState = CarState::Drive;
  CarMgr::Instance().AddDriveCar(m_worldID, this);
  GameObject* go = carInfoGo.get();
  if (m_worldID == WorldMgr::Instance().WorldID() && go) {
    // Handlers read the positions during the post.
    tipFrom_ = go->WorldPosition();
    Send::SendMsg(SendType::CreateDriveTip, &tipPos, &tipFrom_, "icon_human", PULL_OUT_WAIT);
  }
  // A plain wait on game time, not sped up with the car: a value tween with no value is a
  // timer that costs no allocation.
  engine::Tweens::Main()
      .Value(0.0f, 1.0f, PULL_OUT_WAIT, [](float) {})
      .SetEase(engine::Ease::Linear)
      .SetTarget(go)
      .OnComplete([this] { PullOut(); });
}

void CarInfo::PullOut() {
  const LapPath* path = CurPath();
  GameObject* go = carInfoGo.get();
  // Without a live path the target is the car's own position, so the manoeuvre still has a valid
  // end.
  firstPos = path ? path->path().FirstPoint() : (go ? go->WorldPosition() : glm::vec3(0.0f));
  MoveRotate(firstPos, Arrival::Lap);
  // Update retries parking only while this is null, so a car that finds no space after its lap
  // depends on it being cleared here.
  m_parkInfo = nullptr;
}

void CarInfo::ArriveAtLap() {
  m_carState = CarState::Move;
  // Otherwise the first check would test a stretch from the end of the previous lap and could
  // report anchors the car never passed.
  lastCheckPos_ = firstPos;
  Send::SendMsg(SendType::RefreshHumanQueue, m_worldID);
}

void CarInfo::ParkCar() {
  StopDriftTw();
  m_moveTime = 0;
  driftAngle = 0;
  drifSpeed = 1;
  // Lets the next lap report the same anchor first that this lap reported last.
  lastDriftIndex = -1;
  m_carState = CarState::WaitPark;
  TryPark(true);
}

bool CarInfo::TryPark(bool logMissing) {
  ParkMgr& parks = ParkMgr::Instance();
  // ParkCar's single try passes true; Update's tries, repeated each frame while no space is free,
  // pass false.
  ParkInfo* space = logMissing ? parks.GetEmpatyParkInfo(m_worldID) : parks.FindEmptyParkInfo(m_worldID);
  if (!space) return false;
  m_parkInfo = space;
  // The space is taken before the drive in starts, not on arrival, so that it is already spoken
  // for while the car is under way.
  space->AddCar(this);
  MoveRotate(space->ParkPos(), Arrival::Parked);
  return true;
}

void CarInfo::Parked() {
  m_carState = CarState::WaitMove;
  twList.clear();
  Send::SendMsg(SendType::ClearCarInfo, this);
  Send::SendMsg(SendType::RefreshOuterHuman, m_worldID);
  Send::SendMsg(SendType::RefreshEnterHuman, m_worldID);
}

void CarInfo::SupplementCar() {
  // Only a car standing still in a space that is still its own: a car sent meanwhile, or
  // one already on its way up, would reserve a space it never takes.
  if (m_carState != CarState::WaitMove || moving_ || !m_parkInfo || m_parkInfo->carInfo != this) return;
  ParkInfo* front = ParkMgr::Instance().GetFrontParkInfo(m_worldID, m_parkInfo->RowKey, m_parkInfo->RowIndex);
  if (!front) return;
  // Must run while m_parkInfo still names the old space.
  m_parkInfo->RemoveCar();
  m_parkInfo = front;
  front->AddCar(this);
  MoveRotate(front->ParkPos(), Arrival::MovedUp);
}

// Turns the car towards the target, drives it there and straightens it on the way in. arrival_
// holds a single value, so only one manoeuvre may run at a time.
void CarInfo::MoveRotate(const glm::vec3& target, Arrival done) {
  GameObject* go = carInfoGo.get();
  if (!go) return;
  engine::Tweens& tw = engine::Tweens::Main();
  arrival_ = done;
  moving_ = true;
  const glm::vec3 from = go->WorldPosition();
  faceTW_ = tw.Rotate(go, engine::LookAlong(target - from), ROTATE_TIME);
  AddTW(faceTW_);
  const float d = GetDriveSpeed(target, from);
  // The straighten waits d - 0.25 speed-scaled seconds: its delay plays at the car's speed.
  straightenTW_.Kill();
  // For 30 units d is 1.5, so straightening starts at 1.25 and ends with the move. Below 5 units
  // the delay is clamped to 0 and both turns overlap.
  straightenTW_ = tw.Rotate(go, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), ROTATE_TIME, engine::Space::Local)
                      .SetDelay(std::max(d - ROTATE_TIME, 0.0f));
  AddTW(straightenTW_);
  AddTW(tw.Move(go, target, d).SetEase(engine::Ease::Linear).OnComplete([this] { OnManoeuvreDone(); }));
}

void CarInfo::OnManoeuvreDone() {
  // Cleared before the next step: SupplementCar refuses a car that is still moving.
  moving_ = false;
  // The car stands straight in its place; a turn still under way would only twist it again.
  faceTW_.Kill();
  straightenTW_.Kill();
  if (GameObject* go = carInfoGo.get()) go->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  switch (arrival_) {
    case Arrival::Lap:
      ArriveAtLap();
      break;
    case Arrival::Parked:
      Parked();
      break;
    case Arrival::MovedUp:
      // Tries the next row straight away, so a car climbs row by row until no free space lies in
      // front.
      SupplementCar();
      break;
  }
}

void CarInfo::AddTW(const engine::Tween& tween) {
  // Finished tweens are dropped only when the list is full, which makes room without growing it as
  // long as one has ended.
  if (twList.size() == twList.capacity()) {
    std::erase_if(twList, [](const engine::Tween& t) { return !t.IsActive(); });
  }
  tween.SetTimeScale(GetSpeedMul());
  twList.push_back(tween);
}

void CarInfo::SetTWSpeed() {
  const float m = GetSpeedMul();
  for (const engine::Tween& t : twList) t.SetTimeScale(m);
}

void CarInfo::SetTransparent() {
  if (!IsTransparent) return;
  IsTransparent = false;
  Send::SendMsg(SendType::Opaque);
}

}  // namespace lapyard
