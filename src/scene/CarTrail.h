#pragma once
// A pooled trail behind a car: the drift marks of the rear wheels ("Car/Trail") or the
// streaks of the tap boost ("Car/ClickTrail"), each a set of trail renderers on its
// children. Detached from its car it is left where it is to fade, and goes back to the
// pool once its ribbons have aged away.

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class TrailRenderer;
}

namespace lapyard {

class CarTrail : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "CarTrail";
  static constexpr float DEFAULT_TIME = 1.5f;

  // Clean ribbons that draw from here on; the object is shown.
  void ShowTrail();
  // The ribbons' length in time at this car speed: originTime ÷ speedTime. A speed that is
  // not above 0 (a standing car) keeps the length it has.
  void SetTrailTime(float speedTime);
  // Leaves the car: the object goes under the pool's root keeping its place. On a world
  // change it is parked at once; otherwise its ribbons stop growing and it is parked
  // when they have faded, after delayTime (waitTime when isWait).
  void ClearTrail(bool isStationChange);

  // Waiting to be parked.
  bool IsFading() const { return fading_; }
  const std::vector<engine::TrailRenderer*>& TrailList() const { return trailList; }

  float originTime = DEFAULT_TIME;
  float delayTime = DEFAULT_TIME;
  float waitTime = DEFAULT_TIME;
  bool isWait = false;

  // Makes the template type "CarTrail"; safe to call more than once.
  static void Register();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The trail renderers of the children; before the object first wakes too.
  void Collect();
  void ClearRenderers();
  void Park();

  std::vector<engine::TrailRenderer*> trailList;
  float remaining_ = 0;
  bool fading_ = false;
  bool collected_ = false;
};

}  // namespace lapyard
