/*
 * Owns the cars of every world and turns messages into work on them: placing a car, changing lap
 * paths, dealing out skins, moving waiting cars up and refreshing speeds. CreateCar makes the
 * records, owned_ keeps them for the manager's life, and carInfoDic and driveCarInfoDic only point
 * at them. Init has to run first, since several queries give a neutral answer until built_ is set.
 * Update steps the current world's cars alone, while speed refreshes and skin checks go through
 * all worlds. The speed and income formulas read the economy records afresh at each call, so they
 * hold no state here.
 */
#include "station/CarMgr.h"

#include <charconv>
#include <climits>

#include "core/bus/Send.h"
#include "core/base/CoDelegator.h"
#include "core/tool/NumberText.h"
#include "economy/WorldLinks.h"
#include "economy/WorldMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "economy/BottomDataMgr.h"
#include "station/CarLinks.h"
#include "station/ParkInfo.h"
#include "station/PathMgr.h"

namespace lapyard {
namespace {

// Without a record the value is 0 and the default is 1, so the ratios in GetSpeedMul and
// GetCarCountMul come out as 0 / 1 = 0.
float Attribute(const BottomDataInfo* data) { return data ? data->GetAttribute() : 0.0f; }
float DefaultAttribute(const BottomDataInfo* data) { return data ? data->GetDefaultAttribute() : 1.0f; }

// A stable insertion sort: the lists hold at most 24 cars, and std::stable_sort may take a
// buffer from the heap on every call.
template <class Less>
void StableSort(std::vector<CarInfo*>& v, Less less) {
  for (size_t i = 1; i < v.size(); ++i) {
    CarInfo* x = v[i];
    size_t j = i;
    // Only a strictly smaller car moves left, so equal ones keep their order: keys 3, 1a, 1b
    // become 1a, 3, 1b and then 1a, 1b, 3. A comparison that answered true for equals would break
    // this.
    while (j > 0 && less(x, v[j - 1])) {
      v[j] = v[j - 1];
      --j;
    }
    v[j] = x;
  }
}

int SpaceKey(const CarInfo* car) { return car->CurParkInfo() ? car->CurParkInfo()->ParkIndex() : INT_MAX; }

}  // namespace

// The root exists before Init, as CreateCar hands it to each record it makes.
CarMgr::CarMgr() { carInfoRoot_ = engine::GameObject::Create("CarInfoRoot")->Ref(); }

void CarMgr::Init() {
  // Done once: Clear only removes the handlers, so cars and lists survive a Clear followed by
  // another Init.
  if (!built_) {
    built_ = true;
    owned_.reserve(static_cast<size_t>(kWorldCount) * 24);
    for (auto& list : carInfoDic) list.reserve(24);
    for (auto& list : driveCarInfoDic) list.reserve(24);
    waiting_.reserve(24);
  }
  WorldLinks& links = WorldLinks::Get();
  // The lambdas capture nothing and look the manager up at each call.
  links.maxCarCount = [](int w) { return CarMgr::Instance().GetMaxCarCount(w); };
  links.minuteEarnTimes = [](int w) { return CarMgr::Instance().GetMinuteEarnTimes(w); };
  links.secondsEarnTimes = [](int w) { return CarMgr::Instance().GetSecondsEarnTimes(w); };
  links.carCountMul = [](int w) { return CarMgr::Instance().GetCarCountMul(w); };
  links.hasDriveCar = [](int w) { return !CarMgr::Instance().GetDriveCarInfoList(w).empty(); };
  InitMsg();
}

void CarMgr::InitMsg() {
  Send::RegisterMsg<&CarMgr::OnCreateCar>(SendType::CreateCar, this);
  Send::RegisterMsg<&CarMgr::OnUnlockRoad>(SendType::UnlockRoad, this);
  Send::RegisterMsg<&CarMgr::OnUnlockSpeed>(SendType::UnlockSpeed, this);
  Send::RegisterMsg<&CarMgr::OnCloseNewSkin>(SendType::CloseNewSkin, this);
  Send::RegisterMsg<&CarMgr::OnNewCarWinClose>(SendType::NewCarWinClose, this);
  Send::RegisterMsg<&CarMgr::OnDriveChange>(SendType::CanSupplementCar, this);
  Send::RegisterMsg<&CarMgr::OnClearCarInfo>(SendType::ClearCarInfo, this);
  Send::RegisterMsg<&CarMgr::OnClickTimeChange>(SendType::ClickTimeChange, this);
  // The speed bonus starts, ends, or counts a second: manoeuvres under way follow it too.
  Send::RegisterMsg<&CarMgr::OnGlobalSpeedChange>(SendType::GlobalSpeedChange, this);
  Send::RegisterMsg<&CarMgr::OnBottomDataInfoChange>(SendType::BottomDataChange, this);
}

// Has to mirror InitMsg pair by pair; a handler added there but not here would stay registered
// after Clear.
void CarMgr::ClearMsg() {
  Send::UnregisterMsg<&CarMgr::OnCreateCar>(SendType::CreateCar, this);
  Send::UnregisterMsg<&CarMgr::OnUnlockRoad>(SendType::UnlockRoad, this);
  Send::UnregisterMsg<&CarMgr::OnUnlockSpeed>(SendType::UnlockSpeed, this);
  Send::UnregisterMsg<&CarMgr::OnCloseNewSkin>(SendType::CloseNewSkin, this);
  Send::UnregisterMsg<&CarMgr::OnNewCarWinClose>(SendType::NewCarWinClose, this);
  Send::UnregisterMsg<&CarMgr::OnDriveChange>(SendType::CanSupplementCar, this);
  Send::UnregisterMsg<&CarMgr::OnClearCarInfo>(SendType::ClearCarInfo, this);
  Send::UnregisterMsg<&CarMgr::OnClickTimeChange>(SendType::ClickTimeChange, this);
  Send::UnregisterMsg<&CarMgr::OnGlobalSpeedChange>(SendType::GlobalSpeedChange, this);
  Send::UnregisterMsg<&CarMgr::OnBottomDataInfoChange>(SendType::BottomDataChange, this);
}

void CarMgr::Update() {
  const int w = WorldMgr::Instance().WorldID();
  if (!IsWorld(w)) return;
  const float dt = engine::Time().smoothDeltaTime;
  // By index: a car's step may post messages whose handlers sort this list.
  auto& cars = carInfoDic[static_cast<size_t>(w)];
  for (size_t i = 0; i < cars.size(); ++i) cars[i]->Update(dt);
}

const LapPath* CarMgr::GetCarPath(WorldId worldID) { return PathMgr::Instance().GetCarPath(worldID); }

void CarMgr::CreateCar(ParkInfo* parkInfo, bool isNew) {
  if (!parkInfo || !IsWorld(parkInfo->WorldID())) {
    engine::Log::Error("CarMgr: CreateCar without a parking space of a world");
    return;
  }
  const int w = parkInfo->WorldID();
  auto& cars = carInfoDic[static_cast<size_t>(w)];
  CarInfo* car = nullptr;
  // A record in state None is free and is taken before a new one is made, so the list grows only
  // when each listed car is in use.
  for (CarInfo* c : cars) {
    if (c->CurCarState() == CarState::None) {
      car = c;
      break;
    }
  }
  if (!car) {
    // createIndex runs on across all worlds, so a car's number is not its position in its world's
    // list.
    owned_.push_back(std::make_unique<CarInfo>(w, createIndex, carInfoRoot_.get()));
    car = owned_.back().get();
    cars.push_back(car);
    ++createIndex;
  }
  const LapPath* path = GetCarPath(w);
  if (!path) return;
  // The argument is worked out before SetData runs, so it tells whether some car of the world was
  // in WaitPark before this one was placed.
  car->SetData(path, parkInfo, !IsEmptyParkCar(w), isNew);
  // This can reorder the list, but car stays valid because only the pointers move.
  SetNewSkin(cars, CarLinks::Get().UnlockNewSkins());
  parkInfo->AddCar(car);
  CoDelegator::Instance().StartRoutine(SupplementLater(car), "NewCarMoveUp", this);
}

// The road is looked at after the wait, not before, because another car may have started to drive
// meanwhile. The pointer outlives the wait since owned_ never releases a car.
engine::Routine CarMgr::SupplementLater(CarInfo* car) {
  co_await engine::WaitSeconds{SUPPLEMENT_DELAY};
  if (IsEmptyDriveCar(car->WorldID())) car->SupplementCar();
}

void CarMgr::ResetCarPath(WorldId worldID) {
  if (!IsWorld(worldID)) return;
  // Fetched once, so all placed cars of the world get the same path. Cars in state None are
  // skipped and get theirs from SetData when they are placed.
  const LapPath* path = GetCarPath(worldID);
  // Without a path the cars would stop where they are and never come back; they keep the
  // one they have.
  if (!path) return;
  for (CarInfo* c : carInfoDic[static_cast<size_t>(worldID)]) {
    if (c->CurCarState() != CarState::None) c->SetPath(path);
  }
}

// Each world deals out the same list on its own, so one skin can be on a car in several worlds.
void CarMgr::CheckNewCar() {
  const std::vector<const SkinInfo*> skins = CarLinks::Get().UnlockNewSkins();
  for (auto& cars : carInfoDic) SetNewSkin(cars, skins);
  Send::SendMsg(SendType::CurrentCarInfoChange);
}

// Strikes the skins already worn in this world and gives the rest to the cars without one, in list
// order. With skins A, B and C, B worn and two plain cars, the first gets A and the second C. An
// empty skin list returns before the sort and leaves the order alone.
void CarMgr::SetNewSkin(std::vector<CarInfo*>& cars, const std::vector<const SkinInfo*>& unlockedSkins) {
  if (unlockedSkins.empty()) return;
  SortCarList(cars);
  std::vector<const SkinInfo*> remaining = unlockedSkins;
  std::vector<CarInfo*> plain;
  for (CarInfo* c : cars) {
    if (c->IsNewSkin) {
      std::erase(remaining, c->NewSkinInfo);
    } else {
      plain.push_back(c);
    }
  }
  // Stops at the shorter list: spare skins stay unassigned until a later call, and spare cars stay
  // plain. The list is not sorted again afterwards.
  for (size_t i = 0; i < plain.size() && i < remaining.size(); ++i) plain[i]->SetNewSkinData(remaining[i]);
}

void CarMgr::SortCarList(std::vector<CarInfo*>& carInfoList) {
  const CarLinks& links = CarLinks::Get();
  StableSort(carInfoList, [&links](const CarInfo* a, const CarInfo* b) {
    if (a->IsNewSkin != b->IsNewSkin) return a->IsNewSkin;
    // Two cars without a new skin count as equal, which is what keeps their order in the stable
    // sort.
    if (!a->IsNewSkin) return false;
    return links.SkinIndex(a->NewSkinInfo) < links.SkinIndex(b->NewSkinInfo);
  });
}

void CarMgr::RefreshCarTWSpeed() {
  for (auto& cars : carInfoDic) {
    for (CarInfo* c : cars) c->SetTWSpeed();
  }
}

void CarMgr::AddDriveCar(WorldId worldID, CarInfo* car) {
  if (!IsWorld(worldID) || !car) return;
  auto& list = driveCarInfoDic[static_cast<size_t>(worldID)];
  // Once is enough: a second entry would keep the world from ever sending another wave.
  if (std::find(list.begin(), list.end(), car) == list.end()) list.push_back(car);
}

// Null before Init as well, so callers have to check even for a valid world.
std::vector<CarInfo*>* CarMgr::GetCarInfoList(WorldId worldID) {
  return IsWorld(worldID) && built_ ? &carInfoDic[static_cast<size_t>(worldID)] : nullptr;
}

std::vector<CarInfo*>* CarMgr::GetCurrentInfoList() { return GetCarInfoList(WorldMgr::Instance().WorldID()); }

const std::vector<CarInfo*>& CarMgr::GetDriveCarInfoList(WorldId worldID) const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::vector<CarInfo*> kEmpty;
  return IsWorld(worldID) ? driveCarInfoDic[static_cast<size_t>(worldID)] : kEmpty;
}

