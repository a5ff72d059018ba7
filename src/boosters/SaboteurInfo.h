#pragma once
// The saboteur's run: it follows its path beside the road, waits at the end with a
// countdown and, unless chased away in time, damages the road so that every car drives
// slower for a while. The damage time is kept in the save, so a damaged road is still
// damaged after a restart; a saboteur on its way or waiting is not kept.

#include <cstdint>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/ObjectRef.h"

namespace engine {
class SplinePathComponent;
}

namespace lapyard {

enum class SaboteurState : int32_t { None = 0, Move = 1, Wait = 2, Destory = 3 };

std::string_view SaboteurStateName(SaboteurState state);

// Where the saboteur is drawn.
struct SaboteurData {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class SaboteurInfo {
 public:
  static constexpr std::string_view SABOTEUR_DESTORY_TIME = "SABOTEUR_DESTORY_TIME";

  // Without a path (logged) the saboteur can never run; a stored damage still runs out.
  explicit SaboteurInfo(engine::SplinePathComponent* path);

  const SaboteurData& CurSaboteurData() const { return saboteurData; }
  SaboteurState CurState() const { return saboteurState; }
  void SetCurState(SaboteurState state) { saboteurState = state; }
  float DestoryTime() const { return destoryTime; }
  // Stored whenever its whole second changes, and exactly by Store(): a value written every
  // frame would only churn the save's cache.
  void SetDestoryTime(float value);
  void Store();
  bool HasPath() const;
  // The path it runs, for what must keep clear of it; null without one.
  const engine::SplinePathComponent* Path() const { return HasPath() ? pathCreator : nullptr; }

  // One frame of the run; a state reached in the frame goes on with its own step in the
  // same frame.
  void Update(float dt);
  // Back to absent: the damage ends and ClearSaboteur is posted.
  void ClearData();

  float moveTime = 0;
  float waitTime = 0;

 private:
  SaboteurData saboteurData;
  SaboteurState saboteurState = SaboteurState::None;
  float destoryTime = 0;
  long long storedSecond_ = -1;
  engine::ObjectRef pathGO_;
  engine::SplinePathComponent* pathCreator = nullptr;
};

}  // namespace lapyard
