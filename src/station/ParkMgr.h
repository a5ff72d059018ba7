#pragma once
// The 24 parking spaces of each of the eight worlds, built once at start-up on one shared
// layout, and the wave dispatcher that sends a world's waiting cars out one at a time.
//
//   ParkInfo* free = ParkMgr::Instance().GetEmpatyParkInfo(world);   // a returning car's space
//   Send::SendMsg(SendType::DriveCars, world, 3);                    // a wave of three cars
//
// A wave sends its first car at once and then one every 0.65 s divided by the world's speed
// ratio; one frame after the last departure it posts DriveChange [world].

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "station/StationTypes.h"
#include "economy/EconomyTypes.h"
#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ObjectRef.h"
#include "station/ParkInfo.h"

namespace lapyard {

class ParkMgr : public Singleton<ParkMgr> {
 public:
  static constexpr int PARK_COUNT = kParkSpaceCount;
  static constexpr int ROW_COUNT = ParkInfo::ROW_COUNT;
  static constexpr float CREATOR_INTERVAL_TIME = 0.65f;

  // After the car manager, which must already hear CreateCar.
  void Init();
  void InitData();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}

  // The world's spaces in index order; null with "Park Dic Not Contain {0}".
  const std::vector<ParkInfo*>* GetParkList(WorldId worldID);
  const std::vector<ParkInfo*>* GetCurrentParkList();
  // Sends the car of the first space whose car stands waiting in it; false when none does.
  bool DriveCar(WorldId worldID);
  // The first usable empty space, for a car back from its lap; null with an error line.
  ParkInfo* GetEmpatyParkInfo(WorldId worldID);
  // The same without a log line, for a car that keeps looking each frame.
  ParkInfo* FindEmptyParkInfo(WorldId worldID);
  // The free space in front of (rowKey, rowIndex); null in the front row or when taken.
  ParkInfo* GetFrontParkInfo(WorldId worldID, int rowKey, int rowIndex);

  // The world's dispatcher: running, cars still to send, seconds to the next departure.
  bool IsDispatching(WorldId worldID) const;
  int DriveCount(WorldId worldID) const;
  float IntervalTime(WorldId worldID) const;

  engine::GameObject* ParkRoot() const { return parkRoot.get(); }

 private:
  friend class Singleton<ParkMgr>;
  ParkMgr() = default;

  // One world's wave. Each keeps its own interval: worlds whose waves overlap after a
  // world change must not speed up or hold back each other's departures.
  struct Dispatcher {
    bool running = false;
    bool ending = false;       // DriveChange is due in a later frame
    uint64_t sinceFrame = 0;   // the routine frame of the last start or end request
  };

  void OnDriveCars(const MsgArgs& args);
  void OnWorldChange(const MsgArgs& args);
  void OnBottomDataChange(const MsgArgs& args);

  glm::vec3 SpacePosition(engine::GameObject* layout, int index) const;
  void StartWave(WorldId worldID, int count);
  // Departures while their time has come (step 2 of a wave).
  void Release(WorldId worldID);
  void EndWave(WorldId worldID);
  // The dispatchers' frames: one routine for every world, so a wave costs no new routine.
  engine::Routine RunDispatchers();
  void StepDispatchers();
  static bool IsWorld(WorldId worldID) { return worldID >= 0 && worldID < kWorldCount; }

  engine::ObjectRef parkRoot;
  std::array<engine::ObjectRef, kWorldCount> parkParentPosList;
  std::vector<std::unique_ptr<ParkInfo>> owned_;
  std::array<std::vector<ParkInfo*>, kWorldCount> parksDic;
  bool built_ = false;

  std::array<Dispatcher, kWorldCount> CreateDic{};
  std::array<int, kWorldCount> DriveCountDic{};
  std::array<float, kWorldCount> curIntervalTime{};
  engine::RoutineHandle dispatcherRoutine_;
};

}  // namespace lapyard
