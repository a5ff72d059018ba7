/*
 * Turns a wheel segment's table row into the sprite name and caption the player sees, choosing
 * both from the row's reward type.
 */
#include "boosters/SpinInfo.h"

#include "boosters/BonusMgr.h"
#include "core/refdata/RefLanguage.h"
#include "core/tool/ToolMgr.h"

namespace lapyard {
namespace {

std::string Caption(std::string_view key, std::string_view amount) {
  std::string out = RefLanguage::GetValue(key);
  out += ' ';
  out += amount;
  return out;
}

// The cast drops any fraction, so a total of 30 reads "+ 30s".
std::string BonusSeconds() {
  std::string out = "+ ";
  out += std::to_string(static_cast<int>(BonusMgr::TOTAL_BONUS_TIME));
  out += 's';
  return out;
}

}  // namespace

RewardData SpinInfo::GetRewardData(double spinGold) const {
  switch (refSpin->RewardType) {
    case RewardType::Speed:
      return {"BonusSpeedBig", Caption("Double speed", BonusSeconds())};
    case RewardType::DoubleGold:
      return {"BonusGoldBig", Caption("Double coins", BonusSeconds())};
    case RewardType::Exp:
      return {"BonusEXPBig", Caption("Double EXP", BonusSeconds())};
    // The only case that uses the caller's spinGold; the diamond case reads its amount from the
    // row, so a RewardNum of 20 gives "x20".
    case RewardType::Gold: {
      std::string amount = "x";
      amount += ToolMgr::ACNum(spinGold, false, 3);
      return {"icon_Earnings", Caption("Earnings", amount)};
    }
    case RewardType::Diamond: {
      std::string amount = "x";
      amount += std::to_string(refSpin->RewardNum);
      return {"bonusDiamond", Caption("Diamonds", amount)};
    }
  }
  // Reached only by a reward type outside the five cases; the caller then gets empty strings.
  return {"", ""};
}

}  // namespace lapyard
