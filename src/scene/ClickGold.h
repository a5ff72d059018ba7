#pragma once
// The station's money bag. When the tuning switches it on, every station_money_frequency
// seconds it flies in one second from the station's balloon onto the station's roof; landed,
// a tap on it pays a share of the flying bonus. Its cycle:
//   Hidden (timer running) -> Flying (collider off) -> Landed (collider on) -> Hidden.
// The timer does not run while the bag is out.
//
// The bag object "ClickGold" holds "Root" (shown while the bag is out), "Root/effect"
// (shown once it has landed) and "Root/New_01" (the bag, with the box collider the taps
// hit, on the "StationMoney" layer).

#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/ObjectRef.h"
#include "engine/tween/Tween.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace lapyard {

class ClickGold {
 public:
  enum class State { Hidden, Flying, Landed };

  static constexpr float heighOffset = 50.0f;
  static constexpr glm::vec3 txtSpawnPos{81.47f, 18.9f, 17.34f};
  static constexpr glm::vec3 rootPos{81.47f, 14.9f, 17.34f};
  static constexpr float kFlightTime = 1.0f;
  static constexpr float kFlightPoints = 10.0f;
  // The coins that burst from a collected bag.
  static constexpr std::string_view kCoinParticle = "coinMore";
  // Where the bag sets off while no balloon source is given: above the station's back,
  // where the balloon floats.
  static constexpr glm::vec3 kStandInBalloon{96.0f, 34.0f, 30.0f};

  // The balloon's element in the current world, or null when the station has none.
  using BalloonSource = engine::GameObject* (*)();

  // Finds the children of the bag object and hides "Root".
  explicit ClickGold(engine::GameObject* item);
  ClickGold(const ClickGold&) = delete;
  ClickGold& operator=(const ClickGold&) = delete;
  ~ClickGold();

  // Every frame: the launch timer while the bag is hidden and the tuning switches it on.
  void OnUpdate(float dt);
  // Launches the bag from the balloon; without a balloon the timer starts again.
  void SetActiveShow();
  // Collects the bag and pays for it; nothing while the bag is not out.
  void Click();

  // The balloon source; unset, the bag sets off from kStandInBalloon.
  void SetBalloonSource(BalloonSource source) { ballon_ = source; }

  State state() const;
  bool isShow() const { return isShow_; }
  float curTime() const { return curTime_; }
  engine::GameObject* itemGO() const { return itemGO_.get(); }
  engine::GameObject* rootGO() const { return rootGO_.get(); }
  engine::GameObject* effectGO() const { return effectGO_.get(); }
  engine::BoxCollider* boxCollider() const;

  // What a tap on the landed bag pays now.
  static double Amount();

 private:
  void Landed();

  engine::ObjectRef itemGO_, rootGO_, effectGO_, colliderGO_;
  engine::Tween moveTW_;
  std::vector<glm::vec3> points_;  // the flight's curve, kept for its capacity
  BalloonSource ballon_ = nullptr;
  bool isShow_ = false;
  bool landed_ = false;
  float curTime_ = 0.0f;
};

// "Hidden", "Flying", "Landed".
std::string_view ClickGoldStateName(ClickGold::State state);

// Builds the bag object "ClickGold" under `parent`, with its bag mesh, its landing glow and
// the collider, and hidden.
engine::GameObject* BuildClickGoldObject(engine::GameObject* parent);

}  // namespace lapyard
