// The skin buttons as a script command: the free skin, the diamond purchase and the
// advert. Each goes the way the skin window's button goes, through the skin manager's
// message, so the manager's own rules decide; a refusal says which rule it was.
#include <cmath>

#include "app/ScriptCommands.h"
#include "app/ScriptWords.h"
#include "boosters/SkinMgr.h"
#include "core/bus/Send.h"
#include "economy/CurrencyMgr.h"
#include "services/VexaAdManager.h"

namespace lapyard::script {
namespace {

std::string Seconds(float s) { return NumberText(static_cast<double>(std::ceil(s))) + " s"; }

// What a reward gave: the skin and its level, and when the next free one comes.
std::string Granted(const SkinMgr& skins) {
  const SkinInfo* skin = skins.TempSkinInfo();
  if (!skin) return "no skin";
  std::string text = "skin ";
  text += NumberText(static_cast<double>(skin->SkinIndex()));
  text += ", level ";
  text += NumberText(static_cast<double>(skin->Level()));
  text += ", next free in ";
  text += Seconds(skins.GetNewTime());
  return text;
}

}  // namespace

Outcome Skin(const Words& words) {
  if (words.size() != 3 || words[1] != "get" || (words[2] != "free" && words[2] != "diamond" && words[2] != "ad")) {
    return Usage("skin get free|diamond|ad");
  }
  SkinMgr& skins = SkinMgr::Instance();
  if (!skins.GetSkinInfo(0)) return Unavailable("skins (the skin manager)");
  const std::string head = Echo(words) + ": ";
  const int before = skins.RewardCount();
  if (words[2] == "free") {
    if (!skins.IsNewSkinReady()) return Done(head + "not ready, " + Seconds(skins.GetNewTime()) + " left");
    Send::SendMsg(SendType::AddNewSkin, static_cast<int32_t>(CatchType::Free));
  } else if (words[2] == "diamond") {
    if (!skins.IsEnoughDiamond()) {
      return Done(head + "not enough diamonds, " + NumberText(CurrencyMgr::Instance().Diamond()) + " of " +
                  NumberText(skins.costDiamondNum));
    }
    Send::SendMsg(SendType::AddNewSkin, static_cast<int32_t>(CatchType::Diamond));
  } else {
    VexaAdManager& ads = VexaAdManager::Instance();
    if (ads.IsMaxRewardPlusCount(AdType::NewSkin)) {
      return Done(head + "refused, the day's " + NumberText(static_cast<double>(VexaAdManager::MaxRewardPlusCount)) +
                  " skins by advert are used up");
    }
    if (!ads.IsRewardADReady()) return Done(head + "refused, no advert is ready");
    if (ads.IsPlayingAD()) return Done(head + "refused, an advert is playing");
    Send::SendMsg(SendType::WatchNewSkinAD);
    if (skins.RewardCount() == before) return Done(head + "the advert plays; the skin comes once it has been watched");
  }
  if (skins.RewardCount() == before) return Done(head + "refused");
  return Done(head + Granted(skins));
}

}  // namespace lapyard::script
