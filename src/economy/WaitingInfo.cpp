/*
 * Prices and applies an upgrade of a waiting-area statistic. Unlock takes the gold unless the
 * upgrade is free, raises the level and then announces the change.
 */
#include "economy/WaitingInfo.h"

#include <cmath>

#include "core/bus/Send.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/WorldMgr.h"

namespace lapyard {

WaitingInfo::WaitingInfo(int worldID) : BottomDataInfo(worldID) { eventLogName = "station"; }

double WaitingInfo::GetCost() const {
  // The + 2 keeps the base of the power at 2 or more from level 0 on.
  const float power = std::pow(static_cast<float>(m_dataLevel + 2), costMul);
  return ToolMgr::Pow(STATION_COST_MUL, WorldID) * (defaultCost * static_cast<double>(power)) *
         static_cast<double>(WorldMgr::Instance().GetWorldCostMul(WorldID));
}

void WaitingInfo::Unlock(bool isAuto, bool isFree) {
  // Must come before SetDataLevel: GetCost reads the current level, so afterwards it would charge
  // the next level's price.
  if (!isFree) CurrencyMgr::Instance().MinusGold(GetCost(), GoldType::Gold);
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  SettingsMgr::Instance().PlayVibrate(engine::HapticKind::LightImpact);
  SetDataLevel(m_dataLevel + 1);
  // Sent after the level is raised, so receivers can read the new one.
  Send::SendMsg(SendType::WaitingInfoChange, WorldID);
  if (isAuto) Send::SendMsg(SendType::SuperMgrClickWait, this);
}

}  // namespace lapyard
