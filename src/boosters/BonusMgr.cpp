#include "boosters/BonusMgr.h"

#include <algorithm>
#include <string>

#include "boosters/UltraMgr.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/tool/NumberText.h"
#include "core/tuning/JsonMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FlyNum.h"
#include "economy/ScreenLinks.h"
#include "economy/TeachMgr.h"
#include "economy/WorldLinks.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "services/VexaAdManager.h"
#include "station/EffectLinks.h"

namespace lapyard {
namespace {

// The rotation of the offers; the boost at the end is never offered, as the index wraps
// before it.
constexpr std::array<AdType, 4> bonusTypeList = {AdType::Speed, AdType::DoubleGold, AdType::Exp, AdType::Boost};

constexpr float kFreeFlyFloor = 200.0f;

float OfferInterval() { return engine::Random::Global().Range(BonusMgr::minTime, BonusMgr::maxTime); }

bool AdReady() { return VexaAdManager::Instance().IsRewardADReady(); }

// Whether a feature gated by the step may show; the first time it may, the step counts as
// taught and the tutorial moves on.
bool TeachReached(TeachInfo* step) {
  if (!step || !step->CanShow()) return false;
  if (!step->HasTeach()) {
    step->SetHasTeach(true);
    Send::SendMsg(SendType::NexTeach);
  }
  return true;
}

// Where the offer rotation stands when the save holds something it never writes: the next
// offer is the one after a fresh start's.
int RotationIndex(int stored) { return stored < 0 ? 1 : stored % BonusMgr::BONUS_COUNT; }

std::string TypeText(AdType type) {
  const std::string_view name = AdTypeName(type);
  return name.empty() ? IntText(static_cast<int>(type)) : std::string(name);
}

}  // namespace

void BonusMgr::Init() {
  const int storedIndex = LocalSave::GetInt(BONUS_INDEX, 1);
  m_bonusIndex = RotationIndex(storedIndex);
  if (m_bonusIndex != storedIndex) {
    engine::Log::Warning("BonusMgr: the stored " + std::string(BONUS_INDEX) + " " + IntText(storedIndex) +
                         " is outside 0.." + IntText(BONUS_COUNT - 1) + "; " + IntText(m_bonusIndex) + " is used");
    LocalSave::SetInt(BONUS_INDEX, m_bonusIndex);
  }
  const int storedCount = LocalSave::GetInt(BOOST_REWARD_COUNT, 0);
  // A count beyond the series would pay the diamonds at the next boost without the boosts.
  m_boostCount = storedCount >= 0 && storedCount < MAX_BOOST_COUNT ? storedCount : 0;
  if (m_boostCount != storedCount) {
    engine::Log::Warning("BonusMgr: the stored " + std::string(BOOST_REWARD_COUNT) + " " + IntText(storedCount) +
                         " is outside 0.." + IntText(MAX_BOOST_COUNT - 1) + "; 0 is used");
    LocalSave::SetInt(BOOST_REWARD_COUNT, m_boostCount);
  }
  TeachMgr& teach = TeachMgr::Instance();
  teachFly = &teach.GetTeachInfo(TeachMgr::TEACH_FLY_BONUS);
  teachBonus = &teach.GetTeachInfo(TeachMgr::TEACH_BONUS);
  teachBoost = &teach.GetTeachInfo(TeachMgr::TEACH_BOOST);
  curShowTime = OfferInterval();
  isShow = true;
  curWaitTime = 0;
  isDisplay = false;
  isShowPermanentReward_ = false;
  ResetFlyTime();
  InitList();

  WorldLinks& links = WorldLinks::Get();
  links.speedBonus = [] { return BonusMgr::Instance().GetGlobalValue(AdType::Speed); };
  links.doubleGoldBonus = [] { return BonusMgr::Instance().GetGlobalValue(AdType::DoubleGold); };
  links.expBonus = [] { return BonusMgr::Instance().GetGlobalValue(AdType::Exp); };
  links.boostBonus = [] { return BonusMgr::Instance().GetGlobalValue(AdType::Boost); };
  links.goldUp = [] { return BonusMgr::Instance().IsGlobalGoldUp(); };
  links.expUp = [] { return BonusMgr::Instance().IsGlobalExpUp(); };
  InitMsg();
}

void BonusMgr::InitList() {
  bonusSpeed = std::make_unique<BonusSpeedInfo>();
  bonusEarn = std::make_unique<BonusEarnInfo>();
  bonusExp = std::make_unique<BonusExpInfo>();
  boost = std::make_unique<BoostInfo>();
}

void BonusMgr::InitMsg() {
  Send::RegisterMsg<&BonusMgr::OnHideBtnBonus>(SendType::HideBtnBonus, this);
  Send::RegisterMsg<&BonusMgr::OnRewardBonus>(SendType::RewardBonus, this);
  Send::RegisterMsg<&BonusMgr::OnShowBoostAD>(SendType::ShowBoostAD, this);
  Send::RegisterMsg<&BonusMgr::OnBoostOver>(SendType::BoostOver, this);
  Send::RegisterMsg<&BonusMgr::OnFlyBonusClick>(SendType::FlyBonusClick, this);
  Send::RegisterMsg<&BonusMgr::OnFreeFlyClick>(SendType::FreeFlyClick, this);
  Send::RegisterMsg<&BonusMgr::OnResetFlyBonus>(SendType::ResetFlyBonus, this);
  Send::RegisterMsg<&BonusMgr::OnCollectFlyBonus>(SendType::CollectFlyBonus, this);
}

void BonusMgr::ClearMsg() {
  Send::UnregisterMsg<&BonusMgr::OnHideBtnBonus>(SendType::HideBtnBonus, this);
  Send::UnregisterMsg<&BonusMgr::OnRewardBonus>(SendType::RewardBonus, this);
  Send::UnregisterMsg<&BonusMgr::OnShowBoostAD>(SendType::ShowBoostAD, this);
  Send::UnregisterMsg<&BonusMgr::OnBoostOver>(SendType::BoostOver, this);
  Send::UnregisterMsg<&BonusMgr::OnFlyBonusClick>(SendType::FlyBonusClick, this);
  Send::UnregisterMsg<&BonusMgr::OnFreeFlyClick>(SendType::FreeFlyClick, this);
  Send::UnregisterMsg<&BonusMgr::OnResetFlyBonus>(SendType::ResetFlyBonus, this);
  Send::UnregisterMsg<&BonusMgr::OnCollectFlyBonus>(SendType::CollectFlyBonus, this);
}

void BonusMgr::StartBattle() {
  for (BonusInfo* info : {bonusSpeed.get(), bonusEarn.get(), bonusExp.get(), boost.get()}) {
    if (info) info->OnBonusTimeChange();
  }
}

void BonusMgr::Update() {
  if (!boost) return;  // before Init
  const float dt = engine::Time().smoothDeltaTime;
  bonusSpeed->Tick(dt);
  bonusEarn->Tick(dt);
  bonusExp->Tick(dt);
  boost->Tick(dt);

  // The next offer, once its interval has run and an advert could pay for it.
  if (isShow) {
    curShowTime -= dt;
    if (TeachReached(teachBonus) && curShowTime <= 0 && AdReady()) {
      curWaitTime = bonusDisplayTime;
      isDisplay = true;
      isShow = false;
      Send::SendMsg(SendType::ShowBonusView, GetShowBonusInfo());
    }
  }

  // The boost offer stays on screen until a boost runs out.
  if (!isShowPermanentReward_ && TeachReached(teachBoost)) {
    if ((m_boostCount == 1 || !boost->isBonusUp()) && AdReady()) {
      isShowPermanentReward_ = true;
      Send::SendMsg(SendType::ShowBoost);
    }
  }

  // The flyer. Its state is set before it is announced: a widget that stops it at once
  // (ResetFlyBonus) must find the countdown to restart, not have it switched off after.
  if (isShowFlyBonus) {
    curFlyBonusTime -= dt;
    if (TeachReached(teachFly) && curFlyBonusTime <= 0 && AdReady()) {
      isFlyFree = IsFlyFree();
      if (isFlyFree) flyFreeTime = 0;
      isShowFlyBonus = false;
      Send::SendMsg(SendType::ShowFlyBonus, isFlyFree);
    }
  }
  if (!isShowFlyBonus && isFlyFree) flyFreeTime += dt;

  // The offer on screen goes after its display time; the first, free one stays until taken.
  if (curWaitTime > 0 && HasFree(FREE_BONUS_KEY)) {
    curWaitTime -= dt;
    if (TeachReached(teachBonus) && isDisplay) {
      Send::SendMsg(SendType::RefreshBonusProgress, curWaitTime / bonusDisplayTime);
    }
    if (curWaitTime <= 0) {
      isDisplay = false;
      curShowTime = OfferInterval();
      isShow = true;
      Send::SendMsg(SendType::HideBonusView);
    }
  }
}

BonusInfo* BonusMgr::Find(AdType type) const {
  switch (type) {
    case AdType::Speed:
      return bonusSpeed.get();
    case AdType::DoubleGold:
      return bonusEarn.get();
    case AdType::Exp:
      return bonusExp.get();
    case AdType::Boost:
      return boost.get();
    default:
      return nullptr;
  }
}

BonusInfo* BonusMgr::GetBonusInfo(AdType type) const {
  BonusInfo* info = Find(type);
  if (!info) engine::Log::Error("BonusInfo is null " + TypeText(type));
  return info;
}

float BonusMgr::GetGlobalValue(AdType type) const {
  const BonusInfo* info = GetBonusInfo(type);
  return info ? info->globalValue() : 1.0f;
}

bool BonusMgr::IsGlobalUp(AdType type) const {
  const BonusInfo* info = GetBonusInfo(type);
  return info && info->isBonusUp();
}

bool BonusMgr::IsGlobalGoldUp() const { return IsGlobalUp(AdType::DoubleGold); }
bool BonusMgr::IsGlobalExpUp() const { return IsGlobalUp(AdType::Exp); }
bool BonusMgr::IsGlobalSpeedUp() const { return IsGlobalUp(AdType::Speed); }

bool BonusMgr::CanReward(AdType type) const {
  const BonusInfo* info = GetBonusInfo(type);
  return info && info->CanReward();
}

bool BonusMgr::CanShowBonus(AdType type) const {
  const BonusInfo* info = GetBonusInfo(type);
  return info && info->CanShow();
}

double BonusMgr::GetFlyNum() const { return lapyard::GetFlyNum(); }

double BonusMgr::GetShowFlyNum() {
  flyNum = GetFlyNum();
  if (isFlyFree) {
    flyNum = std::max(static_cast<double>(kFreeFlyFloor),
                      flyNum * static_cast<double>(JsonMgr::Instance().CurJsonInfo().free_fly_multiplier));
  }
  return flyNum;
}

bool BonusMgr::HasFree(std::string_view key) const { return LocalSave::GetInt(key, 0) == 1; }

void BonusMgr::SetHasFree(std::string_view key, bool value) {
  LocalSave::SetInt(key, value ? 1 : 0);
  Send::SendMsg(SendType::FreeStateChange, key);
}

void BonusMgr::RewardBonus(AdType type) {
  if (BonusInfo* info = GetBonusInfo(type)) info->Reward();
}

bool BonusMgr::IsOfferFree() const {
  return !HasFree(FREE_BONUS_KEY) || UltraMgr::Instance().IsActiveUltra() || VexaAdManager::Instance().IsRemoveAllAD();
}

void BonusMgr::TakeBonus(AdType type) {
  if (!GetBonusInfo(type)) return;
  const bool first = !HasFree(FREE_BONUS_KEY);
  if (IsOfferFree()) {
    RewardBonus(type);
  } else {
    // The reward comes with the advert's end, when the widget that asked may be gone.
    VexaAdManager::Instance().ShowRewardAD(type, [type] { BonusMgr::Instance().RewardBonus(type); });
  }
  if (first) SetHasFree(FREE_BONUS_KEY, true);
}

void BonusMgr::AutoRunData() {
  // Only a free flyer that is on screen now, and has been for a while.
  if (isShowFlyBonus || !isFlyFree || flyFreeTime < AUTO_CLICK_FREE_TIME) return;
  flyFreeTime = 0;
  EffectLinks::Get().CreateRewardBurst("collect");
  CurrencyMgr::Instance().AddGold(flyNum, GoldType::Gold);
  if (!HasFree(FREE_FLY_KEY)) SetHasFree(FREE_FLY_KEY, true);
  Send::SendMsg(SendType::SuperMgrClickFly);
}

void BonusMgr::SetBonusIndex(int value) {
  m_bonusIndex = RotationIndex(value);
  LocalSave::SetInt(BONUS_INDEX, m_bonusIndex);
}

void BonusMgr::SetBoostCount(int value) {
  if (value >= MAX_BOOST_COUNT) {
    m_boostCount = 0;
    RewardSuperGold();
  } else {
    m_boostCount = value > 0 ? value : 0;
  }
  Send::SendMsg(SendType::BoostCountChange);
  LocalSave::SetInt(BOOST_REWARD_COUNT, m_boostCount);
}

BonusInfo* BonusMgr::GetShowBonusInfo() {
  if (!HasFree(FREE_BONUS_KEY)) return bonusSpeed.get();
  const AdType type = bonusTypeList[static_cast<size_t>(m_bonusIndex)];
  SetBonusIndex(m_bonusIndex + 1);
  return Find(type);
}

void BonusMgr::ResetFlyTime() {
  const JsonInfo& tuning = JsonMgr::Instance().CurJsonInfo();
  curFlyBonusTime = engine::Random::Global().Range(tuning.free_fly_min_frequency, tuning.free_fly_max_frequency);
  isShowFlyBonus = true;
  // The free flyer is gone: nothing is left on screen for the super manager to collect.
  isFlyFree = false;
  flyFreeTime = 0;
}

bool BonusMgr::IsFlyFree() const {
  if (!HasFree(FREE_FLY_KEY)) return true;
  const JsonInfo& tuning = JsonMgr::Instance().CurJsonInfo();
  if (!tuning.free_fly_enbale) return false;
  return engine::Random::Global().Range(0.0f, 1.0f) <= tuning.free_fly_probability;
}

void BonusMgr::BoostReward() {
  boost->Reward();
  ScreenLinks::Get().OpenRewardTip("icon_moregold", "Increased earnings!", 1.0f);
}

void BonusMgr::RewardFlyBonus(double amount) { ScreenLinks::Get().OpenFlyWin(amount); }

void BonusMgr::RewardSuperGold() {
  CurrencyMgr::Instance().AddGold(BOOST_SUPER_COUNT, GoldType::Diamond);
  EffectLinks::Get().CreateRewardBurst("CollectSuper");
}

void BonusMgr::OnHideBtnBonus(const MsgArgs&) {
  isDisplay = false;
  // The next offer waits its whole interval, and the one taken no longer counts down.
  curWaitTime = 0;
  curShowTime = OfferInterval();
  isShow = true;
}

void BonusMgr::OnRewardBonus(const MsgArgs& args) { RewardBonus(static_cast<AdType>(args.Int(0, -1))); }

void BonusMgr::OnShowBoostAD(const MsgArgs&) {
  VexaAdManager::Instance().ShowRewardAD(AdType::DoubleIncome, [] { BonusMgr::Instance().BoostReward(); });
}

void BonusMgr::OnBoostOver(const MsgArgs&) {
  SetBoostCount(0);
  isShowPermanentReward_ = false;
}

void BonusMgr::OnFlyBonusClick(const MsgArgs& args) {
  if (args.Bool(0)) {
    RewardFlyBonus(flyNum);
    return;
  }
  if (!AdReady()) return;
  // The amount the player was shown, even when a new flyer has come by the advert's end.
  VexaAdManager::Instance().ShowRewardAD(AdType::FlyBonus,
                                         [amount = flyNum] { BonusMgr::Instance().RewardFlyBonus(amount); });
}

void BonusMgr::OnFreeFlyClick(const MsgArgs&) {
  if (!HasFree(FREE_FLY_KEY)) SetHasFree(FREE_FLY_KEY, true);
  RewardFlyBonus(flyNum);
}

void BonusMgr::OnResetFlyBonus(const MsgArgs&) { ResetFlyTime(); }

void BonusMgr::OnCollectFlyBonus(const MsgArgs& args) {
  EffectLinks::Get().CreateRewardBurst("collect");
  CurrencyMgr::Instance().AddGold(args.Double(0), GoldType::Gold);
}

}  // namespace lapyard
