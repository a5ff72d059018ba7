/*
 * Holds a road record per world and decides when the unlock window opens. Reading a level through
 * GetRoadLevel can itself post the rise, which comes back here as a message: for the current world
 * the window opens, for another world the level waits in an array until that world is entered.
 */
#include "economy/RoadMgr.h"

#include "core/bus/Send.h"
#include "economy/ScreenLinks.h"
#include "economy/WorldMgr.h"

namespace lapyard {
namespace {

bool IsWorld(WorldId worldID) { return worldID >= 0 && worldID < kWorldCount; }

}  // namespace

void RoadMgr::Init() {
  roadInfoDic.clear();
  roadInfoDic.reserve(kWorldCount);
  for (int i = 0; i < kWorldCount; ++i) roadInfoDic.emplace_back(i);
  InitMsg();
}

void RoadMgr::InitMsg() {
  Send::RegisterMsg<&RoadMgr::OnUnlockRoad>(SendType::UnlockRoad, this);
  Send::RegisterMsg<&RoadMgr::OnWorldChange>(SendType::WorldChange, this);
}

void RoadMgr::ClearMsg() {
  Send::UnregisterMsg<&RoadMgr::OnUnlockRoad>(SendType::UnlockRoad, this);
  Send::UnregisterMsg<&RoadMgr::OnWorldChange>(SendType::WorldChange, this);
}

RoadInfo* RoadMgr::GetRoadInfo(WorldId worldID) {
  // The size test covers calls before Init, when the list is still empty.
  if (!IsWorld(worldID) || static_cast<size_t>(worldID) >= roadInfoDic.size()) return nullptr;
  return &roadInfoDic[static_cast<size_t>(worldID)];
}

int RoadMgr::GetRoadLevel(WorldId worldID) {
  RoadInfo* info = GetRoadInfo(worldID);
  return info ? info->GetRoadLevel() : 1;
}

bool RoadMgr::TryOpenUnlockWin(WorldId worldID) {
  if (worldID != WorldMgr::Instance().WorldID()) return false;
  OpenUnlcokWin();
  return true;
}

void RoadMgr::OpenUnlcokWin() { ScreenLinks::Get().OpenUnlockWin(UnlockType::Road, nullptr, UnlockWinMode::Normal); }

int RoadMgr::PendingUnlockTip(WorldId worldID) const {
  return IsWorld(worldID) ? unlockTipDic[static_cast<size_t>(worldID)] : 0;
}

void RoadMgr::OnUnlockRoad(const MsgArgs& args) {
  // A message without a world becomes -1, which the range test below drops.
  const int world = args.Int(0, -1);
  const int level = args.Int(1, 0);
  if (TryOpenUnlockWin(world) || !IsWorld(world)) return;
  // An earlier waiting entry stays: rises to 2 and then 3 leave 2, and one window opens.
  int& pending = unlockTipDic[static_cast<size_t>(world)];
  // The window is what waits; a post without its level still leaves one to show.
  if (pending == 0) pending = level > 0 ? level : 1;
}

void RoadMgr::OnWorldChange(const MsgArgs&) {
  const int world = WorldMgr::Instance().WorldID();
  if (!IsWorld(world)) return;
  int& pending = unlockTipDic[static_cast<size_t>(world)];
  if (pending == 0) return;
  OpenUnlcokWin();
  // Cleared after the window opens, so PendingUnlockTip still gives the level while it is opening.
  pending = 0;
}

}  // namespace lapyard
