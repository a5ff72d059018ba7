/*
 * Takes customers through a station in answer to messages. CreateHuman puts a pooled record on the
 * enter path and into its world's list, HumanDrive turns one customer from WaitDrive to WaitOuter,
 * RefreshOuterHuman starts a walk out, and ReleaseHumanInfo brings the record back to the pool.
 * RefreshEnterHuman lays out the queue again after a join or a drive. Init has to run first: until
 * then IsWorld rejects each index. owned_ alone owns the records; the other lists hold plain
 * pointers.
 */
#include "station/HumanMgr.h"

#include <algorithm>
#include <charconv>

#include "core/bus/Send.h"
#include "core/base/BattleInfo.h"
#include "core/tool/NumberText.h"
#include "economy/WorldLinks.h"
#include "economy/WorldMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "economy/BottomDataMgr.h"
#include "station/CarMgr.h"
#include "station/PathMgr.h"
#include "economy/WaitingMgr.h"

namespace lapyard {
namespace {

// Picks the states that go to the front of a world's list. WaitOuter is left out, so a customer
// just served by OnHumanDrive falls behind these at the next sort.
bool Walks(const HumanInfo* h) {
  const HumanState s = h->State();
  return s == HumanState::Enter || s == HumanState::Outer || s == HumanState::WaitDrive;
}

// A stable partition in place: std::stable_partition may take a buffer from the heap on
// every call, and the queue is refreshed on every lap.
void StablePartition(std::vector<HumanInfo*>& v) {
  // [0, front) holds the walkers found so far and [front, i) the others, both in their old order.
  size_t front = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!Walks(v[i])) continue;
    HumanInfo* x = v[i];
    // Shifts the others one place right to open slot front. If only B and D walk, [A, B, C, D]
    // becomes [B, A, C, D] and then [B, D, A, C].
    for (size_t j = i; j > front; --j) v[j] = v[j - 1];
    v[front++] = x;
  }
}

// A world without queue data gets 0 and so admits nobody: the queue length and the room inside are
// both read from here.
float QueueAttribute(WorldId worldID) {
  const WaitingInfo* queue = WaitingMgr::Instance().GetWaitData(worldID).QueueInfo;
  return queue ? queue->GetAttribute() : 0.0f;
}

}  // namespace

HumanMgr::HumanMgr() { humanInfoRoot_ = engine::GameObject::Create("HumanInfoRoot")->Ref(); }

void HumanMgr::Init() {
  if (!built_) {
    built_ = true;
    // Room for every customer a world can have at once (a full queue, a full waiting area,
    // a rider in each of 24 cars and as many walking out), so that play never grows a list.
    owned_.reserve(static_cast<size_t>(kWorldCount) * kListRoom);
    WaitHumanInfoList.reserve(static_cast<size_t>(kWorldCount) * kListRoom);
    UseHumanInfoList.reserve(static_cast<size_t>(kWorldCount) * kListRoom);
    for (auto& list : humanInfoDic) list.reserve(kListRoom);
    for (auto& list : WaitOuterHumanDic) list.reserve(kListRoom);
  }
  InitHumanCount = INIT_HUAMN_COUNT;
  WorldLinks& links = WorldLinks::Get();
  links.waitHumanCount = [](int w) { return HumanMgr::Instance().GetWaitHuamnCount(w); };
  links.vipProb = [](int w) { return HumanMgr::Instance().GetVipProb(w); };
  InitMsg();
}

void HumanMgr::InitMsg() {
  Send::RegisterMsg<&HumanMgr::OnCreateHuman>(SendType::CreateHuman, this);
  Send::RegisterMsg<&HumanMgr::OnHumanDrive>(SendType::HumanDrive, this);
  Send::RegisterMsg<&HumanMgr::OnRemoveHumanInfo>(SendType::RemoveHumanInfo, this);
  Send::RegisterMsg<&HumanMgr::OnRefreshHumanQueue>(SendType::RefreshHumanQueue, this);
  Send::RegisterMsg<&HumanMgr::OnRefreshOuterHuman>(SendType::RefreshOuterHuman, this);
  Send::RegisterMsg<&HumanMgr::OnWorldChange>(SendType::WorldChange, this);
  Send::RegisterMsg<&HumanMgr::OnBottomDataChange>(SendType::BottomDataChange, this);
  Send::RegisterMsg<&HumanMgr::OnBonusTimeChange>(SendType::BonusTimeChange, this);
  Send::RegisterMsg<&HumanMgr::OnClickTimeChange>(SendType::ClickTimeChange, this);
}

