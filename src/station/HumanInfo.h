#pragma once
// One customer of one world: walks the world's enter path to the waiting area (queuing on
// the path while there is no room), waits inside for a car, rides it (not drawn), and walks
// out along the outer path when a car has come back. Records are pooled by HumanMgr and
// reused; views hold pointers to them and learn of their end through RemoveHumanInfo.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "economy/EconomyTypes.h"
#include "engine/scene/ObjectRef.h"
#include "engine/spline/SplinePath.h"

namespace engine {
class SplinePathComponent;
}  // namespace engine

namespace lapyard {

enum class HumanState : int32_t { None = 0, Enter = 1, Outer = 2, WaitDrive = 3, WaitOuter = 4 };

// A walking path as the scene holds it.
using HumanPath = engine::SplinePathComponent;

class HumanInfo {
 public:
  // A path is walked from progress 0 to this; the sampling time is progress / MOVE_END_TIME.
  static constexpr float MOVE_END_TIME = 25;
  static constexpr int SKIN_COUNT = 3;

  HumanInfo() = default;
  HumanInfo(const HumanInfo&) = delete;
  HumanInfo& operator=(const HumanInfo&) = delete;

  // A null path leaves the record as it was apart from path, world and head start.
  void SetData(WorldId worldID, const HumanPath* path, HumanState state, bool isEnter, float initIndex);
  // The walking step; dt is the smoothed frame time.
  void Update(float dt);
  // Back to the pool; posts RemoveHumanInfo [world, this] first.
  void ClearData();

  // Also spends a pending head start: the customer starts at (1 - 0.1 x slot) of the target.
  void SetTargetTime(float v);
  float TargetTime() const { return m_targetTime; }
  float MoveTime() const { return m_moveTime; }
  float GetMoveProgress() const { return m_moveTime / MOVE_END_TIME; }

  HumanState State() const { return state; }
  void SetState(HumanState s) { state = s; }
  WorldId WorldID() const { return worldID; }
  // movePath while its scene object lives; null once it is gone.
  const HumanPath* CurPath() const { return pathObject_ ? movePath : nullptr; }

  glm::vec3 HumanPosition{0.0f};
  glm::quat HumanRotation{1.0f, 0.0f, 0.0f, 0.0f};
  const HumanPath* movePath = nullptr;
  engine::EndOfPath endOfPathInstruction = engine::EndOfPath::Stop;
  float initIndex = -1;
  int moveIndex = 0;
  bool IsStopMove = true;
  int SkinID = 0;

 private:
  engine::ObjectRef pathObject_;
  float m_targetTime = 0;
  float m_moveTime = 0;
  HumanState state = HumanState::None;
  WorldId worldID = -1;
};

}  // namespace lapyard
