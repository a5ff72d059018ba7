#pragma once
// Every car of every world: a car for each usable parking space, the list of each world's
// cars that are out, the lap step of the current world's cars, the new skins on the cars,
// and the speed and income formulas that cars, the dispatcher and the worlds share.
//
//   float g = CarMgr::Instance().GetGlobalSpeed(world);     // Speed x bonus x tap x saboteur
//   bool out = !CarMgr::Instance().GetDriveCarInfoList(world).empty();

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyTypes.h"
#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ObjectRef.h"
#include "station/CarInfo.h"

namespace lapyard {

class ParkInfo;

class CarMgr : public Singleton<CarMgr> {
 public:
  static constexpr float ONE_CIRCLE_TIME = CarInfo::ONE_CIRCLE_TIME;
  static constexpr float SUPPLEMENT_DELAY = 0.3f;

  // One empty car list per world, the handlers, and the answers the worlds ask for.
  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}
  // The lap step of the current world's cars, in list order.
  void Update();

  // Reuses a car that was never placed, or makes one, and puts it into the space.
  void CreateCar(ParkInfo* parkInfo, bool isNew);
  // Gives every placed car of the world a newly drawn lap path.
  void ResetCarPath(WorldId worldID);
  void CheckNewCar();
  void SetNewSkin(std::vector<CarInfo*>& cars, const std::vector<const SkinInfo*>& unlockedSkins);
  // Cars with a new skin first, by skin index; the others keep their order.
  void SortCarList(std::vector<CarInfo*>& carInfoList);
  void RefreshCarTWSpeed();
  void AddDriveCar(WorldId worldID, CarInfo* car);

  // Null for an index that is not a world.
  std::vector<CarInfo*>* GetCarInfoList(WorldId worldID);
  std::vector<CarInfo*>* GetCurrentInfoList();
  // An empty list for an index that is not a world.
  const std::vector<CarInfo*>& GetDriveCarInfoList(WorldId worldID) const;
  int GetCarCount(WorldId worldID) const;
  bool IsFullCar(WorldId worldID) const;
  bool IsEmptyDriveCar(WorldId worldID) const;
  bool IsEmptyParkCar(WorldId worldID) const;
  // Some car of the world is out or still manoeuvring into a space.
  bool IsCarComing(WorldId worldID) const;

  float GetMaxCarCount(WorldId worldID) const;
  std::string GetCurCarCountDes() const;
  float GetGlobalSpeed(WorldId worldID) const;
  float GetDefaultSpeed(WorldId worldID) const;
  float GetSpeedMul(WorldId worldID) const;
  float GetMinuteEarnTimes(WorldId worldID) const;
  float GetSecondsEarnTimes(WorldId worldID) const;
  float GetCarCountMul(WorldId worldID) const;

  engine::GameObject* CarInfoRoot() const { return carInfoRoot_.get(); }

 private:
  friend class Singleton<CarMgr>;
  CarMgr();

  void OnCreateCar(const MsgArgs& args);
  void OnUnlockRoad(const MsgArgs& args);
  void OnUnlockSpeed(const MsgArgs& args);
  void OnCloseNewSkin(const MsgArgs& args);
  void OnNewCarWinClose(const MsgArgs& args);
  void OnDriveChange(const MsgArgs& args);
  void OnClearCarInfo(const MsgArgs& args);
  void OnClickTimeChange(const MsgArgs& args);
  void OnGlobalSpeedChange(const MsgArgs& args);
  void OnBottomDataInfoChange(const MsgArgs& args);

  const LapPath* GetCarPath(WorldId worldID);
  engine::Routine SupplementLater(CarInfo* car);
  static bool IsWorld(WorldId worldID) { return worldID >= 0 && worldID < kWorldCount; }

  // carInfoDic: the world's cars, in the order sorting left them; owned_ keeps them alive.
  std::array<std::vector<CarInfo*>, kWorldCount> carInfoDic;
  std::array<std::vector<CarInfo*>, kWorldCount> driveCarInfoDic;
  std::vector<std::unique_ptr<CarInfo>> owned_;
  std::vector<CarInfo*> waiting_;  // scratch of OnDriveChange, kept for its capacity
  engine::ObjectRef carInfoRoot_;
  int createIndex = 0;
  bool built_ = false;
};

}  // namespace lapyard