// Each line must name the same handler, message and object as in InitMsg; a handler added there
// needs its counterpart here, or it stays registered after Clear.
void HumanMgr::ClearMsg() {
  Send::UnregisterMsg<&HumanMgr::OnCreateHuman>(SendType::CreateHuman, this);
  Send::UnregisterMsg<&HumanMgr::OnHumanDrive>(SendType::HumanDrive, this);
  Send::UnregisterMsg<&HumanMgr::OnRemoveHumanInfo>(SendType::RemoveHumanInfo, this);
  Send::UnregisterMsg<&HumanMgr::OnRefreshHumanQueue>(SendType::RefreshHumanQueue, this);
  Send::UnregisterMsg<&HumanMgr::OnRefreshOuterHuman>(SendType::RefreshOuterHuman, this);
  Send::UnregisterMsg<&HumanMgr::OnWorldChange>(SendType::WorldChange, this);
  Send::UnregisterMsg<&HumanMgr::OnBottomDataChange>(SendType::BottomDataChange, this);
  Send::UnregisterMsg<&HumanMgr::OnBonusTimeChange>(SendType::BonusTimeChange, this);
  Send::UnregisterMsg<&HumanMgr::OnClickTimeChange>(SendType::ClickTimeChange, this);
}

void HumanMgr::Update() {
  if (BattleInfo::Instance().state != BattleState::Game) return;
  std::vector<HumanInfo*>* list = GetCurrentInfoList();
  if (!list) return;
  const float dt = engine::Time().smoothDeltaTime;
  // By index, reading the length again each time: a step that ends a walk takes its record
  // out of this list and re-sorts it.
  for (size_t i = 0; i < list->size(); ++i) (*list)[i]->Update(dt);
}

// Reuses the record that has been in the pool longest and makes a new one only when the pool is
// empty. Records sit behind unique_ptr, so pointers to them hold even if owned_ has to grow.
HumanInfo* HumanMgr::CreateHumanInfo() {
  HumanInfo* h = nullptr;
  if (!WaitHumanInfoList.empty()) {
    h = WaitHumanInfoList.front();
    WaitHumanInfoList.erase(WaitHumanInfoList.begin());
  } else {
    owned_.push_back(std::make_unique<HumanInfo>());
    h = owned_.back().get();
  }
  UseHumanInfoList.push_back(h);
  return h;
}

void HumanMgr::CreateEnterHuman(WorldId worldID, float initIndex) {
  if (!IsWorld(worldID)) return;
  HumanInfo* h = CreateHumanInfo();
  const HumanPath* path = PathMgr::Instance().GetEnterPath(worldID);
  h->SetData(worldID, path, HumanState::Enter, false, initIndex);
  if (!h->CurPath()) {
    // A customer who can never walk would fill a queue slot for ever; the path manager has
    // logged the missing path. The record goes back as a pooled one, of no world.
    h->SetData(-1, nullptr, HumanState::None, false, -1);
    DropHumanInfo(h);
    return;
  }
  // Joining at the end puts the newcomer behind earlier arrivals. The refresh then gives it a
  // target, and the message goes out last so that listeners get a customer already placed.
  humanInfoDic[static_cast<size_t>(worldID)].push_back(h);
  RefreshEnterHuman(worldID);
  Send::SendMsg(SendType::CurrentHumanInfoChange, h);
}

void HumanMgr::CreateOuterHuman(WorldId worldID) {
  if (!IsWorld(worldID)) return;
  auto& leave = WaitOuterHumanDic[static_cast<size_t>(worldID)];
  if (leave.empty()) {
    engine::Log::Error("waitOuter Count Error: " + IntText(static_cast<int64_t>(leave.size())));
    return;
  }
  // Taken off the leave order before the path is looked up, so a missing path cannot block those
  // behind.
  HumanInfo* h = leave.front();
  leave.erase(leave.begin());
  const HumanPath* path = PathMgr::Instance().GetOuterPath(worldID);
  if (!path) {
    engine::Log::Error("path is null!");
    // Left where it is, the customer would stay inside for ever and take a seat of the
    // waiting area; it leaves the station at once instead.
    h->ClearData();
    return;
  }
  // The record stays in humanInfoDic during the walk out, so Update goes on moving it.
  h->SetData(worldID, path, HumanState::Outer, false, -1);
  h->SetTargetTime(MOVE_END_TIME);
}

