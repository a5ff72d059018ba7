/*
 * Sends each lap payment to the entry of the car's world and meters gold income over the last
 * minute. Init has to fill the entries first, as a lap without one is logged and not paid. The
 * meter is fed by GoldChange rather than by laps, and AdvanceMeter runs before each read or write
 * of it.
 */
#include "station/EarnMgr.h"

#include <algorithm>
#include <cmath>

#include "core/bus/Send.h"
#include "economy/WorldLinks.h"
#include "engine/base/FrameTime.h"
#include "engine/base/Log.h"
#include "station/CarInfo.h"

namespace lapyard {

void EarnMgr::Init() {
  InitList();
  WorldLinks::Get().timesEarn = [](int w) { return EarnMgr::Instance().GetTimesEarn(w); };
  InitMsg();
}

void EarnMgr::InitList() {
  for (int w = 0; w < kWorldCount; ++w) earnInfoDic[static_cast<size_t>(w)].emplace(w);
}

void EarnMgr::InitMsg() {
  Send::RegisterMsg<&EarnMgr::OnAddEarn>(SendType::AddEarn, this);
  Send::RegisterMsg<&EarnMgr::OnGoldChange>(SendType::GoldChange, this);
}

void EarnMgr::ClearMsg() {
  Send::UnregisterMsg<&EarnMgr::OnAddEarn>(SendType::AddEarn, this);
  Send::UnregisterMsg<&EarnMgr::OnGoldChange>(SendType::GoldChange, this);
}

EarnInfo* EarnMgr::GetEarnInfo(WorldId worldID) {
  if (worldID < 0 || worldID >= kWorldCount) return nullptr;
  auto& entry = earnInfoDic[static_cast<size_t>(worldID)];
  return entry ? &*entry : nullptr;
}

double EarnMgr::GetTimesEarn(WorldId worldID) const {
  if (worldID < 0 || worldID >= kWorldCount) return 0;
  const auto& entry = earnInfoDic[static_cast<size_t>(worldID)];
  return entry ? entry->GetBaseEarn() : 0;
}

void EarnMgr::OnAddEarn(const MsgArgs& args) {
  CarInfo* car = args.Ptr<CarInfo>(0);
  EarnInfo* info = car ? GetEarnInfo(car->WorldID()) : nullptr;
  if (!info) {
    engine::Log::Error("AddEarn without a car of a world");
    return;
  }
  // Counted after the check, so rejected messages do not raise the lap count.
  ++lapCount_;
  info->AddEarn(car);
}

}  // namespace lapyard

namespace lapyard {

void EarnMgr::AdvanceMeter(int64_t now) {
  if (now <= meterSecond_) return;
  // Capped at one full round: after a gap of 200 s, clearing 60 slots already empties the meter.
  const int64_t passed = std::min<int64_t>(now - meterSecond_, kMeterSeconds);
  // Going from second 58 to 61 clears slots 59, 0 and 1, which still hold gold from a minute
  // earlier.
  for (int64_t s = 1; s <= passed; ++s) meter_[static_cast<size_t>((meterSecond_ + s) % kMeterSeconds)] = 0;
  meterSecond_ = now;
}

double EarnMgr::GoldLastMinute() {
  // Without this step, income older than a minute would stay in the sum when no gold has come in
  // since.
  AdvanceMeter(static_cast<int64_t>(std::floor(engine::Time().time)));
  double sum = 0;
  for (double g : meter_) sum += g;
  return sum;
}

void EarnMgr::OnGoldChange(const MsgArgs& args) {
  // The plain GoldChange (no arguments) only asks the views to redraw.
  if (args.KindAt(0) != MsgArg::Kind::Double) return;
  const double delta = args.Double(0);
  // Spending is left out, not subtracted, and the negated test also turns away NaN, which would
  // spoil the sum.
  if (!(delta > 0)) return;
  AdvanceMeter(static_cast<int64_t>(std::floor(engine::Time().time)));
  meter_[static_cast<size_t>(meterSecond_ % kMeterSeconds)] += delta;
}

}  // namespace lapyard
