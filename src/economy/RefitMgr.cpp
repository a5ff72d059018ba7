/*
 * Keeps one refit list per world and reacts to grade, world and level messages. A grade change
 * first renews the cached lock states, then looks for refits that still owe a tip; a world change
 * switches the tip off before looking again. Purchases by the super manager pass through the same
 * check as a player's, one refit at a time. Init must come before the lookups, as the lists are
 * empty until then.
 */
#include "economy/RefitMgr.h"

#include <algorithm>
#include <tuple>

#include "economy/TeachMgr.h"
#include "core/bus/Send.h"
#include "core/tool/NumberText.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"

namespace lapyard {
namespace {

bool IsWorld(WorldId worldID) { return worldID >= 0 && worldID < kWorldCount; }

}  // namespace

void RefitMgr::Init() {
  teachInfo = &TeachMgr::Instance().GetTeachInfo(TeachMgr::TEACH_REFIT);
  for (int w = 0; w < kWorldCount; ++w) {
    std::vector<RefitInfo>& list = refitInfoDic[static_cast<size_t>(w)];
    // Running Init again destroys the records, so pointers and spans taken earlier no longer hold.
    list.clear();
    list.reserve(RefRefit::cacheMap.size());
    int index = 0;
    for (const RefRefit& row : RefRefit::cacheMap) list.emplace_back(row, w, index++);
  }
  InitMsg();
}

void RefitMgr::InitMsg() {
  Send::RegisterMsg<&RefitMgr::OnGradeChange>(SendType::GradeChange, this);
  Send::RegisterMsg<&RefitMgr::OnWorldChange>(SendType::WorldChange, this);
  Send::RegisterMsg<&RefitMgr::OnRefitInfoChange>(SendType::RefitInfoChange, this);
  Send::RegisterMsg<&RefitMgr::OnRefitInfoChange>(SendType::RefitInfoAllChange, this);
}

void RefitMgr::ClearMsg() {
  Send::UnregisterMsg<&RefitMgr::OnGradeChange>(SendType::GradeChange, this);
  Send::UnregisterMsg<&RefitMgr::OnWorldChange>(SendType::WorldChange, this);
  Send::UnregisterMsg<&RefitMgr::OnRefitInfoChange>(SendType::RefitInfoChange, this);
  Send::UnregisterMsg<&RefitMgr::OnRefitInfoChange>(SendType::RefitInfoAllChange, this);
}

std::span<RefitInfo> RefitMgr::GetRefitInfoList(WorldId worldID) {
  if (!IsWorld(worldID)) {
    engine::Log::Error("RefitMgr: there are no refits of world " + IntText(worldID));
    return {};
  }
  return refitInfoDic[static_cast<size_t>(worldID)];
}

std::vector<RefitInfo*> RefitMgr::GetSortRefitInfoList(WorldId worldID) {
  std::vector<RefitInfo*> sorted;
  for (RefitInfo& r : GetRefitInfoList(worldID)) sorted.push_back(&r);
  std::sort(sorted.begin(), sorted.end(), [](const RefitInfo* x, const RefitInfo* y) { return Comperer(*x, *y); });
  return sorted;
}

bool RefitMgr::Comperer(const RefitInfo& x, const RefitInfo& y) {
  // false sorts before true, so a refit needing grade 80 with levels left precedes a finished one
  // needing 20; the id settles equal grades.
  return std::make_tuple(x.IsMax(), x.GetUnlcokLevel(), x.refRefit().RefitID) <
         std::make_tuple(y.IsMax(), y.GetUnlcokLevel(), y.refRefit().RefitID);
}

int RefitMgr::GetRefitLevel(WorldId worldID, RefitType _refitType) {
  if (!IsWorld(worldID)) return 0;
  int level = 0;
  for (const RefitInfo& r : refitInfoDic[static_cast<size_t>(worldID)]) {
    // No break: a later refit of the type overrides an earlier one, while IsSuperSpeedUp returns
    // at the first.
    if (r.refRefit().RefitType == _refitType) level = r.CurLevel();
  }
  return level;
}

bool RefitMgr::IsSuperSpeedUp(WorldId worldID) {
  if (!IsWorld(worldID)) return false;
  for (const RefitInfo& r : refitInfoDic[static_cast<size_t>(worldID)]) {
    if (r.refRefit().RefitType == RefitType::SpeedUp) return r.IsSuperRefit();
  }
  return false;
}

bool RefitMgr::IsCanUnlock(WorldId worldID) {
  if (!IsWorld(worldID)) return false;
  const auto& list = refitInfoDic[static_cast<size_t>(worldID)];
  return std::any_of(list.begin(), list.end(), [](const RefitInfo& r) { return r.CanBuy(); });
}

bool RefitMgr::IsCanUpgrade(WorldId worldID) {
  if (!IsWorld(worldID)) return false;
  const auto& list = refitInfoDic[static_cast<size_t>(worldID)];
  return std::any_of(list.begin(), list.end(), [](const RefitInfo& r) { return r.IsShowSuperUpgrade(); });
}

void RefitMgr::CheckTip() {
  const int world = WorldMgr::Instance().WorldID();
  if (!IsWorld(world)) return;
  for (RefitInfo& r : refitInfoDic[static_cast<size_t>(world)]) {
    if (!r.IsTip() || r.itemState() != RefitItemState::Unlcok) continue;
    // Cleared before the message, so a handler that leads back here finds this tip already given.
    r.SetIsTip(false);
    Send::SendMsg(SendType::SetRefitTip, true);
  }
}

void RefitMgr::Refresh() {
  for (auto& list : refitInfoDic) {
    for (RefitInfo& r : list) r.Refresh();
  }
}

void RefitMgr::AutoRunData() {
  if (!teachInfo || !teachInfo->IsEnoguhLevel()) return;
  const int world = WorldMgr::Instance().WorldID();
  if (!IsWorld(world)) {
    engine::Log::Error("refitInfoDic not contains key " + IntText(world));
    return;
  }
  // Each refit gains at most one level per call, and earlier rows have first claim on the gold:
  // with 100 gold and prices of 60 and 50, the second is refused at 40.
  for (RefitInfo& r : refitInfoDic[static_cast<size_t>(world)]) r.TryUpgrade(true);
}

void RefitMgr::OnGradeChange(const MsgArgs&) {
  // CheckTip reads the cached lock state, so the order matters; reversed, a refit opened by this
  // grade would get no tip until a later check.
  Refresh();
  CheckTip();
}

void RefitMgr::OnWorldChange(const MsgArgs&) {
  Send::SendMsg(SendType::SetRefitTip, false);
  CheckTip();
}

// SetCurLevel leaves the lock state as it was, so a level set outside Unlock needs this pass.
void RefitMgr::OnRefitInfoChange(const MsgArgs&) { Refresh(); }

}  // namespace lapyard