void HumanMgr::AddOuterHuman(WorldId worldID, HumanInfo* human) {
  if (!IsWorld(worldID) || !human) return;
  WaitOuterHumanDic[static_cast<size_t>(worldID)].push_back(human);
}

void HumanMgr::RemoveOuterHuman(WorldId worldID, HumanInfo* human) {
  if (!IsWorld(worldID)) return;
  auto& leave = WaitOuterHumanDic[static_cast<size_t>(worldID)];
  if (auto it = std::find(leave.begin(), leave.end(), human); it != leave.end()) leave.erase(it);
}

void HumanMgr::RefreshEnterHuman(WorldId worldID) {
  if (!IsWorld(worldID)) return;
  SortHumanList(worldID);
  // Counts only those held in the queue. An admitted first customer uses no slot, so the next one
  // moves up to slot 0.
  int slot = 0;
  bool first = true;
  for (HumanInfo* h : humanInfoDic[static_cast<size_t>(worldID)]) {
    if (h->State() != HumanState::Enter) continue;
    // Only the first entering customer is considered, so a refresh admits at most one. It needs
    // both a free place inside and no car pulling out.
    if (first && HasRoomInside(worldID) && NoCarPullingOut(worldID)) {
      h->SetTargetTime(MOVE_END_TIME);
    } else {
      // Slots 0, 1 and 2 get MOVE_END_TIME minus 0, 0.5 and 1.
      h->SetTargetTime(MOVE_END_TIME - QUEUE_GAP * static_cast<float>(slot));
      h->moveIndex = slot;
      ++slot;
    }
    first = false;
  }
}

void HumanMgr::SortHumanList(WorldId worldID) {
  if (!IsWorld(worldID)) return;
  StablePartition(humanInfoDic[static_cast<size_t>(worldID)]);
}

// One speed is shared by all records and taken from the current world's data, so it must be
// recomputed when any factor changes. Click speed 2, speed bonus 1 and attribute 1 give 2 * 1 * (1
// * 1.5) = 3 with the initial moveSpeed; missing speed data gives 0.
void HumanMgr::SetHumanSpeed() {
  const WorldLinks& links = WorldLinks::Get();
  const BottomDataInfo* speed = BottomDataMgr::Instance().GetCurDatas().speedData;
  const float attribute = speed ? speed->GetAttribute() : 0.0f;
  HumanSpeed = links.ClickSpeed() * links.SpeedBonus() * (attribute * moveSpeed);
}

// The record must still carry the world it was listed under, since that id picks the lists to
// clear. An id that is no world goes straight to the pool.
void HumanMgr::ReleaseHumanInfo(HumanInfo* human) {
  if (!human) return;
  if (IsWorld(human->WorldID())) {
    std::erase(humanInfoDic[static_cast<size_t>(human->WorldID())], human);
    // A record that leaves by any way must not be handed a second walk out later.
    RemoveOuterHuman(human->WorldID(), human);
  }
  DropHumanInfo(human);
}

void HumanMgr::DropHumanInfo(HumanInfo* human) {
  std::erase(UseHumanInfoList, human);
  // Releasing a record twice must not pool it twice, or CreateHumanInfo would hand the same record
  // to two customers.
  if (std::find(WaitHumanInfoList.begin(), WaitHumanInfoList.end(), human) == WaitHumanInfoList.end()) {
    WaitHumanInfoList.push_back(human);
  }
}

// Only WaitDrive customers take up room, and the comparison is strict: with a limit of 5, four
// waiting leave room and five do not.
bool HumanMgr::HasRoomInside(WorldId worldID) const {
  return GetMaxHumanCount(worldID) > static_cast<float>(GetWaitHuamnCount(worldID));
}

bool HumanMgr::NoCarPullingOut(WorldId worldID) const { return CarMgr::Instance().IsEmptyDriveCar(worldID); }

int HumanMgr::EnterHumanCount(WorldId worldID) const {
  if (!IsWorld(worldID)) return 0;
  int n = 0;
  for (const HumanInfo* h : humanInfoDic[static_cast<size_t>(worldID)]) n += h->State() == HumanState::Enter;
  return n;
}

int HumanMgr::GetWaitHuamnCount(WorldId worldID) const {
  if (!IsWorld(worldID)) return 0;
  int n = 0;
  for (const HumanInfo* h : humanInfoDic[static_cast<size_t>(worldID)]) n += h->State() == HumanState::WaitDrive;
  return n;
}

