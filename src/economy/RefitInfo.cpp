/*
 * Prices, gates and applies the levels of one refit. The level read from the save drives cost,
 * required grade and display count, and a purchase runs from the check through the optional
 * advertisement to Unlock, which stores the level, takes the gold and notifies the views. The lock
 * state is a cached comparison with the player's grade, so it must be refreshed after the grade or
 * the level changes.
 */
#include "economy/RefitInfo.h"

#include <cmath>

#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"
#include "core/tuning/JsonMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/ScreenLinks.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "services/SDKBundle.h"

namespace lapyard {

RefitInfo::RefitInfo(const RefRefit& row, WorldId worldID, int refitIndex)
    : refRefit_(row),
      worldID_(worldID),
      refitIndex_(refitIndex),
      saveKey("Refit" + row.Des + IntText(worldID)),
      superKey_(std::string(SUPER_REFIT) + "_" + IntText(refitIndex) + "_" + IntText(worldID)),
      tipKey_(std::string(SAVE_TIP_KEY) + IntText(worldID)) {
  const int stored = LocalSave::GetInt(saveKey, 0);
  // A negative MaxLevel counts as 0, which keeps the clamp's bounds in order.
  const int top = refRefit_.MaxLevel < 0 ? 0 : refRefit_.MaxLevel;
  // A damaged level would price and gate the refit out of its table's range.
  m_curLevel = stored < 0 ? 0 : (stored > top ? top : stored);
  if (m_curLevel != stored) {
    engine::Log::Warning("RefitInfo: the stored level " + IntText(stored) + " of " + saveKey + " is outside 0.." +
                         IntText(top) + "; " + IntText(m_curLevel) + " is used");
  }
  m_isSuperRefit = LocalSave::GetBool(superKey_, false);
  m_isTip = LocalSave::GetBool(tipKey_, true);
  Refresh();
}

void RefitInfo::SetCurLevel(int level) {
  m_curLevel = level;
  LocalSave::SetInt(saveKey, m_curLevel);
}

void RefitInfo::SetIsTip(bool value) {
  m_isTip = value;
  LocalSave::SetBool(tipKey_, m_isTip);
}

void RefitInfo::SetIsSuperRefit(bool value) {
  m_isSuperRefit = value;
  if (m_isSuperRefit) ScreenLinks::Get().OpenUnlockWin(UnlockType::Refit, this, UnlockWinMode::Super);
  LocalSave::SetBool(superKey_, m_isSuperRefit);
}

double RefitInfo::GetCost() const {
  // Grows with the level: at level 0 with CostMul 2 and BasePrice 100 this is 2^2 x 100 = 400,
  // before the two world factors.
  const float scaled = std::pow(static_cast<float>(m_curLevel + 2), refRefit_.CostMul) * refRefit_.BasePrice;
  return ToolMgr::Pow(STATION_COST_MUL, worldID_) * static_cast<double>(scaled) *
         static_cast<double>(WorldMgr::Instance().GetWorldCostMul(worldID_));
}

bool RefitInfo::CanBuy() const {
  // Unlike CheckUpgrade this ignores which world is current, so it can answer for worlds not on
  // screen.
  return !IsMax() && itemState_ == RefitItemState::Unlcok && CurrencyMgr::Instance().Gold() >= GetCost();
}

int RefitInfo::GetUnlcokLevel() const {
  // With UnlockLevel 5, AddLevel 3, world 2 and level 4 this gives 5 + 100 + 12 = 117.
  return refRefit_.UnlockLevel + worldID_ * WorldMgr::WORLD_LEVEL + GetAddUnlockLevel();
}

PurchaseCheck RefitInfo::CheckUpgrade() const {
  if (worldID_ != WorldMgr::Instance().WorldID()) return {Refusal::NotCurrentWorld, 0};
  if (IsMax()) return {Refusal::AtMax, 0};
  // Priced before the remaining tests, so a refusal for grade or gold still tells the caller the
  // cost.
  const double cost = GetCost();
  if (itemState_ != RefitItemState::Unlcok) return {Refusal::NeedsGrade, cost};
  if (CurrencyMgr::Instance().Gold() < cost) return {Refusal::NotEnoughGold, cost};
  return {Refusal::None, cost};
}

PurchaseCheck RefitInfo::TryUpgrade(bool isAuto) {
  const PurchaseCheck check = CheckUpgrade();
  if (!check) return check;
  if (!isAuto && JsonMgr::Instance().CurJsonInfo().interstitials_achieve) ScreenLinks::Get().ShowInterstitial();
  Unlock(isAuto);
  return check;
}

// Makes no check of its own; TryUpgrade must have allowed the purchase.
void RefitInfo::Unlock(bool isAuto) {
  if (m_curLevel == 0) {
    SDKBundle::TrackCustomEvent("ornament", {{"OrnamentKey", refRefit_.RefitID},
                                             {"Levelkey", GradeMgr::Instance().CurGrade()},
                                             {"CountryID", worldID_ + 1}});
  }
  // Read before the level rises, since GetCost prices the level after m_curLevel.
  const double price = GetCost();
  SetCurLevel(m_curLevel + 1);
  CurrencyMgr::Instance().MinusGold(price, GoldType::Gold);
  if (refRefit_.Des == "Speed boost") Send::SendMsg(SendType::UnlockSpeed, worldID_);
  const ScreenLinks& screens = ScreenLinks::Get();
  screens.OpenUnlockWin(UnlockType::Refit, this, isAuto ? UnlockWinMode::Auto : UnlockWinMode::Normal);
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  SettingsMgr::Instance().PlayVibrate(engine::HapticKind::LightImpact);
  // The new level raises the required grade by AddLevel, so the lock state is worked out again
  // before the red point message goes out.
  Refresh();
  Send::SendMsg(SendType::RefreshRedPoint);
  if (isAuto) Send::SendMsg(SendType::SuperMgrClickRefit, this);
  screens.CloseRefitWindows();
}

void RefitInfo::Refresh() {
  itemState_ = GradeMgr::Instance().CurGrade() < GetUnlcokLevel() ? RefitItemState::Lock : RefitItemState::Unlcok;
}

bool RefitInfo::IsShowSuperUpgrade() const {
  return JsonMgr::Instance().CurJsonInfo().new_refit_enable && !m_isSuperRefit && m_curLevel > 0;
}

int RefitInfo::GetViewCount() const {
  const int per = refRefit_.ViewLevel < 1 ? 1 : refRefit_.ViewLevel;
  // Rounds up: with ViewLevel 5, level 1 gives 5 / 5 = 1, level 5 gives 9 / 5 = 1 and level 6
  // gives 10 / 5 = 2.
  return (m_curLevel + per - 1) / per;
}

bool RefitInfo::IsSpecialRefit() const {
  const int id = refRefit_.RefitID;
  // GetIconDes adds the world index for these, so refit 1003 in world 3 takes "Refit1003_3".
  switch (worldID_) {
    case 2:
      return id == 1002 || id == 1003 || id == 1004;
    case 3:
      return id == 1003;
    case 4:
      return id == 1002 || id == 1003;
    case 5:
      return id != 1001;
    default:
      return false;
  }
}

}  // namespace lapyard