int CarMgr::GetCarCount(WorldId worldID) const {
  if (!IsWorld(worldID)) return 0;
  int n = 0;
  // The comparison adds 1 for a placed car and 0 for one in state None.
  for (const CarInfo* c : carInfoDic[static_cast<size_t>(worldID)]) n += c->CurCarState() != CarState::None;
  return n;
}

bool CarMgr::IsFullCar(WorldId worldID) const {
  if (!IsWorld(worldID) || !built_) return false;
  // With room for 4 cars, 3 placed is not full and 4 is. A world without a car record has room for
  // 0 and so counts as full.
  return GetMaxCarCount(worldID) <= static_cast<float>(GetCarCount(worldID));
}

// Goes by the cars' states, not by driveCarInfoDic, so the two can differ: a listed car in another
// state than Drive does not count here.
bool CarMgr::IsEmptyDriveCar(WorldId worldID) const {
  if (!IsWorld(worldID) || !built_) {
    engine::Log::Error("CarInfoDic not contaion key: " + IntText(worldID));
    return true;
  }
  for (const CarInfo* c : carInfoDic[static_cast<size_t>(worldID)]) {
    if (c->CurCarState() == CarState::Drive) return false;
  }
  return true;
}

bool CarMgr::IsEmptyParkCar(WorldId worldID) const {
  if (!IsWorld(worldID) || !built_) {
    engine::Log::Error("CarInfoDic not contaion key: " + IntText(worldID));
    return true;
  }
  for (const CarInfo* c : carInfoDic[static_cast<size_t>(worldID)]) {
    if (c->CurCarState() == CarState::WaitPark) return false;
  }
  return true;
}

