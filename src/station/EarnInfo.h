#pragma once
// What a lap pays in one world and the payment itself: the gold, the same amount as
// experience, and, while the world is on screen, the haptic, coins and floating amount.
//
//   double lap = EarnMgr::Instance().GetTimesEarn(world);   // one plain lap, no bonus

#include <glm/glm.hpp>

#include "economy/EconomyTypes.h"

namespace lapyard {

class CarInfo;

class EarnInfo {
 public:
  static constexpr double BASE_EARN = 45;
  static constexpr double SPECIAL_CAR_MUL = 2;
  static constexpr double STATION_COST_MUL = kWorldCostStep;
  // Where the coins and the experience icon start, above the paying car.
  static constexpr glm::vec3 EFFECT_OFFSET{0.0f, 8.0f, 0.0f};

  explicit EarnInfo(WorldId worldID) : worldID_(worldID) {}

  // One plain lap at the world's Price level, without bonuses (the income estimates).
  double GetBaseEarn() const;
  // One lap with the running bonuses, before the car's own factors.
  double GetEarn() const;
  // The car has passed its reward anchor; returns the amount paid.
  double AddEarn(CarInfo* car);

  WorldId WorldID() const { return worldID_; }
  const CarInfo* carInfo = nullptr;

 private:
  float PriceAttribute() const;

  WorldId worldID_;
  // Read by the handlers of CreateExpEffect during the post.
  glm::vec3 effectPos_{0.0f};
};

}  // namespace lapyard
