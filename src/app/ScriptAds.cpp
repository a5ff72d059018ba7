// `ads MODE` and `ads removed KIND`: how the next adverts behave, and a remove-ads purchase
// granted as the shop delivers one, so every advert path can be played from a script.
#include "app/ScriptCommands.h"
#include "app/ScriptWords.h"
#include "services/SimAdNetwork.h"
#include "services/VexaAdManager.h"

namespace lapyard::script {
namespace {

constexpr const char* kAdsUsage = "ads ready|loading|fail|skip|watch | ads removed older|limitday|plus";

struct RemovedKind {
  std::string_view word;
  RemoveADType type;
};
constexpr RemovedKind kRemovedKinds[] = {
    {"older", RemoveADType::Older}, {"limitday", RemoveADType::LimitDay}, {"plus", RemoveADType::Plus}};

std::string_view ModeWords(AdMode mode) {
  switch (mode) {
    case AdMode::Ready:
      return "are loaded at once";
    case AdMode::Loading:
      return "load from now";
    case AdMode::Fail:
      return "fail to show";
    case AdMode::Skip:
      return "are skipped once they can be";
    case AdMode::Watch:
      return "are watched to their end";
    case AdMode::Player:
      break;
  }
  return "are the player's";
}

Outcome Removed(const Words& words) {
  if (words.size() != 3) return Usage(kAdsUsage);
  for (const RemovedKind& k : kRemovedKinds) {
    if (k.word != words[2]) continue;
    VexaAdManager& ads = VexaAdManager::Instance();
    ads.RemoveAD(k.type);
    std::string text = Echo(words);
    switch (k.type) {
      case RemoveADType::Older:
        text += ": interstitials removed";
        break;
      case RemoveADType::LimitDay:
        text += ": every advert removed until ";
        text += UtcText(ads.RemoveADTime() * 1000000);
        break;
      default:
        text += ": every advert removed";
        break;
    }
    return Done(text);
  }
  return Bad("ads removed needs older, limitday or plus, not '" + words[2] + "'");
}

}  // namespace

Outcome Ads(const Words& words) {
  if (words.size() < 2) return Usage(kAdsUsage);
  if (words[1] == "removed") return Removed(words);
  if (words.size() != 2) return Usage(kAdsUsage);
  const auto mode = AdModeFromName(words[1]);
  // The player's own behaviour is the network's start, not something to script.
  if (!mode || *mode == AdMode::Player) {
    return Bad("ads needs ready, loading, fail, skip, watch or removed, not '" + words[1] + "'");
  }
  SimAdNetwork::Instance().SetMode(*mode);
  return Done(Echo(words) + ": the next adverts " + std::string(ModeWords(*mode)));
}

}  // namespace lapyard::script