// The cast drops the fraction: an attribute of 5.9 allows a queue of 5, while GetMaxHumanCount
// keeps 5.9.
int HumanMgr::GetQueueCount(WorldId worldID) const { return static_cast<int>(QueueAttribute(worldID)); }

float HumanMgr::GetMaxHumanCount(WorldId worldID) const { return QueueAttribute(worldID); }

std::string HumanMgr::GetCurHumanCountDes() const {
  const int w = WorldMgr::Instance().WorldID();
  std::string text = IntText(GetWaitHuamnCount(w));
  text += '/';
  char buf[32];
  // Writes the shortest form that reads back as the same float, so 3 waiting with a limit of 5
  // gives "3/5". No terminating null is added, hence the append up to r.ptr.
  const auto r = std::to_chars(buf, buf + sizeof buf, GetMaxHumanCount(w));
  text.append(buf, r.ptr);
  return text;
}

float HumanMgr::GetVipProb(WorldId worldID) const { return QueueAttribute(worldID); }

// Hands out the live list, not a copy: a refresh can reorder it and a release can shorten it while
// a caller is looping over it.
std::vector<HumanInfo*>* HumanMgr::GetHumanInfoList(WorldId worldID) {
  return IsWorld(worldID) ? &humanInfoDic[static_cast<size_t>(worldID)] : nullptr;
}

std::vector<HumanInfo*>* HumanMgr::GetCurrentInfoList() { return GetHumanInfoList(WorldMgr::Instance().WorldID()); }

const std::vector<HumanInfo*>& HumanMgr::GetWaitOuterList(WorldId worldID) const {
  static const std::vector<HumanInfo*> kEmpty;
  return IsWorld(worldID) ? WaitOuterHumanDic[static_cast<size_t>(worldID)] : kEmpty;
}

void HumanMgr::OnCreateHuman(const MsgArgs& args) {
  const int w = args.Int(0, -1);
  if (w != WorldMgr::Instance().WorldID() || !IsWorld(w)) return;
  // Only customers still entering count against the queue. A full queue drops the request before a
  // head start is used up.
  if (EnterHumanCount(w) >= GetQueueCount(w)) return;
  float initIndex = -1;
  if (args.Bool(1, false) && InitHumanCount > 0) {
    // InitHumanCount falls from 4 to 0, so the head starts get 0, 1, 2 and 3; later customers keep
    // -1.
    initIndex = static_cast<float>(INIT_HUAMN_COUNT - InitHumanCount);
    --InitHumanCount;
  }
  CreateEnterHuman(w, initIndex);
}

void HumanMgr::OnHumanDrive(const MsgArgs& args) {
  const int w = args.Int(0, -1);
  if (!IsWorld(w)) return;
  for (HumanInfo* h : humanInfoDic[static_cast<size_t>(w)]) {
    // One message serves one customer, the first waiting in list order. Leaving WaitDrive frees a
    // place inside, which the refresh below can give to the head of the queue.
    if (h->State() == HumanState::WaitDrive) {
      h->SetState(HumanState::WaitOuter);
      break;
    }
  }
  RefreshEnterHuman(w);
  Send::SendMsg(SendType::WaitingInfoChange);
}

// A message without a world reads as -1, which RefreshEnterHuman ignores.
void HumanMgr::OnRemoveHumanInfo(const MsgArgs& args) { RefreshEnterHuman(args.Int(0, -1)); }

void HumanMgr::OnRefreshHumanQueue(const MsgArgs& args) { RefreshEnterHuman(args.Int(0, -1)); }

void HumanMgr::OnRefreshOuterHuman(const MsgArgs& args) { CreateOuterHuman(args.Int(0, -1)); }

void HumanMgr::OnWorldChange(const MsgArgs&) { SetHumanSpeed(); }

void HumanMgr::OnBottomDataChange(const MsgArgs& args) {
  // The world in argument 0 is not checked: a change in another world just recomputes the speed
  // from the current world's data.
  if (static_cast<DataType>(args.Int(1, -1)) == DataType::Speed) SetHumanSpeed();
}

// The speed depends on the current values only, so recomputing it on a change of another
// bonus gives the same value; the speed bonus is the one that moves it.
void HumanMgr::OnBonusTimeChange(const MsgArgs&) { SetHumanSpeed(); }

void HumanMgr::OnClickTimeChange(const MsgArgs&) { SetHumanSpeed(); }

}  // namespace lapyard
