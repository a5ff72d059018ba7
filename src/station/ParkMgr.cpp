/*
 * Builds each world's parking spaces and sends their cars out in waves. A DriveCars message sets
 * the world's count in StartWave, and Release sends the first car at once. From the next frame on,
 * one shared routine runs StepDispatchers, which counts the interval down and calls Release again
 * until the count is used up or no car can come. EndWave then leaves the closing DriveChange to a
 * later frame. The count, interval and flags are kept per world, so waves in different worlds do
 * not disturb each other.
 */
#include "station/ParkMgr.h"

#include <string>

#include "core/bus/Send.h"
#include "core/base/CoDelegator.h"
#include "core/base/ObjectPool.h"
#include "core/tool/NumberText.h"
#include "economy/WorldMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "economy/BottomDataInfo.h"
#include "economy/BottomDataMgr.h"
#include "station/CarInfo.h"
#include "station/CarMgr.h"
#include "station/ParkPosProxy.h"

namespace lapyard {

using engine::GameObject;

void ParkMgr::Init() {
  ParkPosProxy::Register();
  GameObject* root = ObjectPool::Instance().Get("Env", "ParkRoot", false);
  parkRoot = root ? root->Ref() : engine::ObjectRef{};
  GameObject* layout = root && !root->children().empty() ? root->children().front() : nullptr;
  // Every space is still placed: by the layout's own formula, where a layout would put it.
  if (!layout) {
    engine::Log::Error("ParkRoot is null!");
  } else if (layout->children().size() < static_cast<size_t>(PARK_COUNT)) {
    engine::Log::Error("ParkMgr: the parking layout has " + IntText(static_cast<int64_t>(layout->children().size())) +
                       " of " + IntText(PARK_COUNT) + " spaces; the others stand where the default layout puts them");
  }
  // Must be filled before InitData, which takes the positions of the spaces from it.
  for (auto& entry : parkParentPosList) entry = layout ? layout->Ref() : engine::ObjectRef{};
  InitData();
  InitMsg();
}

// The default position is used as it stands without a layout. With a layout that has too few
// children, it is taken as a point local to the layout; the w of 1 lets the layout's translation
// apply.
glm::vec3 ParkMgr::SpacePosition(GameObject* layout, int index) const {
  if (!layout) return ParkPosProxy::DefaultPosition(index);
  const auto& children = layout->children();
  if (static_cast<size_t>(index) < children.size()) return children[static_cast<size_t>(index)]->WorldPosition();
  return glm::vec3(layout->WorldMatrix() * glm::vec4(ParkPosProxy::DefaultPosition(index), 1.0f));
}

void ParkMgr::InitData() {
  // Spaces are built once, so a second Init leaves the pointers held by cars and views valid.
  if (built_) return;
  built_ = true;
  owned_.reserve(static_cast<size_t>(kWorldCount * PARK_COUNT));
  for (int w = 0; w < kWorldCount; ++w) {
    GameObject* layout = parkParentPosList[static_cast<size_t>(w)].get();
    BottomDataInfo* car = BottomDataMgr::Instance().GetDatas(w).carData;
    auto& list = parksDic[static_cast<size_t>(w)];
    list.reserve(PARK_COUNT);
    for (int i = 0; i < PARK_COUNT; ++i) {
      // Constructed where it stays: the space hands itself to the car manager at once.
      owned_.push_back(std::make_unique<ParkInfo>(w, i, car, SpacePosition(layout, i)));
      // The space joins the list only after its constructor has run, so a CreateCar handler
      // searching the list at that moment does not find it there.
      list.push_back(owned_.back().get());
    }
  }
}

void ParkMgr::InitMsg() {
  Send::RegisterMsg<&ParkMgr::OnDriveCars>(SendType::DriveCars, this);
  Send::RegisterMsg<&ParkMgr::OnWorldChange>(SendType::WorldChange, this);
  Send::RegisterMsg<&ParkMgr::OnBottomDataChange>(SendType::BottomDataChange, this);
}

void ParkMgr::ClearMsg() {
  Send::UnregisterMsg<&ParkMgr::OnDriveCars>(SendType::DriveCars, this);
  Send::UnregisterMsg<&ParkMgr::OnWorldChange>(SendType::WorldChange, this);
  Send::UnregisterMsg<&ParkMgr::OnBottomDataChange>(SendType::BottomDataChange, this);
}

void ParkMgr::OnWorldChange(const MsgArgs&) {
  const int w = WorldMgr::Instance().WorldID();
  if (!IsWorld(w)) return;
  for (ParkInfo* p : parksDic[static_cast<size_t>(w)]) p->Refresh();
}

void ParkMgr::OnBottomDataChange(const MsgArgs& args) {
  const int w = args.Int(0, -1);
  if (static_cast<DataType>(args.Int(1, -1)) != DataType::Car || !IsWorld(w)) return;
  for (ParkInfo* p : parksDic[static_cast<size_t>(w)]) p->Refresh();
}

const std::vector<ParkInfo*>* ParkMgr::GetParkList(WorldId worldID) {
  if (!IsWorld(worldID) || !built_) {
    engine::Log::Error("Park Dic Not Contain " + IntText(worldID));
    return nullptr;
  }
  return &parksDic[static_cast<size_t>(worldID)];
}

const std::vector<ParkInfo*>* ParkMgr::GetCurrentParkList() { return GetParkList(WorldMgr::Instance().WorldID()); }

bool ParkMgr::DriveCar(WorldId worldID) {
  if (!IsWorld(worldID)) return false;
  for (ParkInfo* p : parksDic[static_cast<size_t>(worldID)]) {
    CarInfo* car = p->carInfo;
    // A car still driving in or moving up holds its space already; it goes once it stands.
    if (!car || !car->CanDrive()) continue;
    car->DriveCar();
    // The space is emptied before the message goes out, so its handlers already find it free.
    p->RemoveCar();
    Send::SendMsg(SendType::RefreshEnterHuman, worldID);
    return true;
  }
  return false;
}

ParkInfo* ParkMgr::FindEmptyParkInfo(WorldId worldID) {
  if (!IsWorld(worldID)) return nullptr;
  for (ParkInfo* p : parksDic[static_cast<size_t>(worldID)]) {
    if (p->state == ParkState::CanUse) return p;
  }
  return nullptr;
}

ParkInfo* ParkMgr::GetEmpatyParkInfo(WorldId worldID) {
  if (!IsWorld(worldID) || !built_) {
    engine::Log::Error("ParksDic not contains the key : " + IntText(worldID));
    return nullptr;
  }
  ParkInfo* p = FindEmptyParkInfo(worldID);
  if (!p) engine::Log::Error("ParksDic can't find empty parkInfo : " + IntText(worldID));
  return p;
}

// The space in front has an index smaller by ROW_COUNT: from row 1, column 2 (index 8) the search
// is for row 0, column 2 (index 2). Whether it is free is judged by carInfo, not by state.
ParkInfo* ParkMgr::GetFrontParkInfo(WorldId worldID, int rowKey, int rowIndex) {
  if (rowKey <= 0) return nullptr;
  if (!IsWorld(worldID) || !built_) {
    engine::Log::Error("ParksDic not contains the key : " + IntText(worldID));
    return nullptr;
  }
  for (ParkInfo* p : parksDic[static_cast<size_t>(worldID)]) {
    if (p->RowKey == rowKey - 1 && p->RowIndex == rowIndex && !p->carInfo) return p;
  }
  return nullptr;
}

bool ParkMgr::IsDispatching(WorldId worldID) const {
  return IsWorld(worldID) && CreateDic[static_cast<size_t>(worldID)].running;
}

int ParkMgr::DriveCount(WorldId worldID) const { return IsWorld(worldID) ? DriveCountDic[static_cast<size_t>(worldID)] : 0; }

float ParkMgr::IntervalTime(WorldId worldID) const {
  return IsWorld(worldID) ? curIntervalTime[static_cast<size_t>(worldID)] : 0.0f;
}

void ParkMgr::OnDriveCars(const MsgArgs& args) {
  const int w = args.Int(0, -1);
  const int count = args.Int(1, 0);
  if (!IsWorld(w)) {
    engine::Log::Error("ParkMgr: DriveCars for " + IntText(w) + ", which is no world");
    return;
  }
  StartWave(w, count);
}

void ParkMgr::StartWave(WorldId worldID, int count) {
  // The routine is started by the first wave and again if it has stopped; otherwise the running
  // one serves this wave too.
  if (!dispatcherRoutine_ || !CoDelegator::Instance().IsRunning(dispatcherRoutine_)) {
    dispatcherRoutine_ = CoDelegator::Instance().StartRoutine(RunDispatchers(), "ParkDispatch", this);
  }
  const auto i = static_cast<size_t>(worldID);
  // A newer wave replaces a running one: its count stands and its first car leaves now.
  DriveCountDic[i] = count;
  curIntervalTime[i] = 0;
  Dispatcher& d = CreateDic[i];
  d.running = true;
  // Cancels the DriveChange still due from a wave that was just ending, so the replaced wave does
  // not report its end in the middle of this one.
  d.ending = false;
  d.sinceFrame = engine::Routines::Main().Frame();
  // A wave of no cars still ends through EndWave, so whoever asked for it gets a DriveChange.
  if (DriveCountDic[i] <= 0) {
    EndWave(worldID);
    return;
  }
  Release(worldID);
}

// running stays true until StepDispatchers posts DriveChange, so IsDispatching still reports the
// wave as active in between.
void ParkMgr::EndWave(WorldId worldID) {
  Dispatcher& d = CreateDic[static_cast<size_t>(worldID)];
  d.ending = true;
  d.sinceFrame = engine::Routines::Main().Frame();
}

void ParkMgr::Release(WorldId worldID) {
  const auto i = static_cast<size_t>(worldID);
  while (curIntervalTime[i] <= 0) {
    if (DriveCar(worldID)) {
      --DriveCountDic[i];
      // HumanMgr answers by moving one customer from WaitDrive to WaitOuter, so customers are
      // served one per departed car.
      Send::SendMsg(SendType::HumanDrive, worldID, 1);
    } else if (!CarMgr::Instance().IsCarComing(worldID)) {
      // Nothing parked can go and nothing is coming back to park: waiting would block the
      // world's next wave for good.
      engine::Log::Error("DriveCar is fail! World " + IntText(worldID) + " has no car to send; " +
                         IntText(DriveCountDic[i]) + " of the wave stay behind");
      EndWave(worldID);
      return;
    } else {
      // A car is on its way, so the count is left as it is and the next try comes after a full
      // interval.
      engine::Log::Warning("DriveCar is fail!");
    }
    // The interval is set, not added to: a countdown that ended at -0.05 restarts at 0.65, not
    // 0.60. Being positive, it also ends the loop, so one call sends at most one car. At speed
    // ratio 1, a wave of three leaves at about 0, 0.65 and 1.3 s.
    curIntervalTime[i] = CREATOR_INTERVAL_TIME;
    if (DriveCountDic[i] <= 0) {
      EndWave(worldID);
      return;
    }
  }
}

void ParkMgr::StepDispatchers() {
  const uint64_t frame = engine::Routines::Main().Frame();
  const float dt = engine::Time().smoothDeltaTime;
  for (int w = 0; w < kWorldCount; ++w) {
    Dispatcher& d = CreateDic[static_cast<size_t>(w)];
    // Like a routine's wait for the next frame: nothing in the frame of the request.
    if (!d.running || d.sinceFrame >= frame) continue;
    if (d.ending) {
      // Both flags are cleared before the message goes out; cleared afterwards, they would wipe
      // out a new wave started by a handler of DriveChange.
      d.running = false;
      d.ending = false;
      Send::SendMsg(SendType::DriveChange, w);
      continue;
    }
    CarMgr& cars = CarMgr::Instance();
    const float def = cars.GetDefaultSpeed(w);
    // Scales the countdown with the world's speed: a global speed of 3 over a default of 2 gives
    // 1.5, so 0.65 runs out in about 0.43 s. A default of 0 gives ratio 0, which halts the
    // countdown and avoids the division.
    const float ratio = def > 0 ? cars.GetGlobalSpeed(w) / def : 0.0f;
    curIntervalTime[static_cast<size_t>(w)] -= dt * ratio;
    Release(w);
  }
}

engine::Routine ParkMgr::RunDispatchers() {
  // Has no end of its own and keeps stepping when no wave is running; idle worlds are skipped in
  // StepDispatchers.
  for (;;) {
    co_await engine::NextFrame{};
    StepDispatchers();
  }
}

}  // namespace lapyard
