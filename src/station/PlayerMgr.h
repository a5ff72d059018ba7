#pragma once
// The player's pointer on the station: every tap speeds the station up for a moment, and a
// tap is tested against the station building (the facilities), the money bag and the
// saboteur. In the skin showroom the same pointer turns the showroom camera instead.
//
//   float f = PlayerMgr::Instance().GetClickSpeed(false);   // 1.5 during the tap boost
//
// Pointer messages carry a pointer to the engine's PointerData as argument 0, of which only
// the screen position is read (PointerData::position, on the UI's canvas).
// Positions this manager posts or keeps are viewport pixels with the origin bottom-left,
// y up; 2-vector arguments (CreateClickEffect, MoveSkinCamera) are pointers to a glm::vec2
// that lives for the post.

#include <cstdint>

#include <glm/vec2.hpp>

#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"
#include "engine/scene/ObjectRef.h"

namespace engine {
class GameObject;
struct PointerData;
}  // namespace engine

namespace lapyard {

class TeachInfo;

enum class OperationState : int32_t { MainScene = 0, SkinScene = 1 };

class PlayerMgr : public Singleton<PlayerMgr> {
 public:
  static constexpr float RAY_DIS = 300.0f;
  static constexpr float UI_WIDTH = 750.0f;
  static constexpr float CLICK_UP_TIME = 2.0f;
  // The showroom drag's divisor.
  static constexpr float moveMul = 1000.0f;

  // After the cars and the tutorial: takes tutorial step 4 and sets the tap factor the
  // worlds, cars and customers read.
  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear() { ClearMsg(); }
  void StartBattle() {}
  // The tap boost's countdown, one whole second at a time.
  void Update();

  // 1.5 while the tap boost runs, else 1 (the argument is not read: there is one boost).
  float GetClickSpeed(bool isRight) const;
  bool IsClickRightSpeedUp() const { return m_clickTime > 0; }
  bool IsClickLeftSpeedUp() const { return m_clickTime > 0; }
  float ClickTime() const { return m_clickTime; }
  // Stores the value; at or below 0 the boost has ended and ClickTimeChange says so.
  void SetClickTime(float value);
  // The super manager's boost, called every frame it runs: keeps the boost at its full
  // length, and tells the speed readers only when the boost starts (they would recompute
  // the same speeds every frame otherwise).
  void AutoRunData();

  OperationState CurOperationState() const { return m_operationState; }
  glm::vec2 DownPoint() const { return downPoint; }

  // Posts the tap effect at the point, on a canvas 750 units wide.
  void CreateClickEffect(glm::vec2 screen);
  // The object of the layer hit by a ray from the main camera through the point (at most
  // RAY_DIS long), or null.
  engine::GameObject* RayToStation(glm::vec2 screen) const;
  engine::GameObject* RayToClickGold(glm::vec2 screen) const;
  engine::GameObject* RayToClickSaboteur(glm::vec2 screen) const;

  // The viewport a screen point lies in: the main camera's area, or the nominal 720 × 1280
  // screen without one.
  static glm::vec2 ViewportSize();
  // A pointer event's screen position as a viewport point (origin bottom-left).
  static glm::vec2 ScreenPosition(const engine::PointerData& d);

 private:
  friend class Singleton<PlayerMgr>;
  PlayerMgr() = default;

  void OnCtrlDown(const MsgArgs& args);
  void OnCtrlUp(const MsgArgs& args);
  void OnCtrlDrag(const MsgArgs& args);
  void OnOpenNewSkin(const MsgArgs& args);
  void OnCloseNewSkin(const MsgArgs& args);
  engine::GameObject* RayTo(glm::vec2 screen, int layer) const;
  // The press's hit is the same object the release hit, and a real one: two misses are not
  // a tap on anything.
  static bool SameHit(const engine::ObjectRef& pressed, const engine::GameObject* released);

  glm::vec2 downPoint{0.0f};
  engine::ObjectRef stationGO;
  engine::ObjectRef clickGoldGO;
  TeachInfo* teachFabric = nullptr;
  OperationState m_operationState = OperationState::MainScene;
  float m_clickTime = 0.0f;
  float cutDownHumanTime = 0.0f;
};

}  // namespace lapyard
