#pragma once
// What the player level and the worlds ask of the managers built on top of them: the car
// manager, the customers, lap earnings, the bonuses, the tap boost and the waiting area.
// Each of those managers sets its answers here in its Init; until one does, the answer is
// neutral: a factor of 1, a count of 0, a flag that is false. So a world without cars earns
// nothing in the background and a world without a waiting area has no customers.

namespace lapyard {

struct WorldLinks {
  using Factor = float (*)();
  using WorldFloat = float (*)(int world);
  using WorldDouble = double (*)(int world);
  using WorldInt = int (*)(int world);
  using WorldFlag = bool (*)(int world);
  using Flag = bool (*)();

  // Bonuses: the experience bonus and the speed bonus, 1 while none runs.
  Factor expBonus = nullptr;
  Factor speedBonus = nullptr;
  // The double-gold bonus and the boost's gold factor, 1 while none runs, and whether the
  // double-gold or the experience bonus runs.
  Factor doubleGoldBonus = nullptr;
  Factor boostBonus = nullptr;
  Flag goldUp = nullptr;
  Flag expUp = nullptr;
  // The tap boost's speed factor of the customer timer.
  Factor clickSpeed = nullptr;
  // Car manager: cars a world can hold (its Car attribute), laps per minute and per second
  // with every car driving, its car-count multiplier, and whether a car of it is out.
  WorldFloat maxCarCount = nullptr;
  WorldFloat minuteEarnTimes = nullptr;
  WorldFloat secondsEarnTimes = nullptr;
  WorldFloat carCountMul = nullptr;
  WorldFlag hasDriveCar = nullptr;
  // Customers: how many wait for a car, and the chance factor of special customers.
  WorldInt waitHumanCount = nullptr;
  WorldFloat vipProb = nullptr;
  // Lap earnings: what one lap pays in the world.
  WorldDouble timesEarn = nullptr;
  // Waiting area: the Customers statistic's attribute.
  WorldFloat customers = nullptr;

  float ExpBonus() const { return expBonus ? expBonus() : 1.0f; }
  float SpeedBonus() const { return speedBonus ? speedBonus() : 1.0f; }
  float DoubleGoldBonus() const { return doubleGoldBonus ? doubleGoldBonus() : 1.0f; }
  float BoostBonus() const { return boostBonus ? boostBonus() : 1.0f; }
  bool IsGlobalGoldUp() const { return goldUp ? goldUp() : false; }
  bool IsGlobalExpUp() const { return expUp ? expUp() : false; }
  float ClickSpeed() const { return clickSpeed ? clickSpeed() : 1.0f; }
  float MaxCarCount(int w) const { return maxCarCount ? maxCarCount(w) : 0.0f; }
  float MinuteEarnTimes(int w) const { return minuteEarnTimes ? minuteEarnTimes(w) : 0.0f; }
  float SecondsEarnTimes(int w) const { return secondsEarnTimes ? secondsEarnTimes(w) : 0.0f; }
  float CarCountMul(int w) const { return carCountMul ? carCountMul(w) : 1.0f; }
  bool HasDriveCar(int w) const { return hasDriveCar ? hasDriveCar(w) : false; }
  int WaitHumanCount(int w) const { return waitHumanCount ? waitHumanCount(w) : 0; }
  float VipProb(int w) const { return vipProb ? vipProb(w) : 0.0f; }
  double TimesEarn(int w) const { return timesEarn ? timesEarn(w) : 0.0; }
  float Customers(int w) const { return customers ? customers(w) : 0.0f; }

  // The process's links.
  static WorldLinks& Get() {
    static WorldLinks links;
    return links;
  }
};

}  // namespace lapyard