bool CarMgr::IsCarComing(WorldId worldID) const {
  if (!IsWorld(worldID)) return false;
  for (const CarInfo* c : carInfoDic[static_cast<size_t>(worldID)]) {
    if (c->IsComing()) return true;
  }
  return false;
}

float CarMgr::GetMaxCarCount(WorldId worldID) const {
  return Attribute(BottomDataMgr::Instance().GetDatas(worldID).carData);
}

// Shows the current car allowance against its maximum, not the cars placed. An attribute of 5 with
// a maximum of 24 gives "5/24", as to_chars writes the shortest form, and a missing record gives
// "0/0".
std::string CarMgr::GetCurCarCountDes() const {
  const BottomDataInfo* car = BottomDataMgr::Instance().GetCurDatas().carData;
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, Attribute(car));
  std::string text(buf, r.ptr);
  text += '/';
  text += IntText(car ? static_cast<int64_t>(car->GetMaxValue()) : 0);
  return text;
}

// The factors multiply: an attribute of 1.5 with a bonus of 2 and the other two at 1 gives 3. A
// missing speed record makes the whole product 0.
float CarMgr::GetGlobalSpeed(WorldId worldID) const {
  const WorldLinks& links = WorldLinks::Get();
  return Attribute(BottomDataMgr::Instance().GetDatas(worldID).speedData) * links.SpeedBonus() *
         links.ClickSpeed() * CarLinks::Get().DestorySpeed();
}

