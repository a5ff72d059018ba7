#pragma once
// One car of one world: it waits in its parking space, pulls out when the dispatcher sends
// it, drives a lap of its world's path (drifting in bends, boosted by speed-up anchors and
// speed cubes, paying at the reward anchor), drives into the first free space, and moves up
// a row whenever the space in front of it frees. Its invisible anchor object under
// "CarInfoRoot" carries the position and rotation the car view copies.
//
// Owned by CarMgr for the whole process; messages and views carry pointers to it.

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "economy/EconomyTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ObjectRef.h"
#include "engine/spline/SplinePath.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class SplinePathComponent;
}  // namespace engine

namespace lapyard {

class ParkInfo;
class SkinInfo;

enum class CarState : int32_t { None = 0, WaitMove = 1, Drive = 2, Move = 3, Drift = 4, WaitPark = 5 };
enum class CarType : int32_t { Normal = 0, Special = 1 };

std::string_view CarStateName(CarState state);

// A lap path as the scene holds it.
using LapPath = engine::SplinePathComponent;

class CarInfo {
 public:
  static constexpr int REWARD_POINT = 101;
  static constexpr int SPEED_CUBE_POINT = 102;
  static constexpr int SPEED_UP_POINT = 104;
  static constexpr int CAR_SKIN_COUNT = 6;
  static constexpr float SPEED_CUBE_VALUE = 1.5f;
  static constexpr float SPEED_UP_VALUE = 1.5f;
  static constexpr float SPEED_UP_DURATION_TIME = 1;
  static constexpr float SPEED_UP_SUPER_TIME = 2;
  static constexpr float DRIVE_SPEED = 20;
  static constexpr float ROTATE_TIME = 0.25f;
  static constexpr float SPAWN_ANIM_TIME = 0.67f;
  static constexpr float ONE_CIRCLE_TIME = 15;
  // Seconds of frame time between two anchor checks, and how near a probe counts.
  static constexpr float CHECK_TIME = 0.025f;
  static constexpr float PROBE_DISTANCE = 2.0f;
  static constexpr float DRIFT_ANGLE_TIME = 0.45f;
  static constexpr float DRIFT_SPEED_TIME = 0.3f;
  static constexpr float DRIFT_SPEED = 0.75f;
  static constexpr float PULL_OUT_WAIT = 0.75f;

  // The anchor goes under root; SaveKey is "Car_{world}_{saveIndex}".
  CarInfo(WorldId worldID, int saveIndex, engine::GameObject* root);
  ~CarInfo();
  CarInfo(const CarInfo&) = delete;
  CarInfo& operator=(const CarInfo&) = delete;

  // Placed in a space: state WaitMove at the space's position.
  void SetData(const LapPath* path, ParkInfo* parkInfo, bool isTransparent, bool isNew);
  void SetNewSkinData(const SkinInfo* skin);
  // A new lap path; a car on its lap goes on at the same progress.
  void SetPath(const LapPath* path);

  // The lap step, for the current world's cars only.
  void Update(float dt);
  // Sent by the dispatcher while it stands waiting in its space.
  void DriveCar();
  // Moves up one row when the space in front is free, and on from there.
  void SupplementCar();
  // End of the lap: into the first free space.
  void ParkCar();

  // Standing in its own space with no manoeuvre running: the dispatcher may send it.
  bool CanDrive() const;
  // Somewhere between being sent and standing still in a space again.
  bool IsComing() const;
  bool IsManoeuvring() const { return moving_; }

  float GetCarSpeed() const;
  float GetSpeedMul() const;
  static float GetDriveSpeed(const glm::vec3& a, const glm::vec3& b) { return glm::distance(a, b) / DRIVE_SPEED; }
  void SetTWSpeed();
  void SetTransparent();
  float GetSpawnAnimProgress() const { return spawnTime / SPAWN_ANIM_TIME; }
  float GetMoveProgress() const { return m_moveTime / ONE_CIRCLE_TIME; }
  float GetNewSkinMul() const;

  WorldId WorldID() const { return m_worldID; }
  CarType CurCarType() const { return m_carType; }
  void SetCurCarType(CarType type) { m_carType = type; }
  CarState CurCarState() const { return m_carState; }
  ParkInfo* CurParkInfo() const { return m_parkInfo; }
  float MoveTime() const { return m_moveTime; }
  float DriftAngel() const { return driftAngle; }
  const LapPath* CurPath() const;
  engine::GameObject* Anchor() const { return carInfoGo.get(); }
  const std::string& SaveKey() const { return saveKey_; }

  // Anchor handling, public for the views and for tests of a single anchor.
  void CheckDrift(const glm::vec3& position);
  void SetPointData(float kind, float value);
  void DriftTW(float direction);
  void StopDriftTw();

  float driveAngle = 40;
  float drifSpeed = 1;
  float speedUp = 1;
  int lastDriftIndex = -1;
  glm::vec3 firstPos{0.0f};
  glm::vec3 tipPos{98.27f, 14.45f, 27.54f};
  engine::EndOfPath endOfPathInstruction = engine::EndOfPath::Stop;
  float spawnTime = 0;
  bool IsNewSkin = false;
  bool IsShowNewEffect = false;
  bool IsSpawn = true;
  const SkinInfo* NewSkinInfo = nullptr;
  int SkinIndex = 0;
  float SpeedUpTime = 0;
  bool IsTransparent = false;
  float cutDownTime = 0;

 private:
  // What a manoeuvre ends in.
  enum class Arrival : uint8_t { Lap, Parked, MovedUp };

  void MoveRotate(const glm::vec3& target, Arrival done);
  void OnManoeuvreDone();
  void PullOut();
  void ArriveAtLap();
  // Into the first free space; false when there is none.
  bool TryPark(bool logMissing);
  void Parked();
  void AddTW(const engine::Tween& tween);
  engine::Routine SpawnTimer();

  engine::ObjectRef carInfoGo;
  engine::Tween driftTW;
  engine::Tween speedTW;
  engine::Tween faceTW_;
  engine::Tween straightenTW_;
  std::vector<engine::Tween> twList;
  const LapPath* path_ = nullptr;
  engine::ObjectRef pathObject_;
  std::string saveKey_;
  // Where the last anchor check (or the lap start) found the car: the next check tests the
  // stretch driven since, so a fast car cannot pass a probe between two checks.
  glm::vec3 lastCheckPos_{0.0f};
  glm::vec3 tipFrom_{0.0f};  // the anchor's position while CreateDriveTip is posted
  float m_moveTime = 0;
  float driftAngle = 0;
  WorldId m_worldID;
  CarType m_carType = CarType::Normal;
  CarState m_carState = CarState::None;
  ParkInfo* m_parkInfo = nullptr;
  Arrival arrival_ = Arrival::Lap;
  bool moving_ = false;
  bool spawning_ = false;
};

}  // namespace lapyard
