/*
 * Opens a parking space when its world is unlocked and its statistic is high enough, then asks for
 * a car by message and tracks whether one stands in it.
 */
#include "station/ParkInfo.h"

#include "core/bus/Send.h"
#include "economy/WorldMgr.h"
#include "engine/base/Log.h"
#include "economy/BottomDataInfo.h"

namespace lapyard {

// Index 8 gives row 8 / 6 = 1 and column 8 % 6 = 2.
ParkInfo::ParkInfo(WorldId worldID, int parkIndex, BottomDataInfo* carStatistic, const glm::vec3& position)
    : dataInfo(carStatistic),
      stationInfo(WorldMgr::Instance().GetWorldInfo(worldID)),
      RowKey(parkIndex / ROW_COUNT),
      RowIndex(parkIndex % ROW_COUNT),
      m_worldID(worldID),
      m_parkIndex(parkIndex),
      m_parkPos(position) {
  InitState();
}

bool ParkInfo::WorldUnlocked() const { return stationInfo && stationInfo->IsUnlcok(); }

// Indices start at 0, so an attribute of 3 reaches spaces 0, 1 and 2.
bool ParkInfo::Reaches() const {
  return dataInfo && dataInfo->GetAttribute() > static_cast<float>(m_parkIndex);
}

void ParkInfo::InitState() {
  if (!WorldUnlocked()) {
    state = ParkState::Lock;
    Refresh();
    return;
  }
  state = Reaches() ? ParkState::CanUse : ParkState::Lock;
  if (state == ParkState::CanUse) CreateCar(false);
}

void ParkInfo::Refresh() {
  if (!WorldUnlocked()) {
    state = ParkState::Lock;
    return;
  }
  // An open space is not checked again, so it stays open even if the statistic falls.
  if (state != ParkState::Lock) return;
  state = Reaches() ? ParkState::CanUse : ParkState::Lock;
  Send::SendMsg(SendType::ParkInfoChange, this);
  if (state == ParkState::CanUse) CreateCar(true);
}

// The state must already be CanUse when the message goes out, because AddCar refuses a locked
// space.
void ParkInfo::CreateCar(bool isNew) {
  Send::SendMsg(SendType::CreateCar, this, isNew);
  state = ParkState::InUse;
}

void ParkInfo::AddCar(CarInfo* car) {
  if (state == ParkState::Lock) {
    engine::Log::Error("Park state is lock");
    return;
  }
  carInfo = car;
  state = ParkState::InUse;
  Refresh();
}

void ParkInfo::RemoveCar() {
  if (state == ParkState::Lock) {
    engine::Log::Error("Park state is lock");
    return;
  }
  carInfo = nullptr;
  state = ParkState::CanUse;
  Refresh();
}

void ParkInfo::SetState(ParkState s) {
  state = s;
  Refresh();
}

}  // namespace lapyard