float CarMgr::GetDefaultSpeed(WorldId worldID) const {
  return DefaultAttribute(BottomDataMgr::Instance().GetDatas(worldID).speedData);
}

// The global speed relative to the default: 3 over a default of 2 gives 1.5.
float CarMgr::GetSpeedMul(WorldId worldID) const {
  const float def = GetDefaultSpeed(worldID);
  return def > 0 ? GetGlobalSpeed(worldID) / def : 0.0f;
}

// Laps per minute if the whole allowance were driving, whatever is really placed. If a circle took
// 30 s, 4 cars at speed 1.5 would make 4 * 60 * 1.5 / 30 = 12 laps, or 0.2 in GetSecondsEarnTimes.
float CarMgr::GetMinuteEarnTimes(WorldId worldID) const {
  return GetMaxCarCount(worldID) * 60.0f * GetGlobalSpeed(worldID) / ONE_CIRCLE_TIME;
}

float CarMgr::GetSecondsEarnTimes(WorldId worldID) const {
  return GetMaxCarCount(worldID) * GetGlobalSpeed(worldID) / ONE_CIRCLE_TIME;
}

// An allowance of 6 over a default of 4 gives 1.5; no bonus enters here.
float CarMgr::GetCarCountMul(WorldId worldID) const {
  const BottomDataInfo* car = BottomDataMgr::Instance().GetDatas(worldID).carData;
  const float def = DefaultAttribute(car);
  return def > 0 ? Attribute(car) / def : 0.0f;
}

