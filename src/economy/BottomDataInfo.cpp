#include "economy/BottomDataInfo.h"

#include <cmath>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "services/SDKBundle.h"

namespace lapyard {
namespace {

void PlayClickFeedback() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  SettingsMgr::Instance().PlayVibrate(engine::HapticKind::LightImpact);
}

}  // namespace

std::string_view DataTypeName(DataType type) {
  switch (type) {
    case DataType::Speed:
      return "Speed";
    case DataType::Price:
      return "Price";
    case DataType::Car:
      return "Car";
  }
  return "?";
}

BottomDataInfo::BottomDataInfo(int worldID)
    : WorldID(worldID), costMul(3), saveKey("BottomDataInfo"), eventLogName("bottom") {}

float BottomDataInfo::GetAttribute() const { return defaultAttribute + addAttribute * static_cast<float>(m_dataLevel); }

double BottomDataInfo::GetCost() const {
  const float power = std::pow(static_cast<float>(m_dataLevel + 1), costMul);
  return ToolMgr::Pow(STATION_COST_MUL, WorldID) * (defaultCost * static_cast<double>(power)) *
         static_cast<double>(WorldMgr::Instance().GetWorldCostMul(WorldID));
}

bool BottomDataInfo::CanUpgrade() const {
  return m_dataLevel < maxLevel && CurrencyMgr::Instance().Gold() >= GetCost();
}

std::string BottomDataInfo::SaveKey() const { return saveKey + IntText(WorldID); }

std::string BottomDataInfo::GetCostDes() const {
  if (IsMax()) return RefLanguage::GetValue("Max");
  return "$" + ToolMgr::ACNum(GetCost(), false, 3);
}

void BottomDataInfo::TryUpgrade(bool isAuto) {
  if (WorldID != WorldMgr::Instance().WorldID() || !CanUpgrade()) return;
  Unlock(isAuto, false);
}

void BottomDataInfo::FreeUpgrade() {
  // A free upgrade is granted after an advertisement has played; meanwhile the super
  // manager may have bought the last level, and a level beyond the maximum would leave the
  // attribute out of its range.
  if (IsMax()) {
    engine::Log::Warning("BottomDataInfo: " + SaveKey() + " is at its maximum; the free upgrade is not given");
    return;
  }
  Unlock(false, true);
}

void BottomDataInfo::Unlock(bool isAuto, bool isFree) {
  if (!isFree) CurrencyMgr::Instance().MinusGold(GetCost(), GoldType::Gold);
  PlayClickFeedback();
  SetDataLevel(m_dataLevel + 1);
  Send::SendMsg(SendType::BottomDataChange, WorldID, static_cast<int32_t>(DataType));
  if (isAuto) Send::SendMsg(SendType::SuperMgrClickData, static_cast<BottomDataInfo*>(this));
  SDKBundle::TrackCustomEvent("bottom", {{"type", desLogName},
                                         {"Levelkey", GradeMgr::Instance().CurGrade()},
                                         {"CountryID", WorldID + 1}});
}

void BottomDataInfo::SetDataLevel(int level) {
  m_dataLevel = level;
  LocalSave::SetInt(key_, m_dataLevel);
}

void BottomDataInfo::LoadLevel() {
  key_ = SaveKey();
  const int stored = LocalSave::GetInt(key_, 0);
  m_dataLevel = stored < 0 ? 0 : (stored > maxLevel ? maxLevel : stored);
  if (m_dataLevel != stored) {
    engine::Log::Warning("BottomDataInfo: the stored level " + IntText(stored) + " of " + key_ +
                         " is outside 0.." + IntText(maxLevel) + "; " + IntText(m_dataLevel) + " is used");
  }
}

}  // namespace lapyard
