#pragma once
// What the super manager and ultra mode share: a time bought with diamonds (the first
// purchase free and shorter), kept in the save and run down only during play, and a mode
// that works only while the tuning enables it and time is left. A disabled mode's time
// stays as it is, and it does nothing meanwhile.

#include <string_view>

#include "core/bus/SendType.h"

namespace lapyard {

class TimedModeInfo {
 public:
  struct Keys {
    std::string_view firstKey;  // the free first purchase is still to come
    std::string_view timeKey;   // the seconds left
    SendType timeChange;        // posted with [0: float: the seconds left]
    std::string_view costEvent; // analytics of a paid purchase
  };
  struct Tuning {
    bool enable;
    float freeTime, time, cost;
  };

  explicit TimedModeInfo(Keys keys) : keys_(keys) {}

  void Load();
  double costNum = 0;
  void SetCost(double cost) { costNum = cost; }

  bool First() const { return m_first; }
  void SetFirst(bool value);
  float Time() const { return m_time; }
  // max(value, 0), stored, and posted.
  void SetTime(float value);

  bool IsActive(bool enable) const { return enable && m_time > 0; }
  bool CanBuy(bool enable) const;
  // Adds the free time once, then the bought time for costNum diamonds; false when the
  // purchase could not be made (disabled, or too few diamonds).
  bool TryBuy(const Tuning& tuning);
  // Runs the time down; true while the mode runs this frame.
  bool Tick(bool enable, float dt);

 private:
  Keys keys_;
  bool m_first = true;
  float m_time = 0;
};

}  // namespace lapyard
