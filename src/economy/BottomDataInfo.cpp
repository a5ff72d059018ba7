/*
 * Derives the value, price and texts of one statistic in one world from its current level, and
 * raises that level. A paid upgrade passes CheckUpgrade and then Unlock, which takes the gold,
 * stores the new level and tells the rest of the game; a free one is stopped only by the maximum.
 * The level is read from the save on construction and written back at each change.
 */
#include "economy/BottomDataInfo.h"

#include <charconv>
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

// Keeps a pointer to `def`, which must outlive this record. LoadLevel runs last because it needs
// saveKey, WorldID and maxLevel.
BottomDataInfo::BottomDataInfo(const StatDef& def, WorldId worldID)
    : StrDes(def.strDes),
      WorldID(worldID),
      DataType(def.dataType),
      WaitType(def.waitType),
      maxLevel(def.maxLevel),
      defaultCost(def.defaultCost),
      defaultAttribute(def.defaultAttribute),
      addAttribute(def.addAttribute),
      saveKey(def.saveKey),
      eventLogName(def.eventLogName),
      desLogName(def.desLogName),
      def_(&def) {
  LoadLevel();
}

std::string BottomDataInfo::GetAttributeDes() const {
  // Appended to, not "x" + a temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on a
  // literal put before a temporary string.
  std::string value = "x";
  if (def_->showsAttribute) {
    char buf[32];
    // to_chars writes the shortest text that reads back as the same float, whatever the locale. It
    // adds no terminator, hence the append up to r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, GetAttribute());
    value.append(buf, r.ptr);
  } else {
    // The level as the multiplier the panel shows: level 0 is "x1".
    value += IntText(m_dataLevel + 1);
  }
  if (def_->descKey.empty()) return value;
  return RefLanguage::GetValue(def_->descKey) + " " + value;
}

std::string BottomDataInfo::GetIconDes() const { return (def_->waiting ? "Wait_" : "icon_") + StrDes; }

float BottomDataInfo::GetAttribute() const { return defaultAttribute + addAttribute * static_cast<float>(m_dataLevel); }

double BottomDataInfo::GetCost() const {
  // Uses the current level, so this is the price of the next one. With an offset of 1 and costMul
  // 3, level 2 gives 3^3 = 27 times defaultCost, before the two world factors.
  const float power = std::pow(static_cast<float>(m_dataLevel + def_->costLevelOffset), costMul);
  return ToolMgr::Pow(STATION_COST_MUL, WorldID) * (defaultCost * static_cast<double>(power)) *
         static_cast<double>(WorldMgr::Instance().GetWorldCostMul(WorldID));
}

// Unlike CheckUpgrade, this ignores which world is current, so it can be asked about any world.
bool BottomDataInfo::CanUpgrade() const {
  return m_dataLevel < maxLevel && CurrencyMgr::Instance().Gold() >= GetCost();
}

std::string BottomDataInfo::SaveKey() const { return saveKey + IntText(WorldID); }

std::string BottomDataInfo::GetCostDes() const {
  if (IsMax()) return RefLanguage::GetValue("Max");
  // Appended to, not "$" + a temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on a
  // literal put before a temporary string.
  std::string cost = "$";
  cost += ToolMgr::ACNum(GetCost(), false, 3);
  return cost;
}

PurchaseCheck BottomDataInfo::CheckUpgrade() const {
  if (WorldID != WorldMgr::Instance().WorldID()) return {Refusal::NotCurrentWorld, 0};
  // The refusals before the price is worked out carry 0 as cost; the one for too little gold
  // carries the real price.
  if (IsMax()) return {Refusal::AtMax, 0};
  const double cost = GetCost();
  if (CurrencyMgr::Instance().Gold() < cost) return {Refusal::NotEnoughGold, cost};
  return {Refusal::None, cost};
}

PurchaseCheck BottomDataInfo::TryUpgrade(bool isAuto) {
  // The returned cost is the price before the upgrade; after Unlock, GetCost already gives that of
  // the following level.
  const PurchaseCheck check = CheckUpgrade();
  if (check) Unlock(isAuto, false);
  return check;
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
  // Must come before the level rises: GetCost reads m_dataLevel and would otherwise charge for the
  // level after this one.
  if (!isFree) CurrencyMgr::Instance().MinusGold(GetCost(), GoldType::Gold);
  PlayClickFeedback();
  SetDataLevel(m_dataLevel + 1);
  // Waiting statistics leave here, so they send neither BottomDataChange nor the analytics event.
  if (def_->waiting) {
    Send::SendMsg(SendType::WaitingInfoChange, WorldID);
    if (isAuto) Send::SendMsg(SendType::SuperMgrClickWait, this);
    return;
  }
  Send::SendMsg(SendType::BottomDataChange, WorldID, static_cast<int32_t>(DataType));
  if (isAuto) Send::SendMsg(SendType::SuperMgrClickData, this);
  // "Levelkey" carries the grade from GradeMgr, not this statistic's level, and "CountryID" counts
  // worlds from 1.
  SDKBundle::TrackCustomEvent("bottom", {{"type", desLogName},
                                         {"Levelkey", GradeMgr::Instance().CurGrade()},
                                         {"CountryID", WorldID + 1}});
}

// Stores the level without a range check; callers keep it within 0..maxLevel.
void BottomDataInfo::SetDataLevel(int level) {
  m_dataLevel = level;
  LocalSave::SetInt(key_, m_dataLevel);
}

void BottomDataInfo::LoadLevel() {
  // Set first, since SetDataLevel writes under key_.
  key_ = SaveKey();
  const int stored = LocalSave::GetInt(key_, 0);
  // With maxLevel 50, a stored 70 becomes 50 and a stored -3 becomes 0. The save keeps the old
  // number until the next SetDataLevel.
  m_dataLevel = stored < 0 ? 0 : (stored > maxLevel ? maxLevel : stored);
  if (m_dataLevel != stored) {
    engine::Log::Warning("BottomDataInfo: the stored level " + IntText(stored) + " of " + key_ +
                         " is outside 0.." + IntText(maxLevel) + "; " + IntText(m_dataLevel) + " is used");
  }
}

}  // namespace lapyard
