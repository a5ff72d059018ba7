/*
 * Builds the three upgrade records of each world and answers questions about them by world index.
 * InitList has to run first: until then Has refuses every index, and lookups give null records or
 * false. The records live in owned_, while datasDic holds plain pointers to them, so both are
 * filled together.
 */
#include "economy/BottomDataMgr.h"

#include "core/tool/NumberText.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"

namespace lapyard {

// A second call destroys the earlier records, so pointers handed out by GetDatas must not be kept
// across it.
void BottomDataMgr::InitList() {
  for (WorldId w = 0; w < kWorldCount; ++w) {
    auto& owned = owned_[static_cast<size_t>(w)];
    owned[0] = std::make_unique<BottomDataInfo>(StatDefOf(StatKind::Speed), w);
    owned[1] = std::make_unique<BottomDataInfo>(StatDefOf(StatKind::Price), w);
    owned[2] = std::make_unique<BottomDataInfo>(StatDefOf(StatKind::Car), w);
    datasDic[static_cast<size_t>(w)] = BottomDatas{owned[0].get(), owned[1].get(), owned[2].get()};
  }
  built_ = true;
}

// Passing this check means the pointers in datasDic are set, which is why callers use them without
// a null test.
bool BottomDataMgr::Has(WorldId worldID) const { return built_ && worldID >= 0 && worldID < kWorldCount; }

BottomDatas BottomDataMgr::GetDatas(WorldId worldID) const {
  if (!Has(worldID)) {
    engine::Log::Error("Can't get bottom data from " + IntText(worldID));
    return {};
  }
  return datasDic[static_cast<size_t>(worldID)];
}

BottomDatas BottomDataMgr::GetCurDatas() const { return GetDatas(WorldMgr::Instance().WorldID()); }

bool BottomDataMgr::IsCanUpgrade(WorldId worldID) const {
  if (!Has(worldID)) return false;
  const BottomDatas& d = datasDic[static_cast<size_t>(worldID)];
  return d.speedData->CanUpgrade() || d.priceData->CanUpgrade() || d.carData->CanUpgrade();
}

bool BottomDataMgr::IsAnyAtMax(WorldId worldID) const {
  if (!Has(worldID)) return false;
  const BottomDatas& d = datasDic[static_cast<size_t>(worldID)];
  return d.speedData->IsMax() || d.priceData->IsMax() || d.carData->IsMax();
}

void BottomDataMgr::AutoRunData() {
  const int world = WorldMgr::Instance().WorldID();
  if (!Has(world)) {
    engine::Log::Error("BottomDatas not contains key " + IntText(world));
    return;
  }
  const BottomDatas& d = datasDic[static_cast<size_t>(world)];
  // Each purchase lowers the gold the next check sees, so Car has first claim. One call buys at
  // most one level of each, and a refusal does not stop the others.
  d.carData->TryUpgrade(true);
  d.speedData->TryUpgrade(true);
  d.priceData->TryUpgrade(true);
}

}  // namespace lapyard
