/*
 * Holds the world records and decides which world is current. Gold, grade and unlock messages all
 * lead to Refresh, which recomputes every state and then announces the change; a choice of world
 * goes through OnChooseStation, which checks it, switches and refreshes. Init has to come before
 * StartBattle and Update, as both walk the list it fills. The current index and the two window
 * flags are written to the local save as soon as they change.
 */
#include "economy/WorldMgr.h"

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/tool/NumberText.h"
#include "economy/ScreenLinks.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

bool IsWorld(WorldId worldID) { return worldID >= 0 && worldID < WorldMgr::WORLD_COUNT; }

}  // namespace

// Takes the index as given; OnChooseStation makes sure beforehand that the world exists and is
// bought.
void WorldMgr::SetWorldID(WorldId worldID) {
  m_worldID = worldID;
  LocalSave::SetInt(WORLD_INDEX, m_worldID);
  // The bought worlds' InUse/Unlock follow at once, so WorldChange handlers reading a state
  // see the new current world; the full refresh with its messages comes after.
  for (WorldInfo& w : worldInfoList) w.SetBoughtState(m_worldID);
  Send::SendMsg(SendType::WorldChange, m_worldID);
  ClearTip();
}

void WorldMgr::SetIsAutoClose(bool value) {
  m_isAutoClose = value;
  LocalSave::SetBool(AUTO_CLOSE_KEY, m_isAutoClose);
}

void WorldMgr::SetIsMapClose(bool value) {
  m_isMapClose = value;
  LocalSave::SetBool(SAVE_CLOSE_WIN_KEY, m_isMapClose);
}

WorldInfo* WorldMgr::GetWorldInfo(WorldId worldID) {
  // The size test covers the time before Init and after Clear, when the list is empty. The
  // returned pointer is good only until either of them runs again.
  if (!IsWorld(worldID) || static_cast<size_t>(worldID) >= worldInfoList.size()) {
    engine::Log::Error("WorldMgr: no world " + IntText(worldID));
    return nullptr;
  }
  return &worldInfoList[static_cast<size_t>(worldID)];
}

float WorldMgr::GetWorldCostMul(WorldId worldID) const {
  if (!IsWorld(worldID) || static_cast<size_t>(worldID) >= worldInfoList.size()) return 1.0f;
  return worldInfoList[static_cast<size_t>(worldID)].GetWorldCostMul();
}

double WorldMgr::GetTotatlMinEarn() const {
  double sum = 0;
  for (const WorldInfo& w : worldInfoList) {
    // Worlds not yet bought are left out, even though GetWorldEarn would compute a figure for
    // them.
    if (w.State() == StationState::InUse || w.State() == StationState::Unlock) sum += w.GetWorldEarn();
  }
  return sum;
}

bool WorldMgr::IsCanUnlock() const {
  for (const WorldInfo& w : worldInfoList) {
    if (w.CanUnlock()) return true;
  }
  return false;
}

std::vector<int> WorldMgr::GetUnlockWorldIndexList() const {
  std::vector<int> list;
  for (const WorldInfo& w : worldInfoList) {
    if (w.State() == StationState::InUse || w.State() == StationState::Unlock) list.push_back(w.WorldID());
  }
  return list;
}

int64_t WorldMgr::GetWorldCarMinCount(WorldId worldID) {
  const WorldInfo* w = GetWorldInfo(worldID);
  return w ? w->GetCarMinCount() : 0;
}

std::string WorldMgr::GetIconName(WorldId worldID) {
  const WorldInfo* w = GetWorldInfo(worldID);
  return w ? w->GetIconName(false) : std::string("flag_Lock");
}

void WorldMgr::Refresh() {
  // All states are recomputed before the message goes out, so a receiver comparing worlds does not
  // see a mix of old and new.
  for (WorldInfo& w : worldInfoList) w.SetState();
  Send::SendMsg(SendType::StationInfoChange);
}

void WorldMgr::ClearTip() {
  for (WorldInfo& w : worldInfoList) {
    // Only worlds on offer right now lose their tip. A locked world keeps its own, so it can still
    // announce itself when the grade is reached later.
    if (w.IsTip() && w.State() == StationState::CanUnlock) w.SetIsTip(false);
  }
}

void WorldMgr::AutoRunData() {
  // Worlds are tried in rising order of price, each against the gold the earlier purchases left. A
  // purchase also chooses the world, so after several in one pass the last one bought is current.
  for (WorldInfo& w : worldInfoList) w.TryUnlcock();
}

