/*
 * Decides when a saboteur appears and what ends it, while SaboteurInfo carries out the run. Each
 * frame UpdateShowSaboteur counts curShowTime down while no saboteur or damage is present, then
 * either starts the run or opens the one-time tip, whose confirmation starts it. Bus messages
 * bring taps, repairs, new tuning and the save request. Init must come before the rest takes
 * effect, since the methods do nothing until saboteurInfo exists.
 */
#include "boosters/SaboteurMgr.h"

#include <algorithm>
#include <cmath>

#include "core/base/ObjectPool.h"
#include "core/bus/Send.h"
#include "core/save/LocalSave.h"
#include "core/tuning/JsonMgr.h"
#include "economy/GradeMgr.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "engine/spline/SplinePathComponent.h"
#include "station/CarLinks.h"

namespace lapyard {
namespace {

// A whole loss of speed would stop every car for the damage's length.
const float kMaxSlow = std::nextafter(1.0f, 0.0f);

// A missing object and an object without the component end alike: logged, and null, which
// SaboteurInfo accepts.
engine::SplinePathComponent* FindPath() {
  engine::GameObject* go = ObjectPool::Instance().Get(SaboteurMgr::kPathGroup, SaboteurMgr::kPathName, false);
  engine::SplinePathComponent* path = go ? go->GetComponent<engine::SplinePathComponent>() : nullptr;
  if (!path) engine::Log::Error("saboteur Path is null!");
  return path;
}

void CheckSlowSpeed() {
  const float s = JsonMgr::Instance().CurJsonInfo().saboteur_slowspeed;
  // Written as a negated range so that a NaN, which fails both comparisons, is reported too.
  if (!(s >= 0.0f && s <= kMaxSlow)) {
    engine::Log::Warning("SaboteurMgr: saboteur_slowspeed must be from 0 to below 1; the cars keep a sliver of speed");
  }
}

}  // namespace

void SaboteurMgr::Init() {
  m_isTipSaboteur = LocalSave::GetBool(TIP_SABOTEUR, true);
  m_isTipRepair = LocalSave::GetBool(TIP_REPAIR, true);
  curShowTime = JsonMgr::Instance().CurJsonInfo().saboteur_frequency;
  CheckSlowSpeed();
  saboteurInfo = std::make_unique<SaboteurInfo>(FindPath());
  // The cars ask through this hook at each call, so they get the factor of that moment rather than
  // a copy.
  CarLinks::Get().destorySpeed = [] { return SaboteurMgr::Instance().GetDestorySpeed(); };
  InitMsg();
}

void SaboteurMgr::InitMsg() {
  Send::RegisterMsg<&SaboteurMgr::OnClickSaboteur>(SendType::ClickSaboteur, this);
  Send::RegisterMsg<&SaboteurMgr::OnRepairRoad>(SendType::RepairRoad, this);
  Send::RegisterMsg<&SaboteurMgr::OnConfirmStopSaboteur>(SendType::ConfirmStopSaboteur, this);
  Send::RegisterMsg<&SaboteurMgr::OnJsonFinish>(SendType::JsonFinish, this);
  Send::RegisterMsg<&SaboteurMgr::OnSaveData>(SendType::SaveData, this);
}

// Mirrors InitMsg; a handler added to one needs its counterpart in the other.
void SaboteurMgr::ClearMsg() {
  Send::UnregisterMsg<&SaboteurMgr::OnClickSaboteur>(SendType::ClickSaboteur, this);
  Send::UnregisterMsg<&SaboteurMgr::OnRepairRoad>(SendType::RepairRoad, this);
  Send::UnregisterMsg<&SaboteurMgr::OnConfirmStopSaboteur>(SendType::ConfirmStopSaboteur, this);
  Send::UnregisterMsg<&SaboteurMgr::OnJsonFinish>(SendType::JsonFinish, this);
  Send::UnregisterMsg<&SaboteurMgr::OnSaveData>(SendType::SaveData, this);
}

void SaboteurMgr::Update() {
  if (!saboteurInfo) return;  // before Init
  const float dt = engine::Time().smoothDeltaTime;
  // The countdown goes first, so a saboteur shown in this frame also takes its first step in it.
  UpdateShowSaboteur(dt);
  saboteurInfo->Update(dt);
}

void SaboteurMgr::UpdateShowSaboteur(float dt) {
  const JsonInfo& tuning = JsonMgr::Instance().CurJsonInfo();
  if (saboteurInfo->CurState() != SaboteurState::None || !tuning.saboteur_enable) return;
  if (static_cast<float>(GradeMgr::Instance().CurGrade()) < tuning.saboteur_level) return;
  // Below 0 the countdown stands still; ShowSaboteur or a tuning reload gives it a new value.
  if (curShowTime < 0) return;
  if (curShowTime > 0) curShowTime -= dt;
  if (curShowTime > 0) return;
  if (!m_isTipSaboteur || !openTipWindow) {
    ShowSaboteur();
    return;
  }
  SetIsTipSaboteur(false);
  // Marked as waiting, so a countdown that lands on 0 exactly does not show it under the tip.
  curShowTime = -1;
  // Opened last: a confirmation sent from within this call already finds curShowTime below 0 and
  // starts the run.
  openTipWindow();
}

float SaboteurMgr::GetDestorySpeed() const {
  if (!IsDestory()) return 1.0f;
  // A slow speed of 0.25 gives 0.75; 1 or more is clamped just below 1, so the factor stays above
  // 0.
  return 1.0f - std::clamp(JsonMgr::Instance().CurJsonInfo().saboteur_slowspeed, 0.0f, kMaxSlow);
}

bool SaboteurMgr::IsDestory() const { return saboteurInfo && saboteurInfo->DestoryTime() > 0; }

void SaboteurMgr::ShowSaboteur() {
  if (!saboteurInfo) return;
  // Refilled at the start of the run but not counted until the state is None again.
  curShowTime = JsonMgr::Instance().CurJsonInfo().saboteur_frequency;
  saboteurInfo->moveTime = 0;
  saboteurInfo->waitTime = 0;
  saboteurInfo->SetCurState(SaboteurState::Move);
  Send::SendMsg(SendType::ShowSaboteur, saboteurInfo.get());
}

void SaboteurMgr::ClickSaboteur() {
  if (!saboteurInfo) return;
  const SaboteurState s = saboteurInfo->CurState();
  // Only what is on screen can be tapped; the damage is mended by the repair, not a tap.
  if (s != SaboteurState::Move && s != SaboteurState::Wait) return;
  // The state is None after this, so a second tap returns at the check above.
  saboteurInfo->ClearData();
  Send::SendMsg(SendType::HideSaboteur);
}

void SaboteurMgr::AutoRunData() {
  // One still on its way is left alone until it reaches the end of its path.
  if (saboteurInfo && saboteurInfo->CurState() == SaboteurState::Wait) ClickSaboteur();
}

void SaboteurMgr::SetIsTipSaboteur(bool value) {
  m_isTipSaboteur = value;
  LocalSave::SetBool(TIP_SABOTEUR, value);
}

void SaboteurMgr::SetIsTipRepair(bool value) {
  m_isTipRepair = value;
  LocalSave::SetBool(TIP_REPAIR, value);
}

void SaboteurMgr::OnClickSaboteur(const MsgArgs&) { ClickSaboteur(); }

void SaboteurMgr::OnRepairRoad(const MsgArgs&) {
  // Clears in whatever state it finds, run timers and damage time alike.
  if (saboteurInfo) saboteurInfo->ClearData();
}

void SaboteurMgr::OnConfirmStopSaboteur(const MsgArgs&) {
  // Only the tip's own appearance: a second close must not start a second run.
  if (curShowTime < 0 && saboteurInfo && saboteurInfo->CurState() == SaboteurState::None) ShowSaboteur();
}

void SaboteurMgr::OnJsonFinish(const MsgArgs&) {
  // New tuning starts the countdown over in full, even one partly run.
  curShowTime = JsonMgr::Instance().CurJsonInfo().saboteur_frequency;
  CheckSlowSpeed();
}

void SaboteurMgr::OnSaveData(const MsgArgs&) {
  // SetDestoryTime writes only when the whole second changes; this adds the exact fraction.
  if (saboteurInfo && saboteurInfo->DestoryTime() > 0) saboteurInfo->Store();
}

}  // namespace lapyard
