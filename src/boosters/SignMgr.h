#pragma once
// The seven-day sign-in: one reward a calendar day, in the table's order; a day missed
// keeps the sequence (the next reward waits). A reward is diamonds or levels of a car skin,
// doubled after the Sign advert. Days are the machine's local calendar days.
//
//   SignMgr& sign = SignMgr::Instance();
//   if (SignInfo* day = sign.CanSignInfo()) sign.TrySign(day, 1);

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "boosters/SignInfo.h"
#include "core/base/Singleton.h"
#include "engine/base/CivilTime.h"

namespace lapyard {

class SignMgr : public Singleton<SignMgr> {
 public:
  static constexpr std::string_view SIGN_IN_DAY = "SignInDay";
  static constexpr std::string_view LAST_SIGNED_TIME = "LAST_SIGNED_TIME";
  static constexpr int MAX_SIGN_DAY = 7;
  static constexpr int kSkinCount = 24;

  // The window side: the settings window closes and the sign tip shows the day and amount.
  std::function<void(const SignInfo& day, double amount)> onSigned;

  // After the facilities; a skin row outside the skins is refused (logged, never signable).
  void Init();
  void Clear() {}
  // The per-frame step: once a second, the time to midnight while nothing can be signed.
  void Update();

  std::vector<SignInfo>& SignInfoList() { return signInfoList; }
  int SignDay() const;
  const engine::CivilTime& LastSignedTime() const { return m_lastsignedTime; }
  int64_t DayInterval() const { return dayInterval; }
  const std::string& NextDayTimeDes() const { return nextDayTimeDes; }

  bool HasCanSign();
  void RefreshList();
  SignInfo* GetSignInfo(int day);
  // The day that can be signed now, or nullptr.
  SignInfo* CanSignInfo();
  bool IsMaxSignDay() const { return SignDay() > MAX_SIGN_DAY - 1; }
  // Signs the day with the reward times `mul`; false (logged) unless it can be signed now.
  bool TrySign(SignInfo* info, int mul);
  // The double collect: the Sign advert, then the day signed ×2 if it can still be signed
  // when the reward arrives (a day change during the advert may have moved it).
  void SignByAdvert(int dayId);
  // Seconds until the next local midnight.
  static int64_t SecondsToMidnight();

 private:
  friend class Singleton<SignMgr>;
  SignMgr() = default;

  void SetSignDay(int value);
  void SetLastSignedTime(const engine::CivilTime& value);
  void Reward(const SignInfo& info, int mul);

  std::vector<SignInfo> signInfoList;
  engine::CivilTime m_lastsignedTime;
  int64_t dayInterval = 0;
  std::string nextDayTimeDes;
  std::array<char, 32> text_{};
  float currentTime = 0;
  bool neverSigned_ = true;
};

}  // namespace lapyard
