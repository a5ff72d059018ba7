/*
 * Works out what a lap is worth and pays it. Both estimates scale the base by the Price attribute
 * and the world's cost step, and GetEarn adds the running bonuses. AddEarn takes that figure,
 * applies the car's own factors, credits gold and experience, and plays effects only for the
 * current world. Nothing is cached, so each lap pays at the bonuses in force at that moment.
 */
#include "station/EarnInfo.h"

#include "core/bus/Send.h"
#include "core/settings/SettingsMgr.h"
#include "core/tool/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "station/EffectLinks.h"
#include "economy/WorldLinks.h"
#include "economy/WorldMgr.h"
#include "engine/scene/GameObject.h"
#include "economy/BottomDataMgr.h"
#include "station/CarInfo.h"

namespace lapyard {

float EarnInfo::PriceAttribute() const {
  const BottomDataInfo* price = BottomDataMgr::Instance().GetDatas(worldID_).priceData;
  return price ? price->GetAttribute() : 0.0f;
}

double EarnInfo::GetBaseEarn() const {
  // The attribute times the base is single precision; the world's factor is not.
  const float perLap = PriceAttribute() * static_cast<float>(BASE_EARN);
  // World 0 has a factor of 1, so a Price attribute of 2 gives 2 * 45 = 90 there.
  return ToolMgr::Pow(STATION_COST_MUL, worldID_) * static_cast<double>(perLap);
}

double EarnInfo::GetEarn() const {
  const WorldLinks& links = WorldLinks::Get();
  return ToolMgr::Pow(STATION_COST_MUL, worldID_) * BASE_EARN * static_cast<double>(links.DoubleGoldBonus()) *
         static_cast<double>(links.BoostBonus()) * static_cast<double>(PriceAttribute());
}

double EarnInfo::AddEarn(CarInfo* car) {
  if (!car) return 0;
  carInfo = car;
  const engine::GameObject* anchor = car->Anchor();
  // Without an anchor the effects start from the origin; the payment does not depend on it.
  const glm::vec3 p = anchor ? anchor->WorldPosition() : glm::vec3(0.0f);
  const WorldLinks& links = WorldLinks::Get();
  const bool goldUp = links.IsGlobalGoldUp();
  double amount = GetEarn();
  // The double-gold bonus already doubles every car; a special car does not stack on it.
  if (!goldUp && car->CurCarType() == CarType::Special) amount *= SPECIAL_CAR_MUL;
  amount *= static_cast<double>(car->GetNewSkinMul());
  CurrencyMgr::Instance().AddGold(amount, GoldType::Gold);
  Send::SendMsg(SendType::AddExp, amount);
  // Gold and experience are already credited here, so a background world skips only the haptic and
  // the effects.
  if (worldID_ != WorldMgr::Instance().WorldID()) return amount;
  SettingsMgr::Instance().PlayVibrate(engine::HapticKind::LightImpact);
  effectPos_ = p + EFFECT_OFFSET;
  if (links.IsGlobalExpUp()) Send::SendMsg(SendType::CreateExpEffect, &effectPos_);
  const EffectLinks& effects = EffectLinks::Get();
  effects.CreateParticle(goldUp ? "moreCoin" : "coin", effectPos_);
  effects.ShowEarnText(amount);
  effects.FlyCoinsFrom(effectPos_);
  return amount;
}

}  // namespace lapyard
