#pragma once
// One parking space of one world. It is usable once the world is bought and the world's
// Car statistic reaches it; a usable space asks the car manager for its car. Spaces live in
// ParkMgr for the whole process; cars and views hold pointers to them.

#include <cstdint>
#include <glm/vec3.hpp>

#include "economy/EconomyTypes.h"

namespace lapyard {

class BottomDataInfo;
class CarInfo;
class WorldInfo;

enum class ParkState : int32_t { CanUse = 0, InUse = 1, Lock = 2 };

class ParkInfo {
 public:
  static constexpr int ROW_COUNT = 6;

  // Posts CreateCar from InitState when the space is usable: construct it where it stays.
  ParkInfo(WorldId worldID, int parkIndex, BottomDataInfo* carStatistic, const glm::vec3& position);
  ParkInfo(const ParkInfo&) = delete;
  ParkInfo& operator=(const ParkInfo&) = delete;

  void InitState();
  // Re-evaluates a locked space of a bought world (posting ParkInfoChange); a space of a
  // world that is not bought becomes Lock.
  void Refresh();
  // Posts CreateCar [this, isNew]; the car manager puts the car in with AddCar.
  void CreateCar(bool isNew);
  // A locked space refuses both ("Park state is lock").
  void AddCar(CarInfo* car);
  void RemoveCar();
  void SetState(ParkState s);

  WorldId WorldID() const { return m_worldID; }
  int ParkIndex() const { return m_parkIndex; }
  const glm::vec3& ParkPos() const { return m_parkPos; }

  ParkState state = ParkState::Lock;
  CarInfo* carInfo = nullptr;
  BottomDataInfo* dataInfo = nullptr;
  WorldInfo* stationInfo = nullptr;
  int RowKey = 0;    // 0 is the front row
  int RowIndex = 0;  // column

 private:
  bool WorldUnlocked() const;
  bool Reaches() const;

  WorldId m_worldID;
  int m_parkIndex;
  glm::vec3 m_parkPos;
};

}  // namespace lapyard