void CarMgr::OnCreateCar(const MsgArgs& args) {
  ParkInfo* space = args.Ptr<ParkInfo>(0);
  CreateCar(space, args.Bool(1, false));
  // The space is tested again because CreateCar only logs a null one and returns. Other worlds'
  // cars need no message about the current list.
  if (space && space->WorldID() == WorldMgr::Instance().WorldID()) Send::SendMsg(SendType::CurrentCarInfoChange);
}

// A missing world index becomes -1, which ResetCarPath ignores.
void CarMgr::OnUnlockRoad(const MsgArgs& args) { ResetCarPath(args.Int(0, -1)); }

void CarMgr::OnUnlockSpeed(const MsgArgs& args) { ResetCarPath(args.Int(0, -1)); }

void CarMgr::OnCloseNewSkin(const MsgArgs&) {
  // While the window is open the check waits for NewCarWinClose, whose handler runs it.
  if (!CarLinks::Get().NewCarWindowOpen()) CheckNewCar();
}

void CarMgr::OnNewCarWinClose(const MsgArgs&) { CheckNewCar(); }

void CarMgr::OnDriveChange(const MsgArgs& args) {
  const int w = args.Int(0, -1);
  if (!IsWorld(w) || !built_) {
    engine::Log::Error("CarInfo Dic Not Contain key!");
    return;
  }
  // The waiting cars are sorted in a separate list, so carInfoDic keeps the order by which skins
  // are dealt out.
  waiting_.clear();
  for (CarInfo* c : carInfoDic[static_cast<size_t>(w)]) {
    if (c->CurCarState() == CarState::WaitMove) waiting_.push_back(c);
  }
  // Front rows first, so a whole column advances in one pass; a car without a space last.
  StableSort(waiting_, [](const CarInfo* a, const CarInfo* b) { return SpaceKey(a) < SpaceKey(b); });
  for (CarInfo* c : waiting_) c->SupplementCar();
}

void CarMgr::OnClearCarInfo(const MsgArgs& args) {
  CarInfo* car = args.Ptr<CarInfo>(0);
  if (!car || !IsWorld(car->WorldID())) return;
  const int w = car->WorldID();
  std::erase(driveCarInfoDic[static_cast<size_t>(w)], car);
  // SetTransparent reaches the cars only once none of the world is in WaitPark; until then just
  // the drive list changes.
  if (!IsEmptyParkCar(w)) return;
  for (CarInfo* c : carInfoDic[static_cast<size_t>(w)]) c->SetTransparent();
}

void CarMgr::OnClickTimeChange(const MsgArgs&) { RefreshCarTWSpeed(); }

void CarMgr::OnGlobalSpeedChange(const MsgArgs&) { RefreshCarTWSpeed(); }

void CarMgr::OnBottomDataInfoChange(const MsgArgs& args) {
  // Speed is the only one of these records that GetGlobalSpeed reads, so other kinds need no
  // refresh.
  if (static_cast<DataType>(args.Int(1, -1)) == DataType::Speed) RefreshCarTWSpeed();
}

}  // namespace lapyard