void WorldMgr::Init() {
  m_worldID = LocalSave::GetInt(WORLD_INDEX, 0);
  m_isMapClose = LocalSave::GetBool(SAVE_CLOSE_WIN_KEY, false);
  m_isAutoClose = LocalSave::GetBool(AUTO_CLOSE_KEY, true);
  worldInfoList.clear();
  worldInfoList.reserve(WORLD_COUNT);
  // Each constructor loads that world's bought flag, which the check of the stored index below
  // depends on.
  for (int i = 0; i < WORLD_COUNT; ++i) worldInfoList.emplace_back(i, nameArr[static_cast<size_t>(i)]);
  // A current world that is not a bought world would leave no world in use and send every
  // look-up of the current world astray.
  const bool bought =
      IsWorld(m_worldID) && (m_worldID == 0 || worldInfoList[static_cast<size_t>(m_worldID)].IsUnlcok());
  // World 0 passes without its flag because on a fresh save SetState sets it only further down. A
  // stored 9, or a 3 that was not bought, falls back to 0, and the correction is saved.
  if (!bought) {
    engine::Log::Warning("WorldMgr: the stored current world " + IntText(m_worldID) +
                         " is not a bought world; world 0 is used");
    m_worldID = 0;
    LocalSave::SetInt(WORLD_INDEX, m_worldID);
  }
  // Needs the final current index, since SetState compares against it to tell InUse from Unlock.
  for (WorldInfo& w : worldInfoList) w.SetState();
  Send::SendMsg(SendType::StationInfoChange);
  InitMsg();
}

void WorldMgr::InitMsg() {
  // Gold does not alter a state, but it decides whether a world can be paid for, so views are told
  // through the same refresh.
  Send::RegisterMsg<&WorldMgr::OnRefresh>(SendType::GoldChange, this);
  Send::RegisterMsg<&WorldMgr::OnRefresh>(SendType::GradeChange, this);
  Send::RegisterMsg<&WorldMgr::OnRefresh>(SendType::UnlockStation, this);
  Send::RegisterMsg<&WorldMgr::OnDriveChange>(SendType::DriveChange, this);
  Send::RegisterMsg<&WorldMgr::OnClickStation>(SendType::ClickStation, this);
  Send::RegisterMsg<&WorldMgr::OnChooseStation>(SendType::ChooseStation, this);
  Send::RegisterMsg<&WorldMgr::OnCloseStationWin>(SendType::CloseStationWin, this);
}

void WorldMgr::ClearMsg() {
  // Has to mirror InitMsg pair by pair; a handler left registered would go on being called after
  // Clear has emptied the list.
  Send::UnregisterMsg<&WorldMgr::OnRefresh>(SendType::GoldChange, this);
  Send::UnregisterMsg<&WorldMgr::OnRefresh>(SendType::GradeChange, this);
  Send::UnregisterMsg<&WorldMgr::OnRefresh>(SendType::UnlockStation, this);
  Send::UnregisterMsg<&WorldMgr::OnDriveChange>(SendType::DriveChange, this);
  Send::UnregisterMsg<&WorldMgr::OnClickStation>(SendType::ClickStation, this);
  Send::UnregisterMsg<&WorldMgr::OnChooseStation>(SendType::ChooseStation, this);
  Send::UnregisterMsg<&WorldMgr::OnCloseStationWin>(SendType::CloseStationWin, this);
}

void WorldMgr::Clear() {
  ClearMsg();
  // Customer bursts hold a pointer to their world, so they are stopped before the records are
  // destroyed.
  for (WorldInfo& w : worldInfoList) w.StopRoutines();
  worldInfoList.clear();
}

void WorldMgr::StartBattle() {
  for (WorldInfo& w : worldInfoList) w.StartBattle();
}

void WorldMgr::Update() {
  const float dt = engine::Time().smoothDeltaTime;
  for (WorldInfo& w : worldInfoList) w.Update(dt, m_worldID);
}

void WorldMgr::OnRefresh(const MsgArgs&) { Refresh(); }

void WorldMgr::OnDriveChange(const MsgArgs& args) {
  // A message without an index becomes -1, which GetWorldInfo logs and rejects.
  const WorldId worldID = args.Int(0, -1);
  if (WorldInfo* w = GetWorldInfo(worldID)) w->SetIsFinishDrive(true);
}

void WorldMgr::OnClickStation(const MsgArgs&) { ClearTip(); }

void WorldMgr::OnChooseStation(const MsgArgs& args) {
  const WorldId worldID = args.Int(0, -1);
  WorldInfo* w = GetWorldInfo(worldID);
  if (!w) return;
  // Only a bought world can be current: anything else would leave no world in use.
  if (!w->IsUnlcok()) {
    engine::Log::Error("WorldMgr: world " + IntText(worldID) + " is not bought and cannot be chosen");
    return;
  }
  SetWorldID(worldID);
  // SetWorldID has only swapped InUse and Unlock; this adds the full recomputation and the
  // StationInfoChange message before the window closes.
  Refresh();
  ScreenLinks::Get().CloseStationWindow();
}

void WorldMgr::OnCloseStationWin(const MsgArgs&) {
  // The saved flag makes this a one-time step: the first closing of the window turns auto-close
  // off and opens the world tip, and later closings do nothing, even after a restart.
  if (m_isMapClose) return;
  SetIsMapClose(true);
  SetIsAutoClose(false);
  ScreenLinks::Get().OpenWorldTip();
}

}  // namespace lapyard
