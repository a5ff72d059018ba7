/*
 * Carries one world from locked to bought and runs its economy. SetState derives the state from
 * the saved bought flag, the player's grade and the current world, and nearly everything else
 * branches on that state. Buying and choosing only post messages; WorldMgr answers them by
 * recomputing the states of all worlds. While the world is current, Update spawns customers and
 * sends out cars, and while it is bought but not current, it pays gold by the second. Figures
 * owned by other managers come through WorldLinks.
 */
#include "economy/WorldInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/bus/Send.h"
#include "core/refdata/RefLanguage.h"
#include "core/save/LocalSave.h"
#include "core/settings/SettingsMgr.h"
#include "core/base/CoDelegator.h"
#include "core/tool/NumberText.h"
#include "core/tool/ToolMgr.h"
#include "core/tuning/JsonMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/GradeMgr.h"
#include "economy/WorldLinks.h"
#include "economy/WorldMgr.h"
#include "engine/base/Random.h"
#include "economy/BottomDataMgr.h"

namespace lapyard {
namespace {

void PlayClickFeedback() {
  SettingsMgr::Instance().PlaySound(SoundType::Click, false);
  SettingsMgr::Instance().PlayVibrate(engine::HapticKind::LightImpact);
}

float Attribute(const BottomDataInfo* data) { return data ? data->GetAttribute() : 0.0f; }

}  // namespace

std::string_view StationStateName(StationState state) {
  switch (state) {
    case StationState::InUse:
      return "InUse";
    case StationState::Unlock:
      return "Unlock";
    case StationState::CanUnlock:
      return "CanUnlock";
    case StationState::Lock:
      return "Lock";
  }
  return "?";
}

WorldInfo::WorldInfo(int id, std::string_view name)
    : worldID(id),
      stationName_(name),
      tipKey_(std::string(SAVE_TIP_KEY) + IntText(id)),
      unlockKey_(std::string(UNLOCK_KEY) + IntText(id)) {
  m_isTip = LocalSave::GetBool(tipKey_, true);
  m_isUnlcok = LocalSave::GetBool(unlockKey_, false);
}

void WorldInfo::SetIsTip(bool value) {
  m_isTip = value;
  LocalSave::SetBool(tipKey_, m_isTip);
}

void WorldInfo::SetIsUnlcok(bool value) {
  m_isUnlcok = value;
  LocalSave::SetBool(unlockKey_, m_isUnlcok);
}

double WorldInfo::GetCost() const { return ToolMgr::Pow(COST_MUL, worldID - 1) * BASE_COST; }

float WorldInfo::GetWorldCostMul() const {
  // World 0 gets exactly 1 whatever the setting; with a setting of 2, world 3 gets 2 x 3 + 1 = 7.
  return JsonMgr::Instance().CurJsonInfo().world_cost_multiplier * static_cast<float>(worldID) + 1.0f;
}

bool WorldInfo::CanUnlock() const {
  return state_ == StationState::CanUnlock && CurrencyMgr::Instance().Gold() >= GetCost();
}

PurchaseCheck WorldInfo::CheckUnlock() const {
  if (m_isUnlcok) return {Refusal::AlreadyBought, 0};
  const double cost = GetCost();
  // Lock is tested ahead of the general state check so that a low grade gets its own refusal. The
  // cost goes along with the refusals from here on, for display.
  if (state_ == StationState::Lock) return {Refusal::NeedsGrade, cost};
  if (state_ != StationState::CanUnlock) return {Refusal::WrongState, cost};
  if (CurrencyMgr::Instance().Gold() < cost) return {Refusal::NotEnoughGold, cost};
  return {Refusal::None, cost};
}

PurchaseCheck WorldInfo::TryUnlcock() {
  const PurchaseCheck check = CheckUnlock();
  if (!check) return check;
  CurrencyMgr::Instance().MinusGold(check.cost, GoldType::Gold);
  // Unlock must come before TryChoose: its UnlockStation message makes WorldMgr refresh the
  // states, and CheckChoose accepts only a world whose state has become Unlock.
  Unlock();
  TryChoose();
  return check;
}

PurchaseCheck WorldInfo::CheckChoose() const {
  if (state_ == StationState::Unlock) return {Refusal::None, 0};
  if (WorldMgr::Instance().WorldID() == worldID) return {Refusal::AlreadyCurrent, 0};
  if (!m_isUnlcok) return {Refusal::NotBought, 0};
  return {Refusal::WrongState, 0};
}

void WorldInfo::Unlock() {
  // The flag is set before the message because SetState reads it during the refresh. InitHuman
  // follows, since it does nothing while the state is still CanUnlock.
  SetIsUnlcok(true);
  Send::SendMsg(SendType::UnlockStation);
  InitHuman();
}

void WorldInfo::TryChoose() {
  if (!CheckChoose()) return;
  PlayClickFeedback();
  Send::SendMsg(SendType::ChooseStation, worldID);
}

double WorldInfo::GetWorldEarn() const {
  const WorldLinks& links = WorldLinks::Get();
  // The special-customer chance acts as a surcharge on the laps: 12 laps a minute with a factor of
  // 0.5 count as 18, so at 100 gold a lap the world earns 1800 a minute.
  const float laps = links.MinuteEarnTimes(worldID) * (links.VipProb(worldID) + 1.0f);
  return links.TimesEarn(worldID) * static_cast<double>(laps);
}

double WorldInfo::GetWorldSecondsEarn() const {
  const WorldLinks& links = WorldLinks::Get();
  const float laps = links.SecondsEarnTimes(worldID) * (links.VipProb(worldID) + 1.0f);
  return links.TimesEarn(worldID) * static_cast<double>(laps);
}

int64_t WorldInfo::GetCarMinCount() const {
  const BottomDatas datas = BottomDataMgr::Instance().GetDatas(worldID);
  const float s = Attribute(datas.speedData);
  const float c = Attribute(datas.carData);
  // Guards the division below; a missing speed record also reads as 0 here.
  if (s <= 0) return 0;
  const float lapTime = 15.0f / s;
  // A lap takes 15 s at speed 1. Speed 2 gives 7.5 s, so 8 laps a minute, and 5 cars make 40. A
  // car slower than one lap a minute still counts as one lap.
  return static_cast<int64_t>(std::max(60.0 / static_cast<double>(lapTime), 1.0) * static_cast<double>(c));
}

float WorldInfo::GetCreateTime() const {
  const float c = WorldLinks::Get().Customers(worldID);
  // Without a Customers statistic there is nobody to come: the next customer never falls due.
  if (!(c > 0)) return std::numeric_limits<float>::infinity();
  const float r = engine::Random::Global().Range(-1.0f, 1.0f);
  // An attribute of 5 gives 3 s plus or minus up to 1 s. At 20 the base is 0.75 s, and the floor
  // of 0.8 s keeps the random part from producing a zero or negative wait.
  return std::max(TOTAL_CREATE_HUMAN_TIME / c + r, 0.8f);
}

float WorldInfo::GetGlobalSpeed() const {
  return Attribute(BottomDataMgr::Instance().GetDatas(worldID).speedData) * WorldLinks::Get().SpeedBonus();
}

float WorldInfo::GetCarCountMul() const { return WorldLinks::Get().CarCountMul(worldID); }

std::string WorldInfo::GetWorldName() const {
  if (state_ == StationState::Lock) return "???";
  return RefLanguage::GetValue(stationName_);
}

std::string WorldInfo::GetIconName(bool isLock) const {
  return "flag_" + (isLock ? std::string("Lock") : stationName_);
}

std::string WorldInfo::GetCostDes() const {
  // A locked world shows the level it needs instead of a price, because gold cannot buy it yet.
  if (state_ == StationState::Lock) {
    return RefLanguage::GetValue("Lv") + " " + IntText(GetUnlockLevel());
  }
  // Appended to, not "$" + a temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on a
  // literal put before a temporary string.
  std::string cost = "$";
  cost += ToolMgr::ACNum(GetCost(), false, 3);
  return cost;
}

std::string WorldInfo::GetWorldEarnValue() const {
  if (state_ == StationState::CanUnlock || state_ == StationState::Lock) return "???";
  std::string earn = "$";
  earn += ToolMgr::ACNum(GetWorldEarn(), false, 3);
  return earn + "/" + RefLanguage::GetValue("min");
}

float WorldInfo::GetUnlcokProgress() const {
  // Grade 1 is the zero point: world 2 needs grade 100, so grade 34 gives 33 / 99, a third. The
  // result is not capped and exceeds 1 once the grade is passed.
  return static_cast<float>(GradeMgr::Instance().CurGrade() - 1) / static_cast<float>(GetUnlockLevel() - 1);
}

std::string WorldInfo::GetUnlockProgressDes() const {
  NumberBuffer buf;
  const float percent = GetUnlcokProgress() * 100.0f;
  return RefLanguage::GetValue("Unlock") + " " + std::string(FormatFixed(buf, percent, 0, 1, kFloatDigits)) +
         "%";
}

void WorldInfo::SetState() {
  // World 0 is granted free on the first run and saved as bought, so there is always a world to
  // play in.
  if (worldID == 0 && !m_isUnlcok) SetIsUnlcok(true);
  if (m_isUnlcok) {
    state_ = WorldMgr::Instance().WorldID() == worldID ? StationState::InUse : StationState::Unlock;
  } else if (GradeMgr::Instance().CurGrade() >= GetUnlockLevel()) {
    state_ = StationState::CanUnlock;
    // Every refresh posts this again while the world stays unbought, until WorldMgr::ClearTip
    // drops the flag.
    if (m_isTip) Send::SendMsg(SendType::SetStationTip, true, worldID);
  } else {
    state_ = StationState::Lock;
  }
}

void WorldInfo::SetBoughtState(int currentWorld) {
  // Lock and CanUnlock are left alone, since they depend on the grade and not on which world is
  // current.
  if (state_ == StationState::InUse || state_ == StationState::Unlock) {
    state_ = currentWorld == worldID ? StationState::InUse : StationState::Unlock;
  }
}

void WorldInfo::InitHuman() {
  if (isInitHuman || state_ == StationState::CanUnlock || state_ == StationState::Lock) return;
  // Set even when the burst turns out empty, because UpdateCustomers waits for this flag before it
  // runs its timer.
  isInitHuman = true;
  // Half the car capacity, rounded down: 7 cars bring 3 customers.
  const int n = static_cast<int>(WorldLinks::Get().MaxCarCount(worldID) * 0.5f);
  if (n > 0) CoDelegator::Instance().StartRoutine(CreateHumans(n), "CreateHumans", this);
}

engine::Routine WorldInfo::CreateHumans(int count) {
  for (int i = 0; i < count; ++i) {
    // The last argument is true for the opening burst and false for customers from the timer. The
    // routine uses this object after each wait, so it has to be stopped before the object is
    // destroyed.
    Send::SendMsg(SendType::CreateHuman, worldID, true);
    co_await engine::WaitSeconds{0.3f};
  }
}

void WorldInfo::StopRoutines() { CoDelegator::Instance().StopRoutines(this); }

void WorldInfo::StartBattle() {
  creatorHuamnTime = GetCreateTime();
  // Relies on the state WorldMgr::Init has already set; with the initial Lock no burst would
  // start.
  InitHuman();
  SetState();
}

void WorldInfo::Update(float dt, int currentWorld) {
  if (currentWorld == worldID && (state_ == StationState::InUse || state_ == StationState::Unlock)) {
    UpdateCustomers(dt);
    UpdateDrive();
  } else if (state_ == StationState::Unlock) {
    cutDownTime += dt;
    // The counter starts at 1, so the first frame spent away from the world pays at once. Each
    // payment is one second's income, whatever the frame's length.
    if (cutDownTime >= 1) {
      cutDownTime = 0;
      CurrencyMgr::Instance().AddGold(GetWorldSecondsEarn(), GoldType::Gold);
    }
  }
}

void WorldInfo::UpdateCustomers(float dt) {
  if (!isInitHuman) return;
  // The clock runs faster with speed and tapping: at speed 2 and a tap factor of 1.5, a 3 s wait
  // passes in 1 s.
  curTime += dt * GetGlobalSpeed() * WorldLinks::Get().ClickSpeed();
  if (curTime >= creatorHuamnTime) {
    curTime = 0;
    creatorHuamnTime = GetCreateTime();
    Send::SendMsg(SendType::CreateHuman, worldID, false);
  }
}

void WorldInfo::UpdateDrive() {
  const WorldLinks& links = WorldLinks::Get();
  // One dispatch at a time: the flag is cleared after sending and set again by
  // WorldMgr::OnDriveChange.
  if (!m_isFinishDrive || links.HasDriveCar(worldID)) return;
  const int cars = static_cast<int>(Attribute(BottomDataMgr::Instance().GetDatas(worldID).carData));
  // With 7 waiting and 4 cars, 4 set off. With none waiting the flag stays set, so the next frame
  // tries again.
  const int n = std::min(links.WaitHumanCount(worldID), cars);
  if (n > 0) {
    Send::SendMsg(SendType::DriveCars, worldID, n);
    m_isFinishDrive = false;
  }
}

}  // namespace lapyard
