#pragma once
// The gold the stations earn while the player is away: at the start of play and at every
// return, the time since the last leave (or collect) is paid hour by hour, each hour at its
// tier's share of a minute's earnings, and offered once in the collect window. Collecting
// pays it (three times over after an advertisement) and starts the measurement again.
//
//   OfflineMgr& offline = OfflineMgr::Instance();
//   if (offline.isWaitReward) ... offline.TotalMoney() is on offer ...

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/bus/MsgArgs.h"
#include "core/base/Singleton.h"

namespace lapyard {

class OfflineMgr : public Singleton<OfflineMgr> {
 public:
  static constexpr std::string_view LAST_SAVE_TIME = "Last_Save_Time";
  static constexpr int TO_HOUR = 60;
  static constexpr float OFFLINE_MAX_MUL = 0.00125f;
  // An hour away earns this share of one minute's earnings per unit of its tier's multiple.
  // The product is taken in single precision (0.07499999552965164), which is not 0.075f.
  static constexpr float kHourShare = TO_HOUR * OFFLINE_MAX_MUL;
  static_assert(kHourShare != 0.075f);
  // Away for at most two minutes (as a float holds them) earns nothing.
  static constexpr float kMinHours = 2.0f / 60.0f;
  // The tier that pays every hour beyond the eighth.
  static constexpr int kBeyondTier = 8;
  // The least a window offers.
  static constexpr double kMinPay = 200;

  // Public so that a test can start the manager twice on one save, as a restart does.
  OfflineMgr() = default;
  ~OfflineMgr();
  OfflineMgr(const OfflineMgr&) = delete;
  OfflineMgr& operator=(const OfflineMgr&) = delete;

  int64_t LastSaveTime() const { return m_lastSaveTime; }
  // Writes "Last_Save_Time".
  void SetLastSaveTime(int64_t value);
  double TotalMoney() const { return m_totalMoney; }
  void SetTotalMoney(double value) { m_totalMoney = value; }

  // Measures the time away and, past two minutes, offers its gold in the collect window.
  // Nothing while a window waits: its amount was computed once and stands.
  void CheckOffMoeny();
  // The gold per hour of each tier at this moment's earnings.
  void InitOfflineMoney();
  // Tier `key`'s hourly gold times `value` hours; 0 for a tier without a rate.
  double GetOfflineMoney(int key, float value) const;
  // The gold of `hours` away at the rates of the last InitOfflineMoney, before the least pay.
  double HoursGold(float hours) const;
  // The measurement starts again now.
  void SaveTime();

  void Init();
  void InitMsg();
  void ClearMsg();
  void Clear();
  void StartBattle();

  // A collect window offers TotalMoney and waits for its collect.
  bool isWaitReward = false;

 private:
  void OnCheckOffline(const MsgArgs& args);
  void OnSaveLastTime(const MsgArgs& args);
  void OnCollectOffline(const MsgArgs& args);
  // The check, with the seconds away the clock measured when it has them: the time the game
  // played on without focus is not time away.
  void Check(std::optional<int64_t> clockAway);

  std::vector<double> offlineDic;  // gold per hour by tier, rebuilt at every check
  int64_t m_lastSaveTime = 0;
  double m_totalMoney = 0;
};

}  // namespace lapyard
